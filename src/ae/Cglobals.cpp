// Audio-engine globals: children, name tables and the hook that drives the engine driver.
#include "ae/Cglobals.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Cmoncfg.h"
#include "ae/Cosccfg.h"
#include "ae/Coutdly.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "driver/CaudioEngineDriver.h"
#include "models/dspblocks/DspEngineBlock.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/eq/Cequalizer.h"
#include "ncl/NodeBuilder.h"

#include <cstdio>

namespace ae
{
// Builds the global settings node and carries out changes to it. Each change code is one bit, so a
// single update can cover several settings; those with code 0 trigger nothing in the hook. Clock,
// USB and stream settings go to the driver, and the USB channel count also goes to the inputs,
// outputs and status. A new sample rate is given to the driver first, and then everything computed
// from the rate is made to recompute through re-announcements that leave the stored values alone.
const char* Cglobals::clockSourceNames[14] = {"INT",     "A",       "B",        "C",       "AES",
                                              "CRD",     "MOD",     "INTERNAL", "AES50 A", "AES50 B",
                                              "AES50 C", "AES/EBU", "EXP CARD", "MODULE"};

namespace
{
// Runs parallel to the labels below; both must keep the same order and length.
const float sampleRates[] = {48000.0f, 44100.0f};
const char* const sampleRateLabels[] = {"48K", "44K1"};
const char* const usbConfigNames[] = {"2/2",    "8/8",    "16/16",    "32/32",    "48/48",
                                      "2/2 CH", "8/8 CH", "16/16 CH", "32/32 CH", "48/48 CH"};
const char* const portKeys[] = {"a", "b", "c"};
const char* const harmtLabels[] = {"AES50 A", "AES50 B", "AES50 C"};
const char* const custsyncLabels[] = {"AES50 A CUST", "AES50 B CUST", "AES50 C CUST"};

/** The 34 stream splits: "AUTO", then k-1 outputs and 33-k inputs for k = 1..33; short names then long names. */
struct StreamSplitNames
{
    static constexpr int count = 34;
    char shortText[count][8] = {};
    char longText[count][24] = {};
    // Points into this object's own text arrays, so a copied object would still refer to the
    // original's text.
    const char* names[2 * count] = {};

