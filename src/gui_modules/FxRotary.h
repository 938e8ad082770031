// The effects pages' knob: a film strip with one frame per position, or an image that slides up as the value rises.
#pragma once

#include "gui_modules/ControlElement.h"
#include "gui_modules/FxLabelModes.h"

namespace gui_modules
{
/**
    A ControlElement dragged vertically. With frameCount frames side by side the knob shows frame
    getIndexScaled(frameCount); with frameCount 0 the whole image moves up by getIndexScaled(160) pixels. The value
    label sits at the top (label modes 1 and 3) or the bottom (2 and 4); modes 1 and 2 show it, on a highlight bar,
    only while the knob is highlighted. Right-click and hold open the value editor only with a label mode.
*/
class FxRotary : public ControlElement, public FxLabelModes
{
public:
    /** The travel of a sliding image, in pixels. */
    static constexpr int defaultSlideRange = 160;

    /** The parameter is only read once the page calls setParameter. */
    FxRotary(int width, int height, juce::Image strip, int frameCount, ncl::Cpar* par, int labelMode, int labelOffsetY);

    /** Binds par (not null) with a range one beyond its last step, and shows it at once. */
    void setParameter(ncl::Cpar* par);

    /** A text the value label shows instead of the value while the parameter stands on its last step (null: the
        value), for a knob whose top position has a name of its own. */
    void setTopText(const char* text) { topText = text; }

    void listenCallback(int tag, ncl::Cnode* node) override;
    void setHighlighted(bool on) override;
    void paint(juce::Graphics& g) override;

    juce::Label valueLabel;
    juce::Image image;
    int labelMode;
    bool smallLabel;
    int frameCount;
    int frame = 0;
    int slideOffset = 0;
    const char* topText = nullptr;
    int slideRange;
    juce::Colour highlightColour;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRotary)
};
} // namespace gui_modules
