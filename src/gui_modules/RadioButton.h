// The rounded radio key of the pages' groups of choices (filter types, bands): one step index of a list parameter.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    On while the bound parameter stands at valueIndex. Pages build a group of them on one parameter and set
    fixedIndexMode with fixedIndex = valueIndex, so that each key writes its own index. A caption (optionally 40
    pixels from the left, leaving room for the picture) and a side caption over the left half; the hold-to-confirm
    frame is drawn over everything.

    Colours are copies taken at construction: onColour grey8, offColour grey2, textColour grey6. The caption takes
    offColour while on (text on the lit key) and textColour while off.
*/
class RadioButton : public ZarnButton
{
public:
    /** sideText and text may be null: that caption then stays out of the key. */
    RadioButton(int width, int height, int valueIndex, const char* sideText, const char* text, bool captionInset);

    /** With a visible caption: sets its text and drops the picture, so the key shows the text alone. */
    void setCaption(const char* text);
    /** Keeps the picture and, with a visible caption, empties it, so the key shows the picture alone; lays out. */
    void setImage(const juce::Image& image);

    /** Every notice ends a hold display; the key only repaints when its on state changes. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    /** The left edge of the caption when captionInset is set. */
    static constexpr int captionIndent = 40;

    juce::Image icon;
    juce::Label caption;
    juce::Label sideLabel;
    bool outlined = true;
    bool captionInset;
    juce::Colour textColour;
    int iconInset = 4;

private:
    void addCaption(juce::Label& label, const char* text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RadioButton)
};
} // namespace gui_modules
