// A dropped source against the console simulator: one fader's three writes reach the console as three records, in
// the order "type", "i", "dst".
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "link/Link.h"
#include "setup/SetupTestSupport.h"
#include "shell/FaderLayerEdit.h"
#include "support/DeliverNotices.h"
#include "support/NodeNames.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;
using FaderLayerEditConsoleTest = zarn::test::SimulatorFixture;
namespace le = app::layeredit;
} // namespace

TEST_F(FaderLayerEditConsoleTest, DroppingAChannelSendsThatFadersTypeIndexAndDestinationOnce)
{
    ASSERT_TRUE(connectAsUser());
    auto& mirror = *audioEngine->controlEngine;
    auto& layer = *mirror.getArea(ce::editArea)->getLayer(0);
    auto& fader = *layer.getFader(0);
    fader.assign(le::typeOff, 0, 3, ncl::noForce);

    std::vector<uint32_t> hashes;
    for (const ncl::Cnode* par : {(ncl::Cnode*) fader.type, (ncl::Cnode*) fader.index, (ncl::Cnode*) fader.destination})
        hashes.push_back(zarn::test::ConsoleSimulator::pathHash(zarn::test::pathOf(*par, false).substr(1)));
    const auto recordsOfFader = [&]
    {
        std::vector<zarn::test::ConsoleSimulator::Record> list;
        for (const auto& record : console.records())
            if (std::find(hashes.begin(), hashes.end(), record.hash) != hashes.end())
                list.push_back(record);
        return list;
    };
    // Records leave at the end of the tree's batches, and a description request sent behind them reaches the
    // console after them: once it is there, every record sent before has arrived. The notices posted so far are
    // handled first, so that a write a listener makes on the message thread goes out before the request too.
    const auto sentRecordsArrived = [&]
    {
        zarn::test::deliverNotices();
        audioEngine->waitIdle();
        const size_t requests = console.requestHashes().size();
        linkDescribeNode(&layer);
        return pumpMessagesUntil([&] { return console.requestHashes().size() > requests; });
    };
    // The start state's own records have all arrived before the drop.
    ASSERT_TRUE(pumpMessagesUntil([&] { return recordsOfFader().size() >= 2; }));
    ASSERT_TRUE(sentRecordsArrived());
    const size_t before = recordsOfFader().size();

    le::MirrorLayerFaders faders(&layer, local->localState);
    le::LayerEditor editor(faders, 12, 0);
    ASSERT_TRUE(editor.dropSource(true, le::trackDrop(0, 350, 12),
                                  {le::typeChannel, 5, le::destinationFor(le::typeChannel, 0, 0, 0)}));
    ASSERT_TRUE(pumpMessagesUntil([&] { return recordsOfFader().size() >= before + 3; }));
    ASSERT_TRUE(sentRecordsArrived());
    const auto after = recordsOfFader();
    ASSERT_EQ(after.size(), before + 3);
    EXPECT_EQ(after[before].hash, hashes[0]);
    // A list value travels as its item text.
    EXPECT_EQ(after[before].text, "CH");
    EXPECT_EQ(after[before + 1].hash, hashes[1]);
    EXPECT_EQ(after[before + 1].integer, 5);
    EXPECT_EQ(after[before + 2].hash, hashes[2]);
}
