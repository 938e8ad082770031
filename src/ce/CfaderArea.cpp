// A surface section with its fader layers, the hidden bank layers and the spill layer; and one fader layer.
#include "ce/CfaderArea.h"

#include "ce/ConsoleStateQuery.h"
#include "console/ConsoleLayout.h"
#include "ncl/Cstrref.h"

#include <atomic>

namespace ce
{
namespace
{
// Rows are in area number order, and the columns follow AreaShape: key, long name, layers, faders
// per layer, visible faders, wide. The CfaderArea constructor takes just the key from here; the
// other figures reach it as arguments.
constexpr AreaShape areaShapes[areaCount] = {
    {"L", "LEFT", 7, 24, 12, false},        {"C", "CENTER", 6, 16, 8, false},       {"R", "RIGHT", 7, 16, 4, false},
    {"CMPCT", "COMPACT", 9, 24, 12, false}, {"RCK", "RACK", 5, 16, 4, false},       {"EXT", "EXTERN", 8, 16, 8, false},
    {"VRT", "VIRTUAL", 8, 16, 8, true},     {"ZEDIT", "ZARNEDIT", 11, 96, 12, true}};

// Shared by all CfaderArea objects in the process, so building an area again overwrites the count,
// and destroying one leaves it in place.
std::atomic<int> recordedLayerCounts[areaCount] = {};

// Separate bits, because one onUpdate call may report both variables.
constexpr uint16_t selectedCode = 8;
constexpr uint16_t spillCode = 16;
constexpr int graphicEqualiserModel = 37;
constexpr int automixEntries = 16;

// Spill selections from 1: the DCA groups, the effects units, the destinations, then the two automix modes.
constexpr console::Range dcaSpills{1, console::dcaCount};
// Each range starts where the one before ends, so a changed group or unit count shifts the later
// selections with it. Selection 20 lies in the effects range 17 to 32 at offset 3, which is unit 3
// counted from 0.
constexpr console::Range fxSpills{dcaSpills.end(), console::fxUnitCount};
constexpr console::Range destinationSpills{fxSpills.end(), console::destinations::count};
constexpr console::Range automixSpills{destinationSpills.end(), 2};

/** The two layers whose section is wider than the rest of its area. */
int faderCountOf(int area, int layer, int fadersPerLayer)
{
    // Layer 0 of the rack area and layer 2 of the right area have 40 faders instead of the 16 in
    // the table.
    if ((area == 4 && layer == 0) || (area == 2 && layer == 2))
        return 40;
    return fadersPerLayer;
}
} // namespace

const AreaShape& getAreaShape(int area)
{
    // A number outside the table gets the shape of area 0, so callers can use the reference
    // without a check.
    return areaShapes[area >= 0 && area < areaCount ? area : 0];
}

int getAreaLayerCount(int area)
{
    return area >= 0 && area < areaCount ? recordedLayerCounts[area].load() : 0;
}

CfaderLayer::CfaderLayer(int areaIn, ncl::Cnode* parent, int layerIn, int faderCountIn, int visible, bool readOnly)
    : ncl::Cnode(parent, layerIn + 1, nullptr, 0), area(areaIn), layer(layerIn), faderCount(faderCountIn)
{
    ncl::NodeBuilder build(this, owned);
    // The offset stops where the last fader is still in view: 24 faders with 12 visible give 0 to
    // 12. A layer with fewer faders than the visible count, such as a hidden one with 8, gets 0 to
    // 0 instead of a negative limit.
    offset = build.integer("ofs", "OFFSET", 0, 0, faderCount > visible ? faderCount - visible : 0);
    name = build.string("name", "NAME", readOnly ? ncl::flagReadOnly : 0u, 10);
    faders.reserve((size_t) faderCount);
    for (int f = 0; f < faderCount; ++f)
        faders.push_back(build.keep(std::make_unique<Cfader>(area, layer, this, f, readOnly)));
}

CfaderLayer::~CfaderLayer() = default;

Cfader* CfaderLayer::getFader(int fader) const
{
    return fader >= 0 && fader < faderCount ? faders[(size_t) fader] : nullptr;
}

CfaderArea::CfaderArea(int areaIn, ncl::Cnode* parent, int layerCountIn, int fadersPerLayer, int visibleIn, bool wideIn)
    : ncl::Cnode(parent, getAreaShape(areaIn).key, nullptr, 0), area(areaIn), layerCount(layerCountIn),
      visible(visibleIn), wide(wideIn)
{
    ncl::NodeBuilder build(this, owned);
    // The value runs from 1 to 22, but the code works with the step index from 0 to 21, which is
    // the layer number itself.
    selected = build.integer("sel", "SELECTED", selectedCode, 1, layersPerArea);
    daw = build.under(nullptr).integer("$daw", nullptr, 0, 0, 3);
    spillSelection = build.integer("spidx", nullptr, spillCode, 0, 64);

    for (int k = 0; k < layersPerArea; ++k)
    {
        // Layers beyond the area's own stand outside the tree: the read-only fixed banks and the spill layer.
        const bool inTree = k < layerCount;
        // For an area of 6 layers, 0 to 5 are ordinary, 6 to 20 get 8 faders and 21 gets 92. The
        // layer count must stay at or below 21: otherwise the spill layer would be built as an
        // ordinary one, and fillSpill counts on its 92 faders.
        const int faders =
            inTree ? faderCountOf(area, k, fadersPerLayer) : (k < spillLayer ? hiddenLayerFaderCount : spillFaderCount);
        const bool readOnly = !inTree && k < spillLayer;
        layers[k] =
            build.keep(std::make_unique<CfaderLayer>(area, inTree ? this : nullptr, k, faders, visible, readOnly));
    }
    if (area >= 0 && area < areaCount)
        recordedLayerCounts[area].store(layerCount);
}

CfaderArea::~CfaderArea() = default;

CfaderLayer* CfaderArea::getLayer(int layer) const
{
    return layer >= 0 && layer < layersPerArea ? layers[layer] : nullptr;
}

std::string CfaderArea::copiedLayerName(int layer) const
{
    if (layer < 0 || layer >= layersPerArea)
        return {};
    return layer == spillLayer ? "SPILL" : ncl::copiedText(layers[layer]->name);
}

void CfaderArea::saveFxSpillOffset()
{
    // The spill layer has one offset variable for all spills, so its position belongs to an
    // effects unit just while that unit's spill is active.
    if (fxSpillActive)
        spillOffsets[spillUnit] = layers[spillLayer]->offset->getIndex();
}

void CfaderArea::onUpdate(uint16_t codes)
{
    // Choosing an ordinary layer ends the spill. When fillSpill selects the spill layer itself,
    // this test fails, so the new spill selection is not cleared again.
    if ((codes & selectedCode) != 0 && selected->getIndex() != spillLayer)
    {
        previousLayer = 0;
        saveFxSpillOffset();
        spillSelection->setIndex(0, ncl::noForce, ncl::editorSource);
    }
    if ((codes & spillCode) == 0)
        return;

    const int selection = spillSelection->getIndex();
    if (selection == 0)
    {
        // Clearing the selection while the spill layer is shown goes back to the layer left for
        // it. From layer 3, selection 18 stores 3 and shows layer 21; selection 0 then shows layer
        // 3 again.
        if (previousLayer >= 0 && selected->getIndex() == spillLayer)
        {
            saveFxSpillOffset();
            selected->setIndex(previousLayer, ncl::noForce, ncl::editorSource);
        }
        return;
    }
    // Going from one spill straight to another keeps the stored layer, since the spill layer must
    // not become its own way back.
    if (selected->getIndex() != spillLayer)
        previousLayer = selected->getIndex();
    fillSpill(selection);
}

void CfaderArea::fillSpill(int selection)
{
    auto* query = consoleStateSeam.get();
    auto& spill = *layers[spillLayer];
    int c = 0;
    auto put = [&spill, &c](int type, int index, int destination)
    {
        // Entries beyond the 92 faders are dropped, and c ends as the number of faders filled.
        if (c < spillFaderCount)
            spill.getFader(c++)->assign(type, index, destination, ncl::noForce);
    };

    fxSpillActive = false;
    if (dcaSpills.contains(selection))
    {
        for (int strip = 0; strip < console::strips::count && query != nullptr; ++strip)
        {
            // The DCA range starts at 1, so the selection serves directly as the group number.
            if (!query->isDcaMember(strip, selection))
                continue;
            if (console::strips::inputs.contains(strip))
                put(faderChannel, strip + 1, -1);
            else
                put(faderBus, console::strips::destinations.offsetOf(strip) + 1, -1);
        }
    }
    else if (fxSpills.contains(selection))
    {
        fxSpillActive = true;
        spillUnit = fxSpills.offsetOf(selection);
        // The count comes back into c so that the shared steps below can check the offset and
        // switch off the remaining faders.
        c = fillFxSpill(spillUnit);
    }
    else if (destinationSpills.contains(selection))
    {
        // Buses and mains spill the strips up to the last bus, matrices the mains too.
        const int busSide = destinationSpills.offsetOf(selection);
        const int lastStrip = console::destinations::matrices.contains(busSide) ? console::strips::mains.last()
                                                                                : console::strips::buses.last();
        for (int strip = 0; strip <= lastStrip && query != nullptr; ++strip)
            if (query->isSendOn(strip, busSide))
                put(faderSends, strip + 1, busSide);
    }
    else if (automixSpills.contains(selection))
    {
        const int mode = automixSpills.offsetOf(selection) + 1;
        for (int entry = 0; entry < automixEntries && query != nullptr; ++entry)
            if (const int channel = query->getAutomixChannel(entry, mode); channel > 0)
                put(faderChannel, channel, -1);
    }

    // A remembered position may lie past a shorter fill: with 12 stored and 9 faders filled now,
    // the view starts at 0 again.
    if (fxSpillActive && spillOffsets[spillUnit] >= c)
        spillOffsets[spillUnit] = 0;
    // Leftovers of a longer earlier spill are switched off by type; their index and destination
    // stay as they were.
    for (int f = c; f < spillFaderCount; ++f)
        spill.getFader(f)->type->setIndex(faderOff, ncl::noForce, ncl::editorSource);
    spill.offset->setIndex(fxSpillActive ? spillOffsets[spillUnit] : 0, ncl::noForce, ncl::editorSource);
    // Selected last, when the faders and the offset are already in place.
    selected->setIndex(spillLayer, ncl::noForce, ncl::editorSource);
}

int CfaderArea::fillFxSpill(int unit)
{
    const auto* query = consoleStateSeam.get();
    const FxSpillInfo info = query != nullptr ? query->getFxSpillInfo(unit) : FxSpillInfo{};
    auto& spill = *layers[spillLayer];
    int c = 0;
    auto put = [&spill, &c, unit](int parameter)
    {
        // There is no limit check in this version of put, so the parameter count plus the one mix
        // fader must fit in the 92 faders.
        auto* fader = spill.getFader(c++);
        fader->assign(faderFx, parameter, unit, ncl::noForce);
        // An unforced assignment may match what the fader already held, so the change is announced
        // explicitly.
        fader->type->notifyChange();
    };

    if (info.visibleParameters >= 1)
    {
        // The graphic equaliser's first parameter has no fader of its own.
        if (info.modelId != graphicEqualiserModel)
            put(1);
        // With 5 visible parameters this gives faders for 1 to 5, or 2 to 5 for the equaliser.
        // Parameter 0, where the mix type calls for it, follows as the last fader.
        for (int k = 2; k <= info.visibleParameters && k <= console::fxParameterCount; ++k)
            put(k);
    }
    if (info.mixType == 3 || info.mixType == 4)
        put(0);
    return c;
}
} // namespace ce
