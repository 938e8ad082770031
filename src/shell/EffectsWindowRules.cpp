// The rules of the effects windows as plain functions.
#include "shell/EffectsWindowRules.h"

#include "ae/Cinsert.h"
#include "console/ConsoleLayout.h"
#include "ncl/Cpar.h"

#include <iterator>

namespace app
{
namespace
{
// In the order of console::strips::byKind, since insertStripLabel uses one index for both. The
// assertion below checks the number of names, not their order.
constexpr const char* stripKindNames[] = {"CH", "AUX", "BUS", "MAIN", "MATRIX"};
static_assert(std::size(stripKindNames) == std::size(console::strips::byKind), "one name per strip kind");
} // namespace

bool showsModelChooser(const ae::Cinsert& insert)
{
    // An insert without a mode counts as being in FX mode.
    const bool fxMode = insert.mode == nullptr || insert.mode->getIndex() == ae::Cinsert::modeFx;
    return fxMode && ncl::indexOf(insert.state, ae::Cinsert::stateNone) == ae::Cinsert::stateOk;
}

bool showsEffectsPage(const ae::Cinsert& insert, int modelIndex)
{
    return modelIndex > 0 && showsModelChooser(insert);
}

std::string insertStripLabel(int strip)
{
    // The first range that holds the strip gives the kind, and the number counts from 1 within it.
    // A strip in no range gets an empty label.
    for (size_t kind = 0; kind < std::size(console::strips::byKind); ++kind)
        if (console::strips::byKind[kind].contains(strip))
            return std::string(stripKindNames[kind]) + " " +
                   std::to_string(console::strips::byKind[kind].offsetOf(strip) + 1);
    return {};
}

std::string effectsWindowTitle(int unit, const char* modelLongName)
{
    // A null name leaves the title at "FX3: " for unit 2.
    return "FX" + std::to_string(unit + 1) + ": " + (modelLongName != nullptr ? modelLongName : "");
}
} // namespace app
