// A node's children and path as text, for tests that check the shape of a tree.
#include "support/NodeNames.h"

#include "ncl/Cstr.h"

namespace zarn::test
{
std::vector<std::string> childKeys(const ncl::Cnode& node)
{
    std::vector<std::string> keys;
    ncl::forEachChild(node,
                      [&keys](ncl::Cnode& child)
                      {
                          Cstr<64> name;
                          child.writeName(name);
                          keys.emplace_back(name.getText());
                      });
    return keys;
}

std::string pathOf(const ncl::Cnode& node, bool slashes)
{
    Cstr<256> path;
    node.writePath(path, slashes);
    return path.getText();
}
} // namespace zarn::test
