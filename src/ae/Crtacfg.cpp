// RTA configuration: the analyser settings and the detached freeze switch.
#include "ae/Crtacfg.h"

#include "ae/Cmetercfg.h"
#include "console/ConsoleLayout.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// Shared by "$dec", "rtadecay" and "eqdecay", so an index means the same speed in each.
const char* const decayNames[] = {"SLOW", "MED", "FAST"};
// "$det" is built with a count of 2 and so offers only PEAK and RMS; "rtadet" and "eqdet" take all
// three.
const char* const detectorNames[] = {"PEAK", "RMS", "AVG"};
// Values and labels are paired by position, and both lists built from them pass a count of 2; a
// new range needs an entry in each array and a higher count.
const float rangeValues[] = {30.0f, 60.0f};
const char* const rangeLabels[] = {"30 dB", "60 dB"};
} // namespace

Crtacfg::Crtacfg(ncl::Cnode* parent, const char* key, const char* label) : ncl::Cnode(parent, key, label, 0)
{
    const auto* taps = Cmetercfg::tapPointNames();
    const int tapCount = Cmetercfg::tapPointCount;
    ncl::NodeBuilder b(this, owned);
    // Source and tap share change code 0x1, decay and detector 0x2, so a change tells which pair
    // it concerns. "$src" starts at 1, whereas "rtasrc" also allows 0.
    activeSource = b.integer("$src", "SOURCE", 0x1, 1, console::strips::count);
    activeTap = b.list("$tap", "SRC TAP", 0x1, tapCount, taps, false);
    activeDecay = b.list("$dec", "DECAY", 0x2, 3, decayNames, false);
    activeDetector = b.list("$det", "DETECTOR", 0x2, 2, detectorNames, false);
    source = b.integer("rtasrc", "SOURCE", 0, 0, console::strips::count);
    tap = b.list("rtatap", "SRC TAP", 0, tapCount, taps, false);
    decay = b.list("rtadecay", "DECAY", 0, 3, decayNames, false);
    detector = b.list("rtadet", "DETECTOR", 0, 3, detectorNames, false);
    range = b.numbers("rtarange", "RANGE", ncl::unitDb, 2, rangeValues, "%.0f", rangeLabels);
    gain = b.linear("rtagain", "GAIN", ncl::unitDb, -5.0f, 50.0f, 1.0f, "%.0f", 0.0f);
    autoGain = b.boolean("rtaauto", "AUTO GAIN", 0);
    eqDecay = b.list("eqdecay", "DECAY", 0, 3, decayNames, false);
    eqDetector = b.list("eqdet", "DETECTOR", 0, 3, detectorNames, false);
    eqRange = b.numbers("eqrange", "RANGE", ncl::unitDb, 2, rangeValues, "%.0f", rangeLabels);
    eqGain = b.linear("eqgain", "GAIN", ncl::unitDb, -5.0f, 50.0f, 1.0f, "%.0f", 0.0f);
    eqAutoGain = b.boolean("eqauto", "AUTO GAIN", 0);

    // Built with no parent, so the switch is not a child of this node, yet it goes into the same
    // owned list and is freed with the node.
    ncl::NodeBuilder detached(nullptr, owned);
    freeze = detached.detached<ncl::CparBool>();
    freeze->defineInt("$freeze", "FREEZE", 0, 0, 1);
}

Crtacfg::~Crtacfg() = default;
} // namespace ae
