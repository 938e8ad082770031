// The processing block of one aux strip: its equaliser, key and listen sections, its dynamics program row and key
// source, and the writers of its level, pan, insert, delay, equaliser, dynamics and listen words.
#pragma once

#include "models/dspblocks/DspPort.h"

#include <cstdint>

class AuxDspBlock
{
public:
    explicit AuxDspBlock(int index = 0, CaudioEngineDriver* driver = nullptr);

    /** The aux equaliser: 6 sections, layout 0x34021. */
    float eq[30];
    float keySection[5];
    /** The equaliser band-listen filter: 3 sections, identity at creation. */
    float listen[15];
    int32_t index;
    int32_t modelRow = 0;
    int32_t keySourceWord = 0;

    void writeInputMatrix(float gainDb, float balanceDb, bool invert);
    void writeMainLevelPan(float levelDb, float pan, float width);
    void writeInsertSource(int source);
    void writeInsertSwitch(bool on);
    /** The aux input delay: samples clamped to 16..24976. */
    void writeDelay(bool on, int samples);
    void writeEqSections(bool on);
    /** Model id 0..32; anything else means none. Writes the program record in full. */
    void setDynamicsModel(int modelId);
    /** As BusDspBlock::setKeySource. */
    void setKeySource(int source, int tap);
    void writeDynamicsWords(const void* words, int offset, int count, bool flag = false);
    void writeDynamicsMix(bool on, float mix, float gainDb);
    void writeSoloBypass();
    void writeEqSoloFilter();

    uint32_t modelProgram() const;

private:
    void writeProgramRecord(bool full);

    DspPort port;
};
