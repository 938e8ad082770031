// The MIDI fields of a fader strip: the header with the controller and its channel, and the controller's fader.
#pragma once

#include "gui_modules/Fader.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** "MIDI CC" over the controller number and "CH n". */
class MidiField : public juce::Component
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            caption,
            controllerLabel,
            channelLabel,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    MidiField(int width, int height);

    /** channel: the slot's "dst" step index 0..15; controller: its "i". */
    void setMidi(int channel, int controller);

    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    gui_modules::TextLabel caption;
    gui_modules::TextLabel controllerLabel;
    gui_modules::TextLabel channelLabel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiField)
};

/** The fader a MIDI slot shows in place of a level fader, bound to the slot's value parameter. */
class MidiFdrField : public juce::Component
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            fader,
            label,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** flag has no effect. */
    MidiFdrField(int width, int height, bool flag);

    /** Binds the fader (null unbinds). */
    void setParameter(ncl::Cpar* parameter);

    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    gui_modules::Fader fader;
    gui_modules::TextLabel label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiFdrField)
};
