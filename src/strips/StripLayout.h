// Reading the strips' placement tables: a child's row by its id, and the size a child is built with.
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
} // namespace strips
