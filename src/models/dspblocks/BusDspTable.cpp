// The root's bus-side block table.
#include "models/dspblocks/BusDspTable.h"

#include "models/dspblocks/DefaultSections.h"
#include "models/dspblocks/DspAddressTables.h"
#include "models/filters/Biquad.h"

namespace
{
// Fills the bus-side table in place and later sends a monitor's equaliser from it. Creation gives
// the blocks and the table's port the same driver and sets the stored equaliser sections to
// identity; writeMonitorEq then picks between that stored set and the shared identity words.
struct KindRun
{
    int kind;
    int count;
};

// Buses, mains, then matrices fill bus-side positions 0..27 in this order.
constexpr KindRun busSideRuns[] = {{BusDspBlock::bus, 16}, {BusDspBlock::main, 4}, {BusDspBlock::matrix, 8}};
} // namespace

void createBusDspBlocks(BusDspTable* table, CaudioEngineDriver* driver)
{
    buildDefaultSections();
    table->port = DspPort(driver);
    for (int a = 0; a < BusDspTable::auxCount; ++a)
        table->aux[a] = AuxDspBlock(a, driver);
    int position = 0;
    for (const auto& run : busSideRuns)
        for (int i = 0; i < run.count; ++i)
            table->busSide[position++] = BusDspBlock(run.kind, i, driver);
    // Eight sections of five floats fill the 40 words of a set.
    for (auto& set : table->monitorEq)
        for (int i = 0; i < 8; ++i)
            biquadSetIdentity(set + 5 * i, layoutB2B0B1A2A1);
}

void writeMonitorEq(BusDspTable* table, int monitor, bool on)
{
    const float* words = on ? table->monitorEq[monitor] : identitySections();
    // Sets lie 40 words apart; monitor must be 0 or 1.
    table->port.writeFloats(dspaddr::monitorEqSections + 40u * static_cast<uint32_t>(monitor), 40, words, false);
}
