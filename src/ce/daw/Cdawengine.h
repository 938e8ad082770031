// The DAW remote engine "daw": the console as a Mackie Control or HUI surface for a DAW, over DIN or USB MIDI.
#pragma once

#include "ncl/NodeBuilder.h"

#include <cstdint>

namespace ce
{
/** One strip of the emulated surface as the DAW shows it: fader, button states, scribble texts, V-pot ring, meters. */
struct DawStrip
{
    /** Button states: select, mute, solo, record, then auto, V-select and insert (HUI only), and a spare. */
    enum State : int
    {
        stateSelect,
        stateMute,
        stateSolo,
        stateRecord,
        stateAuto,
        stateVselect,
        stateInsert,
        stateSpare,
        stateCount
    };

    explicit DawStrip(int number);
    ~DawStrip();

    /** Fader, states, ring and ring centre to 0 and both texts empty; the meter fields keep their values. */
    void reset();
    /** Meter level 0..14 on side 0 (left), 1 (right) or both (below 0): hold count 7 and the level's pattern. */
    void setMeter(int level, int side);

    const int number;
    ncl::CparInt* fader = nullptr;
    ncl::CparInt* states[stateCount] = {};
    ncl::CparStr* upperText = nullptr;
    ncl::CparStr* lowerText = nullptr;
    ncl::CparInt* ring = nullptr;
    ncl::CparInt* ringCentre = nullptr;
    int holdCounts[2] = {};
    uint8_t meterPatterns[2] = {};

private:
    ncl::OwnedNodes owned;
};

/**
    The node "daw" of a control engine: the DAW settings, and the state the DAW shows on its surface.

    Each control engine has one; every operation that sends acts on the editor-local engine's and reads its settings,
    while the console mirror's only holds the console's settings and runs the same change hook. MIDI leaves as
    USB-MIDI words through the engine driver: cable 0 for the DIN port, cables 1 to 3 for the USB units (master and
    two extenders).

    Threads: the send operations run on their caller's thread (the message thread); the change hook on the thread
    that wrote a setting. There is no lock; every send is one driver call per word. The detached members notify only
    their listeners.
*/
class Cdawengine : public ncl::Cnode
{
public:
    enum Connection : int
    {
        connectionDin = 0,
        connectionUsb = 1
    };
    enum Emulation : int
    {
        emulationMcu = 0,
        emulationHui = 1
    };
    /** CONFIGURATION: custom controls only, the master unit, with one or with two extenders. */
    enum Configuration : int
    {
        configurationCc = 0,
        configurationMaster = 1,
        configurationOneExtender = 2,
        configurationTwoExtenders = 3
    };

    static constexpr int stripCount = 25;
    static constexpr int masterStrip = 24;
    static constexpr int lightCount = 168;
    static constexpr int zoneTextCount = 8;
    static constexpr int displayValueCount = 4;
    static constexpr int lcdUnitCount = 3;
    static constexpr int lcdUnitSize = 112;
    static constexpr int displaySize = 12;
    /** Change codes of the settings: 0x4 DAW ENABLE, CONNECTION, EMULATION (with 0x1); 0x1 the configuration. */
    static constexpr uint16_t setupCode = 0x4;
    static constexpr uint16_t configurationCode = 0x1;

    explicit Cdawengine(ncl::Cnode* parent);
    ~Cdawengine() override;

    /** A change of DAW ENABLE, CONNECTION or EMULATION clears the run-time state; a configuration change pages. */
    void onChange(uint16_t code) override;

    bool isEnabled() const { return enable->isOn(); }
    bool isHui() const { return emulation->getIndex() == emulationHui; }
    bool isUsb() const { return connection->getIndex() == connectionUsb; }

    /** Note-on on channel 1 to the master unit, velocity 0x7F or 0; nothing above note 127, with HUI or disabled. */
    void sendMackieNote(int note, bool pressed);
    /** HUI switch zone·8 + port to the master unit: zone select, then port with 0x40 when pressed; HUI only. */
    void sendHuiSwitch(int code, bool pressed);
    /**
        Whether the editor-local DAW engine's current emulation has DAW function 0..117; false while DAW ENABLE is
        off. Consults the editor-local engine whatever node it is called on.
    */
    bool hasButton(unsigned function) const;

    /** Sends a word to unit 0..2 of a strip (3 for the master strip) by the routing rule; its cable is replaced. */
    void sendToUnit(int unit, uint32_t word);
    /** Sends a word to the master unit: cable 0 with DIN, 1 with USB; the configuration is not consulted. */
    void sendToMaster(uint32_t word);

    /** Strip buttons: −1 fader touch, 0 select, 1 solo, 2 mute, 3 record, 4 V-select, HUI also 5 and 6. */
    enum StripButton : int
    {
        buttonFaderTouch = -1,
        buttonSelect = 0,
        buttonSolo = 1,
        buttonMute = 2,
        buttonRecord = 3,
        buttonVselect = 4,
        buttonAuto = 5,
        buttonInsert = 6
    };
    /** Sends a strip button to the strip's unit, only while "DAW ON" is 1; a select press moves the strip page. */
    void sendStripButton(DawStrip* strip, int button, bool pressed);
    /**
        The custom controls' DAW section buttons: 0 the HUI edit page, 1 and 2 page up and down, 6..9 the V-select
        and 10..13 the record buttons of the four strips of the page (on the HUI edit page: zone 28 and the jog
        wheel's edit mode).
    */
    void handleUserControl(int function, bool pressed);
    /** The custom controls' buttons 0..3: Mackie notes 0x60.., HUI zone 13 ports 4, 0, 1, 3. */
    void sendUserButton(int button, bool pressed);

