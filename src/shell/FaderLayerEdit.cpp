// The fader-layer page's editing rules and the console mirror's layer as their store.
#include "shell/FaderLayerEdit.h"

#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "console/ConsoleLayout.h"
#include "shell/FaderLayerMath.h"

#include <algorithm>

namespace app::layeredit
{
namespace
{
/** Within a column's pitch, from here on the item covers the column rather than the gap before it. */
constexpr int replaceFrom = 50;
/** The left edge of a dragged item sits this far left of the column it covers. */
constexpr int columnLead = 20;
// Gaps are measured from this far right of the page's edge: each full pitch beyond it moves the
// insertion one column on.
constexpr int gapLead = 40;

/** The page lists the buses, the matrices, then the mains. */
constexpr int choiceMatrices = console::destinations::buses.count;
// The first choice that is a main: 24, with the 16 buses and 8 matrices named below.
constexpr int choiceMains = choiceMatrices + console::destinations::matrices.count;

// Rounds towards minus infinity where C++ division rounds towards zero: -30 by 84 gives -1, not 0.
// Meant for a positive b.
int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

/** Made with the program, before any page: every edit of any layer shares it. */
std::recursive_mutex editLock;
} // namespace

// The order is tied to sendDestOfChoice: choice 16, "MTX 1", must map to the first matrix. Reorder
// both together.
const char* const sendDestChoiceNames[sendDestChoiceCount] = {
    "BUS 1",  "BUS 2",  "BUS 3",  "BUS 4",  "BUS 5",  "BUS 6",  "BUS 7",  "BUS 8", "BUS 9", "BUS 10",
    "BUS 11", "BUS 12", "BUS 13", "BUS 14", "BUS 15", "BUS 16", "MTX 1",  "MTX 2", "MTX 3", "MTX 4",
    "MTX 5",  "MTX 6",  "MTX 7",  "MTX 8",  "MAIN 1", "MAIN 2", "MAIN 3", "MAIN 4"};
const char* const fxUnitChoiceNames[fxUnitChoiceCount] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                          "9", "10", "11", "12", "13", "14", "15", "16"};
const char* const midiChannelNames[midiChannelCount] = {"CH 1",  "CH 2",  "CH 3",  "CH 4",  "CH 5",  "CH 6",
                                                        "CH 7",  "CH 8",  "CH 9",  "CH 10", "CH 11", "CH 12",
                                                        "CH 13", "CH 14", "CH 15", "CH 16"};

int sendDestOfChoice(int g)
{
    if (g < 0 || g >= console::destinations::count)
        return -1;
    // The page's order differs from the console's numbering, so each group is rebased on its own
    // first destination.
    if (g < choiceMatrices)
        return console::destinations::buses.first + g;
    if (g < choiceMains)
        return console::destinations::matrices.first + (g - choiceMatrices);
    return console::destinations::mains.first + (g - choiceMains);
}

// One stored field serves three meanings, chosen by the type. A type other than MIDI or FX takes
// the send destination, and a choice outside the list becomes 0 instead of -1.
int destinationFor(int type, int midiChannel, int fxUnit, int sendDestChoice)
{
    if (type == typeMidi)
        return midiChannel;
    if (type == typeFx)
        return fxUnit;
    return std::max(0, sendDestOfChoice(sendDestChoice));
}

