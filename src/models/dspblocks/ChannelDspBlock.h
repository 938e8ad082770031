// The processing block of one input channel: its current filter sections, its processing order and the routing
// of its five processing slots, and one writer for each group of its DSP words.
//
// The channel node hooks, the equaliser, dynamics, key-filter and crossover nodes and the dynamics models call the
// writers (update thread or the writer's thread); the response graphs read the sections on the message thread
// without a lock, so a section may be read while it is rewritten.
#pragma once

#include "console/ConsoleLayout.h"
#include "models/dspblocks/DspPort.h"

#include <cstdint>

/** Processing slots of a channel: gate, dynamics, equaliser, insert 1, insert 2. */
enum ChannelRoutingSlot
{
    routingGate = 0,
    routingDynamics = 1,
    routingEq = 2,
    routingInsert1 = 3,
    routingInsert2 = 4,
};

/** Address word of tap k (0..7: "IN", "FILT", "3", "4", "5", "PFL", "AFL", "POST") of channel c. */
uint32_t tapWord(int channel, int tap);

class ChannelDspBlock
{
public:
    static constexpr int channelCount = console::strips::channels.count;

    /** One processing slot's routing state. */
    struct Routing
    {
        /** Place in the processing order, 0..3; insert 2 is always at 5. */
        int32_t position;
        /** Model word (dynamics slots: model id + 1, 0 none), EQ mode (slot 2) or insert source code (inserts). */
        int32_t word;
        /** Key-source tap word of the dynamics slots; 0 is the slot's own signal. */
        int32_t keyWord;
    };

    explicit ChannelDspBlock(int channel = 0, CaudioEngineDriver* driver = nullptr);

    // Sections the owners fill and the graphs and solo paths read.
    /** The channel equaliser: 6 sections, layout 0x34021. */
    float eqSections[30];
    /** The pre equaliser: 3 sections, layout 0x10423. */
    float preEqSections[15];
    /** Key filters of the gate slot, then of the dynamics slot: 2 sections, layout 0x10423. */
    float keySections[10];
    /** The dynamics crossover: 1 section, layout 0x34021. */
    float crossoverSection[5];
    /** The equaliser's band-listen filter: 3 sections, layout 0x34021, identity at start. */
    float bandSoloSections[15];
    /** The input-filter set, 4 sections in layout 0x34021: low cut (2), high cut, tool filter. */
    float inputFilterSections[20];

    float* lowCutSections() { return inputFilterSections; }
    float* highCutSection() { return inputFilterSections + 10; }
    float* toolSection() { return inputFilterSections + 15; }
    /** The key section of slot type 0 (gate) or 1 (dynamics). */
    float* keySection(int slotType) { return keySections + 5 * (slotType == 0 ? 0 : 1); }

    Routing routing[5];
    int32_t channel;
    /** The channel's source tap word, written by writeSourceTap. */
    int32_t sourceTap;

    /** sourceTap := tapWord(c, tap), written to the source-select word. */
    void writeSourceTap(int tap);
    /** Mode 0 mono, 1 stereo, 2 mid/side; invert negates every word. */
    void writeInputMatrix(int mode, float gainDb, float balanceDb, bool invert);
    /** The four pan/width words and the level; pan and width as fractions -1..1. */
    void writeMainLevelPan(float levelDb, float pan, float width);
    /** The second set of four pan/width words alone. */
    void writePan(float pan, float width);
    /** Low cut slope 0..3 (6 to 24 dB/oct), high cut slope 0 (first order) or 1 (second order). */
    void writeCutFilters(bool lcOn, float lcFreq, int lcSlope, bool hcOn, float hcFreq, int hcSlope);
    /** Type 1 tilt (a dB), 2 maxer (a, b), 3 first-order all-pass (a Hz), 4 second-order all-pass (a Hz, b Q). */
    void writeToolFilter(int type, float a, float b);
    void writeEqSections(bool on, bool parallel);
    void writePreEqSections(bool on, bool silent);
    /** Places the slots named by the first four letters of order (G, D, E, I in either case) at positions 0..3 and
        rewrites the routing of slots 0..3 with their programs. */
    void setProcessOrder(const char* order);
    /** Model id 0..31 of slot type 0 (gate) or 1 (dynamics); anything else means no model. */
    void setDynamicsModel(int slotType, int modelId);
    /** sourceChannel < 0 is the slot's own signal; otherwise tap of that channel. */
    void setKeySource(int slotType, int sourceChannel, int tap);
    void setEqMode(int mode);
    /** insert 0 or 1; source 0 none, 1..16 effects unit, negative an automixer slot. */
    void setInsertRouting(int insert, int source);
    /** mix as a fraction 0..1; nothing for the warmth program, which writes its own mix. */
    void writeDynamicsMix(int slotType, bool on, float mix, float gainDb);
    /** The warmth model's three mix words. */
    void writeWarmthMix(int slotType, const float* words);
    /** count words of data at offset into the slot's 64-word coefficient area or its 10-word crossover area. */
    void writeDynamicsWords(int slotType, const void* data, bool crossoverArea, int offset, int count,
                            bool load = false);
    /** Solo-listen path through the pre equaliser. */
    void writePreEqSoloFilter();
    /** Solo-listen path at the key point of routing slot 0 or 1, through identity sections. */
    void writeSoloBypass(int slot, int mode);
    /** Solo-listen path at the dynamics slot's input through the crossover section. */
    void writeXoverSoloFilter();
    /** Solo-listen path at the equaliser's input through the band-listen sections. */
    void writeEqSoloFilter();
    /** Rewrites the routing descriptor (and for slots 0 and 1 the key wiring) of slot 0..4, or of slots 0..3 for -1;
        with the program the words start one before the descriptor. */
    void writeRoutingSlot(int slot, bool withProgram);

    /** The program a dynamics slot (0 or 1) runs for its current model word, before any gate-slot substitution. */
    uint32_t dynamicsProgram(int slot) const;

private:
    void writeRoutingDescriptor(int slot, bool withProgram);
    void writeKeyWiring(int slot, bool withProgram);
    void writeSoloPath(uint32_t tap, const float* sections15);
    uint32_t parameterAddress(int word) const;
    uint32_t filterAddress(int word) const;
    uint32_t mixAddress(int slotType) const;

    DspPort port;
};
