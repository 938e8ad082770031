// The session list: rows, scrolling, the open session, clicks and the once-a-second re-request.
#include "recorder/SessionList.h"

#include "ae/Ccards.h"
#include "ae/SdRecorder.h"
#include "recorder/SdListEntries.h"

namespace
{
// Links the card's session nodes to the visible rows. A change of the list or position updates
// selection, count and scroll, and then the rows are written again from the nodes. A press only
// asks for a session to be opened; the marked row is taken from the card's position node, not from
// the press. The tick drives the repeated requests for fresh lists.
enum Tag : int
{
    listTag = 0,
    positionTag = 1,
    namesTag = 2,
    scrollTag = 3,
    clockTag = 4,
    tickTag = 99
};
} // namespace

SessionList::SessionList(int width, int height, int cardIn, int rowCount, const SdRecorderNodes& nodesIn)
    : SdListView(
          width, height, cardIn, rowCount, nodesIn,
          [&](int r)
          { return std::make_unique<SessionField>(rowWidth(width), rowHeight, cardIn & 1, r, nodesIn.clockRate); })
{
    // Scroll and clock do not depend on the card, so they are bound here and not in bindCard.
    bindings.bindQuietly(scrollTag, &scroll, [this] { scrolled(); });
    if (nodes.clockRate != nullptr)
        bindings.bindQuietly(clockTag, nodes.clockRate,
                             [this]
                             {
                                 for (int r = 0; r < getRowCount(); ++r)
                                     row(r).updateColours();
                             });
    // Out of sight the rows are not refreshed on the tick: they are refreshed the moment the list shows.
    bindings.bindWhileShowing(
        tickTag, *this, nodes.tick, [this] { tick(); }, [this] { refreshRows(); });
    bindCard();
}

SessionList::~SessionList()
{
    // The callbacks use this class's members, so they are cut off before the base class is
    // destroyed.
    bindings.unbindAll();
}

void SessionList::bindCard()
{
    auto& stat = nodes.cards.stat(card);
    bindings.bindQuietly(listTag, &stat.sessionlist, [this] { listChanged(false); });
    bindings.bindQuietly(positionTag, &stat.sessionpos, [this] { listChanged(true); });
    bindings.bindQuietly(namesTag, &stat.snamelist, [this] { refreshRows(); });
    listChanged(false);
}

// Selection and count are brought up to date first, because the scroll rule works with both.
void SessionList::listChanged(bool positionChanged)
{
    const auto& stat = nodes.cards.stat(card);
    selected = stat.sessionpos.getIndex();
    countEntries((int) stat.sessionlist.getCount());
    writeScroll(sdrec::sessionScroll(scroll.getIndex(), count, getRowCount(), selected, positionChanged));
    refreshRows();
}

void SessionList::scrolled()
{
    // A scroll value may lie outside the list, so the clamped one is written back and used from
    // here on.
    const int value = writeScroll(sdrec::clampedScroll(scroll.getIndex(), count, getRowCount()));
    showContentFrom(value);
    first = value;
    refreshRows();
}

void SessionList::tick()
{
    // Only a minimised window's list hears the tick without showing.
    if (!isShowing())
    {
        refreshRows();
        return;
    }
    // The countdown is tested first so that it keeps running while a recorder message stands; with
    // the tests swapped, a message would hold it still.
    if (sdrec::reRequestDue(countdown) && nodes.recorderStatus.getIndex() == sdrec::statusNone)
    {
        auto& stat = nodes.cards.stat(card);
        stat.sessions.notifyChange();
        stat.markers.notifyChange();
    }
}

void SessionList::refreshRows()
{
    const auto& stat = nodes.cards.stat(card);
    const auto sessions = (unsigned) stat.sessions.getIndex();
    showRows(
        [&](SessionField& field, int index)
        {
            // Name and entry are looked up by the same index in two parallel lists.
            field.setEntry(card, (unsigned) index, sessions, sdListEntry(stat.sessionlist, index).c_str(),
                           sdListEntry(stat.snamelist, index).c_str());
        });
}

void SessionList::pressAt(int y)
{
    if (!sdrec::sessionClickAllowed(nodes.cards.stat(card).state.getIndex()))
        return;
    // A negative result means the press hit no entry.
    const int entry = sdrec::entryAt(scroll.getIndex(), y, count);
    if (entry >= 0)
        ae::sdOpenSession(card, (unsigned) entry + 1);
}
