// The external effect page in the running editor against the console simulator: the console inserts FX 3 on
// channel 1 as EXTERNAL, the insert view ("pageidx" 5) shows its page, the console patches output A 5 to the unit's
// left send and the tile follows on the editor's tick, a press on the tile selects that output and shows the output
// group page, and a press on the return tile opens the insert view's source picker.
#include "../gui_modules/MouseGestures.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "app/ChannelSection.h"
#include "app/FxModelPages.h"
#include "app/PageParameters.h"
#include "app/PageViews.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxExternal.h"
#include "resources/ImageCatalogue.h"
#include "setup/SetupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"
#include "views/HomeView.h"
#include "views/InsertView.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int external = 1;
constexpr int unitIndex = 2;
constexpr int preInsertPage = 5;
constexpr int modelChangeWaitMs = 10000;
/** A 5: the 21st output of the list. */
constexpr int outputA5 = 21;

class FxExternalConsole : public zarn::test::SimulatorFixtureWithPalette
{
protected:
    static ae::Cfxunit& unit() { return audioEngine->fx->unit(unitIndex); }

    /** The console puts FX 3 on EXTERNAL in channel 1's pre insert; false when it did not arrive. */
    bool consoleInsertsExternal()
    {
        int row = -1;
        for (int r = 0; r < unit().model().getSteps(); ++r)
            if (unit().modelId(r) == external)
                row = r;
        const auto fx = "fx." + std::to_string(unitIndex + 1);
        if (row < 0 || !console.type(fx + ".mdl " + std::to_string(row)) ||
            !pumpMessagesUntil([] { return unit().modelId() == external; }, modelChangeWaitMs))
            return false;
        for (const auto& line :
             {std::string("ch.1.preins.ins ") + std::to_string(unitIndex + 1), std::string("ch.1.preins.on 1"),
              std::string("ch.1.preins.$stat 1"), fx + ".$a_pos 0", fx + ".$a_chn 1"})
            if (!console.type(line))
                return false;
        auto& insert = *audioEngine->strips[0]->preInsert;
        return pumpMessagesUntil([&] { return insert.ins->getIndex() == unitIndex + 1; });
    }
};
} // namespace

TEST_F(FxExternalConsole, TheSendTileFollowsTheConsolesPatchAndLeadsToTheOutputGroupPage)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    ASSERT_TRUE(consoleInsertsExternal());

    auto& local = *CcontrolEngine::getLocal();
    auto& section = rig.main().getChannelSection();
    auto* home = dynamic_cast<HomeView*>(&section.getPageView(app::PageView::home));
    ASSERT_NE(home, nullptr);
    local.selectedStrip->setIndex(0);
    local.pageIndex->setIndex(preInsertPage);
    // The home view builds a page's view when it first turns to it.
    ASSERT_TRUE(pumpMessagesUntil([&] { return home->getView(preInsertPage) != nullptr; }));
    auto* view = dynamic_cast<InsertView*>(home->getView(preInsertPage));
    ASSERT_NE(view, nullptr);
    auto* pages = dynamic_cast<FxModelPages*>(view->getPage());
    ASSERT_NE(pages, nullptr);
    auto* page = dynamic_cast<FxExternal*>(pages->getContainer().pageOf(external));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }));
    EXPECT_TRUE(page->isInsertMode());
    EXPECT_EQ(local.selectedFxUnit->getIndex(), unitIndex);
    EXPECT_EQ(page->getSends().left, 0);

    // The console patches A 5 to the unit's left send, "SEND" entry 2u ("in" counts from 1).
    ASSERT_TRUE(console.type("io.out.A.5.grp 17"));
    ASSERT_TRUE(console.type("io.out.A.5.in " + std::to_string(2 * unitIndex + 1)));
    auto* a5 = audioEngine->io->outputs[outputA5 - 1];
    ASSERT_TRUE(
        pumpMessagesUntil([&] { return a5->group->getIndex() == 17 && a5->input->getIndex() == 2 * unitIndex; }));
    // The tile follows on the editor's next tick, counted in ticks of the editor's clock, which a loaded machine
    // delivers late: two allow for one already on its way.
    zarn::test::TickCounter ticks(*local.tickTrigger);
    EXPECT_TRUE(ticks.holdsWithin(2, [&] { return page->getSends().left == outputA5; }))
        << "the left send shows " << page->getSends().left << " two ticks after the patch";
    EXPECT_EQ(page->getSendName(0).getText(), "A");
    EXPECT_EQ(page->getSendNumber(0).getText(), "5");
    EXPECT_EQ(page->getSendName(1).getText(), "N/A");
    zarn::test::pumpPostedMessages();
    EXPECT_GT(zarn::test::shoot(*view, "fx-insert-external.png"), 3u);

    // The return tile opens the insert view's picker, aimed at this unit's EXT GRP and EXT IN.
    ASSERT_FALSE(view->getExternalSource().isVisible());
    zarn::test::click(page->getReturnTile(), zarn::test::localCentre(page->getReturnTile()));
    ASSERT_TRUE(pumpMessagesUntil([&] { return view->getExternalSource().isVisible(); }));
    view->getExternalSource().setVisible(false);

    zarn::test::click(*page, juce::Point<float>(200.0f, 150.0f));
    zarn::test::pumpPostedMessages();
    EXPECT_EQ(pageParameters().outputIndex.getIndex(), outputA5 - 1);
    EXPECT_EQ(local.pageIndex->getIndex(), FxExternal::outputGroupPage);
    auto& outputs = section.getPageView(app::PageView::outputEdit);
    ASSERT_TRUE(pumpMessagesUntil([&] { return outputs.isShowing(); })) << "the channel section shows page 18";
    zarn::test::pumpPostedMessages();
    EXPECT_GT(zarn::test::shoot(outputs, "external-to-output-group.png"), 3u);

    local.pageIndex->setIndex(0);
    pumpMessages(30);
}
