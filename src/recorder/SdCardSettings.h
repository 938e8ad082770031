// The SD card settings pop-up of the recorder window: the card-wide options and formatting a card after a
// confirmation; and the plain overlay that dims what lies behind it.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "popups/AlertWin.h"
#include "recorder/SdRecorderNodes.h"

#include <array>
#include <memory>

/** Dims whatever lies behind it; its owner sizes and shows it. */
class DarkOverlay : public juce::Component
{
public:
    DarkOverlay() = default;
    void paint(juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DarkOverlay)
};

/**
    Covers the recorder window, dims it and shows a 380 x 400 panel at (x, y): "SHOW METERS", the automatic
    alternative input and the input used on stop, play and record (the switches write "zlive"'s values themselves),
    and a FORMAT key per card. FORMAT asks in the pop-up's own alert; CONFIRM fires the card's "formatsdcard" and
    shows "ERASING SD-CARD DATA" (recorderStatus 8). Open or closed is popupSelect's business: every way out (CLOSE,
    a click beside the panel, a confirmed format) writes 0, and the window hides the pop-up. Message thread only.
*/
class SdCardSettings : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int panelWidth = 380;
    static constexpr int panelHeight = 400;
    static constexpr juce::uint32 warningColour = 0xfff25056;

    SdCardSettings(int width, int height, int x, int y, const SdRecorderNodes& nodes);
    ~SdCardSettings() override;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;

    juce::Rectangle<int> getPanel() const { return {panelX, panelY, panelWidth, panelHeight}; }
    gui_modules::IconButton& getCloseButton() { return *closeButton; }
    gui_modules::ActionButton& getFormatButton(int card) { return *formatButtons[(size_t) (card & 1)]; }
    gui_modules::OnOffSwitch& getMetersSwitch() { return *metersSwitch; }
    /** 0 "AUTO ALT INPUT", 1..3 the stop, play and record inputs. */
    gui_modules::MultiSwitch& getInputSwitch(int row) { return *inputSwitches[(size_t) row]; }
    AlertWin& getAlert() { return *alert; }
    int getChosenCard() const { return chosenCard; }

private:
    /** The question the pop-up puts to its alert. */
    static constexpr int formatQuestion = 1;

    void makeLabel(int width, const juce::String& text, juce::Justification just, int x, int y);
    void closePopup();

    const SdRecorderNodes nodes;
    const int panelX;
    const int panelY;
    int chosenCard = 0;
    std::vector<std::unique_ptr<gui_modules::TextLabel>> labels;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::unique_ptr<gui_modules::OnOffSwitch> metersSwitch;
    std::array<std::unique_ptr<gui_modules::MultiSwitch>, 4> inputSwitches;
    std::array<std::unique_ptr<gui_modules::ActionButton>, 2> formatButtons;
    std::unique_ptr<AlertWin> alert;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SdCardSettings)
};
