// The top bar of the main window: what the open page is about, the active show, scene or snapshot, clock, port,
// link, network, card and USB status, and the keys that switch between related pages and tools.
#pragma once

#include "gui_modules/IconButton.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TextStatusBox.h"
#include "ncl/Clistener.h"
#include "shell/HeaderTexts.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

class MainComponent;
class MainSoFFrame;

namespace ae
{
class Cchannel;
}

/*
    Everything the bar shows comes from parameter nodes through listeners; it never polls. It writes only the
    editor's own view parameters (page, selection, tab and view indices) and, through the safe key, the console
    mirror's safes strings. Its one timer is the 750 ms touch-and-hold on the header. Message thread only.
*/

/** Opaque, 1304 x 48 as built; the channel section gives it its place. */
class TopView : public juce::Component,
                public juce::Button::Listener,
                public ncl::ClistenCallbackHandler,
                private juce::Timer
{
public:
    static constexpr int width = 1304;
    static constexpr int height = 48;

    /** Listener tags. */
    enum Tag : int
    {
        pageTag = 0,
        ioPageTag = 1,
        selectionTag = 2,
        sourceTag = 3,
        colourTag = 4,
        nameTag = 5,
        iconTag = 6,
        outputTag = 7,
        libraryTag = 8,
        driveTag = 9,
        clockTag = 10,
        safeTag = 11,
        playerFileTag = 13,
        networkTag = 14,
        globalSafesTag = 15
    };

    explicit TopView(MainComponent& owner);
    ~TopView() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}
    void listenCallback(int tag, ncl::Cnode* node) override;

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

    /** Where the header is filled and framed. */
    static juce::Rectangle<int> headerArea() { return {4, 4, 448, 40}; }

private:
    void timerCallback() override;

    void applyPageRules();
    void retargetStripListeners(int tag);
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
    void listen(ncl::Cnode* node, int tag);
    std::unique_ptr<gui_modules::IconButton> makeKey(const char* image, gui_modules::IconButton::Style style,
                                                     int keyWidth = 40);
    void paintCard(juce::Graphics& g);
    void paintUsbDrive(juce::Graphics& g);
    void paintHeader(juce::Graphics& g);

    MainComponent& owner;

    ncl::Clistener colourListener{this, nullptr, colourTag};
    ncl::Clistener nameListener{this, nullptr, nameTag};
    ncl::Clistener iconListener{this, nullptr, iconTag};
    ncl::Clistener sourceIdListener{this, nullptr, colourTag};
    ncl::Clistener altSourceListener{this, nullptr, colourTag};
    ncl::Clistener safeListener{this, nullptr, safeTag};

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

    std::vector<std::unique_ptr<ncl::Clistener>> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TopView)
};
