// The effects pages in the running editor against the console simulator: the console puts FX 1 on channel 1's pre
// insert on HALL REVERB, the insert view ("pageidx" 5) shows its page in the frame, a model change from the console
// shows the other reverb instance, and "POP OUT" opens the unit's window with the same model in its own container.
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/ChannelSection.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "app/PageViews.h"
#include "gui_modules/IconButton.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxStandardReverb.h"
#include "setup/SetupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "views/HomeView.h"
#include "views/InsertView.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int hallReverb = 2;
constexpr int roomReverb = 3;
constexpr int preInsertPage = 5;
// A model change redefines the unit's parameters and the console answers with their values.
constexpr int modelChangeWaitMs = 10000;

class FxModelPagesConsole : public zarn::test::SimulatorFixtureWithPalette
{
protected:
    static ae::Cfxunit& unit1() { return audioEngine->fx->unit(0); }

    /** The console puts FX 1 on model id; false when the change did not arrive. */
    bool consoleSelects(int id)
    {
        auto& fx = unit1();
        for (int row = 0; row < fx.model().getSteps(); ++row)
            if (fx.modelId(row) == id)
                return console.type("fx.1.mdl " + std::to_string(row)) &&
                       pumpMessagesUntil([&] { return fx.modelId() == id; }, modelChangeWaitMs);
        return false;
    }

    /** Colours of a picture on a 3-pixel grid, saved as name: more than one means neither blank nor one colour. */
    static size_t shot(juce::Component& c, const char* name) { return zarn::test::shoot(c, name); }
};
} // namespace

TEST_F(FxModelPagesConsole, TheConsolesReverbShowsInTheInsertViewAndInThePoppedOutWindow)
{
    {
        EditorWindowRig rig;
        ASSERT_TRUE(connectAsUser());
        ASSERT_TRUE(consoleSelects(hallReverb));
        for (const char* line :
             {"ch.1.preins.ins 1", "ch.1.preins.on 1", "ch.1.preins.$stat 1", "fx.1.$a_pos 0", "fx.1.$a_chn 1"})
            ASSERT_TRUE(console.type(line)) << line;
        auto& insert = *audioEngine->strips[0]->preInsert;
        ASSERT_TRUE(pumpMessagesUntil(
            [&] {
                return insert.ins->getIndex() == 1 && insert.on->getIndex() == 1 &&
                       unit1().assignedChannel().getIndex() == 1;
            }));

        auto& local = *CcontrolEngine::getLocal();
        auto* home = dynamic_cast<HomeView*>(&rig.main().getChannelSection().getPageView(app::PageView::home));
        ASSERT_NE(home, nullptr);
        local.selectedStrip->setIndex(0);
        local.pageIndex->setIndex(preInsertPage);
        // The home view builds a page's view when it first turns to it.
        ASSERT_TRUE(pumpMessagesUntil(
            [&] { return home->getView(preInsertPage) != nullptr && home->getView(preInsertPage)->isShowing(); }));
        auto* view = dynamic_cast<InsertView*>(home->getView(preInsertPage));
        ASSERT_NE(view, nullptr);
        auto* pages = dynamic_cast<FxModelPages*>(view->getPage());
        ASSERT_NE(pages, nullptr) << "the running editor's insert view holds the real pages";
        auto& container = pages->getContainer();
        ASSERT_TRUE(container.isInsertMode());
        auto* hall = container.pageOf(hallReverb);
        auto* room = container.pageOf(roomReverb);
        ASSERT_TRUE(pumpMessagesUntil([&] { return hall->isShowing(); }));
        EXPECT_FALSE(room->isVisible());
        EXPECT_EQ(hall->getPosition(), juce::Point<int>(24, 44)) << "in the insert's frame";
        EXPECT_EQ(hall->getSlot(), FxModelBase::noSlot);
        EXPECT_GT(shot(*view, "fx-insert-hall.png"), 3u);

        ASSERT_TRUE(consoleSelects(roomReverb));
        ASSERT_TRUE(pumpMessagesUntil([&] { return room->isShowing(); }));
        EXPECT_FALSE(hall->isVisible());
        EXPECT_EQ(dynamic_cast<FxStandardReverb&>(*room).getModel(), roomReverb);
        EXPECT_GT(shot(*view, "fx-insert-room.png"), 3u);

        ASSERT_TRUE(view->popOut->isShowing());
        view->popOut->triggerClick();
        ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(0) != nullptr; }));
        auto* control = dynamic_cast<FxControl*>(floatingContents[0]);
        ASSERT_NE(control, nullptr);
        auto* windowPages = dynamic_cast<FxModelPages*>(&control->getPage());
        ASSERT_NE(windowPages, nullptr);
        auto& own = windowPages->getContainer();
        EXPECT_NE(&own, &container) << "the window keeps a container of its own";
        EXPECT_FALSE(own.isInsertMode());
        auto* windowRoom = own.pageOf(roomReverb);
        ASSERT_TRUE(pumpMessagesUntil([&] { return windowRoom->isShowing(); }));
        EXPECT_EQ(windowRoom->getPosition(), juce::Point<int>());
        EXPECT_EQ(windowRoom->getSlot(), 0);
        EXPECT_GT(shot(*control, "fx-window-room.png"), 3u);

        getFloatingWindow(0)->closeButtonPressed();
        pumpMessages(40);
        local.pageIndex->setIndex(0);
        pumpMessages(30);
    }
}
