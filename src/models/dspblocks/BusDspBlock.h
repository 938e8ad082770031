// The processing block of one bus, main or matrix strip: its filter sections, its dynamics program row and key
// source, and the writers of its level, pan, insert, equaliser, dynamics and listen words.
//
// Called by the strip hooks and the dynamics, key-filter, crossover and equaliser nodes on the update thread (the
// model-change hook on the writer's thread); no lock.
#pragma once

#include "models/dspblocks/DspPort.h"

#include <cstdint>

class BusDspBlock
{
public:
    enum Kind
    {
        bus = 0,
        main = 1,
        matrix = 2,
    };

    /** kind 0 bus (index 0..15), 1 main (0..3), 2 matrix (0..7). */
    BusDspBlock(int kind = bus, int index = 0, CaudioEngineDriver* driver = nullptr);

    /** The strip's equaliser: 10 sections, layout 0x34021. */
    float eq[50];
    /** The dynamics key-filter section. */
    float keySection[5];
    /** The dynamics crossover section. */
    float crossoverSection[5];
    /** The equaliser band-listen filter: 3 sections, identity at creation. */
    float listen[15];
    int32_t kind;
    int32_t index;
    /** Bus-side strip number 0..27. */
    int32_t strip;
    /** Row of the dynamics program table: model id + 1, 0 for none. */
    int32_t modelRow = 0;
    /** Tap word of the dynamics key source, 0 for the strip's own signal. */
    int32_t keySourceWord = 0;
    int32_t levelBase;
    int32_t crossoverBase;
    int32_t tapBase;

    void writeInputMatrix(float gainDb, float balanceDb, bool invert);
    /** Pan and width as fractions -1..1. */
    void writeMainLevelPan(float levelDb, float pan, float width);
    /** Matrix strips: the direct input's gain pair. */
    void writeDirectGain(int side, float gainDb, bool invert);
    /** Matrix strips: the direct input's source item "OFF", "AES", "MON.PH", "MON.SPK", "MON.BUS". */
    void writeDirectSource(int side, int source);
    /** source 0 is the strip's own insert point; otherwise effects return source. */
    void writeInsertSource(int insert, int source);
    void writeInsertSwitch(int insert, bool on);
    void writeEqSections(bool on);
    /** Model id 0..32; -1 or anything above 32 means none. Writes both program records in full. */
    void setDynamicsModel(int modelId);
    /** source = the key-filter's source index - 1 (-1 "SELF", 0..27 bus-side strips, 28.. aux), tap its tap index. */
    void setKeySource(int source, int tap);
    void writeDynamicsWords(const void* words, bool crossoverArea, int offset, int count, bool flag = false);
    /** mix as a fraction 0..1; nothing while the warmth program runs. */
    void writeDynamicsMix(bool on, float mix, float gainDb);
    /** The warmth model's four dry/wet words; only while the warmth program runs. */
    void writeWarmthMix(const float* words);
    void writeSoloBypass(int mode);
    void writeXoverSoloFilter();
    void writeEqSoloFilter();

    uint32_t detectorProgram() const;
    uint32_t modelProgram() const;

private:
    void writeDetectorRecord(bool full);
    void writeModelRecord(bool full);

    DspPort port;
};

/** The listen path shared by bus-side and aux strips: source word, three sections, default source map, gains. */
void writeListenPath(const DspPort& port, uint32_t source, const float* sections15);
/** Key-source word of a bus-side or aux strip's dynamics from (source index - 1, tap index). */
uint32_t busKeySourceWord(int source, int tap);
