// The side-chain filter graph: the response of a dynamics slot's key filter or crossover, with a handle that moves
// the filter's frequency.
#pragma once

#include "gui_modules/GraphSupport.h"
#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace gui_modules
{
class ScEqGraph;
class TextLabel;

/** The frequency handle: horizontal movement moves the frequency exactly with the pointer; the wheel does nothing. */
class EnvDrag : public RingHandle
{
public:
    explicit EnvDrag(ScEqGraph& graph);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    ScEqGraph& graph;
    int lastScreenX = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EnvDrag)
};

/**
    Draws a key filter ("dynsc", "gatesc") or a dynamics crossover ("dynxo") from +10 dB at the top to -30 dB at the
    bottom. Its curve is computed from the node's response once after each change of the node and painted from
    that; the handle follows the node's "f" through the listener.
*/
class ScEqGraph : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr juce::uint32 crossoverColour = 0xff4a90e2;
    static constexpr juce::uint32 sideChainColour = 0xff1ed760;

    ScEqGraph(int width, int height, ncl::Cnode* filterNode, bool crossover);
    ~ScEqGraph() override;

    /** Rebinds to filterNode (not null) and shows it. */
    void setParameter(ncl::Cnode* filterNode);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    /** The filter's frequency "f", or null. */
    ncl::Cpar* frequencyParameter() const;
    /** The filter's response at hz in dB; 0 without a node of the graph's kind. */
    float responseDb(float hz) const;

    EnvDrag& getHandle() { return *handle; }
    TextLabel& getLabel() { return *label; }
    /** The curve as last computed, one level per column; computed at the next paint after a change. */
    const std::vector<float>& getCurve() const { return curve; }
    bool isCurveStale() const { return curveStale; }

    bool gridOn = true;
    juce::Colour gridColour;
    juce::Colour curveColour;
    juce::Colour zeroLineColour;
    float range = 40.0f;
    const bool crossover;

private:
    void computeCurve();

    ncl::Cnode* filterNodes[2] = {};
    std::unique_ptr<EnvDrag> handle;
    std::unique_ptr<TextLabel> label;
    std::vector<float> curve;
    bool curveStale = true;
    std::vector<juce::Point<float>> curvePoints;
    ParameterBinding nodeBinding{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ScEqGraph)
};
} // namespace gui_modules
