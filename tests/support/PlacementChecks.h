// The check that a built component stands as its placement table says.
#pragma once

#include "gui_modules/Placement.h"

#include <gtest/gtest.h>
#include <set>

namespace zarn::test
{
/**
    Every child the table places is built and stands at its row's bounds inside the component as it is sized now,
    and the component has no child the table does not place, apart from those in placedElsewhere (children that the
    component's own rules place, or that a form of it leaves where they are).
*/
template <typename Built, size_t N>
void expectLaidOutFromTable(Built& built, const gui_modules::Placement (&table)[N],
                            const std::set<juce::Component*>& placedElsewhere = {})
{
    std::set<juce::Component*> placed;
    for (const auto& row : table)
        for (int n = 0; n < row.count; ++n)
        {
            auto* child = built.childAt(row.child, n);
            ASSERT_NE(child, nullptr) << "child " << row.child << "[" << n << "]";
            EXPECT_EQ(child->getBounds(), row.boundsOf(n, built.getWidth(), built.getHeight()))
                << "child " << row.child << "[" << n << "]";
            placed.insert(child);
        }
    for (auto* child : built.getChildren())
    {
        if (placedElsewhere.count(child) == 0)
        {
            EXPECT_EQ(placed.count(child), 1u) << "a child the table does not place: " << child->getName();
        }
    }
}
} // namespace zarn::test
