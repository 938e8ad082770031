// The top bar of the main window: what the open page is about, the active show, scene or snapshot, clock, port,
// link, network, card and USB status, and the keys that switch between related pages and tools.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TextStatusBox.h"
#include "shell/HeaderTexts.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MainSoFFrame;

namespace ae
{
class Cchannel;
}

/*
    Everything the bar shows comes from parameter nodes through its bindings; it never polls. It writes only the
    editor's own view parameters (page, selection, tab and view indices) and, through the safe key, the console
    mirror's safes strings. Its one timer is the 750 ms touch-and-hold on the header. Message thread only.
*/

/** Opaque, 1304 x 48 as built; the channel section gives it its place. */
class TopView : public juce::Component, public juce::Button::Listener, private juce::Timer
{
public:
    static constexpr int width = 1304;
    static constexpr int height = 48;

    /** The bar's children as its placement table names them, and the table (one row each) it lays out from. The
        information lines are not in it: the page's texts place them. */
    struct Layout
    {
        enum Child : int
        {
            numberLabel,
            nameLabel,
            safeButton,
            globalSafesButton,
            clockBox,
            syncBox,
            portBoxes,
            linkBox,
            msdBox,
            prevButton,
            nextButton,
            settingsButton,
            resetButton,
            toolboxButton,
            sectionPageButtons,
            ioPageButtons,
            statusHeader,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    explicit TopView(juce::Component& owner);
    ~TopView() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}

    // The parts, for the channel section and the tests.
    gui_modules::TextLabel& getNumberLabel() { return *numberLabel; }
    gui_modules::TextLabel& getNameLabel() { return *nameLabel; }
    gui_modules::TextLabel& getInfoLine(int line) { return line == 0 ? *infoLine1 : *infoLine2; }
    gui_modules::IconButton& getSafeButton() { return *safeButton; }
    gui_modules::IconButton& getGlobalSafesButton() { return *globalSafesButton; }
    MainSoFFrame& getStatusHeader() { return *statusHeader; }
    juce::Colour getHeaderColour() const { return headerColour; }
    bool isHoldTimerRunning() const { return isTimerRunning(); }
    /** The page the network key returns to from the setup page; -1 none. */
    int getPageBeforeSetup() const { return pageBeforeSetup; }
    /** Child n of a placement row. */
    juce::Component* childAt(int child, int n = 0);

    /** Where the header is filled and framed. */
    static juce::Rectangle<int> headerArea();

private:
    /** The bindings' tags. */
    enum Tag : int
    {
        pageTag,
        ioPageTag,
        selectionTag,
        sourceTag,
        /** The shown strip's colour, name and icon, or what the page shows in their place. */
        shownStripTag,
        /** The shown strip's input "$id" and "altsrc". */
        shownInputTag,
        outputTag,
        libraryTag,
        driveTag,
        clockTag,
        safeTag,
        playerFileTag,
        networkTag,
        globalSafesTag
    };

    void timerCallback() override;

    void buildHeader();
    void buildSafeKeys();
    void buildStatusBoxes();
    void buildStripKeys();
    void buildToolKeys();
    void buildPageKeys();
    void bindPages();
    void bindStatus();

    void followPage();
    void followSelection();
    void openIoPage();
    void followNetwork();
    void applyPageRules();
    void retargetStripBindings(bool selectionChanged);
    void pageCheck();
    void updateHeaderTexts();
    void updateSafeState();
    void updateInfoLines();
    void updateGlobalSafes();
    void updateClock();
    void setInfoLine(gui_modules::TextLabel& line, const std::string& text);

    int page() const;
    ae::Cchannel* selectedStrip() const;
    ae::Cchannel* inputEditorStrip() const;
    bool connected() const;
    std::unique_ptr<gui_modules::IconButton> makeKey(Layout::Child child, const char* image,
                                                     gui_modules::IconButton::Style style,
                                                     const char* caption = nullptr);
    void paintCard(juce::Graphics& g);
    void paintUsbDrive(juce::Graphics& g);
    void paintHeader(juce::Graphics& g);

    juce::Component& owner;

    std::unique_ptr<gui_modules::TextLabel> numberLabel;
    std::unique_ptr<gui_modules::TextLabel> nameLabel;
    std::unique_ptr<gui_modules::TextLabel> infoLine1;
    std::unique_ptr<gui_modules::TextLabel> infoLine2;
    std::unique_ptr<gui_modules::IconButton> safeButton;
    std::unique_ptr<gui_modules::IconButton> globalSafesButton;
    std::unique_ptr<gui_modules::TextStatusBox> clockBox;
    std::unique_ptr<gui_modules::TextStatusBox> syncBox;
    std::array<std::unique_ptr<gui_modules::TextStatusBox>, 3> portBoxes;
    std::unique_ptr<gui_modules::TextStatusBox> linkBox;
    std::unique_ptr<gui_modules::TextStatusBox> msdBox;
    std::unique_ptr<gui_modules::IconButton> prevButton;
    std::unique_ptr<gui_modules::IconButton> nextButton;
    std::unique_ptr<gui_modules::IconButton> settingsButton;
    std::unique_ptr<gui_modules::IconButton> resetButton;
    std::unique_ptr<gui_modules::IconButton> toolboxButton;
    std::array<std::unique_ptr<gui_modules::IconButton>, 3> sectionPageButtons;
    std::array<std::unique_ptr<gui_modules::IconButton>, 3> ioPageButtons;
    std::unique_ptr<MainSoFFrame> statusHeader;

    juce::Colour headerColour;
    bool altShown = false;
    bool altOn = false;
    int pageBeforeSetup = -1;
    juce::Point<int> pressPosition;

    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TopView)
};
