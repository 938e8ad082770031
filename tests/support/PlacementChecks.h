// The check that a built component stands as its placement table says.
#pragma once

#include "gui_modules/Placement.h"

#include <gtest/gtest.h>
#include <set>

namespace zarn::test
{
/** Whether every row of a table must have its child built, or a variant may leave some rows' children out. */
enum class TableRows
{
    allBuilt,
    someNotBuilt
};

/**
    Every child the table places stands at its row's bounds inside the component as it is sized now, and no child
    is placed twice; the component has no child the table does not place, apart from those in placedElsewhere
    (children that the component's own rules place or move with what it shows, or that a form of it leaves where
    they are). With TableRows::allBuilt every row's child must exist.
*/
template <typename Built, size_t N>
void expectLaidOutFromTable(Built& built, const gui_modules::Placement (&table)[N],
                            const std::set<const juce::Component*>& placedElsewhere = {},
                            TableRows rows = TableRows::allBuilt)
{
    std::set<const juce::Component*> placed;
    for (const auto& row : table)
        for (int n = 0; n < row.count; ++n)
        {
            const auto* child = built.childAt(row.child, n);
            if (child == nullptr)
            {
                EXPECT_EQ(rows, TableRows::someNotBuilt) << "child " << row.child << "[" << n << "] is not built";
                continue;
            }
            EXPECT_EQ(child->getBounds(), row.boundsOf(n, built.getWidth(), built.getHeight()))
                << "child " << row.child << "[" << n << "]";
            EXPECT_TRUE(placed.insert(child).second) << "child " << row.child << "[" << n << "] placed twice";
        }
    for (const auto* child : built.getChildren())
        EXPECT_TRUE(placed.count(child) == 1 || placedElsewhere.count(child) == 1)
            << "a child the table does not place: " << child->getName();
}
} // namespace zarn::test
