// Tests of the scope node: engine-owned and standalone shapes, group and area string lengths.
#include "ControlEngineTestSupport.h"
#include "ce/CcontrolEngine.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::childKeys;

// Checks which children a scope node shows and how long its strings are, first as part of an
// engine and then built alone with a null parent. The length is the parameter's step count; a path
// that finds nothing, or a node that is no parameter, gives -1, so a wrong path fails its
// comparison instead of dereferencing null.
int lengthOf(ncl::Cnode* node)
{
    return node != nullptr && node->asPar() != nullptr ? node->asPar()->getSteps() : -1;
}

TEST(Cscopes, EngineOwnedScopeHidesTheRecallParts)
{
    CcontrolEngine local(nullptr);
    auto& safes = *local.scopes;
    EXPECT_EQ(childKeys(safes), (std::vector<std::string>{"ch", "aux", "bus", "main", "mtx", "dca", "mute", "fx",
                                                          "source", "output", "area", "custom", "setup"}));
    // The node exists but hangs under no parent, which is why the child list above lacks it.
    EXPECT_EQ(safes.contents->getParent(), nullptr);
    EXPECT_EQ(lengthOf(safes.setup), 3);
    EXPECT_EQ(childKeys(*safes.areaNode), (std::vector<std::string>{"LEFT", "CENTER", "RIGHT", "COMPACT", "RACK",
                                                                    "EXTERN", "VIRTUAL", "ZARNEDIT", "ZEDIT"}));
    const std::pair<const char*, int> lengths[] = {
        {"area.LEFT", 7},      {"area.CENTER", 6}, {"area.RACK", 5},   {"area.COMPACT", 9},
        {"area.ZARNEDIT", 11}, {"area.ZEDIT", 11}, {"source.USR", 56}, {"source.OSC", 2},
        {"output.REC", 4},     {"output.AES", 2},  {"ch", 40},         {"custom", 31}};
    for (const auto& [path, length] : lengths)
        EXPECT_EQ(lengthOf(safes.resolvePath(path)), length) << path;
    EXPECT_EQ(childKeys(*safes.sourceNode).size(), 13u);
    EXPECT_EQ(childKeys(*safes.outputNode).size(), 11u);
}

TEST(Cscopes, StandaloneScopeWithSetupExtra)
{
    ce::Cscopes scope(nullptr, false, 1);
    // The third constructor argument, 1, lengthens the setup string from the engine's 3 to 4.
    EXPECT_EQ(lengthOf(scope.setup), 4);
    const auto names = childKeys(scope);
    // Compares only the tail of the list, which needs at least three children; these are the names
    // absent from the engine-owned scope.
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"contents", "mainsend", "bussend"}));
    EXPECT_EQ(lengthOf(scope.busSends), 24);
}
} // namespace
