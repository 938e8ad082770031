// The MASTERING and COMBINATOR pages in the running editor against the console simulator: the console sets effects
// unit 1 to each model and inserts it on a channel, Alt+1 opens its effects window with the model's page, each
// mastering tab shows its section, the analyser follows the unit, and the console's meter datagrams move the tape VU
// and the combinator's curves.
#include "FxUnitWindowFixture.h"
#include "pages/fx/FxCombinator.h"
#include "pages/fx/FxMastering.h"
#include "support/ComponentShot.h"

#include <cmath>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int combinator = 47;
constexpr int mastering = 64;

class FxMasteringCombinatorWindow : public zarn::test::FxUnitWindowFixture
{
protected:
    /**
        The console writes value into unit 1's parameter key (the console addresses a unit's parameters by their
        numbers, 1 to 40); true once the editor holds it.
    */
    bool consoleSets(const char* key, int value)
    {
        const int index = paramIndex(key);
        auto* par = unitOne().param(index);
        return par != nullptr && console.type("fx.1." + std::to_string(index + 1) + " " + std::to_string(value)) &&
               pumpMessagesUntil([&] { return par->getValue() == (float) value; }, waitMs);
    }

    static int paramIndex(const char* key)
    {
        for (int i = 0; i < ae::Cfxunit::paramCount; ++i)
            if (auto* par = unitOne().param(i); par != nullptr && std::string(par->getName()) == key)
                return i;
        return -1;
    }
};
} // namespace

TEST_F(FxMasteringCombinatorWindow, MasteringTabsShowTheirSectionsAndTheConsoleMovesTheTapeVu)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    ASSERT_TRUE(consoleInserts(mastering));
    auto* pages = openEffectsWindow(rig);
    ASSERT_NE(pages, nullptr) << "the running editor's effects window holds the real pages";
    auto* page = dynamic_cast<FxMastering*>(pages->getContainer().pageOf(mastering));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }, waitMs));
    EXPECT_EQ(page->getSlot(), 0);
    ASSERT_TRUE(consoleSets("t_on", 1));

    const char* names[] = {"tape", "equaliser", "enhancer", "limiter"};
    for (int s : {FxMastering::tape, FxMastering::equaliser, FxMastering::enhancer, FxMastering::limiter})
    {
        chooseSection(*page, s);
        ASSERT_EQ(page->shownSection(), s);
        const std::string name = std::string("fx-mastering-") + names[s] + ".png";
        EXPECT_GT(zarn::test::shoot(*control, name.c_str()), 3u) << name;
    }

    chooseSection(*page, FxMastering::tape);
    ASSERT_EQ(page->shownSection(), FxMastering::tape);
    // DRIVE -3 dB: an input at 0 dB reads e = 0 on the VU.
    ASSERT_TRUE(consoleSets("t_drv", -3));
    // A loud input from the console lifts the needle from its rest.
    const int before = page->getTapeNeedle();
    ASSERT_TRUE(sendUnitMeter(0, 0,
                              []
                              {
                                  int l = 0, r = 0;
                                  unitOne().getInputMeters(&l, &r);
                                  return l == 0;
                              }));
    pumpMessagesUntil([&] { return page->getTapeNeedle() == 888; });
    EXPECT_GT(page->getTapeNeedle(), before);
    EXPECT_EQ(page->getTapeNeedle(), 888);
    EXPECT_GT(zarn::test::shoot(*control, "fx-mastering-tape-loud.png"), 3u);

    ASSERT_TRUE(consoleSets("t_on", 0));
    zarn::test::pumpPostedMessages();
    EXPECT_GT(zarn::test::shoot(*control, "fx-mastering-tape-off.png"), 3u);
}

TEST_F(FxMasteringCombinatorWindow, CombinatorShowsItsBandsAndItsCurvesFollowTheConsole)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    ASSERT_TRUE(consoleInserts(combinator));
    auto* pages = openEffectsWindow(rig);
    ASSERT_NE(pages, nullptr);
    auto* page = dynamic_cast<FxCombinator*>(pages->getContainer().pageOf(combinator));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }, waitMs));

    ASSERT_TRUE(consoleSets("arel", 1));
    ASSERT_TRUE(consoleSets("sbcon", 0));
    ASSERT_TRUE(consoleSets("bandsel", 3));
    pumpMessagesUntil([&] { return page->getReleaseCover().isVisible() && page->getSbcCover().isVisible(); });
    EXPECT_TRUE(page->getReleaseCover().isVisible());
    EXPECT_TRUE(page->getSbcCover().isVisible());

    // The console's extra meter of the selected band raises its curve.
    const float before = page->getCurves().bandDb(2);
    ASSERT_TRUE(sendUnitMeter(firstExtraMeterWord + 2, 2048, [] { return unitOne().getExtraMeter(2) == 2048; }));
    pumpMessagesUntil([&] { return std::abs(page->getCurves().bandDb(2) - (before + 6.0f)) < 0.001f; });
    EXPECT_FLOAT_EQ(page->getCurves().bandDb(2), before + 6.0f);
    EXPECT_GT(zarn::test::shoot(*control, "fx-combinator.png"), 3u);

    // The container lets the analyser re-evaluate its source: the input of the window's unit.
    auto* analyser = page->getRtaGraph();
    ASSERT_NE(analyser, nullptr);
    analyser->wantedSource = 0;
    pages->refreshRta();
    EXPECT_EQ(analyser->wantedSource, 1);
}
