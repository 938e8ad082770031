// The editing of one fader layer on the fader-layer page: where a dragged item would drop, and the drops, moves,
// swaps, clears and removals it makes, over any store of fader assignments.
#pragma once

#include <mutex>

/*
    Who calls whom: the fader-layer page feeds these the page coordinates its mouse handlers report, on the message
    thread. The editor reads and writes the shown layer through LayerFaders; the console-mirror store takes
    layerEditLock() around the writes of one fader, so a fader's "type", "i" and "dst" are never seen half written by
    another editor of the layer.
*/

class Clocal;

namespace ce
{
class CfaderLayer;
} // namespace ce

namespace app::layeredit
{
/** Fader "type" step indices (ce::FaderType). */
constexpr int typeOff = 0;
constexpr int typeChannel = 1;
constexpr int typeBus = 2;
constexpr int typeDca = 3;
constexpr int typeMidi = 4;
constexpr int typeSend = 5;
constexpr int typeFx = 6;
constexpr int typeSends = 7;

/** The pitch of the slot row, and the drop bands (top edge of the dragged item, page coordinates). */
constexpr int columnPitch = 87;
constexpr int dropBandTop = 341;
constexpr int dropBandBottom = 399;
constexpr int slotDropTop = 321;
/** A row shows four more faders per scroll row. */
constexpr int fadersPerRow = 4;
/** The strips a page with no area shown counts. */
constexpr int stripsWithoutArea = 12;

/** One fader's assignment as step indices of "type", "i" and "dst". */
struct Assignment
{
    int type = typeOff;
    int number = 0;
    int dest = 0;

    bool operator==(const Assignment& o) const { return type == o.type && number == o.number && dest == o.dest; }
};

/** The send-destination index (buses 0..15, mains 16..19, matrices 20..27) of the page's destination choice g,
    which lists the buses, then the matrices, then the mains; -1 outside 0..27. */
int sendDestOfChoice(int g);

/** The page's own choices: the destinations ("BUS 1".."BUS 16", "MTX 1".."MTX 8", "MAIN 1".."MAIN 4"), the
    effects units ("1".."16") and the MIDI channels ("CH 1".."CH 16"). */
constexpr int sendDestChoiceCount = 28;
constexpr int fxUnitChoiceCount = 16;
constexpr int midiChannelCount = 16;
extern const char* const sendDestChoiceNames[sendDestChoiceCount];
extern const char* const fxUnitChoiceNames[fxUnitChoiceCount];
extern const char* const midiChannelNames[midiChannelCount];

/** The "dst" written with a new source of type: the MIDI channel, the effects unit or the send destination. */
int destinationFor(int type, int midiChannel, int fxUnit, int sendDestChoice);

/** What a fader slot shows for an assignment: one source field, set as field says. */
struct SlotView
{
    enum class Field
    {
        none,
        channel,
        dca,
        midi,
        send,
        fx
    };
    Field field = Field::none;
    /** channel: the strip 0..75; send: the source strip, -1 for the selected one. */
    int strip = -1;
    /** dca: group 0..15. */
    int dca = 0;
    /** send: destination 0..27 and whether the destination's look is shown (SEND) or the source's (SENDS). */
    int dest = 0;
    bool busSource = true;
    /** fx: the unit 0..15 and its parameter (0 the unit's mix, 1..40 a generic one). */
    int unit = 0;
    int parameter = 0;
    /** midi: channel ("dst") and controller ("i"). */
    int midiChannel = 0;
    int controller = 0;
    /** The assignment as the slot keeps it (and a move carries it): numbers past their table stored as 0. */
    Assignment kept;
};

/**
    The slot's view of an assignment; selected is the selected strip. A CH or BUS number past its table, or 0,
    shows the selected strip; DCA 0 or past 16 group 1; SEND, SENDS and FX numbers and destinations past their
    tables count as 0.
*/
SlotView slotViewOf(const Assignment& a, int selected);

/** At most one of them is 0 or more: insert before column insert, or replace the fader in column replace. */
struct DropTarget
{
    int insert = -1;
    int replace = -1;

