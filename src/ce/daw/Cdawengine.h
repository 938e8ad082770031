// The DAW remote engine "daw": the console as a Mackie Control or HUI surface for a DAW, over DIN or USB MIDI.
#pragma once

#include "ce/NodeBuilder.h"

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
    OwnedNodes owned;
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

private:
    void clearRunState();
    void applyConfiguration();
    void send(uint32_t word, int cable);

    OwnedNodes owned;
    std::unique_ptr<DawStrip> stripStore[stripCount];
    ncl::Cnode* lightNode = nullptr;

    char lcd[lcdUnitCount][lcdUnitSize];
    char display[displaySize];
};
} // namespace ce