    /** Fader position 0..4095 of a strip, only while "DAW ON" is 1. */
    void sendFader(DawStrip* strip, int value);
    /** Assign and bank button 0..29. */
    void sendAssignButton(int button, bool pressed);
    /** Turns the jog wheel (−1) or the V-pot of strip 0..23; every 8 counts beyond ±8 send one step. */
    void turnEncoder(int encoder, int delta);
    /** Turns custom-control encoder 0..4: the V-pot of the strip on the page, or a HUI edit encoder on page 6. */
    void turnUserEncoder(int encoder, int delta);
    /** One word from unit 0..2 in the Mackie emulation (its cable must be 0). */
    void receiveMackie(int unit, uint32_t word);
    /** One word from unit 0..2 in the HUI emulation. */
    void receiveHui(int unit, uint32_t word);

    ncl::CparBool* enable = nullptr;
    ncl::CparEnum* connection = nullptr;
    ncl::CparEnum* emulation = nullptr;
    ncl::CparEnum* configuration = nullptr;
    ncl::CparBool* upperCc = nullptr;
    ncl::CparBool* disableJog = nullptr;
    ncl::CparEnum* preset = nullptr;
    /** "DAW ON": strip buttons and faders go out only while it is 1; read-only while DAW ENABLE is off. */
    ncl::CparBool* dawOn = nullptr;
    ncl::CparInt* buttonPage = nullptr;
    ncl::CparBool* buttonSelectTouch = nullptr;
    ncl::CparBool* buttonSelectVpot = nullptr;
    ncl::CparBool* buttonSelectRecordReady = nullptr;
    ncl::CparBool* buttonSelectAuto = nullptr;
    ncl::CparBool* buttonSelectVsel = nullptr;
    ncl::CparBool* buttonSelectInsert = nullptr;

    // Outside the tree: run-time state that only listeners see.
    ncl::CparStr* timecodeText = nullptr;
    ncl::CparStr* assignmentText = nullptr;
    /** 0..5: strips 4·page..4·page+3 on the custom controls' four strip controls; 6 the HUI edit page. */
    ncl::CparInt* stripPage = nullptr;
    /** 0 off, 1 on, 2 flashing; index Mackie note − 40 or HUI zone·8 + port − 64. */
    ncl::CparInt* lights[lightCount] = {};
    /** Strips 0-7 unit 0 (master), 8-15 unit 1, 16-23 unit 2; 24 the master fader strip. */
    DawStrip* strips[stripCount] = {};
    ncl::CparInt* stripValue = nullptr;
    /** The target of the DAW encoder type's push and jog entries; nothing here writes it. */
    ncl::CparInt* commonPush = nullptr;
    /** The HUI main display: zones 0-3 upper row, 4-7 lower row. */
    ncl::CparStr* zoneTexts[zoneTextCount] = {};
    ncl::CparInt* displayValues[displayValueCount] = {};

    /** The receive side's buffers, for the tests and the custom controls' displays. */
    const char* getLcd(int unit) const { return lcd[unit]; }
    const char* getDisplay() const { return display; }
    int getAccumulator(int i) const { return accumulators[i]; }
    bool isJogToEdit() const { return jogToEdit; }

private:
    static constexpr int accumulatorCount = 30;
    static constexpr int sysexCapacity = 256;

    void clearRunState();
    void applyConfiguration();
    void send(uint32_t word, int cable);
    void setPage(int page);
    /** Adds delta to an accumulator and sends one step word per 8 counts beyond ±8 (cw or ccw), to unit or master. */
    void accumulate(int& accumulator, int delta, uint32_t clockwise, uint32_t counterClockwise, int unit);
    /** Collects the bytes of a system exclusive word; true when a message ended. */
    bool collectSysex(uint32_t word);
    /** Sends a whole system exclusive message (from 0xF0 to 0xF7) to a unit, three bytes a word. */
    void sendSysex(int unit, const uint8_t* bytes, int count);
    void receiveMackieSysex(int unit);
    void receiveHuiSysex(int unit);
    void refreshDisplayTexts();

    ncl::OwnedNodes owned;
    std::unique_ptr<DawStrip> stripStore[stripCount];
    ncl::Cnode* lightNode = nullptr;

    char lcd[lcdUnitCount][lcdUnitSize];
    char display[displaySize];
    uint8_t sysexBuffer[sysexCapacity] = {};
    int sysexLength = 0;
    bool inSysex = false;
    /** [0] jog wheel, [1..24] V-pots of strips 0..23, [25..29] HUI edit encoders. */
    int accumulators[accumulatorCount] = {};
    int huiFaderHigh = 0;
    int huiFaderZone = -1;
    int huiSelectedZone = -1;
    bool jogToEdit = false;
};
} // namespace ce
