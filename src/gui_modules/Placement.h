// Layout as data: a page, section or strip places its children from one constexpr table of placements.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <string>
#include <vector>

/*
    The pattern, in a component's own .cpp:

        enum Child { title, table, scan, lights };
        constexpr gui_modules::Placement placements[] = {
            {title, 4, 6, 372, 40},
            {table, 4, 52, 372, 224},
            {scan, 280, 346, 96, 36},
            {lights, 2, 86, 12, 11, 16, 13, 0, gui_modules::Placement::wrapEvery4},   // 16 lamps, 4 a row
        };

        void Page::resized() { gui_modules::place(placements, [this](int child, int n) { return childAt(child, n); }); }

    One loop places every child; the Part's pixel numbers live in the table and nowhere else.
*/

namespace gui_modules
{
/** One child (or a run of repeated children) and where it goes inside its parent. */
struct Placement
{
    /** Flags that make a row follow the parent's size. */
    enum Flags : int
    {
        none = 0,
        /** y counts up from the parent's bottom edge to the child's top edge. */
        fromBottom = 1 << 0,
        /** The width is the parent's width plus w (w = -4 leaves 4 pixels). */
        stretchWidth = 1 << 1,
        /** The height is the parent's height plus h. */
        stretchHeight = 1 << 2,
        /** Repeated children wrap after every 4 into a new row dy lower (dx apart within a row). */
        wrapEvery4 = 1 << 3,
        /** x counts left from the parent's right edge to the child's left edge. */
        fromRight = 1 << 4,
    };

    /** The component's own child id (an enum value of its .cpp). */
    int child = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    /** How many children of this id the row places: child n of the run goes n·dx right and n·dy down. */
    int count = 1;
    int dx = 0;
    int dy = 0;
    int flags = none;
    /** A style code where the Part gives one per child; 0 otherwise. */
    int style = 0;

    /** Where child n of the row goes inside a parent of the given size. */
    juce::Rectangle<int> boundsOf(int n, int parentWidth, int parentHeight) const
    {
        const int column = (flags & wrapEvery4) != 0 ? n % 4 : n;
        const int row = (flags & wrapEvery4) != 0 ? n / 4 : n;
        const int left = ((flags & fromRight) != 0 ? parentWidth - x : x) + column * dx;
        const int top = ((flags & fromBottom) != 0 ? parentHeight - y : y) + row * dy;
        const int width = (flags & stretchWidth) != 0 ? parentWidth + w : w;
        const int height = (flags & stretchHeight) != 0 ? parentHeight + h : h;
        return {left, top, width, height};
    }
};

/** Places every child of the table: childAt(child, n) gives child n of a row's id, or null for one not built. */
template <typename ChildAt>
void place(const Placement* table, size_t count, int parentWidth, int parentHeight, ChildAt&& childAt)
{
    for (size_t r = 0; r < count; ++r)
        for (int n = 0; n < table[r].count; ++n)
            if (juce::Component* child = childAt(table[r].child, n))
                child->setBounds(table[r].boundsOf(n, parentWidth, parentHeight));
}

template <size_t N, typename ChildAt>
void place(const Placement (&table)[N], int parentWidth, int parentHeight, ChildAt&& childAt)
{
    place(table, N, parentWidth, parentHeight, childAt);
}

/** The row of a child id; null when the table has none. */
template <size_t N> constexpr const Placement* placementOf(const Placement (&table)[N], int child)
{
    for (const auto& row : table)
        if (row.child == child)
            return &row;
    return nullptr;
}

/** Two child ids whose rectangles the Part draws over each other (a label on its key, a frame around a field); an id
    paired with itself lets the children of its run overlap one another (lines of text closer than their height). */
struct AllowedOverlap
{
    int first;
    int second;
};

/**
    What is wrong with a table for a parent of the given size, one text per fault (empty when none): a child id
    placed by two rows, a child outside the parent, an empty child, or two children that overlap without being
    listed in allowed (children of one run never overlap each other). For the tests every table has.
*/
std::vector<std::string> placementProblems(const Placement* table, size_t count, int parentWidth, int parentHeight,
                                           const std::vector<AllowedOverlap>& allowed = {});

template <size_t N>
std::vector<std::string> placementProblems(const Placement (&table)[N], int parentWidth, int parentHeight,
                                           const std::vector<AllowedOverlap>& allowed = {})
{
    return placementProblems(table, N, parentWidth, parentHeight, allowed);
}
} // namespace gui_modules
