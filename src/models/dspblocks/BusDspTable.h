// The root's bus-side block table: 16 bus, 4 main and 8 matrix blocks by bus-side position 0..27, the 8 aux
// blocks as entries 28..35, and the two monitor equaliser sets.
#pragma once

#include "console/ConsoleLayout.h"
#include "models/dspblocks/AuxDspBlock.h"
#include "models/dspblocks/BusDspBlock.h"

#include <cstdint>

struct BusDspTable
{
    static constexpr int busSideCount = console::destinations::count;
    static constexpr int auxCount = console::strips::aux.count;

    BusDspBlock busSide[busSideCount];
    AuxDspBlock aux[auxCount];
    /** The equaliser sections of monitor 0 and 1: 8 sections each, layout 0x34021. */
    float monitorEq[2][40];
    /** Destinations the root may register for read-back, each large enough for one of its bus-side areas. */
    uint32_t readbackRegions[2][160] = {};
    DspPort port;

    /** Bus-side position 0..27: buses 0..15, mains 16..19, matrices 20..27. */
    BusDspBlock& getBusBlock(int position) { return busSide[position]; }
    AuxDspBlock& getAuxBlock(int aux) { return this->aux[aux]; }
};

/** Builds the identity set and the 36 blocks; words go to driver, or to the process-wide driver when null. */
void createBusDspBlocks(BusDspTable* table, CaudioEngineDriver* driver = nullptr);

/** 40 words of monitor 0 or 1's equaliser, or identity sections when off. */
void writeMonitorEq(BusDspTable* table, int monitor, bool on);