// Works on a copy of the assignment: a number or destination too large for its type is set to 0 in
// kept first, and the view's fields are then derived from kept, so both agree.
SlotView slotViewOf(const Assignment& a, int selected)
{
    using Field = SlotView::Field;
    namespace cs = console::strips;
    SlotView v;
    v.kept = a;
    // The end is exclusive. Numbers count from 1 with 0 for none, so the callers pass the count
    // plus one to let the last item through.
    const auto keepNumberBelow = [&v](int end)
    {
        if (v.kept.number >= end)
            v.kept.number = 0;
    };
    switch (a.type)
    {
        case typeChannel: // strip number 1..76
            keepNumberBelow(cs::count + 1);
            v.field = Field::channel;
            // Number 5 shows strip 4; number 0 names no strip, so the selected one is shown while
            // kept stays at 0.
            v.strip = v.kept.number > 0 ? v.kept.number - 1 : selected;
            break;
        case typeBus: // buses, mains and matrices 1..28
            keepNumberBelow(console::destinations::count + 1);
            v.field = Field::channel;
            v.strip = v.kept.number > 0 ? cs::destinations.first + v.kept.number - 1 : selected;
            break;
        case typeDca: // 1..16
            keepNumberBelow(console::dcaCount + 1);
            v.field = Field::dca;
            // Number 0 shows the first DCA, as there is no selected one to fall back on.
            v.dca = std::max(v.kept.number - 1, 0);
            break;
        case typeMidi:
            v.field = Field::midi;
            // The MIDI channel and controller are taken as they are, without a range check.
            v.midiChannel = a.dest;
            v.controller = a.number;
            break;
        case typeSend:
        case typeSends:
            keepNumberBelow(cs::count + 1);
            if (v.kept.dest >= console::destinations::count)
                v.kept.dest = 0;
            v.field = Field::send;
            v.strip = v.kept.number - 1;
            v.dest = v.kept.dest;
            // Both send types share one field and the same limits; this flag tells them apart.
            v.busSource = a.type == typeSend;
            break;
        case typeFx:
            keepNumberBelow(console::fxParameterCount + 1);
            if (v.kept.dest >= console::fxUnitCount)
                v.kept.dest = 0;
            v.field = Field::fx;
            v.unit = v.kept.dest;
            v.parameter = v.kept.number;
            break;
        default:
            break;
    }
    return v;
}

// The page's type codes are written straight into the fader's type as step indexes, so differing
// values would store another kind of slot.
static_assert(typeSends == ce::faderSends && typeFx == ce::faderFx && typeMidi == ce::faderMidi,
              "the editor's type codes are the fader's");

// Splits the track into columns and gaps: at x 29 the remainder is 49 and the item is inserted
// before column 0, at x 30 it is 50 and column 0 is replaced. At most one of the two targets is
// set; outside the band or the shown columns both stay unset.
DropTarget trackDrop(int x, int y, int strips)
{
    DropTarget target;
    if (y < dropBandTop || y > dropBandBottom)
        return target;
    const int q = (x + columnLead) / columnPitch;
    const int r = (x + columnLead) - columnPitch * q;
    const auto inRow = [strips](int c) { return c >= 0 && c < strips ? c : -1; };
    if (r >= replaceFrom)
        target.replace = inRow(q);
    else
        // Floored: a truncated negative quotient would put a left edge just right of the page's edge past
        // column 0.
        target.insert = inRow(floorDiv(x - gapLead, columnPitch) + 1);
    return target;
}

std::recursive_mutex& layerEditLock()
{
    return editLock;
}

LayerEditor::LayerEditor(LayerFaders& f, int stripsIn, int firstRowIn)
    : faders(f), strips(stripsIn), firstRow(firstRowIn)
{
}

bool LayerEditor::dropSource(bool inBand, const DropTarget& target, const Assignment& source)
{
    return dropSources(inBand, target, &source, 1);
}

// Writes the sources side by side from the target column on. An insertion opens one gap per source
// just before its write, so two sources dropped at fader 3 land on 3 and 4 and the old fader 3
// ends on 5. Sources past the layer's end are skipped; the result tells whether at least one was
// written.
bool LayerEditor::dropSources(bool inBand, const DropTarget& target, const Assignment* sources, int n)
{
    if (!inBand)
        return false;
    const bool inserting = isValidColumn(target.insert);
    if (!inserting && !isValidColumn(target.replace))
        return false;
    int g = faderOf(inserting ? target.insert : target.replace);
    bool wrote = false;
    for (int k = 0; k < n; ++k, ++g)
    {
        if (inserting)
            insertGap(g);
        if (g < faders.count())
        {
            faders.write(g, sources[k], true);
            faders.layerChanged();
            wrote = true;
        }
    }
    return wrote;
}

