// The content of the "SD RECORDER" window: the two card fields or the linked field, the link and settings buttons,
// the dimming of missing cards, the information box and alert of the window's messages, and the sessions panel.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "popups/AlertWin.h"
#include "recorder/RecorderInfo.h"
#include "recorder/SdCardSettings.h"
#include "recorder/SdRecorder.h"
#include "recorder/SdRecorderField.h"

#include <array>
#include <memory>

/**
    Built once by the main component (1280 x 620) and shown by the floating recorder window. Follows recorderStatus
    (information box or alert), popupSelect (the settings pop-up), both slots' "state" (a recording slot's field
    switches to its markers), "sdstate" (missing cards dim their half, hide the link button, force "sdlink" to "IND"
    and move the settings button), "errorcode" (the card error alert), "sdlink" (the linked field) and the session and
    marker counts, whose every write asks the console to describe the lists again (only while connected; a count 0
    empties them) and clears recorderStatus. The link button links or unlinks the players when both are stopped,
    else explains why not. Message thread only.
*/
class RecorderControl : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 1280;
    static constexpr int height = 620;

    RecorderControl(int width, int height, const SdRecorderNodes& nodes);
    ~RecorderControl() override;

    void buttonClicked(juce::Button* button) override;

    SdRecorderField& getField(int slot) { return *fields[(size_t) (slot & 1)]; }
    SdRecorderField& getLinkedField() { return *linkedField; }
    SdCardSettings& getSettings() { return *settings; }
    juce::Component& getOverlay(int half) { return *overlays[(size_t) (half & 1)]; }
    RecorderInfo& getInfo() { return *info; }
    AlertWin& getAlert() { return *alert; }
    gui_modules::IconButton& getLinkButton() { return *linkButton; }
    gui_modules::IconButton& getSettingsButton() { return *settingsButton; }
    SdRecorder& getPanel() { return *panel; }

private:
    void showPopup();
    void showStatus();
    void stateChanged();
    void cardsChanged();
    void linkChanged();
    void sessionsChanged(int slot);
    void markersChanged(int slot);

    const SdRecorderNodes nodes;
    std::array<std::unique_ptr<SdRecorderField>, 2> fields;
    std::unique_ptr<SdRecorderField> linkedField;
    std::unique_ptr<gui_modules::IconButton> linkButton;
    std::unique_ptr<gui_modules::IconButton> settingsButton;
    std::unique_ptr<SdCardSettings> settings;
    std::array<std::unique_ptr<DarkOverlay>, 2> overlays;
    std::unique_ptr<SdRecorder> panel;
    std::unique_ptr<RecorderInfo> info;
    std::unique_ptr<AlertWin> alert;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RecorderControl)
};
