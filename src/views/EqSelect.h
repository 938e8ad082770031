// The EQ model selector: one tile per model that the selected strip's main EQ offers, in a call-out box.
#pragma once

#include "gui_modules/BindingSet.h"
#include "views/EqFrame.h"

#include <array>
#include <memory>

/**
    The EQ view builds one for each click on its model key, opens it in a call-out box and then tells it the strip
    it serves (setStrip). It follows that strip's EQ "mdl" while open, so the amber outline moves with a model
    change made anywhere. Message thread only.
*/
class EqSelect : public juce::Component
{
public:
    static constexpr int width = 548;

    EqSelect();
    ~EqSelect() override;

    /**
        Lays the tiles out for the strip's kind (7 for a channel, 6 for an aux, 6 and the bus-only model in a row of
        its own for the rest) and follows its EQ model. A strip without an EQ model clears the pop-up index instead.
    */
    void setStrip(int strip);

    EqFrame& tile(int i) { return *tiles[(size_t) i]; }
    int getStrip() const { return strip; }

    void paint(juce::Graphics& g) override;

private:
    void modelChanged();

    std::array<std::unique_ptr<EqFrame>, 8> tiles;
    int strip = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqSelect)
};
