// The root's set of input-channel blocks and the writers of the channel side's shared words.
#include "models/dspblocks/ChannelDspTable.h"

#include "models/dspblocks/DefaultSections.h"
#include "models/dspblocks/DspAddressTables.h"
#include "models/filters/FilterMath.h"

using namespace dspaddr;

namespace
{
// Each writer computes its words and an address from a base plus index times stride, then sends
// them through the table's port with the flag false. Most need nothing from the blocks, but
// writeFxInputTap reads a block's current routing, so its word is only as fresh as that routing.
constexpr uint32_t fxReturnStripBase = 787448; // + 128·strip
constexpr uint32_t fxReturnGroupX = 633664;
constexpr uint32_t fxReturnGroupY = 633680;
constexpr uint32_t soloListTapBase = 787432; // + 128·channel
constexpr uint32_t soloListPostOffset = 32;
constexpr int soloListCodeFirst = 4096;
constexpr int soloListCodeLast = 8191;
constexpr int soloListEntries = 16;

// A null table yields a port with no fixed driver, which looks up the process-wide one at each
// write. Writers that only go through portOf therefore accept null; writeFxInputTap reads a block
// and needs a real table.
const DspPort& portOf(const ChannelDspTable* blocks)
{
    static const DspPort processWide;
    return blocks != nullptr ? blocks->port : processWide;
}

uint32_t soloListTap(int code)
{
    // The low byte is the channel and any bit in 8 to 11 selects the offset tap. Code 4354 (4096 +
    // 256 + 2) gives 787432 + 256 + 32 = 787720, while code 0 lies below the range and gives
    // silence.
    const int channel = code & 255;
    if (code < soloListCodeFirst || code > soloListCodeLast || channel >= ChannelDspBlock::channelCount)
        return channelSilence;
    return soloListTapBase + 128u * static_cast<uint32_t>(channel) + ((code & 3840) != 0 ? soloListPostOffset : 0);
}
} // namespace

void createChannelDspBlocks(ChannelDspTable* blocks, CaudioEngineDriver* driver)
{
    buildDefaultSections();
    blocks->port = DspPort(driver);
    for (int c = 0; c < ChannelDspBlock::channelCount; ++c)
        blocks->blocks[c] = ChannelDspBlock(c, driver);
}

void writeChannelInsertSwitch(ChannelDspTable* blocks, int index, bool on, bool second)
{
    // The two words are complementary: on gives {0, 1} and off gives {1, 0}.
    const float w[2] = {on ? 0.0f : 1.0f, on ? 1.0f : 0.0f};
    const auto at = 2u * static_cast<uint32_t>(index);
    portOf(blocks).writeFloats(channelInsertSwitch + at, 2, w, false);
    if (second)
        portOf(blocks).writeFloats(channelInsertSwitchCopy + at, 2, w, false);
}

void writeFxInputTap(ChannelDspTable* blocks, int unit, int channel, int insert)
{
    const auto& block = blocks->getChannelBlock(channel);
    const int slot = routingInsert1 + (insert == 0 ? 0 : 1);
    portOf(blocks).writeWord(channelFxInput + static_cast<uint32_t>(unit),
                             tapWord(channel, block.routing[slot].position + 1), false);
}

void writeFxReturn(ChannelDspTable* blocks, int unit, int strip, int kind, bool on, float gainDb)
{
    // Strip 2 gives 787448 + 256 = 787704 as the first word. Switching off sends gain 0 and state
    // -1, whatever gainDb says.
    const uint32_t w[4] = {fxReturnStripBase + 128u * static_cast<uint32_t>(strip),
                           kind < 1 ? fxReturnGroupX : fxReturnGroupY, floatWord(on ? lin(gainDb) : 0.0f),
                           floatWord(on ? 1.0f : -1.0f)};
    portOf(blocks).write(channelFxReturn + 4u * static_cast<uint32_t>(unit), 4, w, false);
}

void writeSoloSourceList(ChannelDspTable* blocks, const int* codes16)
{
    uint32_t w[soloListEntries];
    // All 16 entries are read and rewritten, so a short list must be padded with codes that map to
    // silence, such as 0.
    for (int i = 0; i < soloListEntries; ++i)
        w[i] = soloListTap(codes16[i]);
    portOf(blocks).write(channelSoloSourceList, soloListEntries, w, false);
    portOf(blocks).writeWord(channelSoloEnable, channelSoloListEnableValue, false);
}
