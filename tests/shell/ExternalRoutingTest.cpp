// The external loop's routing as its page shows it: the return's flat source number through the I/O table, and the
// first outputs the sends feed, walked in output-list order over a started tree.
#include "shell/ExternalRouting.h"

#include "../ae/IoTestSupport.h"
#include "ae/Ciooutnode.h"
#include "ae/IoGroups.h"

#include <string>

namespace zarn::test
{
namespace
{
using ExternalRoutingTest = IoTest;

TEST(ExternalRoutingRules, ReturnSourceFollowsTheIoTableAndFallsToNone)
{
    struct Case
    {
        int group;
        int inputStep;
        int source;
    };
    for (const auto& c : {Case{1, 0, 1}, Case{1, 23, 24}, Case{1, 24, 0}, Case{2, 7, 32},
                          // EXT IN 30 of "AUX" (8 inputs), and group "OFF": no source.
                          Case{2, 29, 0}, Case{0, 0, 0}, Case{0, 5, 0}, Case{11, 1, 390}, Case{3, 47, 80},
                          // Groups past the table count as "OFF".
                          Case{19, 0, 0}, Case{25, 3, 0}, Case{-1, 0, 0}})
        EXPECT_EQ(extrouting::returnSource(c.group, c.inputStep), c.source) << c.group << "/" << c.inputStep;
}

TEST_F(ExternalRoutingTest, FirstOutputsFedByEachSendWinInListOrder)
{
    auto feed = [&](int position, int group, int inputStep)
    {
        auto* out = io().outputs[position - 1];
        out->group->setIndex(group, ncl::noForce, ncl::editorSource);
        out->input->setIndex(inputStep, ncl::noForce, ncl::editorSource);
    };
    constexpr int send = extrouting::sendSourceGroup;
    const int unit = 3;
    EXPECT_EQ(extrouting::findSendOutputs(io(), unit), extrouting::SendOutputs{});

    // The left send on A 5 (position 21) and on LCL 2 (position 2): the local output comes first in the list.
    feed(21, send, 2 * unit);
    feed(2, send, 2 * unit);
    // Another unit's send and another group's entry 2u + 1 do not count.
    feed(5, send, 2 * unit + 3);
    feed(6, 3, 2 * unit + 1);
    auto found = extrouting::findSendOutputs(io(), unit);
    EXPECT_EQ(found.left, 2);
    EXPECT_EQ(found.right, 0);

    feed(374, send, 2 * unit + 1);
    found = extrouting::findSendOutputs(io(), unit);
    EXPECT_EQ(found.right, 374) << "the last output of the list is walked";
    EXPECT_EQ(extrouting::findSendOutputs(io(), -1), extrouting::SendOutputs{});
    EXPECT_EQ(extrouting::findSendOutputs(io(), 16), extrouting::SendOutputs{});

    struct Tile
    {
        int position;
        std::string name;
        std::string number;
    };
    for (const auto& t : {Tile{2, "LCL", "2"}, Tile{21, "A", "5"}, Tile{374, "AES", "2"}, Tile{321, "MOD", "17"},
                          Tile{0, "N/A", ""}, Tile{375, "N/A", ""}})
    {
        const auto text = extrouting::sendTileText(io(), t.position);
        EXPECT_EQ(text.name, t.name) << t.position;
        EXPECT_EQ(std::string(text.number.getText()), t.number) << t.position;
    }
}
} // namespace
} // namespace zarn::test
