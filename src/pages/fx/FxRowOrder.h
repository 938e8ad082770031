// Binding a page's widget rows in an order of their own: rows keep the order in which they are built (which decides
// what lies on top), and the page binds them in the order its model lists its parameters.
#pragma once

#include "pages/dynamics/DynPageKit.h"

#include <functional>

namespace fxpages
{
/** Binds the widgets of the rows order names (row indices of widgets), in that order, to parameterOf their entry. */
template <size_t N>
void bindInOrder(dynpages::PageWidgets& widgets, const int (&order)[N],
                 const std::function<ncl::Cpar*(int entry)>& parameterOf)
{
    for (int row : order)
        widgets.bindRow(row, parameterOf(widgets.rowAt(row).par));
}
} // namespace fxpages
