// One Dorvik surface (the main unit or the extender) mirroring the mixer: its strips, LEDs, rings, texts, colours,
// motor faders, meters and the 12-character display.
#pragma once

#include "models/TapTempo.h"
#include "ncl/Clistener.h"
#include "ncl/Seam.h"
#include "surface/dorvik/DorvikInput.h"
#include "surface/dorvik/DorvikMessages.h"
#include "surface/dorvik/DorvikRules.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CaudioEngine;
class CcontrolEngine;
class Clocalprefs;
class Cmidinode;

namespace ae
{
class Csource;
}

namespace ce
{
class Cfader;
}

namespace ncl
{
class Cpar;
}

namespace sfc
{
class CMidiCom;
class Ckpl_user;
class DorvikSurface;

/** Lays out the strips of an encoder mode whose rules come with the surfaces' input handling (custom controls, EQ):
    called on the message thread when the surface enters the mode, its V-pots released. */
class DorvikModeLayout
{
public:
    virtual ~DorvikModeLayout() = default;
    virtual void layOut(DorvikSurface& surface) = 0;
};

/** The layouts of mode 3 (custom controls) and mode 4 (EQ); empty, the mode leaves the V-pots unbound. */
extern ncl::Seam<DorvikModeLayout> dorvikCustomLayoutSeam;
extern ncl::Seam<DorvikModeLayout> dorvikEqLayoutSeam;

/**
    What one surface shows. It keeps its bank, encoder mode and sends-on-fader state in its per-surface node of the
    editor-local "_local" ("channel", "encoder", "sofmaster", "sends2fdr"), binds listeners to the parameters each
    strip's fader, ring and buttons show, and sends a message whenever what it shows changes (LEDs, rings and faders
    only when their value differs from the last one sent).

    Who calls whom: the bridge makes both surfaces and hands them the transport; the setup page activates them; the
    bridge forwards the tree's hooks to them on the message thread. Everything it shows, it reads from the tree.

    Threads: built, called and destroyed on the message thread; its listeners and the 50 ms tick arrive there.
    findStrip()'s answer is also published for other threads (shownChannel()). Sends take the MIDI send lock.
*/
class DorvikSurface : public ncl::ClistenCallbackHandler
{
public:
    DorvikSurface(int surfaceIndex, CaudioEngine& engine, CMidiCom& transport);
    ~DorvikSurface();

    DorvikSurface(const DorvikSurface&) = delete;
    DorvikSurface& operator=(const DorvikSurface&) = delete;

    /** count matched surfaces (0 deactivates), model 2 for an extender. */
    void activate(int count, int model);
    bool isActive() const { return active.load(); }

    /** The first strip showing channel (surface channel number), -1 none or inactive. */
    int findStrip(int channel) const;
    /** The channel strip 0..7 showed when the message thread last mapped it (any thread). */
    int shownChannel(int strip) const { return published[(size_t) (strip & 7)].load(); }

    /** Sends the SOLO LED of the strip showing channel; true when nothing was sent. */
    bool setSoloLed(int channel, int solo);
    /** The rude-solo LED. */
    bool setSoloIndicator(int state);
    /** Moves the SELECT LED to the strip showing channel; false when an LED changed. */
    bool setSelectedChannel(int channel);
    /** Refreshes the strip showing channel. */
    void refreshChannel(int channel);

    /** The recorder the display and the transport LEDs show: 0 the USB player and recorder, 1 and 2 the SD cards. */
    void showRecorder(int recorder);
    int getRecorderShown() const { return recorderShown; }
    void refreshTimeDisplay(int recorder);
    void refreshTransportLeds(int recorder);
    void refreshRecorderNumber(int recorder, bool browsing);
    void refreshRepeatAutomixLeds();

    /** The channel strip s shows now (maps it again). */
    int channelOfStrip(int strip);
    void refreshStrip(int strip);
    void refreshAll();
    void refreshMode();
    void refreshSendsOnFader();
    void refreshMasterFader();
    void refreshModeLeds();
    void refreshPageLeds();
    void refreshDisplays();
    /** One 50 ms tick: the custom-control keys' flashing, the holds that have run out, the value displays and the
        name announcement that have ended, the meters. */
    void tick();
    /** The assignment field announces the mode's (or the recorder's) name for 1.2 s, then shows the number again. */
    void announceModeName();
    void announceRecorderName();
    bool isModeNameShown() const { return modeNameShown; }

    // ---- input (message thread) ----

    /** The clock (seconds) holds and value displays are measured on; the input's time stamps use the same one. */
    using Clock = std::function<double()>;
    void setClock(Clock clock);
    double now() const { return clock(); }

