// The AUDIO tab of the setup window: clock, input selection, console and editor preferences, solo system, talkback
// and source-listen channels, USB audio, automix and the AES50 ports' error counters.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "setup/SetupPageStyle.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class SetupAudioAutoDot;

namespace ae
{
class Ciostat;
}

namespace gui_modules
{
class IconButton;
class MultiButton;
class MultiSwitch;
class TextLabel;
class jButton;
} // namespace gui_modules

namespace setup
{
struct ListenAssignment;
}

/**
    Built once, hidden, by the setup window. Every control is bound to its node, all of the console's but four solo
    preferences of the editor-local "cfg". Its drawing assumes 1098 x 388 pixels.

    Who calls whom, on the message thread:
    - the clock's source, lock and deviation show or hide the deviation label;
    - SOURCE SOLO and TALKBACK write two mirrors of the page's own, not the console: a change of the console's
      "srcsolo" or "talk.assign" is copied into its mirror, and a choice in a mirror that differs from the console's
      value may first ask, through the dialog layer, whether to customise the strip it names; the answer (which
      arrives later) customises the strip on YES and then, in every case, writes the console's value;
    - while the page shows, the editor-local 100 ms tick refreshes the input-select dots and the AES50 counters on
      the first tick and then on every third; a hidden page hears no tick;
    - the list buttons open their pick lists, the dot block opens the input-select editor, CLEAR clears the AES50
      ports' counters.
*/
class SetupAudio : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            audioClockTitle,
            clockRateButton,
            deviationLabel,
            syncSourceButton,
            inputSelectTitle,
            altInputSwitch,
            channelCaption,
            channelDots1,
            channelDots9,
            channelDots17,
            channelDots25,
            channelDots33,
            auxCaption,
            auxDots,
            dotClickArea,
            preferencesTitle,
            mainLinkButton,
            dcaMuteGroupsLabel,
            muteOverrideLabel,
            startupLabels,
            editorLabels,
            consoleSwitches,
            editorSwitches,
            soloTitle,
            soloModeLabel,
            soloModeSwitch,
            soloTapLabels,
            soloTapSwitches,
            listenLabels,
            listenSwitches,
            usbAudioTitle,
            usbConfigButton,
            automixTitle,
            automixLabels,
            automixSwitches,
            aesTitle,
            clearButton,
            portLabels,
            correctedCounts,
            correctedCaptions,
            uncorrectedCounts,
            uncorrectedCaptions,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** Ticks between two refreshes of the dots and counters. */
    static constexpr int ticksPerRefresh = 3;
    static constexpr int editorWidth = 952;
    static constexpr int editorHeight = 464;

    SetupAudio();
    ~SetupAudio() override;

    void resized() override;
    void paint(juce::Graphics&) override;
    void buttonClicked(juce::Button*) override;

    /** Refreshes the dots and the counters from the tree now, as the tick does. */
    void refresh();

    juce::Component* childAt(int child, int n = 0) const { return children.at(child, n); }
    gui_modules::TextLabel& getDeviationLabel() { return *deviationLabel; }
    gui_modules::MultiSwitch& getSourceListenSwitch() { return *listenSwitches[0]; }
    gui_modules::MultiSwitch& getTalkbackSwitch() { return *listenSwitches[1]; }
    ncl::Cpar& getSourceListenMirror() { return sourceListenMirror; }
    ncl::Cpar& getTalkbackMirror() { return talkbackMirror; }
    gui_modules::MultiButton& getSyncSourceButton() { return *syncSourceButton; }
    gui_modules::IconButton& getClearButton() { return *clearButton; }
    juce::Button& getDotClickArea();
    SetupAudioAutoDot& getDot(int strip) const { return *dots[(size_t) strip]; }
    /** The corrected (or uncorrected) error count of port 0..2. */
    gui_modules::TextLabel& getErrorCount(int port, bool corrected) const;
    /** The ticks the page has heard while showing, and the refreshes they made, since it was built. */
    int getTicksHeard() const { return ticksHeard; }
    int getRefreshCount() const { return refreshes; }

private:
    void buildClock();
    void buildInputSelect();
    void buildPreferences();
    void buildSolo();
    void buildUsbAndAutomix();
    void buildPorts();
    void bindAll();
    void showClock();
    void tick();
    /** The user moved a mirror: ask, customise and write the console's value as the assignment says. */
    void listenChosen(const setup::ListenAssignment& assignment, const ncl::Cpar& mirror, ncl::Cpar* console);
    void openSyncSourceList();

    // Before the children: the listen switches are bound to them and unregister from them when they go.
    ncl::CparInt sourceListenMirror{nullptr};
    ncl::CparInt talkbackMirror{nullptr};
    setup::PageChildren children{*this, Layout::childCount};
    gui_modules::MultiButton* clockRateButton = nullptr;
    gui_modules::MultiButton* syncSourceButton = nullptr;
    gui_modules::MultiButton* mainLinkButton = nullptr;
    gui_modules::MultiButton* usbConfigButton = nullptr;
    gui_modules::TextLabel* deviationLabel = nullptr;
    gui_modules::IconButton* clearButton = nullptr;
    gui_modules::jButton* dotClickArea = nullptr;
    std::array<gui_modules::MultiSwitch*, 2> listenSwitches{};
    std::array<SetupAudioAutoDot*, (size_t) console::strips::inputs.count> dots{};
    std::array<ae::Ciostat*, 3> ports{};
    int countdown = 0;
    int ticksHeard = 0;
    int refreshes = 0;
    // After the children and mirrors its callbacks use, so that it goes before them.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupAudio)
};
