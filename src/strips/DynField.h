// The gate and dynamics fields of a channel strip: the model's name on a box lit while the processor is on, the
// side-chain and crossover indicators and a small gain-reduction meter.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextStatusBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Cdynamics;
} // namespace ae

/**
    A 14 x 34 gain-reduction meter with a 6 x 6 state indicator, set up per dynamics model: the meter type and lit
    colour follow the model; models with an indicator follow the meter datagrams to light it, while it shows.
*/
class DynMeter : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int gateVertical = 0;
    static constexpr int dynamicsVertical = 1;

    /** kind 0 gate or 1 dynamics (vertical); 2 and 3 are the horizontal forms. */
    explicit DynMeter(int kind);
    ~DynMeter() override;

    /** Shows the gate or dynamics of strip (null: none). */
    void setStrip(ae::Cchannel* strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    ae::Cdynamics* getProcessor() const;

    const int kind;
    const bool isDynamics;
    gui_modules::Meter meter;
    int indicatorMode = 0;
    juce::Rectangle<int> indicatorRect;

private:
    enum Tag
    {
        modelTag = 0,
        tickTag = 1
    };

    ae::Cchannel* strip = nullptr;
    gui_modules::ParameterBinding modelBinding{*this, modelTag};
    gui_modules::BindingSet ticks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynMeter)
};

/** The gate field (isGate) or the dynamics field of a strip. Draws only; the strip takes the clicks. */
class DynField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            meter,
            label,
            sideChainBox,
            crossoverBox,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The constructor's isGate, named. */
    static constexpr bool gateField = true;
    static constexpr bool dynamicsField = false;

    DynField(int width, int height, bool isGate);
    ~DynField() override;

    /** Shows strip 0..75 (an index outside, or a strip without the processor, shows the empty field). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    /** The gate or dynamics node shown, or null. */
    ae::Cdynamics* getProcessor() const { return processor; }

    DynMeter meter;
    juce::Label label;
    gui_modules::TextStatusBox sideChainBox;
    gui_modules::TextStatusBox crossoverBox;
    const bool isGate;
    juce::Colour boxColour;

private:
    enum Tag
    {
        modelTag = 0,
        onTag = 1
    };

    void showOn();
    void showModel();

    ae::Cdynamics* processor = nullptr;
    gui_modules::ParameterBinding modelBinding{*this, modelTag};
    gui_modules::ParameterBinding onBinding{*this, onTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynField)
};