    /** One message of the surface's input, stamped with its arrival; only three-byte messages act. */
    void handleMidiMessage(const uint8_t* data, int size, double timeStamp);
    /** A key pressed now (the Dorvik panel, the setup page's bank keys) or at a time stamp. */
    void buttonPressed(int note) { buttonPressed(note, now()); }
    void buttonPressed(int note, double timeStamp);
    void buttonReleased(int note, double timeStamp);
    /** Fader 0..7, 8 the master, to a 14-bit position. */
    void faderMoved(int fader, int value);
    void vpotTurned(int strip, int delta);
    void vpotHeld(int strip);
    void jogTurned(int delta);
    void talkbackPressed(int which, double timeStamp);
    void nextRecorder();

    /** The custom-control mode's strips: the four blocks of the surface's layer, its runtime's lights. */
    void layOutCustomControls();
    /** The EQ mode's strips: the selected channel's equaliser on the V-pots. */
    void layOutEq();
    /** The surface's custom-control runtime (index 4 + surface index). */
    Ckpl_user& customControls() { return *runtime; }

    int getMode() const { return mode; }
    bool isSendsOnFader() const { return sendsOnFader; }
    uint8_t getDeviceByte() const { return device; }
    Cmidinode& node() const { return midiNode; }

    void listenCallback(int tag, ncl::Cnode* node) override;

    /** Tags of the member listeners. */
    enum Tag : int
    {
        tagBank = -1,
        tagMode = -2,
        tagSendsOnFader = -3,
        tagTarget = -4,
        tagSelection = -5,
        tagTapFlash = -6,
        tagTalkbackA = -7,
        tagTalkbackB = -8,
        tagPage = -9,
        /** The selected EQ band, and the EQ nodes the EQ mode shows. */
        tagEq = -10,
        tagCustomLayer = -11,
        /** The status "solo" and "sip" flags, shown on the rude-solo LED. */
        tagSoloStatus = -12,
        tagMasterFader = 16,
        tagFirstSection = 17,
        tagTick = 99
    };

private:
    struct Strip
    {
        std::unique_ptr<ncl::Clistener> vpot, slot, colourOn, colour, name, rec, mute, fkey, fader;
        int muteState = -1;
        int recState = -1;
        int soloState = -1;
        int ring = -1;
        int faderPosition = 0;
        bool invertedMute = false;
        uint32_t argb = 0;
        dorvik::Hold recHold, vpotHold;
        // The value display's end on the clock; 0 while the strip shows its own texts.
        double valueUntil = 0;
        bool widthShown = false;
        // Custom-control buttons: the LED's flashing (ms of the clock) and the tapped tempo.
        int blinkInterval = 0;
        ae::KeyFlash flash;
        dorvik::TapAverage taps;
    };

    void pressStrip(int note, int s, double timeStamp);
    void pressAssignment(int note);
    void pressTransport(int note);
    void pressBrowse(int note);
    void soloPressed(int channel);
    void mutePressed(int s, int channel);
    void expireRecHold(int s);
    void showValue(int s, ncl::Cpar& par, bool withModeText, double seconds);
    void endValue(int s);
    void vpotReleased(int s, double timeStamp);
    void tickInput();
    ncl::Cpar* sessionCursorPar(int recorder) const;

    // The custom-control and EQ modes' share of the keys and V-pots.
    void customRecPressed(int s, double timeStamp);
    void customRecReleased(int s);
    void customVpotPressed(int s);
    void customSectionRefresh(int section);
    void customRecLed(int s);
    void customFlashTick();
    void eqVpotPressed(int s, double timeStamp);
    void eqVpotReleased(int s, bool shortPress);
    void eqVpotHeld(int s);
    /** True when the EQ mode took the turn (its band selector). */
    bool eqVpotTurned(int s, int delta);
    /** Puts the EQ layout back on strip s after the strip showed its channel again. */
    void eqStripRefresh(int s);
    /** The EQ mode's own listeners point at nothing and no layout is in force. */
    void eqRelease();
    void eqChanged(int tag);
    void eqApplyStrip(int s);
    void eqTexts(int s);
    uint32_t eqColour(int s) const;
    /** Keeps strip s in the custom-control or the EQ layout after it showed its channel. */
    void keepModeStrip(int s);
    /** A value as the strips show it: no unit, numbers rather than item texts. */
    static std::string shownValue(const ncl::Cpar& par);

    void bind();
    void unbind();
    void sendLed(int note, int velocity);
    void sendRing(int strip, int value);
    void sendFader(int fader, int position);
    void sendLine(int strip, bool lower, const std::string& text);
    void sendLines(int strip, const std::string& upper, const std::string& lower);
    void sendColours();
    void sendDisplay(int position, const std::string& text);

