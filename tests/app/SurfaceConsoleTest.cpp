// A surface replica connected to the console simulator: a layer named and a fader assigned on the console show on
// the replica's layer key and strip.
#include "app/ZarnSurface.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "setup/SetupTestSupport.h"
#include "strips/FaderChannelStrip.h"
#include "support/ConsoleSimulator.h"

namespace
{
using zarn::test::pumpMessagesUntil;

class SurfaceConsoleTest : public zarn::test::SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        ASSERT_TRUE(console.isBound());
        console.setDiscoveryReply("127.0.0.1,FOH,kpl-full,x,3.2.1-7-release");
        linkTo(console.tcpPort(), console.udpPort());
    }

    zarn::test::ConsoleSimulator console;
};
} // namespace

TEST_F(SurfaceConsoleTest, ALayerNamedAndAFaderAssignedOnTheConsoleShowOnTheReplica)
{
    prefs->surfaces[0]->layer->setIndex(0);
    local->getArea(0)->getLayer(0)->offset->setIndex(0);
    ZarnSurface left(0);

    auto& connect = makePage(true);
    boxes.queueAnswer("Synchronize (recommended)", "Mixer -> PC");
    connect.getAddressBox().setText("127.0.0.1");
    connect.getScanButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return connect.getDeviceCount() == 1; }));
    connect.selectRow(0);
    connect.getConnectButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return network->status->getIndex() == 2; }, 4000));

    ASSERT_TRUE(console.type("$ctl.layer.L.1.name KEYS"));
    ASSERT_TRUE(console.type("$ctl.layer.L.1.1.type CH"));
    ASSERT_TRUE(console.type("$ctl.layer.L.1.1.i 7"));
    EXPECT_TRUE(pumpMessagesUntil([&] { return left.getLayerKey(0).onText == "KEYS"; }));
    EXPECT_TRUE(pumpMessagesUntil([&] { return left.getStrip(0).getChannel() == 6; }));
}
