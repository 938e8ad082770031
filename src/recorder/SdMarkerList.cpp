// The marker list: rows, scrolling, the current marker, and what a click on a marker does.
#include "recorder/SdMarkerList.h"

#include "ae/Ccards.h"
#include "ae/SdRecorder.h"
#include "recorder/SdListEntries.h"
#include "recorder/TimeBar.h"
#include "shell/SdRecorderWindowRules.h"

namespace
{
// scrollTag is bound once, in the constructor; the other three are bound again whenever bindCard
// runs.
enum Tag : int
{
    listTag = 0,
    positionTag = 1,
    sessionTag = 2,
    scrollTag = 3
};
} // namespace

// The row factory captures the constructor's parameters by reference, so it must not be called
// once the constructor has returned.
SdMarkerList::SdMarkerList(int width, int height, int cardIn, int rowCount, const SdRecorderNodes& nodesIn)
    : SdListView(width, height, cardIn, rowCount, nodesIn,
                 [&](int r) { return std::make_unique<MarkerField>(rowWidth(width), rowHeight, cardIn & 1, r); })
{
    bindings.bindQuietly(scrollTag, &scroll, [this] { scrolled(); });
    bindCard();
}

// The callbacks capture this and call methods of this class, but the binding set lives in the
// base, which is destroyed later, so they are cut here.
SdMarkerList::~SdMarkerList()
{
    bindings.unbindAll();
}

void SdMarkerList::bindCard()
{
    auto& stat = nodes.cards.stat(card);
    bindings.bindQuietly(listTag, &stat.markerlist, [this] { listChanged(); });
    bindings.bindQuietly(positionTag, &stat.markerpos, [this] { refreshRows(); });
    bindings.bindQuietly(sessionTag, &stat.sessionpos, [this] { sessionOpened(); });
    listChanged();
}

void SdMarkerList::listChanged()
{
    countEntries((int) nodes.cards.stat(card).markerlist.getCount());
    // A list that has shrunk can leave the scroll past its last full page: with 10 entries and 7
    // rows, a scroll above 3 is pulled back.
    if (scroll.getIndex() > count - getRowCount())
        writeScroll(sdrec::clampedScroll(scroll.getIndex(), count, getRowCount()));
    refreshRows();
}

void SdMarkerList::sessionOpened()
{
    first = 0;
    scroll.setIndex(0, ncl::noForce, ncl::editorSource);
    refreshRows();
}

void SdMarkerList::scrolled()
{
    first = scroll.getIndex();
    showContentFrom(first);
    refreshRows();
}

void SdMarkerList::refreshRows()
{
    const auto& stat = nodes.cards.stat(card);
    selected = stat.markerpos.getIndex();
    showRows([&](MarkerField& field, int index)
             { field.setEntry((unsigned) index, sdListEntry(stat.markerlist, index).c_str()); });
}

void SdMarkerList::pressAt(int y)
{
    auto& stat = nodes.cards.stat(card);
    if (!sdrec::markerClickAllowed(stat.state.getIndex()))
        return;
    // A negative entry means the press hit no marker, and nothing is written.
    const int entry = sdrec::entryAt(scroll.getIndex(), y, count);
    if (entry < 0)
        return;
    // Entries count from 0 and markerpos from 1, so a press on entry 2 writes 3.
    stat.markerpos.setIndex(entry + 1, ncl::noForce, ncl::editorSource);
    stat.etime.setValue((float) ae::sdMarkerTimeMs(card, entry), ncl::force, ncl::editorSource);
    // The locate is written only when applyRangePoint returns true, after the selection and the
    // time are set.
    if (applyRangePoint(nodes.cards, card))
        nodes.cards.ctl(card).gotomarker.setIndex(entry + 1, ncl::noForce, ncl::editorSource);
}
