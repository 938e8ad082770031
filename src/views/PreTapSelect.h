// The tap point picker of the sends view: a channel's whole processing chain with its eight send tap points.
#pragma once

#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"
#include "shell/SendTapChain.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    Made for each opening and owned by its call-out box. It draws the chain with the tap point of the selected
    channel marked, and a press in a tap point's band writes that point to the "ptap" of the strip selected at the
    moment of the press, then closes the box. The selection may have moved on while the box was open (a surface's
    SELECT key, a user control) to a strip without "ptap": then the press writes nothing and only closes.
    Message thread only.
*/
class PreTapSelect : public juce::Component
{
public:
    static constexpr int width = 1140;
    static constexpr int height = 144;

    struct Layout
    {
        enum Child : int
        {
            numberCaption,
            nameCaption,
            blockCaption,
            outputCaption,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** selection: the editor-local "selidx", read at each paint and press. */
    explicit PreTapSelect(ncl::Cpar& selection);

    /** Names block 1..4 (the order positions of the gate, dynamics, EQ and first insert). */
    void setBlockCaption(int block, const char* text);
    /** Names blocks 1..4 from a "proc" text. */
    void setOrder(const char* order);

    const juce::Label& getBlockCaption(int block) const { return *blocks[(size_t) block]; }
    const juce::Label& getNumberCaption(int point) const { return *numbers[(size_t) point]; }
    int getMarkedPoint() const { return selected; }

    /** Child n of a placement row's id. */
    juce::Component* childAt(int child, int n);

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    /** The selected strip's "ptap", null when it has none. */
    ncl::Cpar* selectedTapPoint() const;
    void close();

    ncl::Cpar& selection;
    std::array<std::unique_ptr<gui_modules::TextLabel>, app::tapPointCount> numbers;
    std::array<std::unique_ptr<gui_modules::TextLabel>, app::tapPointCount> names;
    std::array<std::unique_ptr<gui_modules::TextLabel>, app::tapPointCount> blocks;
    gui_modules::TextLabel output;
    /** The tap point marked: the selected channel's at the opening. */
    int selected = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PreTapSelect)
};
