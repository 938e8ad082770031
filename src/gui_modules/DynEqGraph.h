// The dynamic-EQ graph: the static response of a dynamic band set (its set gains) and the live response (the gains
// the console reports), for the dynamic EQ, dual dynamic EQ, triple dynamic EQ and speaker-manager models.
#pragma once

#include "models/graphs/DynEqCurves.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace ae
{
class Cdynamics;
class Cfxunit;
} // namespace ae

namespace ncl
{
class Cpar;
}

namespace gui_modules
{
/**
    It has no listener: its page calls the setter of its model when the model's parameters change, and
    updateResponse on every meter refresh. A setter redesigns the static sections and recomputes the static curve;
    updateResponse redesigns at most three live sections and recomputes the live curve. Painting only draws the
    two curves as last computed. Pages build it 408 x 220 and turn showGrid on. The effects models read their live
    gains from the effects unit their setter is handed.
*/
class DynEqGraph : public juce::Component
{
public:
    DynEqGraph(int width, int height);
    ~DynEqGraph() override;

    /** The dynamic EQ (one band, generic parameters 4 to 7). */
    void setDynDeqNode(ae::Cdynamics* node);
    /** The dual dynamic EQ; band (its "$page") is the band whose frequency is marked. */
    void setDynDeq2Node(ae::Cdynamics* node, int band);
    /** The triple dynamic EQ of effects unit (null: no live gains), given its 40 parameters. */
    void setTripleDeqNode(ncl::Cpar** params, const ae::Cfxunit* unit, int band);
    /** The speaker manager of effects unit (null: no live gains), given its parameters. */
    void setSpeakerProNode(ncl::Cpar** params, const ae::Cfxunit* unit);

    /** Rebuilds the live sections from the meters and repaints. */
    void updateResponse();

    void paint(juce::Graphics& g) override;
    /** Both curves are kept per column: a new size recomputes them. */
    void resized() override;

    /** Sections the curves evaluate: 3 triple, 10 speaker manager, 2 dual, else 1. */
    int sectionCount() const;
    const graphs::DynEqCurves& getCurves() const { return curves; }

    ae::Cdynamics* deqNode = nullptr;
    ae::Cdynamics* deq2Node = nullptr;
    ncl::Cpar** tripleParams = nullptr;
    ncl::Cpar** speakerParams = nullptr;
    const ae::Cfxunit* fxUnit = nullptr;
    int bandIndex = 0;
    bool showGrid = false;
    int rangeDb = 30;
    juce::Colour backgroundColour{0xff2b2b2b};
    juce::Colour gridColour;
    juce::Colour liveColour{0xffe0a040};
    juce::Colour staticColour{0xff4a90e2};

private:
    void recomputeStatic();
    void paintGrid(juce::Graphics& g) const;
    void paintMarker(juce::Graphics& g, float hz) const;
    void paintCurve(juce::Graphics& g, const std::vector<float>& levels, juce::Colour colour);
    bool staticOn() const;

    graphs::DynEqCurves curves;
    std::vector<juce::Point<float>> curvePoints;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynEqGraph)
};
} // namespace gui_modules
