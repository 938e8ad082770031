// One effects DSP's analysis buffer and sample-rate constants.
#include "models/dspblocks/DspEngineBlock.h"

#include "models/filters/FilterMath.h"

namespace
{
// Picks one of two constant sets by the sample rate family and writes it to the DSP that the
// block's index names. The rate is read from the port on each call and nothing is remembered, so
// the write has to be repeated after a rate change.
struct RateConstants
{
    uint32_t high;
    uint32_t low;
};

constexpr uint32_t dsp0RateWord = 0x20E08CF;
constexpr RateConstants dsp0Rate = {767326, 768907};
constexpr uint32_t dsp1RateWord = 0x30E08CE;
constexpr RateConstants dsp1Rate = {767326, 767544};
constexpr uint32_t dsp1RateTable = 0x30C0CBA;
constexpr uint32_t dsp1RateTableHigh[4] = {124916, 116, 269016, 144216};
constexpr uint32_t dsp1RateTableLow[4] = {126476, 11816, 270576, 155916};
} // namespace

DspEngineBlock::DspEngineBlock(int dspIndex, CaudioEngineDriver* driver) : port(driver), index(dspIndex) {}

void DspEngineBlock::writeRateConstants()
{
    const bool high = isRate48kFamily(port.sampleRate());
    // Index 0 needs a single word; every other index takes the DSP 1 path, which adds a four-word
    // table.
    if (index == 0)
    {
        port.writeWord(dsp0RateWord, high ? dsp0Rate.high : dsp0Rate.low, false);
        return;
    }
    port.writeWord(dsp1RateWord, high ? dsp1Rate.high : dsp1Rate.low, false);
    port.write(dsp1RateTable, 4, high ? dsp1RateTableHigh : dsp1RateTableLow, false);
}
