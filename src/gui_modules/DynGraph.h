// The dynamics graph: a dynamics node's static transfer curve with its threshold handle, gain-reduction meter and
// the live key level, and the column of dB labels beside it.
#pragma once

#include "gui_modules/GraphSupport.h"
#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "models/graphs/DynamicsCurve.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace ae
{
class Cdynamics;
}

namespace gui_modules
{
class DynGraph;
class TextLabel;

/** The threshold handle: a vertical drag of W pixels covers the threshold's whole range; the wheel nudges it. */
class DynDrag : public juce::Component
{
public:
    explicit DynDrag(DynGraph& graph);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

    DynGraph& graph;
    bool pressed = false;
    int lastScreenY = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynDrag)
};

/**
    Output level against input level of a dynamics node on a square plot (floor -80 dB for the standard gate and
    the ducker, -60 dB otherwise), the threshold as a line with its handle, and, while connected, the stretch of the
    curve the key signal is moving over drawn thick in amber.

    The curve is computed once per parameter change (tag 0) and painted from that. A tick of the meter tick it is
    handed (tag 1) reads the key level, moves the two followers and repaints only the small area around the moving
    dots; it also hands the node's gain reduction to the shown meter, which repaints only when its lit count changes.
    The connected flag it is handed decides the amber stretch; without a tick nothing moves, without the flag it
    counts as offline.
*/
class DynGraph : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    DynGraph(int width, int height, ae::Cdynamics* node, ncl::Cpar* meterTick, const ncl::ConnectionState* connection);
    ~DynGraph() override;

    /** Binds a node (restarting the key followers) and sets the axes and the shown meter for its model. */
    void setParameter(ae::Cdynamics* node);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    /** The wheel preference the graph and its handle obey; on until handed. */
    void setGesturePreferences(const GesturePreferences& preferences) { gestures = preferences; }
    const GesturePreferences& getGesturePreferences() const { return gestures; }

    /** The threshold parameter (the node's first generic parameter), or null. */
    ncl::Cpar* thresholdParameter() const;

    ae::Cdynamics* getNode() const { return node; }
    DynDrag& getHandle() { return *handle; }
    Meter& getDynamicsMeter() { return *meterDyn; }
    Meter& getGateMeter() { return *meterGate; }
    const graphs::DynAxes& getAxes() const { return axes; }
    const graphs::KeyFollowers& getFollowers() const { return followers; }
    /** The transfer curve as rows of the plot, as last computed. */
    const std::vector<int>& getCurveRows() const { return curveRows; }

    juce::Colour curveColourOn{0xff4a90e2};
    juce::Colour curveColourOff{0xff8e8e8e};
    float threshold = 0.0f;
    bool nodeOn = false;

    static constexpr juce::uint32 backgroundColour = 0xff2b2b2b;
    static constexpr juce::uint32 keyColour = 0xfffac536;

private:
    void meterTick();
    float curveAt(float inputDb) const;
    void paintGrid(juce::Graphics& g) const;
    void paintCurve(juce::Graphics& g) const;

    ae::Cdynamics* node = nullptr;
    ncl::Cpar* const tick;
    const ncl::ConnectionState* const connection;
    GesturePreferences gestures;
    graphs::DynAxes axes;
    graphs::KeyFollowers followers;
    std::vector<int> curveRows;
    std::unique_ptr<DynDrag> handle;
    std::unique_ptr<Meter> meterDyn;
    std::unique_ptr<Meter> meterGate;
    ParameterBinding nodeBinding{*this, ParameterBinding::mainTag};
    ParameterBinding meterBinding{*this, ParameterBinding::secondTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynGraph)
};

/** The dB labels beside a dynamics graph: 0 to -60, or down to -80 for the extended range. */
class DynScale : public juce::Component
{
public:
    static constexpr int labelCount = 9;

    DynScale(int width, int height);
    ~DynScale() override;

    void setExtendedRange(bool extended);

    TextLabel& getLabel(int k) { return *labels[k]; }

private:
    std::unique_ptr<TextLabel> labels[labelCount];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynScale)
};
} // namespace gui_modules
