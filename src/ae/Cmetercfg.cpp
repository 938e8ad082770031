// Meter configuration: the scope, metering-tap and main meter settings.
#include "ae/Cmetercfg.h"

#include "console/ConsoleLayout.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// Both scope lists index this one table, the active tap over all 15 names and the stored tap over
// the first 13. The order is therefore part of the stored value, and a name inserted before
// "MON.PH" would shift both lists.
const char* const tapPoints[] = {"IN",    "POST",   "FILT", "PREEQ",  "POSTEQ",  "PREFDR", "GATEK", "DYNK",
                                 "DYNXO", "PRETAP", "SOLO", "MON.PH", "MON.SPK", "FXIN",   "FXOUT"};
// The metering lists pass a count of 2, so only "PRE" and "POST" can be selected.
const char* const meterTapNames[] = {"PRE", "POST", "PRE FDR", "POST FDR"};
const char* const mainMeterNames[] = {"MAIN.1", "MAIN.2", "MAIN.3", "MAIN.4", "MTX.1",  "MTX.2",   "MTX.3", "MTX.4",
                                      "MTX.5",  "MTX.6",  "MTX.7",  "MTX.8",  "MON.PH", "MON.SPK", "SEL_CH"};
const char* const mainPositionNames[] = {"AUTO", "PRE", "POST"};

struct MeteringRow
{
    const char* key;
    const char* label;
};

// The row order fixes the array index of each strip kind in taps and targets: 0 for "in", 2 for
// "main", 4 for "dca".
const MeteringRow meteringRows[Cmetercfg::Cmetering::tapCount] = {
    {"in", "CH MTR"}, {"bus", "BUS MTR"}, {"main", "MAIN MTR"}, {"mtx", "MTX MTR"}, {"dca", "DCA MTR"}};

/** The scope's stored tap offers the points up to "MON.PH". */
constexpr int storedScopeTaps = 13;
} // namespace

const char* const* Cmetercfg::tapPointNames()
{
    return tapPoints;
}

Cmetercfg::Cmetering::Cmetering(Cmetercfg* parent, const char* key) : ncl::Cnode(parent, key, nullptr, 0)
{
    ncl::NodeBuilder b(this, owned);
    // Both arrays receive the same pointer, so a value set through one is seen through the other;
    // the parameter itself exists once.
    for (int i = 0; i < tapCount; ++i)
        taps[i] = targets[i] = b.list(meteringRows[i].key, meteringRows[i].label, 0, 2, meterTapNames, true);
}

Cmetercfg::Cmetering::~Cmetering() = default;

Cmetercfg::Cmetercfg(ncl::Cnode* parent, const char* key, const char* label) : ncl::Cnode(parent, key, label, 0)
{
    ncl::NodeBuilder b(this, owned);
    // The active source starts at 1 while the stored one below also accepts 0, so a stored value
    // cannot be copied here without handling 0.
    activeScopeSource = b.integer("$scopesrc", "SCOPE SOURCE", 0x1, 1, console::strips::count);
    activeScopeTap = b.list("$scopetap", "SCOPE SRC TAP", 0x1, tapPointCount, tapPoints, false);
    scopeSource = b.integer("scopesrc", "SCOPE SOURCE", 0, 0, console::strips::count);
    scopeTap = b.list("scopetap", "SCOPE SRC TAP", 0, storedScopeTaps, tapPoints, false);
    surfaceMetering = b.keep(std::make_unique<Cmetering>(this, "mtrsfc"));
    pageMetering = b.keep(std::make_unique<Cmetering>(this, "mtrpage"));
    mainMeter = b.list("mainmtr", "MAIN MTR SRC", 0, 15, mainMeterNames, false);
    mainPosition = b.list("mainpos", "MAIN MTR POS", 0, 3, mainPositionNames, false);
}

Cmetercfg::~Cmetercfg() = default;
} // namespace ae
