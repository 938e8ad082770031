// The content of a custom-control window: one set of the console's custom controls, four blocks on the user-control
// layer the window shows, with the layer's title, a chooser, arrows and the pin.
#pragma once

#include "app/CCBlock.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnListBox.h"
#include "ncl/Cpar.h"
#include "surface/UserControlRuntime.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    Made by the main component for window index 0..3 with the runtime of the same index, and kept for the program's
    lifetime; the window ("CUSTOM CONTROLS n", 648 x 260) only shows it. The layer it shows is the "customcontrol"
    preference entry of its index (its step index is the layer position); the arrows step among LAYER 1 to DCA 13-16,
    the LAYER key opens the chooser, USER (full-size console only) picks the user layer. It follows the control that
    the assignment page edits (block and control selection) in the shown layer. Message thread only.
*/
class CustomControl : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 648;
    static constexpr int height = 260;
    static constexpr int blockCount = 4;

    struct Layout
    {
        enum Child : int
        {
            title,
            onTop,
            layerKey,
            userKey,
            leftArrow,
            rightArrow,
            blocks,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    CustomControl(int index, sfc::UserControlRuntime& runtime);
    ~CustomControl() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    juce::Component* childAt(int child, int n = 0);

    int getIndex() const { return index; }
    /** The layer position 0..30 shown. */
    int layerPosition() const;
    ncl::Cpar& getLayerChooser() { return layerChooser; }
    CCBlock& getBlock(int b) { return *blocks[(size_t) b]; }
    gui_modules::TextLabel& getTitle() { return title; }
    gui_modules::IconButton& getArrow(int direction) { return direction < 0 ? *leftArrow : *rightArrow; }
    gui_modules::MultiButton& getLayerKey() { return *layerKey; }
    gui_modules::RadioSwitch& getUserKey() { return *userKey; }
    gui_modules::IconButton& getPin() { return *pin; }

    /** The chooser list as the LAYER key opens it, not yet shown: rows dimmed for the console model. */
    std::unique_ptr<gui_modules::ZarnListBox> makeLayerList();

private:
    void showLayer();
    void followSelectedControl();
    void refreshBlocks();
    void chooseLayer();
    void followConsoleModel();

    const int index;
    ncl::CparEnum layerChooser{nullptr};
    gui_modules::TextLabel title;
    std::unique_ptr<gui_modules::IconButton> pin;
    std::unique_ptr<gui_modules::MultiButton> layerKey;
    std::unique_ptr<gui_modules::RadioSwitch> userKey;
    std::unique_ptr<gui_modules::IconButton> leftArrow;
    std::unique_ptr<gui_modules::IconButton> rightArrow;
    std::array<std::unique_ptr<CCBlock>, blockCount> blocks;
    // Last, so that it goes first: its callbacks reach the widgets above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CustomControl)
};
