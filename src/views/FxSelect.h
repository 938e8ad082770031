// The effects model chooser: three tabs of model tiles for one effects unit; a tile writes its model into the
// unit's "mdl" and closes the call-out box the chooser opened in.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "shell/FxSlotRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cfxunit;
}
namespace gui_modules
{
class TabButton;
}
namespace ncl
{
class Cpar;
}

/**
    The chooser's tab: a parentless int 0..2 (never saved, never sent), made on first use and kept for the program,
    so that every chooser opens where the last one left off. The effects windows' chooser shares it.
*/
ncl::Cpar& fxChooserTab();

/** One tile of the chooser: the picture and long name of one step of its unit's "mdl", hidden while empty. */
class FxFrame : public juce::Component
{
public:
    static constexpr int width = 172;
    static constexpr int height = 92;

    FxFrame(int width, int height, int tileIndex, int slot);

    /** Shows the tile for that step of the unit's "mdl", or hides it for an empty tile (-1). */
    void setModel(int step);
    void setSlot(int slotIn) { slot = slotIn; }

    int getModel() const { return step; }
    int getTileIndex() const { return tileIndex; }
    juce::Label& getNameLabel() { return nameLabel; }
    /** The tile stands for the unit's current model. */
    bool isCurrent() const;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

private:
    ae::Cfxunit* unit() const;

    const int tileIndex;
    int slot;
    int step = fxslots::emptyTile;
    gui_modules::TextLabel nameLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxFrame)
};

/*
    Who calls whom: an effects-slot frame or an effects window builds a chooser for each opening and launches it in
    a call-out box, which owns it. Everything runs on the message thread. The chooser follows the editor's selected
    FX slot (when built without a slot), the unit's "mdl" (to outline the current tile) and the tab parameter. A
    unit of 9 to 16 has no tab 0; a unit of 1 to 8 opens on the tab of its current model.
*/
class FxSelect : public juce::Component
{
public:
    static constexpr int width = 1148;
    static constexpr int height = 712;

    struct Layout
    {
        enum Child : int
        {
            tabs,
            // Seven rows of six tiles: tile i in row i / 6, column i % 6.
            tileRow0,
            tileRow1,
            tileRow2,
            tileRow3,
            tileRow4,
            tileRow5,
            tileRow6,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** tabParameter: the shared tab (fxChooserTab()); slot 0..15, or below 0 for the editor's selected FX slot. */
    FxSelect(ncl::Cpar* tabParameter, int slot);
    ~FxSelect() override;

    int getSlot() const { return slot; }
    int getTab() const;
    gui_modules::TabButton& getTabButton(int tab) const { return *tabButtons[(size_t) tab]; }
    FxFrame& getTile(int tile) const { return *tiles[(size_t) tile]; }

    juce::Component* childAt(int child, int n = 0) const;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    enum Tag : int
    {
        slotTag,
        modelTag,
        tabTag
    };

    ae::Cfxunit* unit() const;
    void followSlot();
    void showTab();

    ncl::Cpar* const tabParameter;
    int slot;
    std::array<std::unique_ptr<gui_modules::TabButton>, fxslots::tabCount> tabButtons;
    std::array<std::unique_ptr<FxFrame>, fxslots::tileCount> tiles;

    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSelect)
};
