// One destination tile of the channel tool box: a strip's colour band, icon, name and number.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** 60 x 60; it takes no clicks (the tool box hit-tests its tiles itself). Message thread only. */
class ToolBoxDestField : public juce::Component
{
public:
    static constexpr int size = 60;

    ToolBoxDestField();
    ~ToolBoxDestField() override;

    /** Shows strip 0..75 (its "$col", "$name" and "$icon"); -1 shows nothing. */
    void setStrip(int stripIndex);
    int getStrip() const { return strip; }
    juce::Colour getColour() const { return colour; }
    int getIcon() const { return icon; }

    void paint(juce::Graphics& g) override;

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel stripLabel;

private:
    void refresh();

    int strip = -1;
    juce::Colour colour;
    int icon = 0;
    // Last, so that it goes first: its callbacks reach the labels above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ToolBoxDestField)
};
