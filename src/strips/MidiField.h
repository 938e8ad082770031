// The MIDI fields of a fader strip: the header with the controller and its channel, and the controller's fader.
#pragma once

#include "gui_modules/Fader.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** "MIDI CC" over the controller number and "CH n". */
class MidiField : public juce::Component
{
public:
    MidiField(int width, int height);

    /** channel: the slot's "dst" step index 0..15; controller: its "i". */
    void setMidi(int channel, int controller);

    void paint(juce::Graphics& g) override;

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
    /** flag has no effect. */
    MidiFdrField(int width, int height, bool flag);

    /** Binds the fader (null unbinds). */
    void setParameter(ncl::Cpar* parameter);

    gui_modules::Fader fader;
    gui_modules::TextLabel label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiFdrField)
};