    bool operator==(const DropTarget& o) const { return insert == o.insert && replace == o.replace; }
};

/**
    The target under a dragged item whose top-left corner is at (x, y), for a row of strips columns. Outside the
    drop band none; from 50 pixels into a column's pitch that column is replaced; otherwise the item inserts before
    the column whose gap its left edge is nearest (floored, so a left edge a little right of the page's edge still
    inserts at column 0).
*/
DropTarget trackDrop(int x, int y, int strips);

/** Whether y (the top edge of a dragged slot) lies on the row; a slot released elsewhere is cleared or removed. */
constexpr bool slotOnRow(int y)
{
    return y >= slotDropTop && y <= dropBandBottom;
}

/** The one lock around the writes of one fader of any fader layer; re-entrant for its holder. */
std::recursive_mutex& layerEditLock();

/** The faders of the shown layer, as the editor reads and writes them. */
class LayerFaders
{
public:
    virtual ~LayerFaders() = default;

    virtual int count() const = 0;
    /** Fader g's assignment (OFF outside the layer). */
    virtual Assignment read(int g) const = 0;
    /** Writes fader g's "type", "i" and "dst" in that order; announce: the fader's node notifies its listeners
        too (a new source dropped), which a copy does not need. */
    virtual void write(int g, const Assignment& a, bool announce) = 0;
    /** After a group of writes: the editor's own area refreshes its strip count. */
    virtual void layerChanged() {}
};

/** The drop target, the scroll row and the edits of the page, each a whole user gesture. */
class LayerEditor
{
public:
    /** strips: the columns the shown area shows; firstRow the page's scroll row (four faders a row). */
    LayerEditor(LayerFaders& faders, int strips, int firstRow);

    /** The fader a column shows. */
    int faderOf(int column) const { return column + fadersPerRow * firstRow; }
    /** A target column counts when the row shows it. */
    bool isValidColumn(int column) const { return column >= 0 && column < strips; }

    /** One source released with target; false when nothing was written (outside the band, no valid target, or a
        target past the layer's faders). */
    bool dropSource(bool inBand, const DropTarget& target, const Assignment& source);
    /** A run of sources released: each goes to the next fader (inserting before each when the target inserts);
        those past the last fader are skipped. */
    bool dropSources(bool inBand, const DropTarget& target, const Assignment* sources, int count);
    /** Fader slot sourceFader showing moved released at top edge y: off the row it is cleared (assigned) or
        removed (empty); on the row it moves to the insertion gap or swaps with the replaced slot. moved is a copy:
        the shifts rewrite the store it may have been read from. */
    bool moveSlot(int y, const DropTarget& target, Assignment moved, int sourceFader);

    /** Shifts the faders from at one to the right; the last fader's assignment is lost. */
    void insertGap(int at);
    /** Shifts the faders after at one to the left and leaves the last fader OFF. */
    void closeGap(int at);

private:
    void copy(int from, int to);

    LayerFaders& faders;
    const int strips;
    const int firstRow;
};

/**
    The console mirror's layer as the editor's store: each fader's three writes by step index, no force, the editor
    as change source, under layerEditLock(). A null layer (no area shown) takes the lock and writes nothing. For the
    editor's own area the layer's strip count follows every change group (see Clocal::updateLayerStripCount).
*/
class MirrorLayerFaders : public LayerFaders
{
public:
    /** layer: null when no area is shown; stripCounts: the editor-local state when layer is one of the editor's
        own area, else null. */
    MirrorLayerFaders(ce::CfaderLayer* layer, Clocal* stripCounts);

    int count() const override;
    Assignment read(int g) const override;
    void write(int g, const Assignment& a, bool announce) override;
    void layerChanged() override;

private:
    ce::CfaderLayer* layer;
    Clocal* stripCounts;
};
} // namespace app::layeredit
