// A knob drawn as an arc of up to 300 degrees, with a title and a value beside it.
#pragma once

#include "gui_modules/ControlElement.h"

namespace gui_modules
{
/**
    A ControlElement dragged horizontally. The arc starts 30 degrees clockwise from the bottom and grows clockwise
    with the parameter's step index, up to 330 degrees at the highest step; an unbound rotary keeps the full ring
    (the custom-controls assignment page shows states through its arcColour). Only arc style 0 and the layout
    beside the knob are used by pages.
*/
class Rotary : public ControlElement
{
public:
    /** The backgroundColour that means: no background. */
    static constexpr juce::uint32 noBackground = 1;
    static constexpr int firstAngle = 30;
    static constexpr int arcSpan = 300;

    /** The arc style codes: up to lastLabelledArc the knob has its labels; bareVerticalArc drags vertically and draws
        no arc and no labels. */
    enum ArcStyle : int
    {
        labelledArc = 0,
        lastLabelledArc = 6,
        bareVerticalArc = 7
    };
    /** centred: title and value centred in the knob rather than beside it. */
    static constexpr bool labelsCentred = true;
    static constexpr bool labelsBeside = false;

    /** title (may be null) shows until a parameter is bound; par, when given, is bound at once. */
    Rotary(int width, int height, ncl::Cpar* par, const char* title, int arcStyle, bool valuePopup, bool centred);

    /** Binds par and shows its name and value at once; null unbinds and keeps the labels' texts. */
    void setParameter(ncl::Cpar* par);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    juce::Label titleLabel;
    juce::Label valueLabel;
    bool centred;
    int arcStart = firstAngle;
    int arcEnd = firstAngle + arcSpan;
    juce::Colour arcColour;
    juce::Colour backgroundColour;
    int arcStyle;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Rotary)
};
} // namespace gui_modules
