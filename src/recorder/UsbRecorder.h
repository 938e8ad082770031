// The USB 4-track player and recorder page: the console's USB player and recorder, remote-controlled.
#pragma once

#include "ae/MeterReadings.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "recorder/PlayList.h"
#include "recorder/UsbTimeBar.h"
#include "shell/ClipRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class CaudioEngine;

namespace ae
{
class Caudiorecorder;
}

/**
    The content of the "USB RECORDER" window, 1200 x 700 (it draws up to 1084 x 590). Left: the now-playing box and
    the console's active playlist. Right: the recorder panel over the player panel, each with its status icon,
    counter, turning reels, four meters and transport keys, and the player's time bar.

    It keeps no player or recorder state: it shows the "play" and "rec" nodes of the audio-engine tree and every key
    writes one of their parameters as the editor; the console link carries the writes and brings the console's
    state back. Connected or not makes no difference to the page. The reels turn on the meter tick, which only a
    connection brings, so the idle page does nothing. Message thread only; built once and kept to the end.
*/
class UsbRecorder : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 1200;
    static constexpr int height = 700;

    /** What the page shows, handed by its maker. */
    struct Nodes
    {
        ae::Caudioplayer& player;
        ae::Caudiorecorder& recorder;
        /** The system configuration's "$usbspd_act"; null: the recorder switches always take clicks. */
        ncl::Cpar* hostSpeed = nullptr;
        ae::MeterReadings meters;

        static Nodes of(CaudioEngine& engine);
    };

    struct Layout
    {
        enum Child : int
        {
            songList,
            repeat,
            play,
            playerPause,
            playerStop,
            previous,
            next,
            playerScale,
            playerMeters,
            formatBox,
            channelsBox,
            rateBox,
            resolutionBox,
            timeBar,
            rec,
            recorderPause,
            recorderStop,
            newFile,
            recorderScale,
            recorderMeters,
            channelsSwitch,
            resolutionSwitch,
            fileName,
            folder,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** Areas the frequent changes repaint, and nothing more. */
    static const juce::Rectangle<int> recorderCounterArea;
    static const juce::Rectangle<int> playerCounterArea;
    static const juce::Rectangle<int> recorderIconArea;
    static const juce::Rectangle<int> playerIconArea;
    static const juce::Rectangle<int> recorderReelArea;
    static const juce::Rectangle<int> playerReelArea;
    static const juce::Rectangle<int> infoArea;

    explicit UsbRecorder(const Nodes& nodes);
    ~UsbRecorder() override;

    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;

    /** Child n of a placement row; null for one that does not exist. */
    juce::Component* childAt(int child, int n = 0);
    gui_modules::ActionButton& key(int child) { return *dynamic_cast<gui_modules::ActionButton*>(childAt(child)); }
    PlayList& getPlayList() { return *playList; }
    UsbTimeBar& getTimeBar() { return *timeBar; }
    gui_modules::TextLabel& label(int child) { return *dynamic_cast<gui_modules::TextLabel*>(childAt(child)); }
    gui_modules::MultiSwitch& recorderSwitch(int child)
    {
        return *dynamic_cast<gui_modules::MultiSwitch*>(childAt(child));
    }
    gui_modules::Meter& meter(int child, int i) { return *dynamic_cast<gui_modules::Meter*>(childAt(child, i)); }

    int getPlayerReel() const { return playerReel; }
    int getRecorderReel() const { return recorderReel; }
    const clip::TimeDigits& getRecorderCells() const { return recorderCells; }
    const clip::TimeDisplay& getPlayerCells() const { return playerCells; }
    /** The sample-rate box warns of a file whose rate is not the console's. */
    bool rateBoxWarns() const;

private:
    void showPlayerState();
    void showRecorderState();
    void showStepKeys();
    void showPlayerTime();
    void showRecorderTime();
    void showFile();
    void showInfo();
    void followHostSpeed();
    void turnReels();
    void paintDigits(juce::Graphics& g, const clip::TimeDigits& digits, int y) const;
    void paintMachine(juce::Graphics& g, int top, int reel, int rightLead) const;

    ae::Caudioplayer& player;
    ae::Caudiorecorder& recorder;
    ncl::Cpar* const hostSpeed;

    std::unique_ptr<PlayList> playList;
    std::unique_ptr<gui_modules::IconButton> repeatKey;
    std::unique_ptr<gui_modules::ActionButton> playKey;
    std::unique_ptr<gui_modules::ActionButton> playerPauseKey;
    std::unique_ptr<gui_modules::ActionButton> playerStopKey;
    std::unique_ptr<gui_modules::ActionButton> previousKey;
    std::unique_ptr<gui_modules::ActionButton> nextKey;
    std::unique_ptr<gui_modules::ActionButton> recKey;
    std::unique_ptr<gui_modules::ActionButton> recorderPauseKey;
    std::unique_ptr<gui_modules::ActionButton> recorderStopKey;
    std::unique_ptr<gui_modules::ActionButton> newFileKey;
    std::unique_ptr<gui_modules::MultiSwitch> channelsSwitch;
    std::unique_ptr<gui_modules::MultiSwitch> resolutionSwitch;
    std::unique_ptr<UsbTimeBar> timeBar;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 4> infoBoxes;
    std::unique_ptr<gui_modules::TextLabel> fileNameLabel;
    std::unique_ptr<gui_modules::TextLabel> folderLabel;
    std::unique_ptr<gui_modules::MeterScale> playerScale;
    std::unique_ptr<gui_modules::MeterScale> recorderScale;
    std::array<std::unique_ptr<gui_modules::Meter>, 4> playerMeters;
    std::array<std::unique_ptr<gui_modules::Meter>, 4> recorderMeters;

    int playerReel = 0;
    int recorderReel = 2;
    clip::TimeDisplay playerCells{};
    clip::TimeDigits recorderCells{};
    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(UsbRecorder)
};
