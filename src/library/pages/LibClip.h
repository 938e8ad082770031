// The library window's CLIP tab: a small tape machine that previews the selected WAV file on the PC.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "library/pages/AudioPlayer.h"
#include "library/pages/LibraryTabPage.h"
#include "shell/ClipRules.h"

#include <array>
#include <memory>
#include <string>

class FileBrowser;

namespace ae
{
class Caudioplayer;
}

/*
    Who calls whom: the library window makes the page once, tells it every selection (setSelection) and asks it to
    load the selected WAV file (loadSelected). PLAY, PAUSE and STOP only write the editor-local "$actstate"; the
    page's binding to it moves the preview's transport, and the preview writes it back when its transport stops by
    itself or starts from a click on the waveform. The editor-local 100 ms tick turns the reels while playing, shown
    or not, and refreshes the time display, which shows the console's USB player ("$pos", "$total") in MIXER mode;
    while the preview does not play, a hidden page does not hear the tick and refreshes the moment it shows.
    Message thread only.
*/
class LibClip : public LibraryTabPage, private juce::Button::Listener
{
public:
    /** Every child and where it goes. */
    struct Layout
    {
        enum Child : int
        {
            play,
            pause,
            stop,
            gain,
            format,
            channels,
            rate,
            bits,
            preview,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The four format boxes, in the order of Layout::Child from format on. */
    enum Box : int
    {
        formatBox,
        channelsBox,
        rateBox,
        bitsBox,
        boxCount
    };

    static constexpr juce::uint32 boxColour = 0xff8e8e8e;
    static constexpr juce::uint32 warningColour = 0xfff25056;
    static constexpr juce::uint32 stateStopColour = 0xfffac536;
    static constexpr juce::uint32 statePlayColour = 0xff1ee760;

    /** browser: the window's file browser, kept for the window and not used by the page. */
    LibClip(int width, int height, FileBrowser* browser);
    ~LibClip() override;

    void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path) override;
    /** Loads the selected path into the preview; a file that cannot be opened leaves it empty. */
    void loadSelected();

    AudioPlayer& getPreview() { return *preview; }
    gui_modules::IconButton& getPlay() { return *keys[0]; }
    gui_modules::IconButton& getPause() { return *keys[1]; }
    gui_modules::IconButton& getStop() { return *keys[2]; }
    gui_modules::TextLabel& getBox(Box box) { return *boxes[(size_t) box]; }
    ncl::CparLinFloat& getGain() { return gain; }
    const clip::TimeDisplay& getTimeDisplay() const { return time; }
    int getReel() const { return reel; }
    int getClipLength() const { return clipLength; }
    bool isRateWarning() const { return rateWarning; }
    const std::string& getSelectedPath() const { return selectedPath; }

    juce::Component* childAt(int child, int n = 0);

    FileBrowser* const browser;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void buttonClicked(juce::Button* button) override;
    void followState();
    void refreshTime();
    void tick();
    void followTick();
    void followConsoleRate();
    void setKeys(bool play, bool pause, bool stop);
    int state() const;
    void writeState(int newState);
    void paintDigits(juce::Graphics& g) const;

    ncl::Cpar* const actState;
    ae::Caudioplayer* const consolePlayer;
    std::unique_ptr<AudioPlayer> preview;
    std::array<std::unique_ptr<gui_modules::IconButton>, 3> keys;
    std::array<std::unique_ptr<gui_modules::TextLabel>, boxCount> boxes;
    ncl::CparLinFloat gain{nullptr};
    std::unique_ptr<gui_modules::Encoder> gainEncoder;
    std::string selectedPath;
    int reel = 0;
    bool reelsTurning = false;
    int clipLength = 0;
    clip::TimeDisplay time;
    bool rateWarning = false;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibClip)
};
