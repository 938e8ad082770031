// Counts the bindings of a node, for tests that prove a widget leaves none behind.
#pragma once

#include "ncl/Cnode.h"

namespace zarn::test
{
/** How many bindings hear the node's change notices. */
inline int countListeners(ncl::Cnode& node)
{
    return node.getBoundListenerCount();
}
} // namespace zarn::test
