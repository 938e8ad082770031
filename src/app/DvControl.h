// The content of the Dorvik control window: a remote for the encoder-assign keys of the Dorvik surfaces and the
// custom-control layer each surface uses.
#pragma once

#include "gui_modules/AssignButton.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/ZarnListBox.h"
#include "ncl/Cpar.h"
#include "shell/RemoteSetupRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    456 x 144, made the first time the "DORVIK CONTROL" window opens and kept to the end. MASTER or EXTENDER picks
    the surface (MASTER at start; EXTENDER only while the extender is in use); the six keys show which encoder
    assignment that surface has and a press on one sends its note to the surface through the Dorvik bridge, whether
    the MIDI link is on or not; CUSTOM C. chooses the surface's custom-control layer among LAYER 1 to 16. Message
    thread only.
*/
class DvControl : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 456;
    static constexpr int height = 144;
    static constexpr juce::uint32 litKey = 0xfffac536;

    struct Layout
    {
        enum Child : int
        {
            title,
            onTop,
            layerKey,
            masterKey,
            extenderKey,
            assignKeys,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    DvControl();
    ~DvControl() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void buttonClicked(juce::Button* button) override;

    juce::Component* childAt(int child, int n = 0);

    /** The surface shown: 0 master, 1 extender. */
    int getSurface() const { return surface; }
    /** Shows surface 0 or 1, as a click on MASTER or EXTENDER does. */
    void selectSurface(int surface);
    ncl::Cpar& getLayerChooser() { return layerChooser; }
    gui_modules::TextLabel& getTitle() { return title; }
    gui_modules::TxtButton& getMasterKey() { return *masterKey; }
    gui_modules::TxtButton& getExtenderKey() { return *extenderKey; }
    gui_modules::AssignButton& getAssignKey(int j) { return *keys[(size_t) j]; }
    /** The chooser list as CUSTOM C. opens it, not yet shown: all rows dimmed on a compact console. */
    std::unique_ptr<gui_modules::ZarnListBox> makeLayerList();

private:
    void showKeys();
    void showLayer();
    void chooseLayer();
    void followExtender();
    void followOnTop();
    void showTitle();

    int surface = 0;
    ncl::CparEnum layerChooser{nullptr};
    gui_modules::TextLabel title;
    std::unique_ptr<gui_modules::IconButton> pin;
    std::unique_ptr<gui_modules::MultiButton> layerKey;
    std::unique_ptr<gui_modules::TxtButton> masterKey;
    std::unique_ptr<gui_modules::TxtButton> extenderKey;
    std::array<std::unique_ptr<gui_modules::AssignButton>, app::assignKeyCount> keys;
    // Last, so that it goes first: its callbacks reach the widgets above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DvControl)
};
