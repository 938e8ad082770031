// A surface replica connected to the console simulator: a layer named and a fader assigned on the console show on
// the replica's layer key and strip.
#include "app/ZarnSurface.h"
#include "setup/SetupTestSupport.h"
#include "strips/FaderChannelStrip.h"

namespace
{
using zarn::test::pumpMessagesUntil;
using SurfaceConsoleTest = zarn::test::SimulatorFixture;
} // namespace

TEST_F(SurfaceConsoleTest, ALayerNamedAndAFaderAssignedOnTheConsoleShowOnTheReplica)
{
    prefs->surfaces[0]->layer->setIndex(0);
    local->getArea(0)->getLayer(0)->offset->setIndex(0);
    ZarnSurface left(0);

    ASSERT_TRUE(connectAsUser());

    ASSERT_TRUE(console.type("$ctl.layer.L.1.name KEYS"));
    ASSERT_TRUE(console.type("$ctl.layer.L.1.1.type CH"));
    ASSERT_TRUE(console.type("$ctl.layer.L.1.1.i 7"));
    EXPECT_TRUE(pumpMessagesUntil([&] { return left.getLayerKey(0).onText == "KEYS"; }));
    EXPECT_TRUE(pumpMessagesUntil([&] { return left.getStrip(0).getChannel() == 6; }));
}
