// The key-source picker of a dynamics or gate processor: SELF, or one strip out of a grid of strip tiles.
#pragma once

#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "strips/ChInfoField.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class KeySourceAssign;

/** One tile: a strip's plate over a dark field, framed while the key source is its strip. */
class KeySource : public juce::Component
{
public:
    /** Shows strip `slot` while the slot is not negative. */
    KeySource(int width, int height, int slot, KeySourceAssign& owner);

    /** The slot (the key source writes slot + 1) and the strip 0..75 the plate shows. */
    void show(int slot, int strip);
    int getSlot() const { return slot; }
    /** Whether the key source stands at this tile's slot. */
    bool isChosen() const;

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    ChInfoField plate;

private:
    int slot;
    KeySourceAssign& owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeySource)
};

/**
    Made per click by the dynamics view, bound once with setTarget to the side chain's "src" of the selected strip,
    and shown in a call-out box that owns it. A tile or SELF writes at once (editor source, not forced) and closes
    the box; CLOSE closes it and writes nothing. Message thread only.
*/
class KeySourceAssign : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 876;
    static constexpr int height = 440;
    static constexpr int tileCount = 40;
    static constexpr int tilesPerRow = 8;
    static constexpr juce::uint32 amber = 0xfffac536;

    struct Layout
    {
        enum Child : int
        {
            title,
            selfKey,
            closeKey,
            tileRow0,
            tileRow1,
            tileRow2,
            tileRow3,
            tileRow4,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The flag has no effect. The tiles show channels 1..40 until setTarget. */
    KeySourceAssign(int width, int height, int flag);
    ~KeySourceAssign() override;

    /**
        Binds SELF and the tiles to the key source: with a channel selected the tiles are the 40 channels ("CH.1"
        .."CH.40"); with an aux channel, bus, main or matrix selected, rows of buses, mains, matrices and aux
        channels in the order of the bus-side list.
    */
    void setTarget(ncl::Cpar* keySource);
    ncl::Cpar* getTarget() const { return keySource; }

    /** The slot SELF stands for: it writes step 0. */
    static constexpr int selfSlot = -1;

    /** Writes step slot + 1 into the bound key source (SELF for selfSlot), then closes. */
    void choose(int slot);
    /** Ends the call-out box's modal state, which closes and deletes the picker. */
    void close();

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);
    KeySource& getTile(int tile) { return *tiles[(size_t) tile]; }

    gui_modules::TextLabel titleLabel;
    std::unique_ptr<gui_modules::TxtButton> selfKey;
    std::unique_ptr<gui_modules::IconButton> closeKey;

private:
    std::array<std::unique_ptr<KeySource>, tileCount> tiles;
    ncl::Cpar* keySource = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeySourceAssign)
};
