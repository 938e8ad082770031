// The CUSTOM CONTROLS page: pick a layer, a block and an element, then assign the element from the lists, name it,
// colour and light its block, or reset the whole layer.
#pragma once

#include "gui_modules/ActionButton.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/ZarnListBox.h"
#include "popups/AlertQuestion.h"
#include "surface/pages/AssignBlock.h"
#include "surface/pages/AssignChannelTable.h"
#include "surface/pages/AssignColorSelect.h"
#include "surface/pages/AssignParamTable.h"
#include "surface/pages/AssignTargetTable.h"

class CaudioEngine;
class CcontrolEngine;

namespace ce
{
class CuserControlElement;
}

/**
    Every edit is a write to the console mirror's user-control nodes, so it reaches the console, and the user-control
    runtime carries it out. The selection (layer, block, element) is handed in: the layer is the editor-local
    customControlLayer, block and element are shared with the custom-control windows. The page binds every list it
    shows before it shows it; the lists are built once and only rebound. CLR ALL asks on the shared alert and resets
    only on the answer to its own question. Message thread only.
*/
class AssignEdit : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int width = 1158;
    static constexpr int height = 680;

    struct Sources
    {
        CaudioEngine& engine;
        CcontrolEngine& mirror;
        CcontrolEngine& local;
        AssignSelection selection;
    };

    struct Layout
    {
        enum Child : int
        {
            title,
            layerKey,
            userKey,
            gpioKey,
            previousKey,
            nextKey,
            layerHeader,
            functionHeader,
            firstHeader,
            secondHeader,
            blocks,
            settingsLabel,
            colourKey,
            gpioModeKey,
            resetKey,
            controlLabel,
            nameKey,
            functionList,
            firstLists,
            secondLists
        };
        static const gui_modules::Placement placements[20];
    };

    explicit AssignEdit(const Sources& sources);
    ~AssignEdit() override;

    /** Chooses and binds the lists for the selected element. */
    void refreshTables(bool scrollToValue);

    void paint(juce::Graphics& g) override;

    /** The selected element of the console mirror, or null. */
    ce::CuserControlElement* selectedElement() const;
    int layer() const { return sources.selection.layer.getIndex(); }

    juce::Button& getKey(int child);
    AssignBlock& block(int i) { return *blocks[(size_t) i]; }
    AssignTargetTable& functions() { return *functionList; }
    AssignChannelTable& stripList(int which) { return *stripLists[(size_t) which]; }
    AssignParamTable& itemList(int which) { return *itemLists[(size_t) which]; }
    AssignFxParamTable& fxList() { return *fxParamList; }
    const gui_modules::TextLabel& header(int child) const;
    ncl::Cpar& getLayerChoice() { return layerChoice; }
    /** The layer list the LAYER key opens, rows greyed by the console model. */
    std::unique_ptr<gui_modules::ZarnListBox> makeLayerList();
    /** The colour pop-up the COLOR key opens, bound to the selected block. */
    std::unique_ptr<AssignColorSelect> makeColourSelect();
    /** Resets the four blocks of the current layer (the CLR ALL question's action). */
    void resetLayer();

private:
    void buttonClicked(juce::Button* button) override;
    void layerChanged();
    void selectionChanged();
    void typeChanged();
    void chooseLayer();
    void consoleModelChanged();
    void rebindBlocks();
    void placeChildren();
    juce::Component* childAt(int child, int n);

    Sources sources;
    ncl::CparEnum layerChoice{nullptr};
    gui_modules::TextLabel title;
    gui_modules::TextLabel layerHeader;
    gui_modules::TextLabel functionHeader;
    gui_modules::TextLabel firstHeader;
    gui_modules::TextLabel secondHeader;
    gui_modules::TextLabel settingsLabel;
    gui_modules::TextLabel controlLabel;
    std::unique_ptr<gui_modules::MultiButton> layerKey;
    std::unique_ptr<gui_modules::RadioSwitch> userKey;
    std::unique_ptr<gui_modules::RadioSwitch> gpioKey;
    std::unique_ptr<gui_modules::IconButton> previousKey;
    std::unique_ptr<gui_modules::IconButton> nextKey;
    std::unique_ptr<gui_modules::ActionButton> colourKey;
    std::unique_ptr<gui_modules::MultiButton> gpioModeKey;
    std::unique_ptr<gui_modules::ActionButton> resetKey;
    std::unique_ptr<gui_modules::ActionButton> nameKey;
    std::array<std::unique_ptr<AssignBlock>, 4> blocks;
    std::unique_ptr<AssignTargetTable> functionList;
    std::array<std::unique_ptr<AssignChannelTable>, 2> stripLists;
    std::array<std::unique_ptr<AssignParamTable>, 2> itemLists;
    std::unique_ptr<AssignFxParamTable> fxParamList;
    AlertQuestion question;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AssignEdit)
};
