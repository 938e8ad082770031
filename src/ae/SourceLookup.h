// Finding the input sources of the I/O node ("io"."in") by their global number.
#pragma once

#include "ncl/Cnode.h"

class CaudioEngine;

namespace ae
{
/**
    Calls fn (global number, source node) for each source under "io"."in": the group nodes in order, each holding
    its sources as indexed children, numbered from 1 across the groups. Nothing while the I/O node has no inputs.
*/
template <typename Fn> void forEachInputSource(CaudioEngine& engine, Fn&& fn);

/** The "in" node of the engine's I/O node, or null. */
ncl::Cnode* inputSourceGroups(CaudioEngine& engine);

/** The source with global number 1..540, or null. */
ncl::Cnode* findInputSource(CaudioEngine& engine, int number);

template <typename Fn> void forEachInputSource(CaudioEngine& engine, Fn&& fn)
{
    auto* groups = inputSourceGroups(engine);
    if (groups == nullptr)
        return;
    int number = 0;
    ncl::forEachChild(*groups,
                      [&](ncl::Cnode& group)
                      {
                          if (!group.isNode())
                              return;
                          ncl::forEachChild(group,
                                            [&](ncl::Cnode& source)
                                            {
                                                if (source.getNodeIndex() > 0)
                                                    fn(++number, source);
                                            });
                      });
}
} // namespace ae
