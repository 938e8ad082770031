// The effects rack "fx": the 16 effects units and the display state of the real-time analyser.
#pragma once

#include "console/ConsoleLayout.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cnode.h"

#include <cstdint>
#include <memory>

class DspEngineBlock;

namespace ae
{
/** The analyser settings of the audio-engine RTA configuration that the display follows. */
struct RtaSettings
{
    enum Detector
    {
        peak = 0,
        rms = 1,
        average = 2
    };
    int detector = peak;
    /** 30 or 60 dB from full height to the bottom. */
    float rangeDb = 60.0f;
    /** Offset in dB while auto gain is off. */
    float gainDb = 0.0f;
    bool autoGain = false;
    bool freeze = false;
};

/**
    The rack node (key "fx", label "EFFECTS") with its units as children 1 to 16. The analyser state changes only in
    updateRtaDisplay, once per analyser datagram, on the message thread; nothing here takes a lock.
*/
class Cfx : public ncl::Cnode
{
public:
    static constexpr int unitCount = console::fxUnitCount;
    static constexpr int rtaBandCount = 120;
    static constexpr int rtaFullHeight = 4096;

    /**
        Builds the rack under parent and its 16 units, unit u on blocks[u] (blocks may be null, or hold nulls).
        analysis is DSP engine block 0 (the analyser bands), scope block 1 (the vector-scope samples); either may be
        null, and the rack then keeps a buffer of its own.
    */
    Cfx(ncl::Cnode* parent, FxDspBlock* const* blocks, DspEngineBlock* analysis, DspEngineBlock* scope);
    ~Cfx() override;

    Cfxunit& unit(int u) { return *units[u]; }

    /** After a sample-rate change: silences the units of mix type 2 and 3 and re-arms their initialisation. */
    void reinitUnits();
    /** One countdown step of every unit, in unit order. */
    void tickCountdowns();

    /** The 120 analyser band levels (signed 16-bit) the meter datagrams write. */
    int16_t* rtaBuffer();
    /** The 240 bytes of vector-scope samples. */
    uint8_t* scopeBuffer();

    /** The RTA configuration node ("rtadet", "rtarange", "rtagain", "rtaauto") and its freeze switch, which stands
        outside the tree, that the display reads. */
    void setRtaConfig(ncl::Cnode* rtaConfig, ncl::Cpar* freezeSwitch)
    {
        rtaConfigNode = rtaConfig;
        freeze = freezeSwitch;
    }
    /** Reads the settings from the RTA configuration node; defaults without one. */
    RtaSettings readRtaSettings() const;
    /** Turns the band levels into display heights 0..4096, with auto gain, hold, smoothing and freeze. */
    void updateRtaDisplay();
    void updateRtaDisplay(const RtaSettings& settings);

    const int16_t* rtaDisplay() const { return display; }
    int rtaHold() const { return hold; }
    float rtaAutoGain() const { return autoGain; }

private:
    std::unique_ptr<Cfxunit> units[unitCount];
    DspEngineBlock* analysisBlock;
    DspEngineBlock* scopeBlock;
    ncl::Cnode* rtaConfigNode = nullptr;
    ncl::Cpar* freeze = nullptr;
    int16_t ownAnalysis[rtaBandCount] = {};
    uint8_t ownScope[2 * rtaBandCount] = {};
    int16_t display[rtaBandCount] = {};
    int hold = 0;
    float autoGain = 0.0f;
};
} // namespace ae
