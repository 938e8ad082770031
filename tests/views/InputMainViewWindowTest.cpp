// The input and main sends pages in the running editor's window: the editor strip's input and main fields open them
// where the stand-ins stood, a click on the main source tile opens the source overlay; the pages are written as
// pictures (to the test's home folder, or to the folder ZARN_SCREENSHOTS names) and looked at.
#include "ViewWindowSupport.h"
#include "ae/Cchannel.h"
#include "strips/InField.h"
#include "strips/MainField.h"
#include "views/InputView.h"
#include "views/MainView.h"

namespace
{
using zarn::test::clickStripField;
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::writeSnapshot;

class InputMainViewWindow : public zarn::test::ViewWindowTest
{
};
} // namespace

TEST_F(InputMainViewWindow, TheInputAndMainFieldsOpenTheirPagesAndTheMainTileTheOverlay)
{
    EditorWindowRig rig;
    auto& local = *CcontrolEngine::getLocal();
    local.popupIndex->setIndex(0);
    auto* home = zarn::test::homeViewOf(rig);
    ASSERT_NE(home, nullptr);
    zarn::test::runOnProgram(
        "/ch.1.name=Vocal,/ch.1.col=4,/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1,/ch.1.in.conn.altgrp=A,"
        "/ch.1.in.conn.altin=3,/io.in.LCL.1.mode=ST,/io.in.LCL.1.name=Vox L,/io.in.LCL.1.vph=1,/ch.1.flt.lc=1,"
        "/ch.1.main.1.on=1,/ch.1.main.1.pre=1,/ch.1.main.2.on=1,/main.1.name=PA,/main.2.name=Fill,/main.1.dly.on=1");

    clickStripField(home->getEditorStrip(), home->getEditorStrip().getInField());
    EXPECT_EQ(local.pageIndex->getIndex(), 1);
    auto* input = zarn::test::shownView<InputView>(*home, 1);
    ASSERT_NE(input, nullptr) << "the input view stands where the stand-in stood";
    ASSERT_TRUE(input->isShowing());
    EXPECT_TRUE(input->stereoCaption.isVisible());
    writeSnapshot(*home, "input-channel-stereo.png");

    // The main source tile's click area opens the overlay on the main source.
    auto* area = dynamic_cast<juce::Button*>(input->getComponentAt(input->mainTile.getBounds().getCentre()));
    ASSERT_EQ(area, &input->mainArea);
    area->triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return input->overlay.isShowing(); }));
    EXPECT_EQ(local.popupIndex->getIndex(), 1);
    writeSnapshot(*home, "input-source-overlay.png");
    input->overlay.mainArea.triggerClick();
    EXPECT_TRUE(pumpMessagesUntil([&] { return !input->overlay.isVisible(); }));

    clickStripField(home->getEditorStrip(), home->getEditorStrip().getMainField());
    EXPECT_EQ(local.pageIndex->getIndex(), 7);
    auto* main = zarn::test::shownView<MainView>(*home, 7);
    ASSERT_NE(main, nullptr) << "the main sends view stands where the stand-in stood";
    ASSERT_TRUE(main->isShowing());
    writeSnapshot(*home, "main-sends-channel.png");

    local.selectedStrip->setIndex(64);
    EXPECT_TRUE(pumpMessagesUntil([&] { return main->showsDelay(); }));
    writeSnapshot(*home, "main-output-delay.png");

    local.selectedStrip->setIndex(0);
    local.pageIndex->setIndex(0);
    pumpMessages(30);
}
