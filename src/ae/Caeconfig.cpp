// Audio configuration node "cfg": its children and the hook that makes strips recompute their group membership.
#include "ae/Caeconfig.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/CparTag.h"
#include "ae/NodeBuilder.h"

namespace ae
{
namespace
{
const char* const mainLinkNames[] = {"OFF", "2", "2-3", "2-4", "OFF", "1 > 2", "1 > 2-3", "1 > 2-4"};
}

Caeconfig::Caeconfig() : ncl::Cnode(nullptr, "cfg", nullptr, 0)
{
    NodeBuilder b(this, owned);
    mainlink = b.enumeration("mainlink", "MAIN LINK", 0x2, 4, mainLinkNames, true);
    dcamgrp = b.boolean("dcamgrp", "DCA MUTEGROUPS", 0x1);
    monitors = b.node("mon", "MONITORS");
    NodeBuilder m(monitors, owned);
    monitor[0] = m.indexedNode(1, nullptr);
    monitor[1] = m.indexedNode(2, nullptr);
    solo = b.node("solo", "SOLO CONFIG");
    rta = b.node("rta", "RTA CONFIG");
    meter = b.node("mtr", "METER CONFIG");
    talkback = b.node("talk", "TALKBACK");
    automix = b.node("amix", nullptr);
}

Caeconfig::~Caeconfig() = default;

void Caeconfig::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    if ((codes & 0x1) != 0)
        for (auto* strip : engine->strips)
            engine->enqueueUpdate(strip->tags, 0x80);
    if ((codes & 0x2) != 0)
        for (auto* main : engine->mains)
            engine->enqueueUpdate(main->tags, 0x80);
}
} // namespace ae