    StreamSplitNames()
    {
        std::snprintf(shortText[0], sizeof shortText[0], "AUTO");
        std::snprintf(longText[0], sizeof longText[0], "AUTO");
        for (int k = 1; k < count; ++k)
        {
            // Index 9 gives "8/24" and, in the long form, "8 OUT / 24 IN".
            std::snprintf(shortText[k], sizeof shortText[k], "%d/%d", k - 1, 33 - k);
            std::snprintf(longText[k], sizeof longText[k], "%d OUT / %d IN", k - 1, 33 - k);
        }
        // Short names fill entries 0 to 33 and long names 34 to 67, so the long name of index 9 is
        // entry 43.
        for (int k = 0; k < count; ++k)
        {
            names[k] = shortText[k];
            names[count + k] = longText[k];
        }
    }
};

const StreamSplitNames& streamSplitNames()
{
    // Built on the first call and kept until the process ends, so the name pointers handed out
    // stay valid.
    static const StreamSplitNames names;
    return names;
}

// A re-announcement runs the owner's hooks as if the parameter had changed, without writing it.
void announce(ncl::Cnode* node)
{
    if (node != nullptr)
        node->notifyChange();
}

void announceChild(ncl::Cnode* node, const char* key)
{
    // A missing child is skipped, provided the lookup returns null for it, because announce
    // ignores null.
    if (node != nullptr)
        announce(node->findChild(key));
}

// The first re-typed parameter of an equaliser or dynamics node: its hooks recompute the whole block.
void announceFirstRetyped(Cequalizer* eq)
{
    if (eq != nullptr)
        announce(eq->band(0));
}

// A template because gate key, dynamics key and crossover filters are separate types that share
// only the getFreq call used here.
template <typename Filter> void announceFrequency(Filter* filter)
{
    if (filter != nullptr)
        announce(&filter->getFreq());
}

void announceFirstRetyped(Cdynamics* dynamics)
{
    if (dynamics != nullptr)
        announce(&dynamics->getParam(0));
}
} // namespace

Cglobals::Cglobals(ncl::Cnode* parent) : ncl::Cnode(parent, "$globals", nullptr, 0)
{
    ncl::NodeBuilder b(this, owned);
    clkrate = b.numbers("clkrate", "SAMPLE RATE", 0x1, 2, sampleRates, "%.1f", sampleRateLabels);
    // The count is 7 although the table has 14 entries: the short names come first, then the long
    // names in the same order.
    clksrc = b.list("clksrc", "SYNC SOURCE", 0x2, 7, clockSourceNames, true);
    startmute = b.boolean("startmute", "STARTUP MAIN MUTE", 0);
    usbacfg = b.list("usbacfg", "USB CONFIG", 0x4, 5, usbConfigNames, true);
    txcfg = b.list("txcfg", "TX CONFIG", 0x8, StreamSplitNames::count, streamSplitNames().names, true);

    harmt = b.node("harmt", "HA REMOTE");
    custsync = b.node("custsync", "CUST SYNC");
    // These builders hang the port switches under the two group nodes, while ownership stays in
    // this node's list.
    ncl::NodeBuilder h(harmt, owned);
    ncl::NodeBuilder c(custsync, owned);
    for (int i = 0; i < 3; ++i)
    {
        harmtPort[i] = h.boolean(portKeys[i], harmtLabels[i], 0);
        custsyncPort[i] = c.boolean(portKeys[i], custsyncLabels[i], 0);
    }
}

Cglobals::~Cglobals() = default;

void Cglobals::onUpdate(uint16_t codes)
{
    auto* driver = audioEngineDriver;
    // The driver takes rate and source in one call, so a change of either sends both.
    if ((codes & 0x3) != 0 && driver != nullptr)
        driver->setClock(clkrate->getValue(), clksrc->getIndex());

    // Has to follow setClock, since delays are worked out from the driver's sample rate. It runs
    // without a driver as well.
    if ((codes & 0x1) != 0)
        reannounceRateDependents();

    if ((codes & 0x4) != 0)
    {
        const int index = usbacfg->getIndex();
        if (driver != nullptr)
            driver->setUsbConfig(index);
        // An index outside 0 to 4 falls back to the first entry instead of reading past the table.
        const int channels = usbChannelCounts[index < 0 || index > 4 ? 0 : index];
        if (auto* engine = CaudioEngine::of(*this))
        {
            // Sources and outputs follow the same channel count, and the status node is given that
            // count, not the list index.
            engine->io->setSourcesExisting(usbSourceGroup, channels);
            engine->io->setOutputsExisting(usbOutputGroup, channels);
            engine->stat->usbcnt->setInt(channels, ncl::force, ncl::editorSource);
        }
    }

    if ((codes & 0x8) != 0 && driver != nullptr)
        driver->applyStreamConfig();
}

// Walks the strips, monitors, DSP engines, effects and oscillators in turn. One parameter per
// equaliser or dynamics block is enough, as its hooks recompute the whole block; filters and
// delays are announced one by one. A new rate-dependent block must be added here, or it keeps
// values computed for the old rate.
void Cglobals::reannounceRateDependents()
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;

    for (auto* ch : engine->channels)
    {
        // The cut filters and the tool parameter are announced separately, not through one shared
        // parameter.
        announce(ch->filter->lcf);
        announce(ch->filter->hcf);
        announce(ch->filter->toolParameter[0]);
        announceFirstRetyped(ch->preEq);
        announceFrequency(ch->gateKey);
        announceFirstRetyped(ch->gate);
        announceFrequency(ch->dynKey);
        announceFrequency(ch->crossover);
        announceFirstRetyped(ch->dynamics);
        announceFirstRetyped(ch->eq);
        announce(ch->input->delay);
    }
    for (auto* aux : engine->auxes)
    {
        announceFirstRetyped(aux->eq);
        announceFirstRetyped(aux->dynamics);
        announce(aux->input->delay);
    }
    for (auto* strip : engine->busSide)
    {
        // Bus-side strips have their delay at the output, unlike channels and aux channels, where
        // it belongs to the input.
        announceFirstRetyped(strip->eq);
        announceFrequency(strip->dynKey);
        announceFrequency(strip->crossover);
        announceFirstRetyped(strip->dynamics);
        announce(strip->outputDelay->dly);
    }
    for (auto* monitor : engine->config->monitor)
    {
        // Monitor blocks are looked up by key. The cast gives null when "eq" is absent or of
        // another type, and the overload then skips it.
        announceFirstRetyped(dynamic_cast<Cequalizer*>(monitor->findChild("eq")));
        if (auto* delay = monitor->findChild("dly"))
            announceChild(delay, "m");
    }

    // These blocks and the effect units are called directly instead of through a parameter
    // announcement.
    for (auto* block : engine->dspEngines)
        block->writeRateConstants();
    engine->reinitFxUnits();

    const auto& oscillators = sourceGroup(oscillatorSourceGroup);
    // Covers the half-open range from the group's start: start 10 and count 2 would visit 10 and
    // 11. Sources without an oscillator are passed over.
    for (int w = oscillators.start; w < oscillators.start + oscillators.count; ++w)
        if (auto* oscillator = engine->io->sources[w]->oscillator)
            announce(oscillator->frequency);
}
} // namespace ae
