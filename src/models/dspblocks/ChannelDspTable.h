// The root's set of the 40 input-channel blocks, and the writers of the channel side's shared words: insert
// switches, effects input taps and returns, and the channel pre-fader-listen list of the solo bus.
#pragma once

#include "models/dspblocks/ChannelDspBlock.h"

#include <cstdint>

struct ChannelDspTable
{
    ChannelDspBlock blocks[ChannelDspBlock::channelCount];
    /** Destinations the root may register for read-back, each large enough for one of its channel-side areas. */
    uint32_t readbackRegions[4][320] = {};
    DspPort port;

    ChannelDspBlock& getChannelBlock(int channel) { return blocks[channel]; }
    const ChannelDspBlock& getChannelBlock(int channel) const { return blocks[channel]; }
};

/** Builds the shared default sections and the 40 blocks (channel index, source tap, initial routing, identity
    sections); words then go to driver, or to the process-wide driver when it is null. */
void createChannelDspBlocks(ChannelDspTable* blocks, CaudioEngineDriver* driver = nullptr);

/** The switch pair float(!on), float(on) of insert path index; with second also its copy. */
void writeChannelInsertSwitch(ChannelDspTable* blocks, int index, bool on, bool second);
/** Effects unit's input: the input tap of insert 0 or 1 of channel c. */
void writeFxInputTap(ChannelDspTable* blocks, int unit, int channel, int insert);
/** The return words of automixer slot unit: strip tap, group (kind < 1 X, else Y), gain and state. */
void writeFxReturn(ChannelDspTable* blocks, int unit, int strip, int kind, bool on, float gainDb);
/** The 16 sources of the channel pre-fader-listen list, then its enable word. */
void writeSoloSourceList(ChannelDspTable* blocks, const int* codes16);
