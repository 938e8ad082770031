// The insert pages in the running editor's window: the editor strip's insert fields open them where the stand-ins
// stood, "FX PROCESSOR" opens the slot chooser whose frames insert a unit, "FX TYPE" opens the model chooser; an
// insert with a model and an automix page are written as pictures.
#include "../gui_modules/MouseGestures.h"
#include "ViewWindowSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/PageViews.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "strips/InsField.h"
#include "support/CallOutRecorder.h"
#include "views/FxSelect.h"
#include "views/FxSlotSelect.h"
#include "views/InsertView.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::clickStripField;
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::writeSnapshot;

// Drives the insert pages through an editor rig with posted clicks, in one long test whose steps
// build on each other. Console-style commands prepare the program state, a click on a strip field
// changes the page index, and the page's own keys then open the choosers. Results are read back
// from the engine, the page and the written snapshots. Steps whose effect arrives by message are
// waited for by pumping, so their order matters.
void run(const char* commands)
{
    zarn::test::runOnProgram(commands);
}

class InsertViewWindow : public zarn::test::ViewWindowTest
{
};
} // namespace

TEST_F(InsertViewWindow, TheInsertFieldsOpenThePagesWhoseKeysChooseTheUnitAndItsModel)
{
    EditorWindowRig rig;
    auto& local = *CcontrolEngine::getLocal();
    auto* home = zarn::test::homeViewOf(rig);
    ASSERT_NE(home, nullptr);
    // Effect unit 3 gets its model before anything is inserted, because the click on frame 2 below
    // picks that unit and the insert page then needs a model to show.
    run("/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/ch.1.preins.on=1,/fx.3.mdl=HALL");

    auto& strip = home->getEditorStrip();
    clickStripField(strip, strip.getPreInsField());
    EXPECT_EQ(local.pageIndex->getIndex(), 5);
    auto* pre = zarn::test::shownView<InsertView>(*home, 5);
    ASSERT_NE(pre, nullptr) << "the insert page stands where the stand-in stood";
    ASSERT_TRUE(pre->isShowing());
    EXPECT_TRUE(pre->isPreView());

    pre->fxProcessor->triggerClick();
    // The chooser comes up through the message loop, so the test pumps until the global pointer is
    // set and showing before it casts it.
    ASSERT_TRUE(pumpMessagesUntil([] { return fxSlotChooser != nullptr && fxSlotChooser->isShowing(); }));
    auto* chooser = dynamic_cast<FxSlotSelect*>(fxSlotChooser);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getX(), FxSlotSelect::insertViewX);
    // Frames count from zero while the insert's index counts units from one: frame 2 gives index
    // 3.
    zarn::test::click(chooser->getFrame(2), zarn::test::localCentre(chooser->getFrame(2)));
    EXPECT_TRUE(pumpMessagesUntil([] { return audioEngine->strips[0]->preInsert->ins->getIndex() == 3; }))
        << "the frame's unit is inserted";
    zarn::test::deliverNotices();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(pre->fxType->isVisible());
    ASSERT_NE(pre->getPage(), nullptr);
    EXPECT_TRUE(pre->getPage()->isVisible());
    writeSnapshot(*home, "insert-model.png");

    // Created after the slot chooser is done, so the first launch it sees is the one from the
    // model key.
    zarn::test::CallOutRecorder recorder;
    pre->fxType->triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return !recorder.launches.empty(); }));
    EXPECT_NE(recorder.contentOf<FxSelect>(), nullptr);
    recorder.launches.clear();

    std::string automix = "/ch.1.postins.mode=AUTO_X";
    const char* names[] = {"HOST", "GUEST 1", "GUEST 2", "GUEST 3", "PANEL 1", "PANEL 2"};
    // Channels 2 and 3 join group X with channel 1, and 4 to 6 go to Y. For channel 4 the text
    // sets AUTO_Y, the name GUEST 3 (names[3]) and colour 6.
    for (int ch = 2; ch <= 6; ++ch)
        automix += ",/ch." + std::to_string(ch) + ".postins.mode=" + (ch <= 3 ? "AUTO_X" : "AUTO_Y") + ",/ch." +
                   std::to_string(ch) + ".name='" + names[ch - 1] + "',/ch." + std::to_string(ch) +
                   ".col=" + std::to_string(ch + 2) + ",/ch." + std::to_string(ch) + ".postins.on=1";
    // Channel 6 is switched off after the loop's text switched it on, so this part must stay last.
    // The page is still expected to count six columns, which shows that an insert that is off
    // keeps its column.
    run((automix + ",/ch.1.postins.on=1,/ch.6.postins.on=0,/cfg.amix.x=1,/cfg.amix.y=1").c_str());
    clickStripField(strip, strip.getPostInsField());
    EXPECT_EQ(local.pageIndex->getIndex(), 6);
    auto* post = zarn::test::shownView<InsertView>(*home, 6);
    ASSERT_NE(post, nullptr);
    ASSERT_TRUE(post->isShowing());
    EXPECT_FALSE(pre->isVisible());
    EXPECT_EQ(post->getColumnsInUse(), 6);
    EXPECT_TRUE(post->xEnable->isVisible());
    writeSnapshot(*home, "insert-automix.png");

    local.pageIndex->setIndex(0);
    pumpMessages(30);
}
