// The double-vocal page's drawn knob: its value as an arc and a pointer, with the formatted value written under it.
#pragma once

#include "gui_modules/ControlElement.h"
#include "models/graphs/FxLampLevels.h"

namespace ncl
{
class Cpar;
}

/**
    A control element dragged vertically, with the value pop-up. Angles run clockwise from straight down. In arc
    style the arc runs from 30 degrees to the pointer; otherwise there is no arc and the pointer sweeps 60 to 299
    degrees. The pointer and the label follow the parameter's notices; the drag position is the one of the last bind
    or drag. While highlighted the arc turns grey8 and corner brackets appear.
*/
class FxDoubleVocalRotary final : public gui_modules::ControlElement
{
public:
    static constexpr bool arcStyle = true;
    static constexpr bool plainStyle = false;
    static constexpr int labelHeight = 24;

    FxDoubleVocalRotary(int width, int height, bool arcStyle);
    ~FxDoubleVocalRotary() override;

    /** Binds par and shows it at once; null detaches (no notices, no writes, the last drawing stays). */
    void setParameter(ncl::Cpar* par);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    int getStartAngle() const { return startAngle; }
    const graphs::fxlamps::ArcPointer& getPointer() const { return pointer; }
    juce::Point<int> getCentre() const { return centre; }
    /** The arc's colour now: grey8 while highlighted, amber otherwise. */
    juce::Colour arcColour() const;
    const juce::Label& getValueLabel() const { return valueLabel; }

private:
    const bool arc;
    const int startAngle;
    const juce::Point<int> centre;
    graphs::fxlamps::ArcPointer pointer;
    const juce::Colour bracketColour;
    juce::Label valueLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxDoubleVocalRotary)
};
