// The one drawing scheme of the setup pages: titles, row labels named by their parameters, on/off rows, list and
// segment selectors, painted panels, and the store that owns a page's children by the ids of its placement table.
#pragma once

#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace ncl
{
class Cnode;
class Cpar;
} // namespace ncl

namespace gui_modules
{
class MultiButton;
class MultiSwitch;
class OnOffSwitch;
class TextLabel;
class ZarnListBox;
} // namespace gui_modules

/*
    The scheme: background grey0, title bars 36 pixels high in grey1 with titles in "Arial" 20 in grey6, panels in
    grey2, row labels "Arial" 18 in grey6, on/off rows 44 x 36 with the on colour switchOn, selectors that show a
    value with the list icon at the right on grey1. Every builder takes its size from the child's placement row.
*/

namespace setup
{
/** The on colour of every on/off row of the setup pages. */
inline constexpr juce::uint32 switchOn = 0xfff0cb5c;
inline constexpr float titlePoints = 20.0f;
inline constexpr float rowPoints = 18.0f;
/** Rows of the pick lists the setup pages open. */
inline constexpr int pickRowHeight = 40;

/** The row-label rule: a parameter's label, else its key, else "?" (also for no parameter at all). */
juce::String rowLabelOf(const ncl::Cnode* node);

/** A title in the scheme's colour: centred unless told otherwise. */
std::unique_ptr<gui_modules::TextLabel> title(const gui_modules::Placement& at, const juce::String& text,
                                              float points = titlePoints,
                                              juce::Justification justification = juce::Justification::centred);

/** A text in "Arial" of points in colour, centred-left unless told otherwise. */
std::unique_ptr<gui_modules::TextLabel> label(const gui_modules::Placement& at, const juce::String& text, float points,
                                              juce::Colour colour,
                                              juce::Justification justification = juce::Justification::centredLeft);

/** A row label in the scheme: "Arial" 18, grey6, centred-left unless told otherwise. */
std::unique_ptr<gui_modules::TextLabel> rowLabel(const gui_modules::Placement& at, const juce::String& text,
                                                 juce::Justification justification = juce::Justification::centredLeft);

/** An on/off row bound to parameter (null: it keeps its own state), off at index 0. */
std::unique_ptr<gui_modules::OnOffSwitch> onOffSwitch(const gui_modules::Placement& at, ncl::Cpar* parameter);

/** A selector showing parameter's value under its title, the list icon at the right, on grey1. */
std::unique_ptr<gui_modules::MultiButton> listButton(const gui_modules::Placement& at, const char* titleText,
                                                     ncl::Cpar* parameter);

/** Captions of a segment switch: the parameter's short item names, or its long ones where it has them. */
enum class ItemNames
{
    shortNames,
    longWhereGiven
};

/** A segment switch of layout on parameter, its captions from names. */
std::unique_ptr<gui_modules::MultiSwitch> segmentSwitch(const gui_modules::Placement& at, int layout,
                                                        ncl::Cpar* parameter, ItemNames names = ItemNames::shortNames);

/** Sets a segment switch's captions to the short item names of another parameter (a mirror's texts). */
void showShortItemNames(gui_modules::MultiSwitch& segments, const ncl::Cpar& texts);

/** The pick list of a parameter's items, width wide, rows of pickRowHeight from item 0; null for no parameter. */
std::unique_ptr<gui_modules::ZarnListBox> itemList(int width, ncl::Cpar* parameter);

/**
    itemList beside target, in a call-out box that owns it; a chosen row sets the parameter and closes the box.
    Returns the list, valid until the box closes.
*/
gui_modules::ZarnListBox* openItemList(juce::Component& target, int width, ncl::Cpar* parameter);

/**
    Calls back whenever the component starts or stops showing, through its own visibility or an ancestor's, or as
    its window comes and goes: for work that only a showing page needs.
*/
class ShowingWatcher : public juce::ComponentMovementWatcher
{
public:
    ShowingWatcher(juce::Component& component, std::function<void()> changed);

    void componentMovedOrResized(bool, bool) override {}
    void componentPeerChanged() override;
    void componentVisibilityChanged() override;

private:
    std::function<void()> changed;
};

/** The row with the size its first child takes in a parent of the given size: what a builder sizes it by. */
gui_modules::Placement sizedIn(const gui_modules::Placement& row, int parentWidth, int parentHeight);

/** Row i of the table places child id i, so that a page finds a child's row by its id. */
template <size_t N> constexpr bool rowsInChildOrder(const gui_modules::Placement (&table)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (table[i].child != (int) i)
            return false;
    return true;
}

/** The highlight colour of each segment of a switch, in segment order; those left out (0) repeat the one before. */
struct SegmentColours
{
    juce::uint32 colours[5];

    void applyTo(gui_modules::MultiSwitch& segments) const;
};

/** A rectangle a page paints behind its children, in a palette entry. */
struct PaintedArea
{
    int x, y, w, h;
    gui_modules::PaletteEntry fill;

    juce::Rectangle<int> bounds() const { return {x, y, w, h}; }
};

/** Fills the areas in their order. */
void paintAreas(juce::Graphics& g, const PaintedArea* areas, size_t count);

template <size_t N> void paintAreas(juce::Graphics& g, const PaintedArea (&areas)[N])
{
    paintAreas(g, areas, N);
}

/**
    Owns a page's children and finds them by the child id and run position of its placement table: what a page's
    childAt answers and its resized places. Children go in the order they are added, each run in order.
*/
class PageChildren
{
public:
    PageChildren(juce::Component& page, int childCount);
    ~PageChildren();

    /** Adds child n of id child's run (n = the run's length so far), visible or hidden; keeps and returns it. */
    template <typename T> T& add(int child, std::unique_ptr<T> component, bool visible = true)
    {
        auto& kept = *component;
        keep(child, std::move(component), visible);
        return kept;
    }

    /** Child n of a run, or null. */
    juce::Component* at(int child, int n = 0) const;

    /** Places every child from the table inside the page as it is sized now. */
    template <size_t N> void place(const gui_modules::Placement (&table)[N]) const
    {
        gui_modules::place(table, page.getWidth(), page.getHeight(), [this](int child, int n) { return at(child, n); });
    }

private:
    void keep(int child, std::unique_ptr<juce::Component> component, bool visible);

    juce::Component& page;
    std::vector<std::unique_ptr<juce::Component>> owned;
    std::vector<std::vector<juce::Component*>> byChild;

    JUCE_DECLARE_NON_COPYABLE(PageChildren)
};
} // namespace setup
