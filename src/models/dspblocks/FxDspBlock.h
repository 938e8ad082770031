// The write path of one effects unit: its DSP and slot, and every word the unit and its models send to the slot.
//
// The root builds the 16 blocks in unit order before the effects units; the units (their mix, latency and running
// state), the models' DSP init and update, and the insert hook call the writers on their own threads without a lock.
#pragma once

#include "models/dspblocks/DspPort.h"

#include <cstdint>

enum class FxAreaId;

class FxDspBlock
{
public:
    /** Units 0..15; units 8..15 run in the standard slots. */
    explicit FxDspBlock(int unit, CaudioEngineDriver* driver = nullptr);

    /** Words of program memory of a premium (slots 0..3) and of a standard slot (4..7). */
    static constexpr int premiumProgramWords = 310;
    static constexpr int standardProgramWords = 210;
    static constexpr int coefficientWords = 310;
    static constexpr int delayMapWords = 36;
    static constexpr int maxPairs = 45;
    static constexpr int mixWords = 18;
    static constexpr unsigned maxLatency = 800;

    /** Writes value to the slot's run word (load flag). */
    void setRunning(int value);
    /** Writes 2·min(samples, 800) to the latency word. */
    void writeLatency(unsigned samples);
    /** Stores gain and writes the eight input/output-matrix words of the current mix kind. */
    void writeOutputGain(float gain);
    /** Premium slots: the 18 first members, then the 18 second members of the 36-word pair list (load flag). */
    void writeDelayMemoryMap(const int32_t pairs[36]);
    /** Premium slots: the first and second members of the interleaved pairs from offset (in words, both even). */
    void writeParamPairs(int offset, int count, const int32_t* pairs, bool flag);
    /** count words to program memory + offset, in chunks of 64. */
    void writeProgram(int offset, int count, const uint32_t* words, bool flag);
    /** count words to coefficient memory + offset, in chunks of 64; with mirror each chunk also goes to the copy. */
    void writeCoefficients(int offset, int count, const uint32_t* words, bool mirror);
    /** 0 not inserted, 1 inserted in an input channel, 2 inserted in an aux or bus-side strip. */
    void writeInputSource(int mode);
    /** The 18 mix words of mix type 0..4 (types 0..3 internal, 4 external loop with EXT MODE kind); x in 0..100. */
    void writeMix(int mixType, bool on, float fxMix, int kind);

    int getUnit() const { return unit; }
    int getDsp() const { return dsp; }
    int getSlot() const { return slot; }
    bool isStandard() const { return standard; }
    float getOutputGain() const { return outputGain; }
    int getMixKind() const { return mixKind; }

    /** First words of this slot's areas, on its DSP. */
    uint32_t runWordAddress() const;
    uint32_t programAddress() const;
    uint32_t coefficientAddress() const;
    uint32_t coefficientCopyAddress() const;

private:
    void writeChunked(uint32_t address, const uint32_t* words, int count, bool flag, uint32_t mirrorAddress);
    void outputMatrix(float* out8) const;
    uint32_t areaAddress(FxAreaId area) const;

    DspPort port;
    int unit;
    int dsp;
    int slot;
    float outputGain = 1.0f;
    int mixKind = -1;
    bool standard;
};
