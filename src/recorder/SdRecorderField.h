// The card field of the SD recorder window: one slot's title band, session or marker list, player field, time bar
// and marker bar; or, linked, both slots in one field.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconSwitch.h"
#include "gui_modules/TextLabel.h"
#include "recorder/MarkerBar.h"
#include "recorder/PlayerField.h"
#include "recorder/SdMarkerList.h"
#include "recorder/SessionList.h"
#include "recorder/TimeBar.h"

#include <memory>

/**
    One slot (card 0 or 1) shows its session list or, switched, its marker list; a slot that starts recording is
    switched to its markers by the window, and an opened session switches back. The linked field (card 0, parallel
    mode) shows both lists and no switch. A press on the title band (y below 48) selects the card in
    sdCardSelector and shows the sessions panel. An opened session also refreshes the Dorvik surface's recorder
    number while "midiEnabled" is on. Message thread only.
*/
class SdRecorderField : public juce::Component
{
public:
    /** Presses above this y fall on the title band. */
    static constexpr int titleBandBottom = 48;

    SdRecorderField(int width, int height, int card, bool linked, const SdRecorderNodes& nodes);
    ~SdRecorderField() override;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    /** What a press at y does. */
    void pressAt(int y);

    /** 0 = session list, 1 = marker list; the window writes 1 when the slot starts recording. */
    ncl::Cpar& getShowMarkerList() { return showMarkerList; }
    int getCard() const { return card; }
    bool isLinked() const { return linked; }
    const gui_modules::TextLabel& getTitle() const { return *title; }
    const gui_modules::TextLabel& getListTitle() const { return *sessionsLabel; }
    gui_modules::IconSwitch* getListSwitch() { return listSwitch.get(); }
    SessionList& getSessionList() { return *sessionList; }
    SdMarkerList& getMarkerList() { return *markerList; }
    PlayerField& getPlayerField() { return *player; }
    TimeBar& getTimeBar() { return *timeBar; }
    MarkerBar& getMarkerBar() { return *markerBar; }

private:
    void showList();
    void sessionOpened();

    ncl::CparInt showMarkerList{nullptr};
    const int card;
    const SdRecorderNodes nodes;
    std::unique_ptr<gui_modules::TextLabel> title;
    std::unique_ptr<gui_modules::TextLabel> sessionsLabel;
    std::unique_ptr<gui_modules::TextLabel> markersLabel;
    std::unique_ptr<gui_modules::IconSwitch> listSwitch;
    std::unique_ptr<SessionList> sessionList;
    std::unique_ptr<SdMarkerList> markerList;
    std::unique_ptr<TimeBar> timeBar;
    std::unique_ptr<MarkerBar> markerBar;
    std::unique_ptr<PlayerField> player;
    const bool linked;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SdRecorderField)
};
