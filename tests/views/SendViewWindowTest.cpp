// The sends page in the running editor's window: the editor strip's send field opens it where the stand-in stood,
// a second click turns its page, a press on a column opens the send options, the tap point area the picker; the
// window is written as pictures (to the test's home folder, or to the folder ZARN_SCREENSHOTS names) and looked at.
#include "ViewWindowSupport.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "strips/ChannelStrip.h"
#include "strips/SendField.h"
#include "support/CallOutRecorder.h"
#include "support/EditorWindowRig.h"
#include "support/WrittenPicture.h"
#include "views/HomeView.h"
#include "views/PreTapSelect.h"
#include "views/SendOptions.h"
#include "views/SendView.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::writePicture;

void run(const char* commands)
{
    zarn::test::runOnProgram(commands);
}

void clickSendField(ChannelStrip& strip)
{
    zarn::test::clickStripField(strip, strip.getSendField());
}

// Adds nothing to its base; it gives the test below its own suite name.
class SendViewWindow : public zarn::test::ViewWindowTest
{
};
} // namespace

TEST_F(SendViewWindow, TheSendFieldOpensTheSendsPageWhoseColumnsAndTapAreaOpenTheirPopUps)
{
    // Declared first so that it is destroyed last: the view pointers taken below belong to its
    // window.
    EditorWindowRig rig;
    auto& local = *CcontrolEngine::getLocal();
    // The test relies on starting with the bus sends: the first click must open them and the
    // second must turn to the matrices.
    local.sendPage->setIndex(0);
    auto* home = zarn::test::homeViewOf(rig);
    ASSERT_NE(home, nullptr);
    run("/ch.1.name=Vocal,/ch.1.ptap=4,/ch.1.proc=GDEI,/bus.1.name=Wedge 1,/bus.2.name=Wedge 2,/bus.3.busmono=1,"
        "/bus.1.col=3,/bus.2.col=6,/bus.3.col=9,/bus.5.col=12,/mtx.1.col=14");
    // The sends differ on purpose, so that one picture shows many looks side by side: on and off,
    // post, group, linked pans and a mono bus.
    run("/ch.1.send.1.on=1,/ch.1.send.1.lvl=-4,/ch.1.send.2.on=1,/ch.1.send.2.pon=1,/ch.1.send.2.lvl=-10,"
        "/ch.1.send.3.on=1,/ch.1.send.3.mode=POST,/ch.1.send.4.on=1,/ch.1.send.4.mode=GRP,"
        "/ch.1.send.5.on=1,/ch.1.send.5.plink=1,/ch.1.send.6.plink=2,/ch.1.send.MX1.on=1,/ch.1.send.MX1.mode=POST");

    clickSendField(home->getEditorStrip());
    EXPECT_EQ(local.pageIndex->getIndex(), 8);
    auto* view = zarn::test::shownView<SendView>(*home, 8);
    ASSERT_NE(view, nullptr) << "the sends view stands where the stand-in stood";
    // Unlike isVisible(), isShowing() also asks each parent up to the window, so this proves that
    // the view can really be seen.
    ASSERT_TRUE(view->isShowing());
    EXPECT_EQ(view->getTitle(), "BUS SENDS");
    writePicture(home->createComponentSnapshot(home->getLocalBounds(), true, 1.0f), "sends-bus.png");

    // Page 8 is already open, so the same click now changes the send page and not the page.
    clickSendField(home->getEditorStrip());
    EXPECT_EQ(local.sendPage->getIndex(), 1) << "a second click turns the page";
    EXPECT_EQ(view->getTitle(), "MATRIX SENDS");
    EXPECT_FALSE(view->getColumn(0).isVisible());
    EXPECT_TRUE(view->getColumn(8).isVisible());
    writePicture(home->createComponentSnapshot(home->getLocalBounds(), true, 1.0f), "sends-matrix.png");

    zarn::test::CallOutRecorder recorder;
    // The matrix page is up, so column 8 is the first one shown. A y of 100 lies in the upper
    // part, above the fader that starts at 128.
    zarn::test::click(view->getColumn(8), {30.0f, 100.0f});
    ASSERT_EQ(recorder.launches.size(), 1u);
    auto* options = recorder.contentOf<SendOptions>();
    ASSERT_NE(options, nullptr);
    options->setVisible(true);
    writePicture(options->createComponentSnapshot(options->getLocalBounds(), true, 1.0f), "send-options.png");

    zarn::test::click(view->getTapPointArea(), {20.0f, 20.0f});
    ASSERT_EQ(recorder.launches.size(), 2u);
    // The recorder still holds the options as launch 0, so the picker is asked for as launch 1.
    auto* picker = recorder.contentOf<PreTapSelect>(1);
    ASSERT_NE(picker, nullptr);
    // The commands set the tap point to 4, which counted from zero is point 3.
    EXPECT_EQ(picker->getMarkedPoint(), 3);
    picker->setVisible(true);
    writePicture(picker->createComponentSnapshot(picker->getLocalBounds(), true, 1.0f), "send-tap-picker.png");

    // Both nodes go back to 0 and the messages are pumped while the rig still stands, so the
    // change of page is carried out before the window goes.
    local.sendPage->setIndex(0);
    local.pageIndex->setIndex(0);
    pumpMessages(30);
}
