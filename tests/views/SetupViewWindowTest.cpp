// The setup page in the running editor's window: HOME shows it as page 0 where the stand-in stood, it follows a
// channel and a matrix, and a click on a matrix's send dots opens the mix assignment pop-up in a call-out box; the
// pages and the pop-up are written as pictures (to the test's home folder, or to the folder ZARN_SCREENSHOTS names).
#include "ViewWindowSupport.h"
#include "gui_modules/MouseGestures.h"
#include "support/WindowShots.h"
#include "views/SetupMixAssignSelect.h"
#include "views/SetupView.h"

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessagesUntil;

constexpr int matrix2 = 69;

class SetupViewWindow : public zarn::test::ViewWindowTest
{
protected:
    void TearDown() override { zarn::test::closeCallOutBoxes(); }
};
} // namespace

TEST_F(SetupViewWindow, HomeShowsTheSetupPageWhoseSendDotsOpenTheMixAssignment)
{
    EditorWindowRig rig;
    auto& local = *CcontrolEngine::getLocal();
    auto* home = zarn::test::homeViewOf(rig);
    ASSERT_NE(home, nullptr);
    zarn::test::runOnProgram(
        "/ch.1.name=Vocal,/ch.1.col=4,/ch.1.icon=12,/ch.1.flt.lc=1,/ch.1.eq.on=1,/ch.1.main.1.on=1,/ch.1.main.1.lvl=0,"
        "/ch.1.main.2.on=1,/ch.1.main.2.pre=1,/ch.1.main.2.lvl=-6,/ch.1.dyn.on=1,/mtx.2.name=Record,/mtx.2.col=9");
    zarn::test::runOnProgram(
        "/ch.1.send.MX2.on=1,/ch.1.send.MX2.mode=POST,/ch.1.send.MX2.lvl=-4,/ch.2.send.MX2.on=1,"
        "/ch.2.send.MX2.lvl=-10,/ch.3.send.MX2.on=1,/ch.3.send.MX2.mode=GRP,/ch.4.send.MX2.on=1,"
        "/bus.1.send.MX2.on=1,/bus.1.send.MX2.lvl=0,/main.1.send.MX2.on=1,/main.1.send.MX2.lvl=-3");
    local.pageIndex->setIndex(4);
    zarn::test::deliverNotices();

    ASSERT_TRUE(rig.press("F1"));
    auto* setup = zarn::test::shownView<SetupView>(*home, 0);
    EXPECT_EQ(local.pageIndex->getIndex(), 0);
    ASSERT_NE(setup, nullptr) << "the setup view stands where the stand-in stood";
    ASSERT_TRUE(setup->isShowing());
    EXPECT_TRUE(setup->filterTitle.isVisible());
    zarn::test::writeSnapshot(*home, "setup-channel.png");

    local.selectedStrip->setIndex(matrix2);
    zarn::test::deliverNotices();
    EXPECT_TRUE(setup->dot(console::strips::mains.first).isVisible());
    EXPECT_EQ(setup->dot(0).getColour(), strips::sendPostColour);
    zarn::test::writeSnapshot(*home, "setup-matrix.png");

    // Clicked as the platform delivers it, the send-dot area opens the pop-up through the program's launcher.
    zarn::test::clickThroughWindow(*rig.window, setup->dotArea, juce::ModifierKeys::leftButtonModifier);
    auto* selector = zarn::test::openedCallOut<SetupMixAssignSelect>();
    ASSERT_NE(selector, nullptr) << "the mix assignment pop-up, not a stand-in";
    EXPECT_EQ(selector->getTitle(), "MATRIX 2 FEED CONFIGURATION");
    EXPECT_TRUE(selector->tile(console::strips::mains.first)->isVisible());
    EXPECT_FALSE(selector->applyButton().isEnabled());
    zarn::test::writeSnapshot(*selector, "setup-mix-assignment.png");

    // Another matrix rebinds it; a channel chosen elsewhere hides it.
    selector->previousButton().triggerClick();
    EXPECT_TRUE(pumpMessagesUntil([&] { return selector->getTitle() == "MATRIX 1 FEED CONFIGURATION"; }));
    local.selectedStrip->setIndex(0);
    EXPECT_TRUE(pumpMessagesUntil([&] { return !selector->isVisible(); }));
}
