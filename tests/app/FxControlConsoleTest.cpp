// The effects window's content against the console simulator: the console puts a unit on a strip and reports its
// insert ready, and the content shows the strip and the model's page.
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "setup/SetupTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;
using FxControlConsoleTest = zarn::test::SimulatorFixture;
} // namespace

TEST_F(FxControlConsoleTest, TheConsolePutsAUnitOnAStripAndTheWindowShowsItsPage)
{
    ASSERT_TRUE(connectAsUser());

    ASSERT_TRUE(console.type("fx.3.mdl 2"));
    ASSERT_TRUE(console.type("ch.5.postins.mode 0"));
    ASSERT_TRUE(console.type("ch.5.postins.$stat 1"));
    FxControl control(2, nullptr, FxModelPages::forEffectsWindow());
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
