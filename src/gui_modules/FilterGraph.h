// The input-filter graph: the response of a channel's low cut, high cut and tool filter on the equaliser graph's
// axes, with a draggable frequency handle, a marker and a label for each filter.
#pragma once

#include "gui_modules/GraphSupport.h"
#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace ae
{
class Cchfilter;
}

namespace gui_modules
{
class FilterGraph;

/** A frequency handle: horizontal movement (and the wheel) moves its filter's frequency; it never moves itself. */
class FilterDrag : public RingHandle
{
public:
    FilterDrag(FilterGraph& graph, int index);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    FilterGraph& graph;
    /** 0 low cut, 1 high cut, 2 tool filter. */
    const int index;
    int placedX = 0;
    int lastScreenX = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FilterDrag)
};

/**
    Draws an input filter. Built with flags 0 and a node it carries three handles ("lcf", "hcf" and, for the
    all-pass tool types 2 and 3, the tool's frequency). With the default colours it draws its curve only while a
    filter is on; given equal colours it always draws it. A change of the tool type notifies the band selection it is
    handed (the editor-local "bandidx"), on which the views rebuild their controls. The curve is read from the
    filter's cached response. The handles take the wheel as the gesture preferences it is handed say.
*/
class FilterGraph : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int handleCount = 3;
    /** The flags of a graph with handles. */
    static constexpr int noFlags = 0;
    /** Bit 0 of the flags: no handles. */
    static constexpr int flagNoHandles = 1;

    /** Without a node the graph shows nothing until setParameter. */
    FilterGraph(int width, int height, ae::Cchfilter* node, int flags);
    ~FilterGraph() override;

    /** Rebinds and shows node (null: stored, nothing shown). */
    void setParameter(ae::Cchfilter* node);
    /** The curve colour and the colour that, when equal to it, keeps the curve drawn while all filters are off. */
    void setColours(juce::Colour curve, juce::Colour idle);
    /** Sets and shows the text above handle 0..2. */
    void setHandleLabel(int index, const char* text);
    /** The parameter a change of the tool type notifies (null: none); it is not written. */
    void setBandSelection(ncl::Cpar* selection) { bandSelection = selection; }
    /** The wheel preference the handles obey; on until handed. */
    void setGesturePreferences(const GesturePreferences& preferences) { gestures = preferences; }
    const GesturePreferences& getGesturePreferences() const { return gestures; }

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    /** The parameter handle index moves: "lcf", "hcf" or the tool's frequency; null without a filter. */
    ncl::Cpar* handleParameter(int index) const;
    /** Places handle index on its last read frequency. */
    void placeHandle(int index);

    ae::Cchfilter* getFilterNode() const { return filterNode; }
    FilterDrag* getHandle(int index) const;
    juce::Label& getHandleLabel(int index) { return handleLabels[index]; }

    int rangeDb = 40;
    int toolType = -1;
    float handleFreq[handleCount] = {};
    juce::Colour curveColour;
    juce::Colour idleColour;
    const int flags;

    /** The tool filter's marker. */
    static constexpr juce::uint32 toolMarkerColour = 0xffe7d600;

private:
    bool filterActive() const;

    std::unique_ptr<FilterDrag> handles[handleCount];
    juce::Label handleLabels[handleCount];
    ae::Cchfilter* filterNode = nullptr;
    ncl::Cpar* bandSelection = nullptr;
    GesturePreferences gestures;
    std::vector<juce::Point<float>> curvePoints;
    ParameterBinding nodeBinding{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FilterGraph)
};
} // namespace gui_modules
