// Reading the strips' placement tables: a child's row by its id, the size a child is built with, and the one call
// that places a strip's or a field's children.
#pragma once

#include "gui_modules/Placement.h"

namespace strips
{
/** Whether every row of table stands at the index of its child id, so that table[child] is the child's row. */
template <size_t N> constexpr bool rowsInChildOrder(const gui_modules::Placement (&table)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (table[i].child != (int) i)
            return false;
    return true;
}

/** The width a row gives its child inside a parent parentWidth wide: what the child is built with. */
inline int widthIn(const gui_modules::Placement& row, int parentWidth)
{
    return row.boundsOf(0, parentWidth, 0).getWidth();
}

/** The height a row gives its child inside a parent parentHeight high. */
inline int heightIn(const gui_modules::Placement& row, int parentHeight)
{
    return row.boundsOf(0, 0, parentHeight).getHeight();
}
/** Places parent's children from table, finding child n of a row's id with parent.childAt(child, n). */
template <size_t N, typename Parent> void placeChildren(const gui_modules::Placement (&table)[N], Parent& parent)
{
    gui_modules::place(table, parent.getWidth(), parent.getHeight(),
                       [&parent](int child, int n) { return parent.childAt(child, n); });
}

/** The child of an id, for a table that places one child per id: children lists them in the order of their ids. */
template <int Count, size_t N> juce::Component* childOfId(juce::Component* const (&children)[N], int child)
{
    static_assert(N == Count, "one child per id");
    return child >= 0 && child < Count ? children[child] : nullptr;
}
} // namespace strips
