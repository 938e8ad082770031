// The command key of dialogs, tool boxes and library pages: a dark rounded key with an icon and one or two lines.
#pragma once

#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnButton.h"

#include <memory>

namespace gui_modules
{
/**
    A ZarnButton that owners usually leave unbound and listen to ("OPEN", "CREATE", "LOAD|FOCUS"). The caption
    takes 0xff5f5f5f while the key is not clickable, grey0 while it is on, else textColour; the icon is a mask in
    the same colour, or with frameIndex 0 or more one frame of a film strip (frames stacked, each as high as the
    icon when it fits in the key, else as high as the key), drawn in its own colours. Everything is drawn inside
    the key's bounds.
*/
class ActionButton : public ZarnButton
{
public:
    static constexpr juce::uint32 noBackground = 1;
    static constexpr juce::uint32 defaultTextColour = 0xffcbcbcb;
    static constexpr juce::uint32 defaultBackground = 0xff373737;
    static constexpr juce::uint32 inactiveBackground = 0xff2b2b2b;
    static constexpr juce::uint32 inactiveTextColour = 0xff5f5f5f;

    /** text may be null: the lines keep their placeholder texts. */
    ActionButton(int width, int height, juce::Image icon, const char* text, bool outlined);

    /** "FIRST|SECOND" gives two lines; an empty first part keeps line 1's text. */
    void setText(const char* text);
    /** textColour = colour, then the display rule. */
    void setTextColour(juce::Colour colour);

    /** The display rule: toggle state from the node (when given), then the caption colours; repaints. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    /** The colour of caption and masked icon now. */
    juce::Colour captionColour() const;

    /** Where a film-strip frame of the icon lands in the key, and where it comes from in the strip. */
    struct FramePlacement
    {
        juce::Rectangle<int> target;
        juce::Rectangle<int> source;
    };
    FramePlacement framePlacement() const;

    juce::Image icon;
    std::unique_ptr<TextLabel> line1;
    std::unique_ptr<TextLabel> line2;
    juce::Colour textColour{defaultTextColour};
    juce::Colour backgroundColour{defaultBackground};
    juce::Colour outlineColour{defaultTextColour};
    int frameIndex = -1;
    int iconX = 0;
    bool outlined;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    bool isActive() const { return clickable && isEnabled(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ActionButton)
};
} // namespace gui_modules
