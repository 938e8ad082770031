// The strip list of the assignment page: an assignment parameter whose value is a strip, one strip row per item.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "surface/pages/AssignList.h"

#include <array>

class CaudioEngine;

/** One row of the strip list: a strip's colour bar, short label, icon and name, kept current by its listeners. */
class AssignChannel : public juce::Component
{
public:
    AssignChannel(int width, int height, CaudioEngine& engine);
    ~AssignChannel() override;

    /** Shows strip 0..75 of the engine's strip table; a negative index (or one past the table) shows nothing. */
    void setStrip(int stripIndex);
    void setHighlighted(bool on);

    void paint(juce::Graphics& g) override;

    int getStrip() const { return strip; }
    bool isHighlighted() const { return highlight; }
    juce::uint32 getColour() const { return colour; }
    int getIcon() const { return icon; }
    const gui_modules::TextLabel& getShortLabel() const { return shortLabel; }
    const gui_modules::TextLabel& getNameLabel() const { return nameLabel; }

private:
    void showColour();
    void showName();
    void showIcon();

    CaudioEngine& engine;
    int strip = -1;
    juce::uint32 colour = 0xff000000;
    int icon = 0;
    bool highlight = false;
    gui_modules::TextLabel shortLabel;
    gui_modules::TextLabel nameLabel;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AssignChannel)
};

/**
    Seven strips of count strips from strip offset; the bound parameter counts from the range's first strip, so a send
    list shows strips 48 to 75 while its parameter counts 0 to 27.
*/
class AssignChannelTable : public AssignList
{
public:
    AssignChannelTable(int width, int height, CaudioEngine& engine);
    ~AssignChannelTable() override;

    /** Binds par over count strips from offset; scrolls to its value when asked, and refreshes. */
    void bind(ncl::Cpar* par, bool scrollToValue, int count, int offset);

    void refresh() override;
    void paint(juce::Graphics& g) override;

    AssignChannel& row(int r) { return *rows[(size_t) r]; }
    int getOffset() const { return offset; }

private:
    int offset = 0;
    std::array<std::unique_ptr<AssignChannel>, 7> rows;
};
