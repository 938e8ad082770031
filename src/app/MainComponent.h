// The main window's content: starts the state engine, then builds and lays out the main window's sections and the
// column of layer keys, keeps the window title in step with the connection and follows the console's page.
#pragma once

#include "app/MainCommands.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MyViewport.h"
#include "gui_modules/TxtButton.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

class ChannelSection;
class ControlSurfaces;
class DevicePreviewOutputs;
class DynModelPagesMaker;
class EqModelPagesMaker;
class FaderSection;
class MainComponent;
class MasterSection;
class MousePad;

namespace gui_modules
{
class PaletteGammaFollower;
}

/*
    Who calls whom: the main window makes the component and hands it the application's command manager, which it
    hands on to the sections and the floating windows; its constructor starts the engine (tree threads, link,
    storage) and then builds, in a fixed order, the floating windows' contents, the sections and the viewport. All
    its bindings, clicks and layout run on the message thread.
*/

/** The horizontal scroller around the fader section; every change of its view lays the main component out again. */
class MainViewport : public juce::MyViewport
{
public:
    explicit MainViewport(MainComponent& owner);
    void visibleAreaChanged(const juce::Rectangle<int>& newVisibleArea) override;

private:
    MainComponent& owner;
};

/** The fader step of moveSelectedFader: which parameter of the strip moves and by how many steps. */
struct FaderStep
{
    enum Target
    {
        busSend,
        mainSend,
        matrixSend,
        fader
    };
    Target target;
    /** The send (0..23) or main send (0..3); unused for the fader. */
    int index;
    int steps;
};

/** The rule of moveSelectedFader for a strip kind (0 channel .. 4 matrix), "busmaster" 0..29 and "fdrfine". */
FaderStep faderStepFor(int stripKind, int busMaster, bool fine);

/** 1400 x 1000, opaque; the content of the main window and the target of the keyboard commands. */
class MainComponent : public juce::Component,
                      public juce::Button::Listener,
                      public juce::ApplicationCommandTarget,
                      public app::MainCommandHost
{
public:
    static constexpr int defaultWidth = 1400;
    static constexpr int defaultHeight = 1000;
    static constexpr int layerButtonCount = 11;
    static constexpr int fullMasterWidth = 196;
    static constexpr int compactMasterWidth = 74;

    /**
        The owner is the main window that holds this component; its title follows the connection. commands: the
        application's command manager, whose keys the component and the floating windows hear; it outlives them.
    */
    MainComponent(juce::DocumentWindow& owner, juce::ApplicationCommandManager& commands);
    ~MainComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void childrenChanged() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void buttonClicked(juce::Button* button) override;

    // The keyboard commands (MainCommands.h); nothing above this component is a command target.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

    // What the commands ask of the window's content.
    void stepHomePage(int step) override;
    void editChannelNameAndColour(int strip) override;
    void moveSelectedFader(int strip, int direction) override;
    void toggleEffectsWindow(int unit) override;

    /** The title the window shows for the connection state. */
    static juce::String windowTitle(bool connected, const juce::String& mixerName, const juce::String& ipAddress);

    // The sections and keys, for the commands, the floating windows and the tests.
    ChannelSection& getChannelSection() { return *channelSection; }
    MainViewport& getViewport() { return *viewport; }
    FaderSection& getFaderSection() { return *faderSection; }
    MasterSection& getMasterSection() { return *masterSection; }
    juce::ImageButton& getFoldButton() { return foldButton; }
    gui_modules::IconButton& getEditButton() { return *editButton; }
    gui_modules::IconButton& getMoveButton() { return *moveButton; }
    gui_modules::TxtButton& getClearSoloButton() { return *clearSoloButton; }
    gui_modules::TxtButton& getLayerButton(int j) { return *layerButtons[(size_t) j]; }
    /** The strip-move overlay while "Move" is on, else null. */
    MousePad* getMoveOverlay() { return moveOverlay.get(); }

private:
    void followCompact();
    void followConsolePage();
    void showSolo();
    void showLayerName(int layer);
    void followSelectedLayer();
    void showConnection();
    void closeMoveOverlay();
    void followChannelSectionCover();
    void selectLayerButton();
    int selectedLayer() const;

    juce::DocumentWindow& ownerWindow;
    juce::ApplicationCommandManager& commands;
    std::unique_ptr<gui_modules::PaletteGammaFollower> gammaFollower;
    /** Before the sections and the floating windows' contents, which act through it, so that it goes after them. */
    std::unique_ptr<ControlSurfaces> controlSurfaces;
    std::unique_ptr<DevicePreviewOutputs> previewOutputs;
    /** Before the channel section, whose dynamics views build their model pages through it. */
    std::unique_ptr<DynModelPagesMaker> dynModelPages;
    std::unique_ptr<EqModelPagesMaker> eqModelPages;

    std::unique_ptr<ChannelSection> channelSection;
    /** Handed to the viewport, which owns it. */
    FaderSection* faderSection = nullptr;
    std::unique_ptr<MasterSection> masterSection;
    std::unique_ptr<MainViewport> viewport;
    juce::ImageButton foldButton;
    std::unique_ptr<gui_modules::IconButton> editButton;
    std::unique_ptr<gui_modules::IconButton> moveButton;
    std::unique_ptr<gui_modules::TxtButton> clearSoloButton;
    std::array<std::unique_ptr<gui_modules::TxtButton>, layerButtonCount> layerButtons;
    std::unique_ptr<MousePad> moveOverlay;
    /** The floating windows' contents this component made, deleted with it. */
    std::vector<std::unique_ptr<juce::Component>> floatingContentsOwned;

    // Last, so that it goes first: its callbacks reach the sections and keys above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
