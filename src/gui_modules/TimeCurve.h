// The time curve: a dynamics node's attack, hold and release as an envelope, with a handle for each.
#pragma once

#include "gui_modules/GraphSupport.h"
#include "gui_modules/ParameterBinding.h"
#include "models/graphs/ControlGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cdynamics;
}

namespace gui_modules
{
class TimeCurve;

/** A time handle: its horizontal position maps straight onto its parameter; it moves when the parameter does. */
class TimeDrag : public RingHandle
{
public:
    TimeDrag(TimeCurve& curve, int index);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    TimeCurve& curve;
    /** 0 attack, 1 hold, 2 release. */
    const int index;
    int startCentreX = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TimeDrag)
};

/**
    A rising ramp (attack), a flat top (hold) and a falling ramp (release), each as wide as its parameter's
    position times a unit of a quarter of the width. The gates keep their times in generic parameters 2 to 4, the
    other models in 4 to 6; a compressor on AUTO is drawn grey, its handles still write.
*/
class TimeCurve : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr juce::uint32 envelopeColour = 0xff1ee760;
    static constexpr juce::uint32 autoColour = 0xff545454;

    TimeCurve(int width, int height, ae::Cdynamics* node);
    ~TimeCurve() override;

    /** Rebinds to node (not null) and shows it. */
    void setParameter(ae::Cdynamics* node);
    /** Writes time index (0..2) from a handle centred at centreX, clamped by the parameter. */
    void setTime(int index, int centreX);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    /** The attack, hold or release parameter of the node's current model, or null. */
    ncl::Cpar* timeParameter(int index) const;

    const graphs::TimeCurveLayout& getLayout() const { return layout; }
    TimeDrag& getHandle(int index) { return *handles[index]; }

    bool showGrid = true;
    juce::Colour colour;

private:
    ae::Cdynamics* node = nullptr;
    graphs::TimeCurveLayout layout;
    std::unique_ptr<TimeDrag> handles[3];
    ParameterBinding nodeBinding{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TimeCurve)
};
} // namespace gui_modules
