// User signals: their parameters by position and the resolution of a re-patch into an input signal.
#include "ae/Ciousersignal.h"

#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// The lists below pass shorter counts than these tables hold: two tap names and three side names
// are offered.
const char* const tapNames[] = {"PRE", "POST", "PRE FADER", "POST PROCESSING"};
const char* const sideNames[] = {"L+R", "L", "R", "L+R MONO", "LEFT", "RIGHT"};
constexpr uint16_t codeSelection = 2;
constexpr uint16_t codeTap = 1;
constexpr int repatchGroups = 12;
constexpr int tapGroups = 6;
} // namespace

Ciousersignal::Ciousersignal(ncl::Cnode* owningSource, int positionIn)
    : ncl::Cnode(owningSource, "user", nullptr, 0), position(positionIn)
{
    ncl::NodeBuilder b(this, owned);
    // The two kinds of position build different parameters: on re-patching positions tap and side
    // stay null, so check the position before using them.
    if (position < firstRepatch)
    {
        group = b.list("grp", "GROUP", codeSelection, tapGroups, userTapGroupNames, true);
        input = b.integer("in", "IN", codeSelection, 1, 40);
        tap = b.list("tap", "TAP POINT", codeTap, 2, tapNames, true);
        side = b.list("lr", "SIGNAL", 0, 3, sideNames, true);
    }
    else
    {
        group = b.list("grp", "GROUP", codeSelection, repatchGroups, userPatchGroupNames, true);
        input = b.integer("in", "IN", codeSelection, 1, 64);
    }
}

Ciousersignal::~Ciousersignal() = default;

void Ciousersignal::onUpdate(uint16_t)
{
    auto* owner = dynamic_cast<Csource*>(getParent());
    if (position < firstRepatch || owner == nullptr)
        return;
    const int g = group->getIndex();
    const int i = input->getIndex();
    // The index counts from 0 within the group, while "IN" reaches 64 for every group. In a group
    // of 32 inputs, index 32 fails the test and resolves to null instead of running into the next
    // group's sources.
    const auto* patched = i < sourceGroup(g).count ? owner->io.source(sourceGroup(g).start + i) : nullptr;
    // An unresolved or non-existing input falls back to silence, so no earlier signal is left
    // behind.
    signal = patched != nullptr && patched->exists ? patched->monoSignal.load() : Cio::offSignal();
    owner->mode->notifyChange();
}
} // namespace ae
