// The sends view's tap point field: the blocks on either side of a channel's send tap point and the point's number.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Shows a channel's "ptap" as a chain piece: the block before the tap point (none at the input: a start dot), a
    numbered circle, red before the fader and green after it, and the block after it; the fader and width blocks are
    tinted green. The blocks are named from the channel's "proc", which it follows as well as "ptap". Unbound, it
    shows tap point 1 with the fixed names. Display only; message thread only.
*/
class PreTapPos : public juce::Component
{
public:
    /** The size the sends view builds it with, which its table is drawn for. */
    static constexpr int width = 164;
    static constexpr int height = 40;

    struct Layout
    {
        enum Child : int
        {
            beforeCaption,
            afterCaption,
            numberCaption,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    PreTapPos(int w, int h, ncl::Cpar* tapPoint, ncl::Cpar* order);

    /** Re-points the field at a channel's "ptap" and "proc" (either may be null) and shows them at once. */
    void setParameters(ncl::Cpar* tapPoint, ncl::Cpar* order);

    int getStep() const { return step; }
    const juce::Label& getBeforeCaption() const { return before; }
    const juce::Label& getAfterCaption() const { return after; }
    const juce::Label& getNumberCaption() const { return number; }

    /** Child n of a placement row's id. */
    juce::Component* childAt(int child, int n);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void refresh();

    gui_modules::TextLabel before;
    gui_modules::TextLabel after;
    gui_modules::TextLabel number;
    int step = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PreTapPos)
};
