// The Dorvik bridge with the editor connected to the console simulator: what changes on the console shows on the
// surface, through the fake MIDI port.
#include "../../engine/ConnectionTestSupport.h"
#include "ae/Cchannel.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "link/Link.h"
#include "support/ConsoleSimulator.h"
#include "support/FakeMidiPorts.h"
#include "surface/dorvik/DorvikSurfaces.h"

using zarn::test::FakeMidiPorts;
using zarn::test::pumpMessagesUntil;

namespace
{
// Takes a change from the simulated console over the link into the editor's model, and from there
// through the bridge to a fake MIDI output. Strip 4 is put on the surface's first fader
// beforehand, and the bridge must show it before the console sends anything.
class DorvikConsoleTest : public zarn::test::ConnectionFixture
{
};
} // namespace

TEST_F(DorvikConsoleTest, AMuteAndAFaderMovedOnTheConsoleShowOnTheSurface)
{
    const sfc::MidiDevice mainUnit = FakeMidiPorts::named("Dorvik One");
    FakeMidiPorts ports{{mainUnit}};
    auto& strip = *audioEngine->strips[4];
    strip.mute->setIndex(0, ncl::force, 1);
    auto& slot = *CcontrolEngine::getMirror()->getArea(7)->getLayer(0)->getFader(0);
    // The 5 counts channels from one: it is strips[4], which the bridge later reports as shown
    // channel 4.
    slot.assign(1, 5, -1, true);
    local->localPrefs->surfaces[7]->layer->setIndex(0);
    audioEngine->waitIdle();

    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.hasClient(); }));

    {
        sfc::DorvikSurfaces bridge(*audioEngine);
        bridge.openInput(0, mainUnit);
        bridge.openOutput(0, mainUnit);
        bridge.activate(0, 1, 1);
        ASSERT_TRUE(pumpMessagesUntil([&] { return bridge.surface(0).shownChannel(0) == 4; }));

        std::vector<std::vector<uint8_t>> sent;
        // Messages taken from the port are kept in sent across calls, so one that arrives while
        // another is awaited can still be found.
        const auto seen = [&](const std::vector<uint8_t>& bytes)
        {
            for (auto& m : ports.takeSent())
                sent.push_back(m.bytes);
            return std::find(sent.begin(), sent.end(), bytes) != sent.end();
        };
        ASSERT_TRUE(console.sendNodeChange(strip.mute->getPathHash(), 1.0f));
        EXPECT_TRUE(pumpMessagesUntil([&] { return seen({0x90, 16, 127}); }, 3000));

        ASSERT_TRUE(console.sendNodeChange(strip.fdr->getPathHash(), 0.5f));
        EXPECT_TRUE(pumpMessagesUntil(
            [&]
            {
                // Scales the fader's index to the 14 bits of a MIDI pitch bend, low seven bits
                // first: an index at half the steps gives 8192, sent as 0xE0, 0, 64. It is worked
                // out anew each turn because the index changes when the console's value arrives.
                const int p = strip.fdr->getIndex() * 16384 / strip.fdr->getSteps();
                return strip.fdr->getIndex() > 0 && seen({0xE0, (uint8_t) (p & 0x7F), (uint8_t) (p >> 7)});
            },
            3000));
        bridge.closeSurface(0);
    }
    linkDisconnect();
    // The mute and the fader slot are put back only after the link is down, and the engine
    // finishes its work before the fixture ends.
    strip.mute->setIndex(0, ncl::force, 1);
    slot.assign(0, 0, 0, true);
    audioEngine->waitIdle();
}