// Dropped off the row, a used slot is first only emptied, and one that is already OFF is closed
// up. On the row, an insertion moves the slot and a replacement swaps the two.
bool LayerEditor::moveSlot(int y, const DropTarget& target, Assignment moved, int s)
{
    if (!slotOnRow(y))
    {
        if (moved.type != typeOff)
        {
            faders.write(s, Assignment{}, false);
            faders.layerChanged();
        }
        else
        {
            closeGap(s);
        }
        return true;
    }
    int g = 0;
    if (isValidColumn(target.insert))
    {
        g = faderOf(target.insert);
        // Closing the gap at s moves the later faders one to the left, so a target behind s moves
        // too: from 2 to before 5, the slot lands on 4.
        if (g > s)
            --g;
        // Closing comes first: it leaves the last fader empty, so the insertion pushes out an
        // empty slot and no assignment is lost.
        closeGap(s);
        insertGap(g);
    }
    else if (isValidColumn(target.replace))
    {
        g = faderOf(target.replace);
        if (g >= faders.count())
            return false;
        // The target's assignment goes to s before g is overwritten below; the dragged one
        // survives in moved, which was passed by value.
        copy(g, s);
        faders.layerChanged();
    }
    else
    {
        return false;
    }
    if (g >= faders.count())
        return false;
    faders.write(g, moved, false);
    faders.layerChanged();
    return true;
}

// Moves the assignments from this fader on one to the right; the last one drops out. The fader at
// the gap keeps its old assignment until the caller writes over it.
void LayerEditor::insertGap(int at)
{
    const int last = faders.count() - 1;
    if (at < last)
        shiftForMove(last, at, [this](int from, int to) { copy(from, to); });
    faders.layerChanged();
}

void LayerEditor::closeGap(int at)
{
    const int last = faders.count() - 1;
    if (at < 0 || at > last)
        return;
    shiftForMove(at, last, [this](int from, int to) { copy(from, to); });
    // The last fader's assignment now stands one to the left as well; left in place it would be doubled.
    faders.write(last, Assignment{}, false);
    faders.layerChanged();
}

// Needs a recursive mutex: MirrorLayerFaders::write takes the same lock again while this hold is
// in force.
void LayerEditor::copy(int from, int to)
{
    // Read and written under one hold, so no other edit lands between them.
    const std::lock_guard<std::recursive_mutex> hold(layerEditLock());
    faders.write(to, faders.read(from), false);
}

// Either pointer may be null: without a layer the count is 0, reads give an empty assignment and
// writes do nothing; without counts only the recount is left out.
MirrorLayerFaders::MirrorLayerFaders(ce::CfaderLayer* l, Clocal* counts) : layer(l), stripCounts(counts) {}

int MirrorLayerFaders::count() const
{
    return layer != nullptr ? layer->getFaderCount() : 0;
}

// Takes no lock itself, so a caller that needs the three values to belong together must hold
// layerEditLock, as LayerEditor::copy does.
Assignment MirrorLayerFaders::read(int g) const
{
    const auto* fader = layer != nullptr ? layer->getFader(g) : nullptr;
    if (fader == nullptr)
        return {};
    return {ncl::indexOf(fader->type), ncl::indexOf(fader->index), ncl::indexOf(fader->destination)};
}

void MirrorLayerFaders::write(int g, const Assignment& a, bool announce)
{
    // Held across all three fields, so another holder of the lock cannot see a new type with an
    // old number or destination.
    const std::lock_guard<std::recursive_mutex> hold(layerEditLock());
    auto* fader = layer != nullptr ? layer->getFader(g) : nullptr;
    if (fader == nullptr)
        return;
    fader->type->setIndex(a.type, ncl::noForce, ncl::editorSource);
    fader->index->setIndex(a.number, ncl::noForce, ncl::editorSource);
    fader->destination->setIndex(a.dest, ncl::noForce, ncl::editorSource);
    // Drops from outside ask for this notice; moves and shifts within the layer write without it.
    if (announce)
        fader->notifyChange();
}

// Called after the writes, since the strip count is worked out anew for this layer.
void MirrorLayerFaders::layerChanged()
{
    if (stripCounts != nullptr && layer != nullptr)
        stripCounts->updateLayerStripCount(layer->getLayer());
}
} // namespace app::layeredit
