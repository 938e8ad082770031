// The effects window's content against the console simulator: the console puts a unit on a strip and reports its
// insert ready, and the content shows the strip and the model's page.
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/FxControl.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "setup/SetupTestSupport.h"
#include "support/ConsoleSimulator.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;

class FxControlConsoleTest : public zarn::test::SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        ASSERT_TRUE(console.isBound());
        console.setDiscoveryReply("127.0.0.1,FOH,kpl-full,x,3.2.1-7-release");
        linkTo(console.tcpPort(), console.udpPort());
    }

    void TearDown() override
    {
        console.stopMeterStream();
        SetupFixture::TearDown();
    }

    zarn::test::ConsoleSimulator console;
};
} // namespace

TEST_F(FxControlConsoleTest, TheConsolePutsAUnitOnAStripAndTheWindowShowsItsPage)
{
    auto& connect = makePage(true);
    boxes.queueAnswer("Synchronize (recommended)", "Mixer -> PC");
    connect.getAddressBox().setText("127.0.0.1");
    connect.getScanButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return connect.getDeviceCount() == 1; }));
    connect.selectRow(0);
    connect.getConnectButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return network->status->getIndex() == 2; }));

    ASSERT_TRUE(console.type("fx.3.mdl 2"));
    ASSERT_TRUE(console.type("ch.5.postins.mode 0"));
    ASSERT_TRUE(console.type("ch.5.postins.$stat 1"));
    FxControl control(2, nullptr, std::make_unique<PlaceholderFxModelPage>());
    EXPECT_EQ(control.getNameLabel().getText(), "NONE");

    ASSERT_TRUE(console.type("fx.3.$a_pos 1"));
    ASSERT_TRUE(console.type("fx.3.$a_chn 5"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return control.insertedStrip() == 4 && control.getPage().isVisible(); }));
    EXPECT_EQ(control.getNumberLabel().getText(), "CH 5");
    EXPECT_EQ(control.getHeight(), 348);

    ASSERT_TRUE(console.type("fx.3.$a_chn 0"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return !control.getPage().isVisible(); }));
    EXPECT_EQ(control.getNameLabel().getText(), "NONE");
    EXPECT_EQ(control.insertedStrip(), -1);
}
