// The scrolling session list of an SD card: numbered rows, the open session marked, a click opens a session, and
// while the list is on screen the card's lists are asked for again once a second.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/ZarnScrollBar.h"
#include "recorder/SdRecorderNodes.h"
#include "recorder/SessionField.h"

#include <memory>
#include <vector>

/**
    Shows the card's "sessionlist" and "snamelist" from the first entry in its scroll parameter, marks the row of
    "sessionpos" and scrolls it into view when the position changes. A press on a row opens that session while the
    card is stopped or paused. On the editor-local tick, once a second while it shows and no recorder message
    stands, it re-announces the card's "sessions" and "markers", whose listeners ask the console for the lists.
    Message thread only.
*/
class SessionList : public juce::Component
{
public:
    SessionList(int width, int height, int card, int rows, const SdRecorderNodes& nodes);
    ~SessionList() override;

    /** Follows another card: re-binds to its lists and position and shows them afresh. */
    void setCard(int card);

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int getCard() const { return card; }
    int getFirst() const { return first; }
    int getCount() const { return count; }
    int getRowCount() const { return (int) rows.size(); }
    SessionField& row(int r) { return *rows[(size_t) r]; }
    ncl::Cpar& getScrollParameter() { return scroll; }
    /** Opens the session under a press at y, as a click there does. */
    void pressAt(int y);

private:
    void bindCard();
    void listChanged(bool positionChanged);
    void scrolled();
    void tick();
    void refreshRows();
    int writeScroll(int value);

    const SdRecorderNodes nodes;
    ncl::CparInt scroll{nullptr};
    std::vector<std::unique_ptr<SessionField>> rows;
    std::unique_ptr<ZarnScrollBar> scrollBar;
    int count = 0;
    int first = 0;
    int selected = 0;
    int card;
    int countdown = 0;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SessionList)
};
