// Oscillator node: its parameters and the oscillator write.
#include "ae/Cosccfg.h"

#include "ae/CaudioEngine.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// The position is the index onUpdate passes on, so PINK is written as 1.
const char* const oscillatorModeNames[] = {"SINE", "PINK", "WHITE"};
}

Cosccfg::Cosccfg(ncl::Cnode* owningSource, int indexIn) : ncl::Cnode(owningSource, "osc", nullptr, 0), index(indexIn)
{
    // The builder puts the parameters into owned; the public pointers only refer to them and live
    // as long as this node.
    ncl::NodeBuilder b(this, owned);
    level = b.linear("lvl", "LEVEL", ncl::unitDb, -40.0f, -6.0f, 0.5f, "%.1f", -18.0f);
    mode = b.list("mode", "MODE", 0, 3, oscillatorModeNames, false);
    frequency = b.logarithmic("f", "FREQ", ncl::unitHz, 20.0f, 20000.0f, 2323, "%k.1f", 440.0f);
}

Cosccfg::~Cosccfg() = default;

// The codes are ignored because all three values are written together each time. Without an engine
// above this node, nothing is written.
void Cosccfg::onUpdate(uint16_t)
{
    if (auto* engine = CaudioEngine::of(*this))
        writeOscillator(engine->busBlocks.get(), index, true, level->getValue(), mode->getIndex(),
                        frequency->getValue());
}
} // namespace ae
