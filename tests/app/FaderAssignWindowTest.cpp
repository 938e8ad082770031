// The "LAYER EDIT" page in the running editor: F9 shows it as page 27, a slot dragged through the window onto another
// swaps the two faders in the console mirror, and a screenshot of the page.
#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "engine/EngineStart.h"
#include "shell/FaderAssignLayout.h"
#include "support/ComponentShot.h"
#include "support/ConsoleLines.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"
#include "surface/pages/FaderAssign.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;
namespace lp = app::layerpage;

constexpr int user1 = 9;

class FaderAssignWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }
};
} // namespace

TEST_F(FaderAssignWindowTest, F9ShowsThePageWhereADraggedSlotSwapsTwoFaders)
{
    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    zarn::test::EditorWindowRig rig;
    auto& local = *CcontrolEngine::getLocal();
    auto& layer = *audioEngine->controlEngine->getArea(ce::editArea)->getLayer(user1);
    layer.offset->setIndex(0);
    for (int g = 0; g < 12; ++g)
        layer.getFader(g)->assign(ce::faderChannel, g + 1, 0, ncl::force);
    local.localPrefs->surfaces[ce::editArea]->layer->setIndex(user1);
    local.localState->areaId->setIndex(ce::editArea);
    local.localState->layerId->setIndex(user1);

    auto* page = dynamic_cast<FaderAssign*>(&rig.main().getChannelSection().getPageView(app::PageView::faderAssign));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(rig.press("F9"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing() && page->slot(11).isShowing(); }));
    EXPECT_EQ(page->getBounds(), juce::Rectangle<int>(96, 48, 1240, 440));
    EXPECT_EQ(page->getFaderCount(), 96);

    const int y = lp::slotY + 24;
    zarn::test::dragThroughWindow(*rig.window, *page,
                                  {{lp::columnX(2) + 40, y}, {lp::columnX(4) + 40, y}, {lp::columnX(7) + 40, y}});
    ASSERT_TRUE(pumpMessagesUntil(
        [&] { return layer.getFader(2)->index->getIndex() == 8 && layer.getFader(7)->index->getIndex() == 3; }));
    // The dragged slot goes home and shows its new fader once the page has heard of the swap.
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            return page->slot(2).getPosition() == juce::Point<int>(lp::columnX(2), lp::slotY) &&
                   page->slot(2).channelField.getChannelIndex() == 7;
        }));
    EXPECT_EQ(page->slot(2).getPosition(), juce::Point<int>(lp::columnX(2), lp::slotY));
    EXPECT_EQ(page->slot(2).channelField.getChannelIndex(), 7);
    EXPECT_GT(zarn::test::shoot(*page, "fader-assign.png"), 3u);

    local.pageIndex->setIndex(0);
    zarn::test::pumpPostedMessages();
}
