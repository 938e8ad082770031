// The effects-parameter fields of a fader strip: the header (insert channel, unit, model, parameter) and the
// control field (a switch or a fader for the parameter, and the insert's on switch).
#pragma once

#include "gui_modules/Fader.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The header of an effects-parameter strip, coloured like the strip the unit is inserted on. */
class FxParField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            parameterLabel,
            modelLabel,
            unitLabel,
            channelLabel,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    FxParField(int width, int height);
    ~FxParField() override;

    /** Shows parameter of effects unit 0..15; null hides the field. */
    void setParameter(ncl::Cpar* parameter, int unit);
    /** Binds the insert-channel header to strip 0..75; below 0 "NONE". */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    /** 0 not inserted, 1 pre insert, 2 post insert. */
    int getInsertPlace() const { return insertPlace; }

    gui_modules::TextLabel parameterLabel;
    gui_modules::TextLabel modelLabel;
    gui_modules::TextLabel unitLabel;
    gui_modules::TextLabel channelLabel;
    juce::Colour colour;

private:
    enum Tag
    {
        nameTag = 0,
        colourTag = 1
    };

    int channel = 0;
    int insertPlace = 0;
    gui_modules::ParameterBinding nameBinding{*this, nameTag};
    gui_modules::ParameterBinding colourBinding{*this, colourTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxParField)
};

/** The control field of an effects-parameter strip: a two- or three-segment switch, or a fader. */
class FxInfoField : public juce::Component
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            shortSwitch,
            tallSwitch,
            fader,
            insertSwitch,
            unitLabel,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    FxInfoField(int width, int height);
    ~FxInfoField() override;

    /** Shows parameter of unit 0..15 (null: no control); insertSwitch adds the insert's on switch. */
    void setParameter(ncl::Cpar* parameter, int unit, bool insertSwitch);

    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    gui_modules::MultiSwitch shortSwitch;
    gui_modules::MultiSwitch tallSwitch;
    gui_modules::Fader fader;
    gui_modules::MultiSwitch insertSwitch;
    gui_modules::TextLabel unitLabel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxInfoField)
};
