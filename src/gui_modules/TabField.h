// A page tab: a coloured top bar and a bold coloured caption while selected, a plain grey caption otherwise.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    On while the bound parameter stands at valueIndex; a press uses the click modes of ZarnButton. Exactly one of
    the two captions shows: the bold one in selectedColour while on, the plain grey one while off (and while the
    tab is unbound). An optional picture sits at the left, as a mask in selectedColour while on.
*/
class TabField : public ZarnButton
{
public:
    /** Binds par when it is not null. text may be null. */
    TabField(int width, int height, ncl::Cpar* par, int valueIndex, const char* text, juce::Image icon,
             juce::Colour selectedColour);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    static constexpr juce::uint32 defaultPlainColour = 0xff8e8e8e;

    juce::Image icon;
    juce::Label caption;
    juce::Label plainCaption;
    juce::Colour selectedColour;
    juce::Colour plainColour{defaultPlainColour};

private:
    void showCaptionFor(bool on);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TabField)
};
} // namespace gui_modules
