// Output delay: parameters, re-ranging by unit and the delay write.
#include "ae/Coutdly.h"

#include "ae/CaudioEngine.h"
#include "ae/DelayUnits.h"
#include "driver/CaudioEngineDriver.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
Coutdly::Coutdly(ncl::Cnode* strip, int busSideIndexIn)
    : ncl::Cnode(strip, "dly", "OUT DELAY", 0), busSideIndex(busSideIndexIn)
{
    ncl::NodeBuilder b(this, owned);
    on = b.boolean("on", "DELAY", 0);
    // Change code 0x1 belongs to "mode" alone here; onChange relies on it to tell a new unit from
    // a switch of "on", which has code 0.
    mode = b.list("mode", "DLY MODE", 0x1, 4, delayModeNames, true);
    dly = b.linear("dly", "DELAY", ncl::unitMeter, 0.0f, 100.0f, 0.1f, "%.1f", 0.0f);
}

Coutdly::~Coutdly() = default;

void Coutdly::onChange(uint16_t code)
{
    // Only a new unit redefines the range of "dly".
    if ((code & 0x1) != 0)
        defineDelayForMode(*dly, mode->getIndex(), 0);
}

int Coutdly::samples() const
{
    // Without a driver the rate is taken as 48000 Hz, at which 1 ms is 48 samples.
    const float fs = audioEngineDriver != nullptr ? audioEngineDriver->sampleRate.load() : 48000.0f;
    return delayInSamples(mode->getIndex(), dly->getValue(), fs);
}

void Coutdly::onUpdate(uint16_t)
{
    // Passes the delay already converted, so the writer needs no unit.
    if (auto* engine = CaudioEngine::of(*this))
        writeOutputDelay(engine->busBlocks.get(), busSideIndex, on->isOn(), samples());
}
} // namespace ae
