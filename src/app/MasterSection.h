// The column at the right edge of the main window: the selected master strip, snapshot LOAD and SAVE, the GUI
// scale, the custom-control windows, the main meters, monitor bus and talkback, the bus-sends selector and the
// mute groups; collapsed, only the two strips and the GUI scale key.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioButton.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/jButton.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

class ChannelStrip;
class FaderChannelStrip;
class TalkButton;

/*
    Who calls whom: the main component builds the section once and places it at its right edge (196 or 74 pixels
    wide). Everything runs on the message thread: the bindings, the clicks, and the GUI scale, which the section
    applies for the whole program whenever "guiscale" changes (including the one notice after start).

    "busmaster" of "_local" names the bus whose sends lie on the faders (0..15 bus, 16..19 main, 20..27 matrix,
    28 and 29 MAIN LR): the selector writes it and follows it, so surfaces and keys drive the same display.
*/

/** The rules of the master section that need no display. */
namespace master
{
/** The caption of MAIN LR without names, from the step index of "mfdr" ("OFF" counts as main 1): "MAIN.1", "MTX.3",
    "DCA.2", "CH.7", "AUX.1", "BUS.16". */
juce::String mainFaderCaption(int mfdr);

/**
    The master strip number that MAIN LR gives: "mfdr" + 63 from main 2 on (above 75 for DCA, channel, aux and bus
    targets, which then match no strip), else main 1 (64).
*/
int masterStripOfMainFader(int mfdr);
} // namespace master

/**
    The master column. Its state: the compact flag (a copy of "maincompact") and the master strip (0..75, or above
    75 while MAIN LR names a DCA, channel, aux or bus, when no strip is "the master strip" and nothing reads a strip
    by it). The bindings are those of the table in the source file.
*/
class MasterSection : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int fullWidth = 196;
    static constexpr int compactWidth = 74;
    static constexpr int height = 1000;
    static constexpr int customControlCount = 4;

    /** The section's children as its placement tables name them, and the tables of its three forms. */
    struct Layout
    {
        enum Child : int
        {
            loadButton,
            saveButton,
            resizeButton,
            speakerLevel,
            monitorBusKeys,
            customControlKeys,
            meters,
            meterScale,
            meterCaption,
            meterClickArea,
            talkKeys,
            listIcon,
            mainLrKey,
            // The bus-sends keys stand in pairs: M1, M3 … at the left, M2, M4 … at the right.
            mainKeysLeft,
            mainKeysRight,
            matrixKeysLeft,
            matrixKeysRight,
            busKeysLeft,
            busKeysRight,
            muteKeys,
            strip,
            fader,
            childCount
        };
        /** A row for every child. */
        struct Table
        {
            gui_modules::Placement rows[childCount];
        };
        /** The full section on the full-size models. */
        static const Table full;
        /** The full section on the RACK model: narrower monitor-bus keys, the talk keys in a column beside them. */
        static const Table rack;
        /** The compact section: RESIZE and the two strips alone, as far from the right edge as in the full one. */
        static const gui_modules::Placement compact[3];
    };

    /** owner: the main component, whose size and layout the GUI scale sets. */
    explicit MasterSection(juce::Component& owner);
    ~MasterSection() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;

    /** Applies "guiscale" to the whole program (the desktop's scale, the main component's size) and lights RESIZE. */
    void applyGuiScale();

    bool isCompact() const { return compact; }
    int getMasterStrip() const { return masterStrip; }

    // The widgets, for the commands and the tests.
    gui_modules::TxtButton& getLoadButton() { return *loadButton; }
    gui_modules::TxtButton& getSaveButton() { return *saveButton; }
    gui_modules::TxtButton& getResizeButton() { return *resizeButton; }
    gui_modules::TxtButton& getMainButton() { return *mainButton; }
    gui_modules::TxtButton& getMainsButton(int n) { return *mainButtons[(size_t) n]; }
    gui_modules::TxtButton& getMatrixButton(int n) { return *matrixButtons[(size_t) n]; }
    gui_modules::TxtButton& getBusButton(int n) { return *busButtons[(size_t) n]; }
    gui_modules::TxtButton& getMuteButton(int n) { return *muteButtons[(size_t) n]; }
    gui_modules::IconButton& getCustomControlButton(int n) { return *customControlButtons[(size_t) n]; }
    gui_modules::IconButton& getListIcon() { return *listIcon; }
    gui_modules::RadioButton& getMonitorBusButton(int n) { return *monitorBusButtons[(size_t) n]; }
    gui_modules::Encoder& getSpeakerLevel() { return *speakerLevel; }
    gui_modules::Meter& getMeter(int side) { return *meters[(size_t) side]; }
    gui_modules::TextLabel& getMeterCaption() { return *meterCaption; }
    gui_modules::jButton& getMeterClickArea() { return meterClickArea; }
    TalkButton& getTalkButton(int n) { return *talkButtons[(size_t) n]; }
    ChannelStrip& getStrip() { return *strip; }
    FaderChannelStrip& getFader() { return *fader; }
    /** Child n of a placement row. */
    juce::Component* childAt(int child, int n = 0);

