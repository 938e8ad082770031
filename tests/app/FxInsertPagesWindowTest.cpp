// The imager, pitch, sub-bass, plate and resonance box pages in the running editor against the console simulator:
// the console sets effects unit 1 to each model and inserts it, Alt+1 opens its effects window with the model's
// page, and the console's meter datagrams light the imager's LEDs and raise the sub-bass bars.
#include "FxUnitWindowFixture.h"
#include "pages/fx/FxPitchFix.h"
#include "pages/fx/FxPlateReverb.h"
#include "pages/fx/FxResobox.h"
#include "pages/fx/FxSubMonster.h"
#include "pages/fx/FxVelvetImg.h"
#include "support/ComponentShot.h"

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessagesUntil;

constexpr int plateReverb = 27;
constexpr int pitchFix = 39;
constexpr int resobox = 48;
constexpr int subMonster = 49;
constexpr int velvetImager = 50;

class FxInsertPagesWindow : public zarn::test::FxUnitWindowFixture
{
protected:
    /** The console inserts unit 1 on model, Alt+1 opens its window; the model's page once it shows, else null. */
    template <typename Page> Page* openPage(EditorWindowRig& rig, int model)
    {
        if (!consoleInserts(model))
            return nullptr;
        auto* pages = openEffectsWindow(rig);
        auto* page = pages != nullptr ? dynamic_cast<Page*>(pages->getContainer().pageOf(model)) : nullptr;
        return page != nullptr && pumpMessagesUntil([&] { return page->isShowing(); }, waitMs) ? page : nullptr;
    }

    /** Alt+1 again, as a user closes the window before choosing the next model. */
    bool closeEffectsWindow(EditorWindowRig& rig)
    {
        control = nullptr;
        return rig.press("alt + 1") && pumpMessagesUntil([] { return getFloatingWindow(0) == nullptr; }, waitMs);
    }
};
} // namespace

TEST_F(FxInsertPagesWindow, EachModelShowsItsPageInTheEffectsWindow)
{
    // The window before the connection, as a user starts the editor and then connects.
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    struct Case
    {
        int model;
        const char* shot;
    };
    for (const auto& c : {Case{velvetImager, "fx-velvet-imager-window.png"}, Case{pitchFix, "fx-pitch-fix-window.png"},
                          Case{subMonster, "fx-sub-monster-window.png"}, Case{plateReverb, "fx-plate-window.png"},
                          Case{resobox, "fx-resobox-window.png"}})
    {
        ASSERT_NE(openPage<FxModelBase>(rig, c.model), nullptr) << c.model;
        EXPECT_GT(zarn::test::shoot(*control, c.shot), 3u) << c.shot;
        ASSERT_TRUE(closeEffectsWindow(rig));
    }
}

TEST_F(FxInsertPagesWindow, ConsoleMetersLightTheImagerAndRaiseTheSubBassBars)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    {
        auto* page = openPage<FxVelvetImg>(rig, velvetImager);
        ASSERT_NE(page, nullptr) << "the running editor's effects window holds the real page";
        // A full-scale input pair; the datagram holds 0 in every other word, so no extra meter lights.
        ASSERT_TRUE(sendUnitMeter(0, 0,
                                  []
                                  {
                                      int l = -1, r = -1;
                                      unitOne().getInputMeters(&l, &r);
                                      return l == 0;
                                  }));
        pumpMessagesUntil([&] { return page->count(FxVelvetImg::inputLeft) == 14; });
        EXPECT_EQ(page->count(FxVelvetImg::inputLeft), 14);
        EXPECT_EQ(page->count(FxVelvetImg::extraLeft), 0);
        ASSERT_TRUE(closeEffectsWindow(rig));
    }
    auto* page = openPage<FxSubMonster>(rig, subMonster);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(sendUnitMeter(firstExtraMeterWord, 2048, [] { return unitOne().getExtraMeter(0) == 2048; }));
    pumpMessagesUntil([&] { return page->barHeight(0) == 182; });
    EXPECT_EQ(page->barHeight(0), 182);
    EXPECT_EQ(page->barHeight(1), 0);
    EXPECT_GT(zarn::test::shoot(*control, "fx-sub-monster-bars.png"), 3u);
}
