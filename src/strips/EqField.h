// The EQ field of a channel strip: a miniature of the strip's EQ response with the channel's cut filters.
#pragma once

#include "gui_modules/EqGraph.h"
#include "gui_modules/FilterGraph.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
}

/**
    While the EQ is on, the EQ curve with a channel's low and high cut drawn into it; while it is off, on channels
    the cut filters alone. The curves are those of the graph widgets (their maths is the graphs' own). Draws only;
    the strip takes the clicks.
*/
class EqField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            eqGraph,
            filterGraph,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    EqField(int width, int height);
    ~EqField() override;

    /** Shows strip 0..75 (an index outside shows the empty field). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    ae::Cchannel* getStrip() const { return strip; }

    gui_modules::EqGraph eqGraph;
    gui_modules::FilterGraph filterGraph;

private:
    static constexpr int onTag = 1;

    ae::Cchannel* strip = nullptr;
    gui_modules::ParameterBinding onBinding{*this, onTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqField)
};
