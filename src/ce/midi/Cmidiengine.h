// The MIDI engine "midi": which port each MIDI service uses, and the messages the console sends and shares.
#pragma once

#include "ce/MidiFaderPort.h"
#include "console/ConsoleLayout.h"
#include "models/MidiFeedback.h"
#include "ncl/Cstr.h"
#include "ncl/NodeBuilder.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace ce
{
/**
    The node "midi" of a control engine: eight services, each on the DIN port, the USB port or off.

    Each control engine has one; every caller uses the editor-local engine's, whose port selections decide what is
    sent. The values it reports and sets belong to the audio-engine tree, which it reaches through
    ce::midiMixingSeam, and, for custom controls and MIDI fader slots, to the console mirror. Words carry cable 0 for
   "DIN" and cable 4 for "USB".

    Feedback is "only when changed": caches hold the last converted value of every strip fader, mute and pan, DCA
    fader, group mute and effects item, all 0xFF at first so that the first value always goes out.

    Threads: feedback and the controller sends of fader slots and elements run on the update thread (the caches
    belong to it), value lookups on the thread that changed an assignment, program changes and the scene operations
    on the message thread, receive on the platform's MIDI input thread. There is no lock; every word is one driver
    call.
*/
class Cmidiengine : public ncl::Cnode, public MidiFaderPort, public ae::MidiFeedback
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
    /** Per effects unit: 0 unused, 1 mix, 2 model, 3..42 parameters 1..40, 43 unused. */
    static constexpr int fxItemCount = 3 + console::fxParameterCount + 1;
    static constexpr int sysexTextCapacity = 32768;
    /** The remote channel's header: the maker's three manufacturer-id bytes, then the model byte. */
    static constexpr uint8_t remoteHeader[4] = {0x7D, 0x00, 0x00, 0x5A};

    explicit Cmidiengine(ncl::Cnode* parent);
    ~Cmidiengine() override;

    /*
        The editor-local engine serves the MIDI feedback of the mixing nodes and effects units (ae::midiFeedbackSeam)
        and the MIDI fader slots (ce::midiFaderPortSeam); the start-up installs it in both seams.
    */

    /** Feedback of strip 0..75, DCA 0..15 and group 0..23 (DCAs, then mute groups), only when it changed. */
    void sendStripFader(int strip) override;
    void sendStripMute(int strip) override;
    void sendStripPan(int strip) override;
    void sendDcaFader(int dca) override;
    void sendGroupMute(int group) override;
    /** Feedback of effects unit 0..15: item 0 insert on (always), 1 mix, 2 model, 3..39 every changed parameter. */
    void sendFxFeedback(int unit, int item) override;

    /** Control change on channel 0..15 when "enmidicc" is on; then the mirror's other controls on it take the value.
        sender is the element or fader slot whose value it is, or null. */
    void sendControlChange(int channel, int controller, int value, const ncl::Cnode* sender) override;
    /** Note-on on channel 0..15 when "enmidicc" is on; then the mirror's other note buttons on it take the velocity. */
    void sendNote(int channel, int note, int velocity, const ncl::Cnode* sender);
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

    /** Entry index of the editor-local library list as bank select (above 128 entries) and program on channel 7. */
    void sendSceneChange(int index);
    /** Show number 1..16384 as bank select and program on channel 8. */
    void sendShowControl(int number);
    /** A show scene's MIDI text, at most maxLength characters (the text ends earlier at a zero). */
    void sendSceneMidi(const char* text, int maxLength);
    /** A control change on port 1 (DIN) or 2.. (USB) with the controller of position 0..83. */
    void sendPositionCc(int port, int channel, int position, int value);

    /**
        One word that arrived at port 0 (DIN) or 1 (USB), applied to the services listening there: external control,
        channel and effects control with their dumps, custom controls on channel 6, and the system exclusive remote
        channel. MIDI input thread.
    */
    void receive(int port, uint32_t word);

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
    /** Whether a service listens on port 0 (DIN) or 1 (USB). */
    static bool listensOn(const ncl::Cpar& service, int port);
    int findValue(int layer, int block, int element, int area, int faderLayer, int fader, int channel,
                  int controller) const;

    /** Sends the converted value unless the cache holds it already. */
    static void sendCached(std::atomic<uint8_t>& cache, int value, int cable, int channel, int position);
    void sendFxItem(int unit, int item, bool cached);
    void dumpChannel(int channel, int cable);
    void receiveChannelControl(int channel, int position, int value);
    void receiveFxControl(int channel, int position, int value);
    void receiveCustomControl(bool note, int number);
    void receiveSysex(int port, uint32_t word);
    void runRemoteCommand(int port);
    void sendRemoteReply(int cable, int code, const Cstrref& text);

    ncl::OwnedNodes owned;
    // The update thread compares and stores, the MIDI input thread stores what arrives.
    std::atomic<uint8_t> stripFaderCache[console::strips::count];
    std::atomic<uint8_t> dcaFaderCache[console::dcaCount];
    std::atomic<uint8_t> stripPanCache[console::strips::count];
    std::atomic<uint8_t> stripMuteCache[console::strips::count];
    std::atomic<uint8_t> groupMuteCache[console::groupCount];
    std::atomic<uint8_t> fxCache[console::fxUnitCount][fxItemCount];
    bool inSysex = false;
    std::unique_ptr<Cstr<sysexTextCapacity>> sysexText;
    std::unique_ptr<Cstr<sysexTextCapacity>> replyText;
};

/** The controller of position 0..83 (controllers 0-11, 32-43, 64-69, 96-101 and 120-127 are skipped); -1 beyond. */
int controllerOfPosition(int position);
/** The position of a controller, or -1 for a controller the map skips. */
int positionOfController(int controller);

/**
    Makes every control of the console mirror that listens to this message take the value: status 0x90 the note
    buttons, 0xB0 the controller elements and then the MIDI fader slots (all layers), compared by step index. The
    elements' and slots' last values become value too, so they do not send it back. The sender, when there is one,
    is left alone: the message is its own value, and by the time it has gone out the sender may hold a newer one
    that is still to be sent (a push button released while its press was being sent).
*/
void applyMidiToControls(int status, int channel, int number, int value, const ncl::Cnode* sender = nullptr);
} // namespace ce
