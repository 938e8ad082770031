// The stereo delay and tape machine pages in their effects windows in the running editor: against the console
// simulator the stereo delay's pointer rises to the level of the console's output meters and stays when they stop;
// without a console the tape machine's reels turn on their own while its insert is on.
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxStereoDelay.h"
#include "pages/fx/FxTapeMachine.h"
#include "resources/ImageCatalogue.h"
#include "setup/SetupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int stereoDelay = 18;
constexpr int tapeMachine = 40;
constexpr int fxMeterGroup = 6;
/** An effects unit's meter entry: input left and right, output left and right, then the extra words. */
constexpr int firstOutputWord = 2;
constexpr int modelChangeWaitMs = 10000;

class FxPagesVConsole : public zarn::test::SimulatorFixture
{
protected:
    static ae::Cfxunit& unit(int u) { return audioEngine->fx->unit(u); }

    static int rowOf(int u, int id)
    {
        for (int row = 0; row < unit(u).model().getSteps(); ++row)
            if (unit(u).modelId(row) == id)
                return row;
        return -1;
    }

    /** The page of model id in unit u's effects window, opened from the main window, once it shows. */
    template <typename Page> Page* openWindowPage(zarn::test::EditorWindowRig& rig, int u, int id)
    {
        toggleEffectsWindow(rig.main(), u, true);
        auto* control = dynamic_cast<FxControl*>(floatingContents[u]);
        auto* pages = control != nullptr ? dynamic_cast<FxModelPages*>(&control->getPage()) : nullptr;
        auto* page = pages != nullptr ? dynamic_cast<Page*>(pages->getContainer().pageOf(id)) : nullptr;
        pumpMessagesUntil([&] { return page != nullptr && page->isShowing(); });
        return page;
    }

    /** The page as painted, and whether it differs from its bare background at a point. */
    static juce::Image painted(juce::Component& page)
    {
        return page.createComponentSnapshot(page.getLocalBounds(), true, 1.0f);
    }
    static bool drawnAt(const juce::Image& shot, const FxTablePage& page, int x, int y)
    {
        return shot.getPixelAt(x, y) != resources::getImage(page.getBackground()).getPixelAt(x, y);
    }
};
} // namespace

TEST_F(FxPagesVConsole, TheStereoDelayPointerRisesToTheConsolesOutputMetersAndStaysWhenTheyStop)
{
    zarn::test::EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    const int row = rowOf(0, stereoDelay);
    ASSERT_GE(row, 0);
    for (const auto& line :
         std::vector<std::string>{"ch.1.postins.mode 0", "ch.1.postins.$stat 1", "ch.1.postins.on 1",
                                  "fx.1.mdl " + std::to_string(row), "fx.1.$a_pos 1", "fx.1.$a_chn 1"})
        ASSERT_TRUE(console.type(line)) << line;
    ASSERT_TRUE(pumpMessagesUntil([] { return unit(0).modelId() == stereoDelay; }, modelChangeWaitMs));
    auto* page = openWindowPage<FxStereoDelay>(rig, 0, stereoDelay);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isShowing());

    console.startMeterStream(50,
                             [](int group, int index, int k)
                             {
                                 const bool output = group == fxMeterGroup && index == 0 && k >= firstOutputWord &&
                                                     k <= firstOutputWord + 1;
                                 return (int16_t) (output ? -1536 : -30720);
                             });
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->getPointer(0) == 136 && page->getPointer(1) == 136; }));
    // The meter values stop, but the console keeps the link alive as it does all along: otherwise the link's
    // watchdog, counting wall time, would declare it lost and lay the pointers down on a slow run.
    console.stopMeterStream();
    console.keepMetersFlowing();
    pumpMessages(20);
    auto check = [&](const char* name)
    {
        const auto shot = painted(*page);
        // The pointer's image covers y 136 to 159 in the strip x 900 to 916; the strip below it is bare.
        EXPECT_TRUE(drawnAt(shot, *page, 908, FxStereoDelay::pointerBase - 136 + 12)) << name;
        EXPECT_TRUE(drawnAt(shot, *page, 928, FxStereoDelay::pointerBase - 136 + 12)) << name;
        EXPECT_FALSE(drawnAt(shot, *page, 908, FxStereoDelay::pointerBase - 136 + 40)) << name;
        EXPECT_GT(zarn::test::shoot(*getFloatingWindow(0), name), 40u) << name;
    };
    check("fx-window-stereo-delay.png");
    // No new meter values: the pointers keep their place through ten ticks of the editor's 50 ms clock.
    zarn::test::TickCounter ticks(*audioEngine->tickTrigger);
    EXPECT_TRUE(ticks.neverWithin(10, [&] { return page->getPointer(0) != 136 || page->getPointer(1) != 136; }))
        << "the pointers moved to " << page->getPointer(0) << " and " << page->getPointer(1);
    check("fx-window-stereo-delay-after.png");

    closeAllWindows();
    pumpMessages(20);
}

TEST_F(FxPagesVConsole, WithoutAConsoleTheTapeMachinesReelsTurnWhileItsInsertIsOn)
{
    zarn::test::EditorWindowRig rig;
    const int row = rowOf(1, tapeMachine);
    ASSERT_GE(row, 0);
    unit(1).model().setIndex(row, ncl::noForce, ncl::editorSource);
    auto& insert = *audioEngine->strips[0]->postInsert;
    insert.ins->setIndex(2, ncl::noForce, ncl::editorSource);
    insert.on->setIndex(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(pumpMessagesUntil([] { return unit(1).assignedChannel().getIndex() == 1; }));
    auto* page = openWindowPage<FxTapeMachine>(rig, 1, tapeMachine);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isShowing());
    EXPECT_TRUE(page->isReelTimerRunning());

    const auto before = painted(*page);
    EXPECT_GT(zarn::test::shoot(*getFloatingWindow(1), "fx-window-tape-machine-1.png"), 40u);
    int changed = 0;
    // The reels turn on the page's timer.
    pumpMessagesUntil(
        [&]
        {
            const auto after = painted(*page);
            changed = 0;
            for (int side = 0; side < 2; ++side)
            {
                const auto area = FxTapeMachine::reelArea(side);
                for (int y = area.getY(); y < area.getBottom(); y += 2)
                    for (int x = area.getX(); x < area.getRight(); x += 2)
                        changed += before.getPixelAt(x, y) != after.getPixelAt(x, y) ? 1 : 0;
            }
            return changed > 100;
        });
    EXPECT_GT(zarn::test::shoot(*getFloatingWindow(1), "fx-window-tape-machine-2.png"), 40u);
    EXPECT_GT(changed, 100) << "the reels turned between the two pictures";

    closeAllWindows();
    pumpMessages(20);
}
