// The monitoring page against the console simulator: a press-and-drag across four talkback destinations reaches the
// console as four writes.
#include "ae/Caeconfig.h"
#include "ae/Ctalkback.h"
#include "engine/ConnectionTestSupport.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/Palette.h"
#include "link/Link.h"
#include "routing/Monitor.h"
#include "routing/TalkDestBox.h"
#include "support/ConsoleSimulator.h"

#include <algorithm>

using zarn::test::pumpMessagesUntil;

namespace
{
// Drives the Monitor page end to end through a real link to a simulator on the local machine. The
// four destinations are forced off before the link opens, so the drag has something to change. The
// simulator must be bound and have seen its client before the gesture starts, or the writes could
// not arrive. At the end the link is closed and the destinations are forced off again.
class MonitorConsoleTest : public zarn::test::ConnectionFixture
{
};
} // namespace

TEST_F(MonitorConsoleTest, ADragAcrossFourBusesReachesTheConsoleAsFourWrites)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& channel = *audioEngine->config->talkback->channels[0];
    for (int i = 0; i < 4; ++i)
        channel.destinations[i]->setIndex(0, ncl::force, 1);
    audioEngine->waitIdle();

    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.hasClient(); }));

    ncl::CparInt selector(nullptr);
    selector.defineInt("", nullptr, 0, 0, 1);
    Monitor::talkSelect().setIndex(0);
    Monitor page(selector, {});
    zarn::test::Gesture drag(page, {302.0f, 128.0f});
    for (int i = 1; i < 4; ++i)
        drag.dragTo(page.destination(i).getBounds().getCentre().toFloat());
    drag.release();

    // True once a record carries the destination's path hash and an on value, either as integer 1
    // or as real 1.0. The records are kept in one local variable, so begin and end belong to the
    // same container.
    const auto wrote = [&](int i)
    {
        const auto hash = channel.destinations[i]->getPathHash();
        const auto records = console.records();
        return std::any_of(records.begin(), records.end(),
                           [&](const auto& r) { return r.hash == hash && (r.integer == 1 || r.real == 1.0f); });
    };
    // Writes arrive while messages are being pumped, so the records are polled instead of being
    // read once after the release.
    EXPECT_TRUE(pumpMessagesUntil([&] { return wrote(0) && wrote(1) && wrote(2) && wrote(3); }));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(channel.destinations[i]->isOn()) << "B" << i + 1;
    linkDisconnect();
    for (int i = 0; i < 4; ++i)
        channel.destinations[i]->setIndex(0, ncl::force, 1);
}