    ce::Cfader* slotAt(int position) const;
    void clearStrip(int strip);
    /** Both lines blank and the V-pot released, ahead of a full refresh. */
    void blankStrip(int strip);
    void releaseStrip(int strip);
    void setColour(int strip, uint32_t argb);
    void showMidiSlot(int strip);
    void showFxSlot(int strip);
    void showSendSlot(int strip);
    bool isUsbReady() const;
    int sessionCursor(int recorder) const;
    void showStrip(int strip, int channel);
    void showDca(int strip, int dca);
    void bindStripByMode(int strip, int channel);
    void finishStrip(int strip);
    void refreshRing(int strip);
    void refreshMuteLed(int strip);
    void refreshRecLed(int strip);
    void refreshColour(int strip);
    void refreshFKeyLed(int strip);
    void refreshFader(int fader, ncl::Clistener& listener);
    /** A strip's texts; while its value display lasts only the upper line, so the value stays below. */
    void sendStripTexts(int strip, const std::string& upper, const std::string& lower);
    void endAnnouncements();
    void refreshTapFlash();
    /** The flashes a tapped custom-control key gives for "tapflash". */
    int tapFlashes() const;
    void sendMeters();
    /** The source that strip channel's input takes, when that source has a headamp; else null. */
    ae::Csource* headampSource(int channel) const;
    /** BUSSOF->SOLO: the sends-on-fader target soloed alone, and the solos cleared when sends on fader ends. */
    void soloSendsTarget(int target);
    void endSendsSolo();
    void refreshBankLeds();
    void refreshSofLeds();
    int publish(int strip, int channel);
    bool hasInputSignal(int channel) const;

    const int index;
    CaudioEngine& engine;
    CcontrolEngine& local;
    Clocalprefs& prefs;
    Cmidinode& midiNode;
    CMidiCom& transport;

    std::atomic<bool> active{false};
    uint8_t device;
    int connectedCount = 0;
    bool bound = false;
    int mode = dorvik::modePan;
    int savedMode = dorvik::modePan;
    bool sendsOnFader = false;
    int recorderShown = 0;
    int bankStepSize = 8;
    bool moreToTheRight = false;
    int currentSlotIndex = -1;
    int currentSlotType = -1;
    int currentSlotDestination = -1;
    int selectStrip = -1;
    int sofLedTarget = -1;
    int masterPosition = 0;
    // The assignment field's announcements and when they end on the clock (0: none running).
    bool modeNameShown = false;
    bool recorderNameShown = false;
    double announcedUntil = 0;
    std::array<dorvik::Hold, 2> talkbackHolds;
    Clock clock;
    std::unique_ptr<Ckpl_user> runtime;
    std::array<std::unique_ptr<ncl::Clistener>, 4> sectionListeners;

    /** Hears the EQ mode's listeners (the surface's own handler keeps to the strips' and the modes' tags). */
    struct EqWatch final : ncl::ClistenCallbackHandler
    {
        explicit EqWatch(DorvikSurface& owner) : surface(owner) {}
        void listenCallback(int tag, ncl::Cnode*) override { surface.eqChanged(tag); }
        DorvikSurface& surface;
    };
    /** What the EQ layout puts on one strip: the V-pot's parameter, the parameter its push switches, the colour. */
    struct EqStrip
    {
        ncl::Cpar* vpot = nullptr;
        ncl::Cpar* push = nullptr;
        uint32_t colour = 0;
        /** White while the push switch is off. */
        bool pushLights = false;
    };
    EqWatch eqWatch{*this};
    // Made on the first EQ layout; they go before eqWatch.
    std::array<std::unique_ptr<ncl::Clistener>, 6> eqLayoutListeners;
    std::array<std::unique_ptr<ncl::Clistener>, dorvik::stripCount> eqValueListeners, eqPushListeners;
    std::array<EqStrip, dorvik::stripCount> eqStrips;
    /** The layout kind in force (0 the standard bands, 1..7 a model's table), -1 none. */
    int eqLayoutKind = -1;
    int eqPageOffset = 0;
    std::optional<float> eqSavedGain;
    std::array<Strip, dorvik::stripCount> strips;
    std::array<std::atomic<int>, dorvik::stripCount> published;

    std::unique_ptr<ncl::Clistener> bankListener, modeListener, sofListener, targetListener, mainFaderListener,
        offsetListener, selectionListener, pageListener, tickListener, masterFaderListener, talkbackAListener,
        talkbackBListener, tapFlashListener, eqBandListener, customLayerListener, soloListener, sipListener;
};
} // namespace sfc
