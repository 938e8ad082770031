// The REMOTE tab of the setup page: the Dorvik surfaces' MIDI devices, their bridge, the fader layers they control and
// their link, the Dorvik panel, and the head-amp remote switches of the three AES50 ports.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/ZarnListBox.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** Opens (open true) or closes the Dorvik control window of owner, the main component. */
using DorvikPanelToggle = void (*)(juce::Component& owner, bool open);
/** The main component hands the page its window operation once at start-up; until then the panel key does nothing. */
void setDorvikPanelToggle(DorvikPanelToggle toggle);

/**
    Built once by the setup page with the main component as owner and kept to the end. It matches the chosen
    devices ("Dorvik1", "Dorvik2") against the computer's MIDI devices (sfc::midiPortsSeam) and opens them through
    the Dorvik bridge (sfc::dorvikBridgeSeam) whenever a device, "midiEnabled" or "midiDv2act" changes and on RESCAN;
    a device that has gone is forgotten. Choosing a device switches the bridge off until ENABLE, which is offered only
    while the bridge finds the master surface. While the bridge is on, every change of a layer, the link or the
    extender activates both surfaces again with the number of outputs opened and their models. CLEAR ALL asks in the
    page area's alert and, on CONFIRM to its own question only, switches every source's head-amp remote off. Message
    thread only.
*/
class SetupRemote : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int surfaceCount = 2;
    /** The alert's code for the CLEAR ALL question. */
    static constexpr int clearAllQuestion = 1;
    static constexpr int bankLeftNote = 46;
    static constexpr int bankRightNote = 47;

    struct Layout
    {
        enum Child : int
        {
            title,
            enableKey,
            interfacesTitle,
            rescanKey,
            masterDevice,
            extenderDevice,
            extenderSwitch,
            panelKey,
            layerTitle,
            masterLayer,
            extenderLayer,
            linkKey,
            offsetKeys,
            bankLeftKeys,
            bankRightKeys,
            faderValueLabel,
            faderValueSwitch,
            headampTitle,
            clearAllKey,
            portLabels,
            headampSwitches,
            syncSwitches,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    explicit SetupRemote(juce::Component* owner);
    ~SetupRemote() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    /** Matches and opens the devices; returns the number of surfaces (0 to 2) whose output was opened. */
    int matchDevices();
    /** The bank lights ("< 8", "8 >") of surface 0 or 1 from its channel position and layer. */
    void updateBankButtons(int surface);

    juce::Component* childAt(int child, int n = 0);

    const juce::StringArray& getMidiInputNames() const { return midiInputNames; }
    int getOpenedSurfaces() const { return openedSurfaces; }
    int getSurfaceModel(int surface) const { return surfaceModel[(size_t) surface]; }
    gui_modules::TxtButton& getEnableKey() { return *enableKey; }
    gui_modules::TxtButton& getRescanKey() { return *rescanKey; }
    gui_modules::MultiButton& getDeviceKey(int surface) { return *deviceKeys[(size_t) surface]; }
    gui_modules::MultiButton& getLayerKey(int surface) { return *layerKeys[(size_t) surface]; }
    gui_modules::TxtButton& getOffsetKey(int surface) { return *offsetKeys[(size_t) surface]; }
    gui_modules::TxtButton& getBankKey(int surface, bool right)
    {
        return right ? *bankRightKeys[(size_t) surface] : *bankLeftKeys[(size_t) surface];
    }
    gui_modules::IconButton& getLinkKey() { return *linkKey; }
    gui_modules::IconButton& getPanelKey() { return *panelKey; }
    gui_modules::ActionButton& getClearAllKey() { return *clearAllKey; }

    /** The device list as a device key opens it, not yet shown: the other surface's device disabled when in use. */
    std::unique_ptr<gui_modules::ZarnListBox> makeDeviceList(int surface);
    /** The layer list as a layer key opens it, not yet shown. */
    std::unique_ptr<gui_modules::ZarnListBox> makeLayerList(int surface);

private:
    void buildSurfaceRows();
    void buildHeadampRows();
    void bindPreferences();

    void showLayer(int surface);
    void chooseDevice(int surface);
    void followLink();
    void followExtender();
    void followEnable();
    void followEditorLayer();
    void followChannel(int surface);
    void activateSurfaces();
    void askClearAll();
    void answer(juce::Button* button);
    void showPanelOpen();

    juce::Component* const owner;
    juce::StringArray midiInputNames;
    int openedSurfaces = 0;
    std::array<int, surfaceCount> surfaceModel{};

    gui_modules::TextLabel title;
    gui_modules::TextLabel interfacesTitle;
    gui_modules::TextLabel layerTitle;
    gui_modules::TextLabel faderValueLabel;
    gui_modules::TextLabel headampTitle;
    std::unique_ptr<gui_modules::TxtButton> enableKey;
    std::unique_ptr<gui_modules::TxtButton> rescanKey;
    std::array<std::unique_ptr<gui_modules::MultiButton>, surfaceCount> deviceKeys;
    std::unique_ptr<gui_modules::OnOffSwitch> extenderSwitch;
    std::unique_ptr<gui_modules::IconButton> panelKey;
    std::array<std::unique_ptr<gui_modules::MultiButton>, surfaceCount> layerKeys;
    std::unique_ptr<gui_modules::IconButton> linkKey;
    std::array<std::unique_ptr<gui_modules::TxtButton>, surfaceCount> offsetKeys;
    std::array<std::unique_ptr<gui_modules::TxtButton>, surfaceCount> bankLeftKeys;
    std::array<std::unique_ptr<gui_modules::TxtButton>, surfaceCount> bankRightKeys;
    std::unique_ptr<gui_modules::OnOffSwitch> faderValueSwitch;
    std::unique_ptr<gui_modules::ActionButton> clearAllKey;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 3> portLabels;
    std::array<std::unique_ptr<gui_modules::OnOffSwitch>, 3> headampSwitches;
    std::array<std::unique_ptr<gui_modules::OnOffSwitch>, 3> syncSwitches;
    // Last, so that it goes first: its callbacks reach the widgets above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupRemote)
};
