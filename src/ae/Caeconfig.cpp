// Audio configuration node "cfg": its children and the hook that makes strips recompute their group membership.
#include "ae/Caeconfig.h"

#include "ae/CaudioEngine.h"
#include "ae/Cautomix.h"
#include "ae/Cchannel.h"
#include "ae/Cio.h"
#include "ae/Cmetercfg.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ae/Crtacfg.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Ctalkback.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// Two texts for each of the four choices, the second half in the same order as the first: choice 1
// is "2" and, four places on, "1 > 2". A new choice needs an entry in both halves.
const char* const mainLinkNames[] = {"OFF", "2", "2-3", "2-4", "OFF", "1 > 2", "1 > 2-3", "1 > 2-4"};
}

Caeconfig::Caeconfig(BusDspTable* busBlocks) : ncl::Cnode(nullptr, "cfg", nullptr, 0)
{
    ncl::NodeBuilder b(this, owned);
    // The codes given here, 0x2 and 0x1 on the next line, are the bits onUpdate tests; change them
    // together.
    mainlink = b.list("mainlink", "MAIN LINK", 0x2, 4, mainLinkNames, true);
    dcamgrp = b.boolean("dcamgrp", "DCA MUTEGROUPS", 0x1);
    monitors = b.node("mon", "MONITORS");
    // A second builder hangs the monitors under "mon" but shares the owner list, so they live as
    // long as this node.
    ncl::NodeBuilder m(monitors, owned);
    monitor[0] = m.make<Cmoncfg>(0, busBlocks);
    monitor[1] = m.make<Cmoncfg>(1, busBlocks);
    solo = b.make<Csolocfg>("solo", "SOLO CONFIG");
    rta = b.make<Crtacfg>("rta", "RTA CONFIG");
    meter = b.make<Cmetercfg>("mtr", "METER CONFIG");
    talkback = b.make<Ctalkback>("talk", "TALKBACK");
    automix = b.make<Cautomix>();
}

Caeconfig::~Caeconfig() = default;

void Caeconfig::onUpdate(uint16_t codes)
{
    // Null until the node can reach an engine root; the change is then dropped, not queued.
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    // The two bits are tested independently, so codes 0x3 runs both parts, this one first.
    if ((codes & 0x1) != 0)
    {
        // The table entries are used without a null test, so the strips must all be built before
        // an update arrives here.
        for (auto* strip : engine->strips)
            engine->enqueueUpdate(strip->tags, 0x80);
        // Tagged sources recompute their mute-group membership too; untagged ones belong to no group anyway.
        for (int w = 1; w <= lastRoutableSource; ++w)
            if (auto* tags = engine->io->sources[w]->tags; tags != nullptr && tags->getTagCount() > 0)
                engine->enqueueUpdate(tags, 0x40);
    }
    if ((codes & 0x2) != 0)
        for (auto* main : engine->mains)
            engine->enqueueUpdate(main->tags, 0x80);
}
} // namespace ae
