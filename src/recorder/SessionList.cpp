// The session list: rows, scrolling, the open session, clicks and the once-a-second re-request.
#include "recorder/SessionList.h"

#include "ae/Ccards.h"
#include "ae/SdRecorder.h"
#include "gui_modules/Palette.h"
#include "recorder/SdListEntries.h"

namespace
{
enum Tag : int
{
    listTag = 0,
    positionTag = 1,
    namesTag = 2,
    scrollTag = 3,
    clockTag = 4,
    tickTag = 99
};

constexpr int rowHeight = 64;
constexpr int rowX = 8;
constexpr int scrollBarWidth = 32;
} // namespace

SessionList::SessionList(int width, int height, int cardIn, int rowCount, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(cardIn & 1)
{
    scroll.defineInt("", nullptr, 0, 0, sdrec::listScrollSpan - rowCount);
    for (int r = 0; r < rowCount; ++r)
    {
        rows.push_back(std::make_unique<SessionField>(width - 56, rowHeight, card, r, nodes.clockRate));
        rows.back()->setTopLeftPosition(rowX, sdrec::firstRowY + sdrec::rowPitch * r);
        addAndMakeVisible(*rows.back());
    }
    scrollBar = std::make_unique<ZarnScrollBar>(scrollBarWidth, height, &scroll, sdrec::listScrollSpan, 1, rowCount);
    scrollBar->setTopLeftPosition(width - 40, 0);
    addAndMakeVisible(*scrollBar);
    setSize(width, height);
    bindings.bindQuietly(scrollTag, &scroll, [this] { scrolled(); });
    if (nodes.clockRate != nullptr)
        bindings.bindQuietly(clockTag, nodes.clockRate,
                             [this]
                             {
                                 for (auto& r : rows)
                                     r->updateColours();
                             });
    if (nodes.tick != nullptr)
        bindings.bindQuietly(tickTag, nodes.tick, [this] { tick(); });
    bindCard();
}

SessionList::~SessionList()
{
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

void SessionList::setCard(int cardIn)
{
    card = cardIn & 1;
    bindCard();
}

int SessionList::writeScroll(int value)
{
    if (value != scroll.getIndex())
        scroll.setIndex(value, ncl::noForce, ncl::editorSource);
    return scroll.getIndex();
}

void SessionList::listChanged(bool positionChanged)
{
    const auto& stat = nodes.cards.stat(card);
    count = (int) stat.sessionlist.getCount();
    selected = stat.sessionpos.getIndex();
    const int rowCount = getRowCount();
    scrollBar->setItemCount(count);
    scrollBar->setContent(count, count - first - rowCount);
    writeScroll(sdrec::sessionScroll(scroll.getIndex(), count, rowCount, selected, positionChanged));
    refreshRows();
}

void SessionList::scrolled()
{
    const int rowCount = getRowCount();
    const int value = writeScroll(sdrec::clampedScroll(scroll.getIndex(), count, rowCount));
    scrollBar->setContent(count, count - value - rowCount);
    first = value;
    refreshRows();
}

void SessionList::tick()
{
    if (!isShowing())
    {
        refreshRows();
        return;
    }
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
    for (int r = 0; r < getRowCount(); ++r)
    {
        auto& field = *rows[(size_t) r];
        const int index = first + r;
        field.setSelected(index + 1 == selected);
        const bool shown = sdrec::entryExists(index, count);
        if (shown)
            field.setEntry(card, (unsigned) index, sessions, sdListEntry(stat.sessionlist, index),
                           sdListEntry(stat.snamelist, index));
        field.setVisible(shown);
    }
    repaint();
}

void SessionList::pressAt(int y)
{
    if (!sdrec::sessionClickAllowed(nodes.cards.stat(card).state.getIndex()))
        return;
    const int entry = sdrec::entryAt(scroll.getIndex(), y, count);
    if (entry >= 0)
        ae::sdOpenSession(card, (unsigned) entry + 1);
}

void SessionList::mouseDown(const juce::MouseEvent& event)
{
    pressAt(event.y);
}

void SessionList::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
}
