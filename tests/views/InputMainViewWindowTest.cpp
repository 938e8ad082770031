// The input and main sends pages in the running editor's window: the editor strip's input and main fields open them
// where the stand-ins stood, a click on the main source tile opens the source overlay; the pages are written as
// pictures (to the test's home folder, or to the folder ZARN_SCREENSHOTS names) and looked at.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "engine/EngineStart.h"
#include "strips/ChannelStrip.h"
#include "strips/InField.h"
#include "strips/MainField.h"
#include "support/EditorWindowRig.h"
#include "support/WrittenPicture.h"
#include "views/HomeView.h"
#include "views/InputView.h"
#include "views/MainView.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;

/** The picture of a component as it shows now. */
void writePicture(juce::Component& shown, const char* name)
{
    zarn::test::writePicture(shown.createComponentSnapshot(shown.getLocalBounds(), true, 1.0f), name);
}

void run(const char* commands)
{
    ASSERT_EQ(audioEngine->execText(commands), 0) << commands;
    audioEngine->waitIdle();
    pumpMessages(30);
}

/** Clicks the editor strip's field of a page as the user does: on the click area over it. */
void clickField(ChannelStrip& strip, const juce::Component* field)
{
    ASSERT_NE(field, nullptr);
    auto* area = dynamic_cast<juce::Button*>(strip.getComponentAt(32, field->getY() + 10));
    ASSERT_NE(area, nullptr);
    area->triggerClick();
    pumpMessages(30);
}

// The engine's threads stop before the program's statics go.
class InputMainViewWindow : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
};
} // namespace

TEST_F(InputMainViewWindow, TheInputAndMainFieldsOpenTheirPagesAndTheMainTileTheOverlay)
{
    EditorWindowRig rig;
    auto& local = *CcontrolEngine::getLocal();
    auto* home = dynamic_cast<HomeView*>(&rig.main().getChannelSection().getPageView(app::PageView::home));
    ASSERT_NE(home, nullptr);
    local.selectedStrip->setIndex(0);
    local.popupIndex->setIndex(0);
    local.pageIndex->setIndex(0);
    pumpMessages(30);
    run("/ch.1.name=Vocal,/ch.1.col=4,/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1,/ch.1.in.conn.altgrp=A,"
        "/ch.1.in.conn.altin=3,/io.in.LCL.1.mode=ST,/io.in.LCL.1.name=Vox L,/io.in.LCL.1.vph=1,/ch.1.flt.lc=1,"
        "/ch.1.main.1.on=1,/ch.1.main.1.pre=1,/ch.1.main.2.on=1,/main.1.name=PA,/main.2.name=Fill,/main.1.dly.on=1");

    clickField(home->getEditorStrip(), home->getEditorStrip().getInField());
    EXPECT_EQ(local.pageIndex->getIndex(), 1);
    auto* input = dynamic_cast<InputView*>(home->getView(1));
    ASSERT_NE(input, nullptr) << "the input view stands where the stand-in stood";
    ASSERT_TRUE(input->isShowing());
    EXPECT_TRUE(input->stereoCaption.isVisible());
    writePicture(*home, "input-channel-stereo.png");

    // The main source tile's click area opens the overlay on the main source.
    auto* area = dynamic_cast<juce::Button*>(input->getComponentAt(input->mainTile.getBounds().getCentre()));
    ASSERT_EQ(area, &input->mainArea);
    area->triggerClick();
    pumpMessages(30);
    EXPECT_EQ(local.popupIndex->getIndex(), 1);
    ASSERT_TRUE(input->overlay.isShowing());
    writePicture(*home, "input-source-overlay.png");
    input->overlay.mainArea.triggerClick();
    pumpMessages(30);
    EXPECT_FALSE(input->overlay.isVisible());

    clickField(home->getEditorStrip(), home->getEditorStrip().getMainField());
    EXPECT_EQ(local.pageIndex->getIndex(), 7);
    auto* main = dynamic_cast<MainView*>(home->getView(7));
    ASSERT_NE(main, nullptr) << "the main sends view stands where the stand-in stood";
    ASSERT_TRUE(main->isShowing());
    writePicture(*home, "main-sends-channel.png");

    local.selectedStrip->setIndex(64);
    pumpMessages(30);
    EXPECT_TRUE(main->showsDelay());
    writePicture(*home, "main-output-delay.png");

    local.selectedStrip->setIndex(0);
    local.pageIndex->setIndex(0);
    pumpMessages(30);
}
