// The scrolling session list of an SD card: numbered rows, the open session marked, a click opens a session, and
// while the list is on screen the card's lists are asked for again once a second.
#pragma once

#include "recorder/SdListView.h"
#include "recorder/SessionField.h"

/**
    Shows the card's "sessionlist" and "snamelist" from the first entry in its scroll parameter, marks the row of
    "sessionpos" and scrolls it into view when the position changes. A press on a row opens that session while the
    card is stopped or paused. On the editor-local tick, once a second while it shows and no recorder message
    stands, it re-announces the card's "sessions" and "markers", whose listeners ask the console for the lists.
    Hidden, it hears no tick and refreshes its rows the moment it shows again. Message thread only.
*/
class SessionList : public SdListView<SessionField>
{
public:
    SessionList(int width, int height, int card, int rows, const SdRecorderNodes& nodes);
    ~SessionList() override;

    void pressAt(int y) override;

private:
    void bindCard() override;
    void listChanged(bool positionChanged);
    void scrolled();
    void tick();
    void refreshRows();

    int countdown = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SessionList)
};
