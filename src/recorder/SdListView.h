// What the SD card's session list and marker list share: numbered rows 72 pixels apart under a scroll parameter and
// its bar, the first entry shown, the selected entry, and rows that show only the entries the console sent.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ZarnScrollBar.h"
#include "recorder/SdRecorderNodes.h"
#include "shell/SdRecorderWindowRules.h"

#include <memory>
#include <vector>

/**
    A list of one card's entries shown in Row components. The scroll parameter (parentless, 0 to 100 - rows) holds
    the first entry shown. The list that derives binds the card's parameters in bindCard (its constructor calls it
    first) and acts on a press in pressAt. Message thread only.
*/
template <typename Row> class SdListView : public juce::Component
{
public:
    ~SdListView() override = default;

    /** Follows another card: re-binds to its lists and shows them afresh. */
    void setCard(int cardIn)
    {
        card = cardIn & 1;
        bindCard();
    }

    /** Acts on the entry under a press at y, as a click there does. */
    virtual void pressAt(int y) = 0;

    void mouseDown(const juce::MouseEvent& event) override { pressAt(event.y); }
    void paint(juce::Graphics& g) override { g.fillAll(gui_modules::paletteColour(gui_modules::grey2)); }

    int getCard() const { return card; }
    int getFirst() const { return first; }
    int getCount() const { return count; }
    int getRowCount() const { return (int) rows.size(); }
    Row& row(int r) { return *rows[(size_t) r]; }
    ncl::Cpar& getScrollParameter() { return scroll; }

protected:
    static constexpr int rowHeight = 64;
    /** A row's width in a list of this width: the scroll bar takes the right side. */
    static constexpr int rowWidth(int listWidth) { return listWidth - 56; }

    template <typename MakeRow>
    SdListView(int width, int height, int cardIn, int rowCount, const SdRecorderNodes& nodesIn, MakeRow makeRow)
        : nodes(nodesIn), card(cardIn & 1)
    {
        scroll.defineInt("", nullptr, 0, 0, sdrec::listScrollSpan - rowCount);
        for (int r = 0; r < rowCount; ++r)
        {
            rows.push_back(makeRow(r));
            rows.back()->setTopLeftPosition(rowX, sdrec::firstRowY + sdrec::rowPitch * r);
            addAndMakeVisible(*rows.back());
        }
        scrollBar =
            std::make_unique<ZarnScrollBar>(scrollBarWidth, height, &scroll, sdrec::listScrollSpan, 1, rowCount);
        scrollBar->setTopLeftPosition(width - 40, 0);
        addAndMakeVisible(*scrollBar);
        setSize(width, height);
    }

    virtual void bindCard() = 0;

    /** A new entry count: the bar learns it and what lies below the rows from the first entry shown. */
    void countEntries(int n)
    {
        count = n;
        scrollBar->setItemCount(n);
        showContentFrom(first);
    }

    void showContentFrom(int from) { scrollBar->setContent(count, count - from - getRowCount()); }

    /** Writes the scroll parameter when the value differs; the value it then holds. */
    int writeScroll(int value)
    {
        if (value != scroll.getIndex())
            scroll.setIndex(value, ncl::noForce, ncl::editorSource);
        return scroll.getIndex();
    }

    /** Row r shows entry first + r, marked when it is the selected one (1-based), and only while it exists;
        fill(row, index) hands it the entry. */
    template <typename Fill> void showRows(Fill fill)
    {
        for (int r = 0; r < getRowCount(); ++r)
        {
            auto& field = *rows[(size_t) r];
            const int index = first + r;
            field.setSelected(index + 1 == selected);
            const bool shown = sdrec::entryExists(index, count);
            if (shown)
                fill(field, index);
            field.setVisible(shown);
        }
        repaint();
    }

private:
    static constexpr int rowX = 8;
    static constexpr int scrollBarWidth = 32;

    std::vector<std::unique_ptr<Row>> rows;
    std::unique_ptr<ZarnScrollBar> scrollBar;

protected:
    const SdRecorderNodes nodes;
    ncl::CparInt scroll{nullptr};
    int count = 0;
    int first = 0;
    int selected = 0;
    int card;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;
};
