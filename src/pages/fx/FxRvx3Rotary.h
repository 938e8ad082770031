// The control of the RVX3 parameter screen: a rounded body with the parameter's name, its value and an arc or a list
// stepper.
#pragma once

#include "gui_modules/ControlElement.h"
#include "gui_modules/TextLabel.h"
#include "shell/FxReverbPageRules.h"

namespace fxrvx3
{
constexpr int rotaryWidth = 104;
constexpr int rotaryHeight = 120;
/** The value arc and the selected tab's caption. */
constexpr juce::uint32 arcColour = 0xffe7d600;
} // namespace fxrvx3

/**
    A control of the screen, dragged vertically. Styles (rvx3rules::DisplayStyle): an arc from the empty end, an arc
    from the top centre, a moving marker, or, for lists, a stepper whose upper and lower arrows step the list by one.
    The arc is drawn in yellow, in grey 8 while this is the selected control, which also draws corner brackets.
*/
class FxRvx3Rotary final : public gui_modules::ControlElement
{
public:
    /** Presses at or above this y step a list back, at or below stepForwardY forward; between them they drag. */
    static constexpr int stepBackY = 64;
    static constexpr int stepForwardY = 82;

    FxRvx3Rotary(int width, int height);
    ~FxRvx3Rotary() override;

    /** Binds par with its display style and shows it at once; null detaches and keeps the title and the last arc. */
    void setParameter(ncl::Cpar* par, int displayStyle);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;

    int getDisplayStyle() const { return displayStyle; }
    rvx3rules::Arc getArc() const { return arc; }
    juce::Point<int> getCentre() const { return centre; }
    const gui_modules::TextLabel& getTitle() const { return title; }
    const gui_modules::TextLabel& getValueText() const { return valueText; }

private:
    int displayStyle = rvx3rules::arcFromStart;
    rvx3rules::Arc arc;
    juce::Point<int> centre;
    gui_modules::TextLabel title;
    gui_modules::TextLabel valueText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRvx3Rotary)
};
