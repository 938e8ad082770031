// A rounded tab that stands for one step index of a list parameter, with a caption and an optional picture.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    On while the bound parameter stands at valueIndex; a press uses the click modes of ZarnButton. Pages bind it
    after construction and set onColour, offColour and textColour themselves. The captions take offColour while
    on and textColour while off; the picture, drawn at the top left in its own size, is a mask in grey0 while on.
*/
class TabButton : public ZarnButton
{
public:
    /**
        text may be null (no caption). A non-null secondCaptionMarker adds a second caption with the same text at
        20 points; the pointer is only tested. ownerFlag is kept for the owner and never read by the tab.
    */
    TabButton(int width, int height, int valueIndex, juce::Image icon, const char* text,
              const void* secondCaptionMarker, bool ownerFlag);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    juce::Label caption;
    juce::Label secondCaption;
    juce::Image icon;
    juce::Colour textColour;
    bool ownerFlag;

private:
    void addCaption(juce::Label& label, float points, const char* text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TabButton)
};
} // namespace gui_modules
