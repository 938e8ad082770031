// The SETTINGS tab of the source editor: mode, input numbers and meters, gain and phantom, polarity and mute, the
// head-amp remote port and receive customisation, the oscillator, a user signal's assignment, the remote source name
// and the connection list, with INITIALIZE and the press-and-hold APPLY TO ALL.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/Fader.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/PhantomButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/TextLabel.h"
#include "popups/SourceBox.h"
#include "routing/SourceConnBox.h"
#include "routing/SourceEditNodes.h"
#include "shell/SourceEditRules.h"
#include "strips/ChInfoField.h"

#include <array>
#include <functional>
#include <memory>

namespace ae
{
class Csource;
}

/**
    The page hands the panel its edited source (setSource); the panel binds its widgets to it and refreshes in the
    steps of Refresh, each run by the notices of the nodes it follows. The connection list is searched at once for a
    new source or mode and once a second (every tenth tick) while the panel is shown, from the first tick after it
    is shown.

    A press on an HA-remote key or RCV CUST applies it at once and starts a 100 ms hold timer; nine ticks fill the
    key's hold ring and the tenth asks APPLY TO ALL on the page area's alert, a release before it clears the ring.
    INITIALIZE asks too. Questions go through the alert's owner rule: the panel acts only on the answer to a question
    of its own, and only while it is showing. Message thread only.
*/
class SourceControl : public juce::Component, public juce::Button::Listener, private juce::Timer
{
public:
    static constexpr int width = 552;
    static constexpr int height = 418;
    static constexpr int holdMs = 100;
    /** Ticks of the hold timer before the question: the ring shows one segment per tick up to nine. */
    static constexpr int holdTicks = 10;
    /** Ticks of the editor-local tick between two searches while the panel is shown. */
    static constexpr int searchTicks = 10;
    static constexpr int remoteButtonCount = 4;
    /** The hold button's number for RCV CUST (the HA-remote keys are 0 to 3). */
    static constexpr int receiveHold = 4;

    /** The panel's questions, by the alert's action code. */
    enum Question : int
    {
        noQuestion = 0,
        initializeQuestion = 1,
        remoteToAllQuestion = 2,
        receiveToAllQuestion = 3
    };

    /** What a notice refreshes: which node changed. */
    enum Refresh : int
    {
        newSource = 0,
        headAmp = 1,
        mode = 2,
        userSignal = 3,
        remoteName = 4,
        oscillatorMode = 5,
        customisation = 6,
        tick = 99
    };

    struct Layout
    {
        enum Child : int
        {
            connectionBoxes,
            noConnections,
            initialize,
            groupName,
            modeRows,
            inputNumbers,
            remoteButtons,
            remoteText,
            receiveButton,
            sourcePrefix,
            remoteDevice,
            remoteSource,
            meters,
            meterScale,
            stereoLabel,
            monoLabel,
            mute,
            oscillatorLevel,
            oscillatorFrequency,
            oscillatorType,
            stripField,
            sourceBox,
            tapPoint,
            sideBoth,
            sideLeft,
            sideRight,
            phantom,
            polarity,
            gain,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** marked: whether the page's picker marks box i of the edited group. */
    SourceControl(const SourceEditNodes& nodes, std::function<bool(int)> marked);
    ~SourceControl() override;

    /** The edited source (null: none); binds and refreshes everything. */
    void setSource(ae::Csource* source);
    ae::Csource* getSource() const { return edited; }
    /** The source whose head amp the panel shows. */
    ae::Csource* getEffectiveSource() const { return effective; }

    /** Runs the refresh steps of a notice (Refresh); nothing without a source. */
    void refresh(int what);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;
    /** The hold timer's tick; tests drive it directly. */
    void timerCallback() override;

    juce::Component* childAt(int child, int n = 0);
    int getConnectionCount() const { return connectionCount; }
    int getHoldCount() const { return holdCount; }
    int getPendingAction() const { return pendingAction; }
    const source_edit::PanelLook& getLook() const { return look; }

    std::array<std::unique_ptr<SourceConnBox>, source_edit::maxUses> connectionBoxes;
    gui_modules::TextLabel noConnectionsLabel;
    gui_modules::ActionButton initializeButton;
    gui_modules::TextLabel groupNameLabel;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 3> modeRows;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 3> inputNumbers;
    std::array<std::unique_ptr<gui_modules::IconButton>, remoteButtonCount> remoteButtons;
    gui_modules::TextLabel remoteLabel;
    gui_modules::IconButton receiveButton;
    gui_modules::TextLabel sourcePrefixLabel;
    gui_modules::TextLabel remoteDeviceLabel;
    gui_modules::TextLabel remoteSourceLabel;
    std::array<std::unique_ptr<gui_modules::Meter>, 2> meters;
    gui_modules::MeterScale meterScale;
    gui_modules::TextLabel stereoLabel;
    gui_modules::TextLabel monoLabel;
    gui_modules::MuteSoloButton muteButton;
    gui_modules::Encoder oscillatorLevel;
    gui_modules::Encoder oscillatorFrequency;
    gui_modules::MultiSwitch oscillatorType;
    ChInfoField stripField;
    SourceBox sourceBox;
    gui_modules::MultiSwitch tapPoint;
    std::array<std::unique_ptr<gui_modules::RadioSwitch>, 3> sideSwitches;
    gui_modules::PhantomButton phantomButton;
    gui_modules::IconButton polarityButton;
    gui_modules::Fader gainFader;

private:
    void bindSource();
    void showFixedControls();
    void showGroupControls();
    void showGainSection();
    void showCustomisation();
    void showModeAndMeters();
    void showAssignment();
    void showRemoteLine();
    void searchConnections(int what);
    void placeMovingChildren();
    gui_modules::ZarnButton* holdButton(int index);
    void ask(int question);
    void answer(juce::Button* button);

    const SourceEditNodes nodes;
    const std::function<bool(int)> marked;
    ae::Csource* edited = nullptr;
    ae::Csource* effective = nullptr;
    source_edit::PanelLook look;
    int pendingAction = noQuestion;
    int holdCount = 0;
    int holdIndex = -1;
    int connectionCount = 0;
    int searchCountdown = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceControl)
};
