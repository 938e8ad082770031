// A node's children and path as text, for tests that check the shape of a tree.
#pragma once

#include "ncl/Cnode.h"

#include <string>
#include <vector>

namespace zarn::test
{
/** The keys of a node's children in ring order (the index for an indexed child). */
std::vector<std::string> childKeys(const ncl::Cnode& node);

/** The path of a node below its root: "/ch/3/eq_on" with slashes, "/ch.3.eq_on" without. */
std::string pathOf(const ncl::Cnode& node, bool slashes = true);
} // namespace zarn::test
