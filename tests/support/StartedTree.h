// A test tree started once it is whole and stopped before any of its nodes go.
#pragma once

#include "ncl/Croot.h"

#include <type_traits>
#include <utility>

namespace zarn::test
{
/**
    The root of Tree started when Tree is built, and stopped before any of Tree's members go: until stop() returns
    the root's threads may be running a node's hook. A stop in Croot's own destructor comes too late for the nodes of
    a class derived from it, which is why this wraps Tree instead of being its base.

    Tree builds its nodes without starting the root, and is either the root itself (a Croot with its nodes as
    members) or holds it as its member root, declared before the nodes. Its members and static functions are used
    through this class as they are.
*/
template <typename Tree> class StartedTree final : public Tree
{
public:
    template <typename... Args> explicit StartedTree(Args&&... args) : Tree(std::forward<Args>(args)...)
    {
        rootOf(*this).start();
    }

    ~StartedTree() { rootOf(*this).stop(); }

    StartedTree(const StartedTree&) = delete;
    StartedTree& operator=(const StartedTree&) = delete;

private:
    static ncl::Croot& rootOf(Tree& tree)
    {
        if constexpr (std::is_base_of_v<ncl::Croot, Tree>)
            return tree;
        else
            return tree.root;
    }
};
} // namespace zarn::test
