// Matrix direct input: parameters and the hook that writes its gain and source and guards the matrix's solo.
#include "ae/Cmtxdirect.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "models/dspblocks/BusDspTable.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// The order matters to the hook below, which treats the entry inputMonitorPhones and all later
// ones alike.
const char* const inputNames[] = {"OFF", "AES", "MON.PH", "MON.SPK", "MON.BUS"};
constexpr float silenceDb = -144.0f;
} // namespace

Cmtxdirect::Cmtxdirect(ncl::Cnode* strip, int matrixIn, int busSideIndexIn)
    : ncl::Cnode(strip, "dir", nullptr, 0), matrix(matrixIn), busSideIndex(busSideIndexIn)
{
    ncl::NodeBuilder b(this, owned);
    on = b.boolean("on", "DIRECT IN", 0x1);
    lvl = b.level("lvl", "LEVEL", 0x1);
    inv = b.boolean("inv", "PHASE INV", 0x1);
    in = b.list("in", "INPUT", 0x2, 5, inputNames, false);
}

Cmtxdirect::~Cmtxdirect() = default;

void Cmtxdirect::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    auto& block = engine->busBlocks->getBusBlock(busSideIndex);
    // Switching off writes the silent gain and leaves the level parameter alone, so switching on
    // again brings the set level back.
    if ((codes & 0x1) != 0)
        block.writeDirectGain(0, on->isOn() ? lvl->getValue() : silenceDb, inv->isOn());
    if ((codes & 0x2) != 0)
        block.writeDirectSource(0, in->getIndex());

    // The gain and source are already written here, so they take effect even when the parent is
    // not a channel; only the solo handling is skipped.
    auto* strip = dynamic_cast<Cchannel*>(getParent());
    if (strip == nullptr)
        return;
    // Tested on every update, whatever the code, because both the switch and the input decide it.
    // A monitor input that is switched off leaves the solo usable.
    if (on->isOn() && in->getIndex() >= inputMonitorPhones)
    {
        strip->solo->setValue(0.0f, ncl::force, ncl::editorSource);
        strip->solo->setReadOnly(true);
    }
    else
    {
        // This only unlocks the solo; one cleared by the branch above stays off until it is set
        // again.
        strip->solo->setReadOnly(false);
    }
}
} // namespace ae