private:
    /** The bindings' tags. */
    enum Tag
    {
        scaleTag = 0,
        compactTag = 1,
        busMasterTag = 2,
        mainFaderTag = 3,
        selectionTag = 4,
        meterSourceTag = 5,
        talkbackTag = 6,
        modelTag = 7,
        busNamesTag = 8,
        mainNameTag = 9,
        matrixNameTag = 10,
        busNameTag = 11,
        colourTag = 12,
        customWindowTag = 13
    };

    void buildSnapshotKeys();
    void buildMonitor();
    void buildCustomControlKeys();
    void buildMeters();
    void buildTalkKeys();
    void buildSendsSelector();
    void buildMuteKeys();
    void buildStrips();
    void bindStartUpSteps();
    void bindCaptions();

    void compactStep();
    void followBusMaster();
    void followMainFader();
    void followBusButtonNames();
    void followSelection();
    void selectMain(int t);
    /** Bus (first 48) or matrix (first 68) selection n: its key lit, both strips on its strip. */
    void selectSendsStrip(std::vector<std::unique_ptr<gui_modules::TxtButton>>& keys, int firstStrip, int n);
    void sendsToggle(int value, int stripNumber);
    void showMainFaderCaption();
    void showMainCaptions();
    void showMatrixCaptions();
    void showBusCaptions();
    void showSendCaptions(std::vector<std::unique_ptr<gui_modules::TxtButton>>& keys, int firstStrip,
                          const char* prefix);
    void followMeterSource();
    void useMeterSlot(int slot);
    void pointStripsAt(int stripNumber);
    void followCustomWindows();
    void followMidiSends(int busMaster);
    juce::Button* sendsButtonOf(int stripNumber);

    juce::Component& owner;
    bool compact = false;
    int masterStrip = console::strips::mains.first;

    gui_modules::jButton meterClickArea;
    std::unique_ptr<gui_modules::TxtButton> loadButton;
    std::unique_ptr<gui_modules::TxtButton> saveButton;
    std::unique_ptr<gui_modules::TxtButton> resizeButton;
    std::unique_ptr<gui_modules::Encoder> speakerLevel;
    std::array<std::unique_ptr<gui_modules::RadioButton>, 3> monitorBusButtons;
    std::array<std::unique_ptr<gui_modules::IconButton>, customControlCount> customControlButtons;
    std::array<std::unique_ptr<gui_modules::Meter>, 2> meters;
    std::unique_ptr<gui_modules::MeterScale> meterScale;
    std::unique_ptr<gui_modules::TextLabel> meterCaption;
    std::array<std::unique_ptr<TalkButton>, 2> talkButtons;
    std::unique_ptr<gui_modules::IconButton> listIcon;
    std::unique_ptr<gui_modules::TxtButton> mainButton;
    std::vector<std::unique_ptr<gui_modules::TxtButton>> mainButtons;
    std::vector<std::unique_ptr<gui_modules::TxtButton>> matrixButtons;
    std::vector<std::unique_ptr<gui_modules::TxtButton>> busButtons;
    std::array<std::unique_ptr<gui_modules::TxtButton>, console::muteGroupCount> muteButtons;
    std::unique_ptr<ChannelStrip> strip;
    std::unique_ptr<FaderChannelStrip> fader;

    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MasterSection)
};
