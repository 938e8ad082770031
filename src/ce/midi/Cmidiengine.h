// The MIDI engine "midi": which port each MIDI service uses, and the messages the console sends and shares.
#pragma once

#include "ce/MidiFaderPort.h"
#include "ce/NodeBuilder.h"

#include <cstdint>

namespace ce
{
/**
    The node "midi" of a control engine: eight services, each on the DIN port, the USB port or off.

    Each control engine has one; every caller uses the editor-local engine's, whose port selections decide what is
    sent. The values it reports and sets belong to the audio-engine tree and, for custom controls and MIDI fader
    slots, to the console mirror. Words carry cable 0 for "DIN" and cable 4 for "USB".

    Threads: feedback and the controller sends of fader slots and elements run on the update thread, value lookups
    on the thread that changed an assignment, program changes on the message thread. There is no lock; every word is
    one driver call.
*/
class Cmidiengine : public ncl::Cnode, public MidiFaderPort
{
public:
    /** The step indices of a service's port selection. */
    enum Port : int
    {
        portOff = 0,
        portDin = 1,
        portUsb = 2
    };

    static constexpr int usbCable = 4;

    explicit Cmidiengine(ncl::Cnode* parent);
    ~Cmidiengine() override;

    /** Control change on channel 0..15 when "enmidicc" is on; then the mirror's controls on it take the value. */
    void sendControlChange(int channel, int controller, int value) override;
    /** Note-on on channel 0..15 when "enmidicc" is on; then the mirror's note buttons on it take the velocity. */
    void sendNote(int channel, int note, int velocity);
    /** Program change 0..127 on channel 0..15 when "enmidicc" is on; nothing else. */
    void sendProgramChange(int channel, int program);

    /**
        The value of another control of the console mirror on this channel and controller: the custom-control
        elements first (encoders "MIDICC", buttons "MIDICCT" and "MIDICCP"; their third parameter), then the MIDI
        fader slots (their value). The asking element (layer, block, element 0..2) is skipped; -1 when none matches.
    */
    int findElementCcValue(int layer, int block, int element, int channel, int controller) const;
    /** The same for a fader slot asking (area, layer, slot). */
    int findFaderCcValue(int area, int layer, int fader, int channel, int controller) const;
    /** MidiFaderPort: findFaderCcValue for the asking slot. */
    int findControllerValue(int channel, int controller, const Cfader& asking) override;

    ncl::CparEnum* channelControl = nullptr;
    ncl::CparEnum* fxControl = nullptr;
    ncl::CparEnum* customControl = nullptr;
    ncl::CparEnum* sysexControl = nullptr;
    ncl::CparEnum* externalControl = nullptr;
    ncl::CparEnum* sceneChange = nullptr;
    ncl::CparEnum* showControl = nullptr;
    ncl::CparEnum* sceneMidi = nullptr;

private:
    /** The word's cable for a service's selection: 0 DIN, 4 USB; -1 while the service is off. */
    static int cableOf(const ncl::Cpar& service);
    int findValue(int layer, int block, int element, int area, int faderLayer, int fader, int channel,
                  int controller) const;

    OwnedNodes owned;
};

/**
    Makes every control of the console mirror that listens to this message take the value: status 0x90 the note
    buttons, 0xB0 the controller elements and then the MIDI fader slots (all layers), compared by step index. The
    elements' and slots' last values become value too, so they do not send it back.
*/
void applyMidiToControls(int status, int channel, int number, int value);
} // namespace ce
