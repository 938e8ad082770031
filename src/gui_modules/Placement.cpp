// Layout as data: the check every placement table is put through by its tests.
#include "gui_modules/Placement.h"

namespace gui_modules
{
namespace
{
// Checks a layout table by computing the rectangles its rows give for one parent size and
// collecting a text for each fault, without stopping at the first. Each child is compared only
// with those before it, in its own run and in earlier rows, so a clashing pair is reported once.
// The texts name a child by its id, with its place in the run added when the row places more than
// one.
std::string describe(const Placement& row, int n)
{
    return "child " + std::to_string(row.child) + (row.count > 1 ? "[" + std::to_string(n) + "]" : std::string());
}

// The order of the two ids does not matter, so a table's exceptions need listing only one way
// round.
bool allowedPair(const std::vector<AllowedOverlap>& allowed, int a, int b)
{
    for (const auto& pair : allowed)
        if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a))
            return true;
    return false;
}
} // namespace

std::vector<std::string> placementProblems(const Placement* table, size_t count, int parentWidth, int parentHeight,
                                           const std::vector<AllowedOverlap>& allowed)
{
    std::vector<std::string> problems;
    const juce::Rectangle<int> parent(0, 0, parentWidth, parentHeight);
    for (size_t i = 0; i < count; ++i)
    {
        const auto& row = table[i];
        for (size_t j = 0; j < i; ++j)
            if (table[j].child == row.child)
                problems.push_back(describe(row, 0) + " is placed by two rows");
        for (int n = 0; n < row.count; ++n)
        {
            const auto bounds = row.boundsOf(n, parentWidth, parentHeight);
            // A rectangle without area is reported as empty only, not also as lying outside.
            if (bounds.isEmpty())
                problems.push_back(describe(row, n) + " is empty");
            else if (!parent.contains(bounds))
                problems.push_back(describe(row, n) + " lies outside its parent");
            // An id paired with itself ends this loop before its first comparison.
            for (int m = 0; m < n && !allowedPair(allowed, row.child, row.child); ++m)
                if (bounds.intersects(row.boundsOf(m, parentWidth, parentHeight)))
                    problems.push_back(describe(row, n) + " overlaps " + describe(row, m));
            for (size_t j = 0; j < i; ++j)
            {
                const auto& other = table[j];
                if (allowedPair(allowed, row.child, other.child))
                    continue;
                // Rectangles that merely touch do not intersect: one spanning x 0 to 10 and one
                // starting at x 10 pass.
                for (int m = 0; m < other.count; ++m)
                    if (bounds.intersects(other.boundsOf(m, parentWidth, parentHeight)))
                        problems.push_back(describe(row, n) + " overlaps " + describe(other, m));
            }
        }
    }
    return problems;
}
} // namespace gui_modules
