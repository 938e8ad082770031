// The marker list: rows, scrolling, the current marker, and what a click on a marker does.
#include "recorder/SdMarkerList.h"

#include "ae/Ccards.h"
#include "ae/SdRecorder.h"
#include "gui_modules/Palette.h"
#include "recorder/SdListEntries.h"
#include "recorder/TimeBar.h"
#include "shell/SdRecorderWindowRules.h"

namespace
{
enum Tag : int
{
    listTag = 0,
    positionTag = 1,
    sessionTag = 2,
    scrollTag = 3
};

constexpr int rowHeight = 64;
constexpr int rowX = 8;
constexpr int scrollBarWidth = 32;
} // namespace

SdMarkerList::SdMarkerList(int width, int height, int cardIn, int rowCount, const SdRecorderNodes& nodesIn)
    : nodes(nodesIn), card(cardIn & 1)
{
    scroll.defineInt("", nullptr, 0, 0, sdrec::listScrollSpan - rowCount);
    for (int r = 0; r < rowCount; ++r)
    {
        rows.push_back(std::make_unique<MarkerField>(width - 56, rowHeight, card, r));
        rows.back()->setTopLeftPosition(rowX, sdrec::firstRowY + sdrec::rowPitch * r);
        addAndMakeVisible(*rows.back());
    }
    scrollBar = std::make_unique<ZarnScrollBar>(scrollBarWidth, height, &scroll, sdrec::listScrollSpan, 1, rowCount);
    scrollBar->setTopLeftPosition(width - 40, 0);
    addAndMakeVisible(*scrollBar);
    setSize(width, height);
    bindings.bindQuietly(scrollTag, &scroll, [this] { scrolled(); });
    bindCard();
}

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

void SdMarkerList::setCard(int cardIn)
{
    card = cardIn & 1;
    bindCard();
}

void SdMarkerList::listChanged()
{
    count = (int) nodes.cards.stat(card).markerlist.getCount();
    const int rowCount = getRowCount();
    scrollBar->setItemCount(count);
    scrollBar->setContent(count, count - first - rowCount);
    if (scroll.getIndex() > count - rowCount)
        scroll.setIndex(sdrec::clampedScroll(scroll.getIndex(), count, rowCount), ncl::noForce, ncl::editorSource);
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
    scrollBar->setContent(count, count - first - getRowCount());
    refreshRows();
}

void SdMarkerList::refreshRows()
{
    const auto& stat = nodes.cards.stat(card);
    selected = stat.markerpos.getIndex();
    for (int r = 0; r < getRowCount(); ++r)
    {
        auto& field = *rows[(size_t) r];
        const int index = first + r;
        field.setSelected(index + 1 == selected);
        const bool shown = sdrec::entryExists(index, count);
        if (shown)
            field.setEntry((unsigned) index, sdListEntry(stat.markerlist, index));
        field.setVisible(shown);
    }
    repaint();
}

void SdMarkerList::pressAt(int y)
{
    auto& stat = nodes.cards.stat(card);
    if (!sdrec::markerClickAllowed(stat.state.getIndex()))
        return;
    const int entry = sdrec::entryAt(scroll.getIndex(), y, count);
    if (entry < 0)
        return;
    stat.markerpos.setIndex(entry + 1, ncl::noForce, ncl::editorSource);
    stat.etime.setValue((float) ae::sdMarkerTimeMs(card, entry), ncl::force, ncl::editorSource);
    if (applyRangePoint(nodes.cards, card))
        nodes.cards.ctl(card).gotomarker.setIndex(entry + 1, ncl::noForce, ncl::editorSource);
}

void SdMarkerList::mouseDown(const juce::MouseEvent& event)
{
    pressAt(event.y);
}

void SdMarkerList::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
}
