// The sessions and markers panel of the SD recorder window: choose the card, open, rename and delete sessions,
// select, move and delete markers, the record tracks and the play mode, with the card's player field and bars.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/TabField.h"
#include "gui_modules/TextLabel.h"
#include "popups/AlertWin.h"
#include "recorder/MarkerBar.h"
#include "recorder/PlayerField.h"
#include "recorder/SdMarkerList.h"
#include "recorder/SessionList.h"
#include "recorder/TimeBar.h"

#include <array>
#include <memory>

/**
    A full-window panel on the card in sdCardSelector; switching the card re-binds every child, nothing is rebuilt.
    Every action is a write to the card's "$ctl" or "cfg" as the editor: marker DELETE at once, session DELETE after
    the panel's own confirmation (then "DELETING SESSION", recorderStatus 9), a new name through the name editor
    when Return confirms a non-empty one. The player field, time bar and marker bar show only for a card that is
    "READY" or "PROTECT" (the marker bar not while recording); MODE takes clicks only while the card is stopped.
    Message thread only.
*/
class SdRecorder : public juce::Component, public juce::MessageListener, public juce::Button::Listener
{
public:
    static constexpr int rows = 7;

    SdRecorder(int width, int height, const SdRecorderNodes& nodes);
    ~SdRecorder() override;

    void paint(juce::Graphics& g) override;
    void handleMessage(const juce::Message& message) override;
    void buttonClicked(juce::Button* button) override;

    int getCard() const { return card; }
    ncl::Cpar& getSessionName() { return sessionName; }
    PlayerField& getPlayerField() { return *player; }
    SessionList& getSessionList() { return *sessionList; }
    SdMarkerList& getMarkerList() { return *markerList; }
    TimeBar& getTimeBar() { return *timeBar; }
    MarkerBar& getMarkerBar() { return *markerBar; }
    gui_modules::MultiButton& getModeButton() { return *modeButton; }
    gui_modules::RadioSwitch& getTracksSwitch(int j) { return *trackSwitches[(size_t) j]; }
    gui_modules::TabField& getCardTab(int i) { return *cardTabs[(size_t) i]; }
    gui_modules::IconButton& getSettingsButton() { return *settingsButton; }
    gui_modules::IconButton& getCloseButton() { return *closeButton; }
    gui_modules::IconButton& getNameButton() { return *nameButton; }
    gui_modules::IconButton& getSessionDeleteButton() { return *sessionDeleteButton; }
    gui_modules::IconButton& getUpdateButton() { return *updateButton; }
    gui_modules::IconButton& getMarkerDeleteButton() { return *markerDeleteButton; }
    AlertWin& getAlert() { return *alert; }

private:
    void cardChanged();
    void cardStateChanged();
    void transportChanged();
    void openRename();
    void openModeList();
    void confirmDelete();

    const SdRecorderNodes nodes;
    ncl::CparStr sessionName{nullptr};
    std::vector<std::unique_ptr<gui_modules::TextLabel>> labels;
    std::array<std::unique_ptr<gui_modules::TabField>, 2> cardTabs;
    std::unique_ptr<gui_modules::IconButton> settingsButton;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::array<std::unique_ptr<gui_modules::RadioSwitch>, 3> trackSwitches;
    std::unique_ptr<gui_modules::IconButton> nameButton;
    std::unique_ptr<gui_modules::IconButton> sessionDeleteButton;
    std::unique_ptr<gui_modules::IconButton> updateButton;
    std::unique_ptr<gui_modules::IconButton> markerDeleteButton;
    std::unique_ptr<PlayerField> player;
    std::unique_ptr<SessionList> sessionList;
    std::unique_ptr<SdMarkerList> markerList;
    std::unique_ptr<TimeBar> timeBar;
    std::unique_ptr<MarkerBar> markerBar;
    std::unique_ptr<gui_modules::MultiButton> modeButton;
    std::unique_ptr<AlertWin> alert;
    int card = 0;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SdRecorder)
};
