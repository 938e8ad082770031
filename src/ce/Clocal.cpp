// The editor's run-time state "_local": connection, current area and layer, edit-layer strip counts, MIDI bridge.
// Built without a parent, never saved.
#include "ce/Clocal.h"

#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "console/ConsoleLayout.h"

namespace
{
// Builds the tree of parameters that hold the editor's passing state, and recounts how far an edit
// layer is filled. Each constructor gives its own owned store to a NodeBuilder and fills the
// public pointers with what it builds, so they are set from construction on. Clocal nests
// Csetupnode and Csetnetwork in its tree and keeps two Cmidinode objects outside it. Later work is
// done by updateLayerStripCount, which reads the console mirror and writes one of the counts.
const char* const areaNames[] = {"L",    "C",      "R",     "CMP",     "RCK",  "EXT",    "VRT",     "EDIT",
                                 "LEFT", "CENTER", "RIGHT", "COMPACT", "RACK", "EXTERN", "VIRTUAL", "ZARN EDIT"};
const char* const stateNames[] = {"STOP", "PLAY", "PAUSE", "ERROR"};
} // namespace

Csetnetwork::Csetnetwork(ncl::Cnode* parent) : ncl::Cnode(parent, "network", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    connect = build.boolean("connect");
    sync = build.boolean("sync");
    ipAddress = build.string("ipaddr", nullptr, 0, 16);
    console = build.string("console", nullptr, 0, 16);
    version = build.string("version", nullptr, 0, 32);
    status = build.integer("status", nullptr, 0, 0, 3);
}

Csetnetwork::~Csetnetwork() = default;

Csetupnode::Csetupnode(ncl::Cnode* parent) : ncl::Cnode(parent, "setup", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    network = build.make<Csetnetwork>();
}

Csetupnode::~Csetupnode() = default;

Cmidinode::Cmidinode() : ncl::Cnode(nullptr, "midi", nullptr, 0)
{
    // Codes 1 to 32 are separate bits, so several of them joined in one number can still be told
    // apart: 5 is channel and fxparam.
    ncl::NodeBuilder build(this, owned);
    channel = build.integer("channel", nullptr, 1, 0, 88);
    effect = build.integer("effect", nullptr, 2, 0, console::fxUnitCount);
    fxParameter = build.integer("fxparam", nullptr, 4, 0, console::fxParameterCount);
    encoder = build.integer("encoder", nullptr, 8, 0, 5);
    parameterToFader = build.boolean("par2fdr", nullptr, 16);
    sofMaster = build.integer("sofmaster", nullptr, 32, 0, console::destinations::count);
    sendsToFader = build.boolean("sends2fdr");
}

Cmidinode::~Cmidinode() = default;

Clocal::Clocal(ncl::Cnode* parent) : ncl::Cnode(parent, "_local", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    setup = build.make<Csetupnode>();
    tryReconnect = build.boolean("tryreconnect");
    autoConnectSync = build.integer("autoconnsync", nullptr, 0, 0, 3);
    busMaster = build.integer("busmaster", nullptr, 0, 0, 29);
    // No destination until the sends-on-fader master is chosen.
    busMaster->setInt(console::destinations::count);
    // The table holds eight short names, then the eight long ones in the same order, so the count
    // is 8 and not 16: EDIT is entry 7 and ZARN EDIT entry 15.
    areaId = build.list("areaid", nullptr, 0, 8, areaNames, true);
    areaId->setIndex(ce::editArea);
    layerId = build.integer("layerid", nullptr, 0, 1, 21);
    for (int k = 0; k < editLayers; ++k)
        layerCounts[k] = build.integer("count", nullptr, (uint32_t) k, 0, 96);
    trigger = build.under(nullptr).trigger("", nullptr, 0);
    activeState = build.list("$actstate", nullptr, 0, 4, stateNames);
    oldPage = build.integer("oldpage", nullptr, 0, 0, 30);
    lastBank = build.integer("lastbank", nullptr, 0, 1, 11);
    activeStrip = build.integer("activestrip", nullptr, 0, 0, 95);
    // The loop variable refers to the array slot itself; a plain pointer copy would leave
    // midiNodes null.
    for (auto*& midi : midiNodes)
        midi = build.keep(std::make_unique<Cmidinode>());
}

Clocal::~Clocal() = default;

void Clocal::updateLayerStripCount(int layer)
{
    auto* mirror = CcontrolEngine::getMirror();
    // The layer number indexes layerCounts as well as the area's layers, so its range is checked
    // before either is used.
    if (mirror == nullptr || layer < 0 || layer >= editLayers)
        return;
    const auto* edit = mirror->getArea(ce::editArea)->getLayer(layer);
    // Walking down from the last fader makes the first hit the answer. Gaps below it count too:
    // with only faders 0 and 4 assigned, p stops at 4 and the count becomes 5.
    for (int p = edit->getFaderCount() - 1; p >= 0; --p)
    {
        const auto* fader = edit->getFader(p);
        if (fader->type->getIndex() != ce::faderOff && fader->index->getIndex() != 0)
        {
            layerCounts[layer]->setInt(p + 1, ncl::noForce, ncl::editorSource);
            layerCounts[layer]->notifyChange();
            return;
        }
    }
    layerCounts[layer]->setInt(0, ncl::noForce, ncl::editorSource);
}
