// The dynamics model pages in the running editor against the console simulator: the console puts channel 1's
// dynamics on the limiter amplifier, the dynamics view shows its page, and the console's meter datagrams move the
// needle from one end of the scale to the other, on every datagram or, with "reducemeter", on every second one.
#include "app/DynModelPages.h"

#include "../gui_modules/MouseGestures.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/FxRotary.h"
#include "models/dynamics/Cdynamics.h"
#include "models/graphs/DynPageMeters.h"
#include "pages/dynamics/Comp76Varo.h"
#include "pages/dynamics/CompMosk3.h"
#include "pages/dynamics/DynDeq2.h"
#include "pages/dynamics/DynRider.h"
#include "pages/dynamics/GateOveta88.h"
#include "setup/SetupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"
#include "views/DynView.h"
#include "views/HomeView.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int limiterAmp = 22;
constexpr int oveta88Gate = 2;
constexpr int dualDynamicEq = 6;
constexpr int mosk3 = 21;
constexpr int rider = 12;
constexpr int gatePage = 2;
constexpr int dynamicsPage = 3;
/** A channel's meter entry: four levels, then key level, gain reduction and state of the gate and of the dynamics. */
constexpr int gateGainReductionWord = 5;
constexpr int dynamicsKeyLevelWord = 7;
constexpr int dynamicsGainReductionWord = 8;
constexpr int channelGroup = 0;

/** Points on the needle's two lines at 0 dB (right end) and at -20 dB (left end), inside the window. */
const juce::Point<int> rightEnd[] = {{959, 140}, {949, 150}, {940, 160}, {930, 170}};
const juce::Point<int> leftEnd[] = {{819, 140}, {828, 150}, {838, 160}, {848, 170}};

class DynModelPagesConsole : public zarn::test::SimulatorFixtureWithPalette
{
protected:
    /** One datagram whose channel 1 dynamics gain-reduction word is word; true once the editor has stored it. */
    bool sendGainReduction(int16_t word, int wordIndex = dynamicsGainReductionWord)
    {
        auto fill = [word, wordIndex](int group, int index, int k)
        { return (int16_t) (group == channelGroup && index == 0 && k == wordIndex ? word : 0); };
        auto& dyn =
            wordIndex == dynamicsGainReductionWord ? *audioEngine->strips[0]->dynamics : *audioEngine->strips[0]->gate;
        return sendUntilStored(fill, [&] { return dyn.getGainReduction() == (float) word / 256.0f; });
    }

    /** One datagram whose channel 1 dynamics key-level word is word; true once the editor has stored it. */
    bool sendKeyLevel(int16_t word)
    {
        auto fill = [word](int group, int index, int k)
        { return (int16_t) (group == channelGroup && index == 0 && k == dynamicsKeyLevelWord ? word : 0); };
        auto& dyn = *audioEngine->strips[0]->dynamics;
        return sendUntilStored(fill, [&] { return dyn.getKeyLevel() == word; });
    }

    /**
        Sends one datagram and waits until stored() holds; false when it never does. The editor renews its
        subscription as it parses a datagram when the pages want other meters, and a datagram the simulator sent
        under the old one sets nothing: the same values go again under each new subscription the simulator hears.
    */
    bool sendUntilStored(const zarn::test::ConsoleSimulator::MeterFill& fill, const std::function<bool()>& stored)
    {
        uint32_t sentUnder = latestSubscription();
        if (!console.sendMeters(fill))
            return false;
        return pumpMessagesUntil(
            [&]
            {
                if (stored())
                    return true;
                if (const uint32_t now = latestSubscription(); now != sentUnder)
                {
                    sentUnder = now;
                    console.sendMeters(fill);
                }
                return false;
            });
    }

    uint32_t latestSubscription()
    {
        const auto all = console.subscriptions();
        return all.empty() ? 0 : all.back().id;
    }

    /** The list entry of a channel 1 slot that runs model id. */
    static int listIndexOf(int id, ae::Cdynamics* slot = nullptr)
    {
        auto& dyn = slot != nullptr ? *slot : *audioEngine->strips[0]->dynamics;
        for (int i = 0; i <= dyn.getModel().getSteps(); ++i)
            if (dyn.modelId(i) == id)
                return i;
        return -1;
    }

    /** Channel 1's slot ("dyn" or "gate") switched on and put on model id by the console; false when it did not
        arrive. */
    bool consoleSelects(const std::string& slotKey, ae::Cdynamics& slot, int id)
    {
        const int entry = listIndexOf(id, &slot);
        return entry >= 0 && console.type("ch.1." + slotKey + ".on 1") &&
               console.type("ch.1." + slotKey + ".mdl " + std::to_string(entry)) &&
               pumpMessagesUntil([&] { return slot.modelId() == id && ncl::isOn(&slot.getOn()); });
    }

    /** The container of channel 1's dynamics view of page (gate or dynamics), shown by the running window. */
    static DynModelPages* showPages(EditorWindowRig& rig, int page)
    {
        auto& local = *CcontrolEngine::getLocal();
        local.selectedStrip->setIndex(0);
        local.pageIndex->setIndex(page);
        auto* home = dynamic_cast<HomeView*>(&rig.main().getChannelSection().getPageView(app::PageView::home));
        const auto pages = [&]() -> DynModelPages*
        {
            auto* view = home != nullptr ? dynamic_cast<DynView*>(home->getView(page)) : nullptr;
            auto* shown = view != nullptr ? dynamic_cast<DynModelPages*>(view->modelPage.get()) : nullptr;
            return shown != nullptr && shown->isShowing() ? shown : nullptr;
        };
        pumpMessagesUntil([&] { return pages() != nullptr; });
        return pages();
    }
};

/** The needle's two greys and their blend; the page's ground is tinted, never a pure grey this light. */
bool isNeedleGrey(juce::Colour c)
{
    return c.getRed() == c.getGreen() && c.getGreen() == c.getBlue() && c.getRed() >= 0x40;
}

juce::Image pictureOf(juce::Component& c)
{
    return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
}
} // namespace

TEST_F(DynModelPagesConsole, TheConsolesLimiterAmpShowsItsPageWhoseNeedleFollowsTheMeterDatagrams)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    const int entry = listIndexOf(limiterAmp);
    ASSERT_GE(entry, 0);
    ASSERT_TRUE(console.type("ch.1.dyn.on 1"));
    ASSERT_TRUE(console.type("ch.1.dyn.mdl " + std::to_string(entry)));
    auto& dyn = *audioEngine->strips[0]->dynamics;
    ASSERT_TRUE(pumpMessagesUntil([&] { return dyn.modelId() == limiterAmp && ncl::isOn(&dyn.getOn()); }));

    auto* pages = showPages(rig, dynamicsPage);
    ASSERT_NE(pages, nullptr) << "the running editor's dynamics view holds the real pages";
    auto* view = dynamic_cast<DynView*>(
        dynamic_cast<HomeView&>(rig.main().getChannelSection().getPageView(app::PageView::home)).getView(dynamicsPage));
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<Comp76Varo*>(pages->getContainer().pageOf(limiterAmp));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }));
    EXPECT_FALSE(view->transferGraph->isVisible());

    ASSERT_TRUE(sendGainReduction(0));
    pumpMessagesUntil([&] { return page->getNeedlePosition() == 1002; });
    ASSERT_EQ(page->getNeedlePosition(), 1002);
    const auto atRight = pictureOf(*page);
    EXPECT_GT(zarn::test::shoot(rig.main(), "dynamics-76-limiter-amp.png"), 3u);
    EXPECT_GT(zarn::test::shoot(*page, "limiter-amp-0dB.png"), 3u);

    ASSERT_TRUE(sendGainReduction(-256));
    pumpMessagesUntil([&] { return page->getNeedlePosition() == 0; });
    ASSERT_EQ(page->getNeedlePosition(), 0);
    const auto atLeft = pictureOf(*page);
    EXPECT_GT(zarn::test::shoot(*page, "limiter-amp-20dB.png"), 3u);
    for (const auto& p : rightEnd)
    {
        SCOPED_TRACE(p.toString());
        EXPECT_TRUE(isNeedleGrey(atRight.getPixelAt(p.x, p.y))) << "the needle at 0 dB";
        EXPECT_FALSE(isNeedleGrey(atLeft.getPixelAt(p.x, p.y))) << "the window's ground at -20 dB";
    }
    for (const auto& p : leftEnd)
    {
        SCOPED_TRACE(p.toString());
        EXPECT_TRUE(isNeedleGrey(atLeft.getPixelAt(p.x, p.y))) << "the needle at -20 dB";
        EXPECT_FALSE(isNeedleGrey(atRight.getPixelAt(p.x, p.y))) << "the window's ground at 0 dB";
    }

    // With "reducemeter" the page follows every second datagram only, whichever of them comes first. The meter
    // notice comes with the store, so a page that follows shows the word within two of the editor's ticks.
    auto follows = [&](int16_t word)
    {
        zarn::test::TickCounter ticks(*audioEngine->tickTrigger);
        EXPECT_TRUE(sendGainReduction(word));
        const int needle = graphs::dynmeters::limiterAmpNeedle((float) word / 256.0f);
        return ticks.holdsWithin(2, [&] { return page->getNeedlePosition() == needle; });
    };
    const int16_t words[] = {-64, -128, -192, -32};
    for (int16_t word : words)
        EXPECT_TRUE(follows(word)) << word;
    auto& reduce = *EditorWindowRig::preferences().reduceMeter;
    reduce.setIndex(1, ncl::noForce, ncl::editorSource);
    std::vector<bool> followed;
    for (int16_t word : words)
        followed.push_back(follows(word));
    reduce.setIndex(0, ncl::noForce, ncl::editorSource);
    EXPECT_TRUE(followed == std::vector<bool>({true, false, true, false}) ||
                followed == std::vector<bool>({false, true, false, true}));

    CcontrolEngine::getLocal()->pageIndex->setIndex(0);
    pumpMessages(20);
}

TEST_F(DynModelPagesConsole, TheDualDynamicEqPageEditsTheBandTheConsoleSelects)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    auto& dyn = *audioEngine->strips[0]->dynamics;
    ASSERT_TRUE(consoleSelects("dyn", dyn, dualDynamicEq));
    auto* pages = showPages(rig, dynamicsPage);
    ASSERT_NE(pages, nullptr);
    auto* page = dynamic_cast<DynDeq2*>(pages->getContainer().pageOf(dualDynamicEq));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }));

    auto& selector = dyn.getParam(DynDeq2::bandSelector - 4);
    ASSERT_TRUE(console.sendNodeChange(selector.getPathHash(), 1.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->getBand() == 1; }));
    EXPECT_TRUE(page->getWidgets().buttonAt(DynDeq2::band2Key)->getToggleState());

    auto& threshold2 = dyn.getParam(9);
    auto& threshold1 = dyn.getParam(0);
    ASSERT_EQ(std::string(threshold2.getName()), "2-thr");
    const int before = threshold2.getIndex();
    auto& knob = *page->getWidgets().rotaryAt(DynDeq2::thresholdKnob);
    zarn::test::dragBy(knob, 0, -60, zarn::test::leftButton(), 6);
    ASSERT_NE(threshold2.getIndex(), before);
    auto sent = [&](const ncl::Cpar& par)
    {
        for (const auto& record : console.records())
            if (record.hash == par.getPathHash())
                return true;
        return false;
    };
    EXPECT_TRUE(pumpMessagesUntil([&] { return sent(threshold2); }));
    EXPECT_FALSE(sent(threshold1));
    EXPECT_GT(zarn::test::shoot(rig.main(), "dynamics-dual-dynamic-eq.png"), 3u);
    EXPECT_GT(zarn::test::shoot(*page, "dual-dynamic-eq-band-2.png"), 3u);

    CcontrolEngine::getLocal()->pageIndex->setIndex(0);
    pumpMessages(20);
}

TEST_F(DynModelPagesConsole, TheOveta88GateColumnFollowsTheConsolesMeters)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    auto& gate = *audioEngine->strips[0]->gate;
    ASSERT_TRUE(consoleSelects("gate", gate, oveta88Gate));
    auto* pages = showPages(rig, gatePage);
    ASSERT_NE(pages, nullptr);
    auto* page = dynamic_cast<GateOveta88*>(pages->getContainer().pageOf(oveta88Gate));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }));

    // x = 10 dB of reduction lights the lowest four lamps of nine.
    ASSERT_TRUE(sendGainReduction(128, gateGainReductionWord));
    pumpMessagesUntil([&] { return page->getCount() == 4; });
    EXPECT_EQ(page->getCount(), 4);
    EXPECT_GT(zarn::test::shoot(rig.main(), "gate-oveta88.png"), 3u);
    EXPECT_GT(zarn::test::shoot(*page, "oveta88-gate-10dB.png"), 3u);

    CcontrolEngine::getLocal()->pageIndex->setIndex(0);
    pumpMessages(20);
}

TEST_F(DynModelPagesConsole, Mosk3NeedleAndRiderLaddersFollowTheConsolesMeters)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    auto& dyn = *audioEngine->strips[0]->dynamics;
    ASSERT_TRUE(consoleSelects("dyn", dyn, mosk3));
    auto* pages = showPages(rig, dynamicsPage);
    ASSERT_NE(pages, nullptr);
    auto* mosk = dynamic_cast<CompMosk3*>(pages->getContainer().pageOf(mosk3));
    ASSERT_NE(mosk, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return mosk->isShowing(); }));

    // g = 0 and g = 1 (a word of 256): the needle's tip from (868, 98) to (746, 130).
    ASSERT_TRUE(sendGainReduction(0));
    pumpMessagesUntil([&] { return mosk->getNeedlePosition() == 670; });
    EXPECT_EQ(mosk->getNeedlePosition(), 670);
    EXPECT_GT(zarn::test::shoot(*mosk, "mosk3-0dB.png"), 3u);
    ASSERT_TRUE(sendGainReduction(256));
    pumpMessagesUntil([&] { return mosk->getNeedlePosition() == 0; });
    EXPECT_EQ(mosk->getNeedlePosition(), 0);
    EXPECT_GT(zarn::test::shoot(rig.main(), "dynamics-mosk3.png"), 3u);
    EXPECT_GT(zarn::test::shoot(*mosk, "mosk3-20dB.png"), 3u);

    ASSERT_TRUE(consoleSelects("dyn", dyn, rider));
    auto* riderPage = dynamic_cast<DynRider*>(pages->getContainer().pageOf(rider));
    pumpMessagesUntil([&] { return riderPage != nullptr && riderPage->isShowing(); });
    ASSERT_NE(riderPage, nullptr);
    ASSERT_TRUE(riderPage->isShowing());
    // -20 dB of key level lights the IN ladder to frame 21 of 30.
    ASSERT_TRUE(sendKeyLevel(-10240));
    pumpMessagesUntil([&] { return riderPage->getInIndex() == 21; });
    EXPECT_EQ(riderPage->getInIndex(), 21);
    EXPECT_GT(zarn::test::shoot(rig.main(), "dynamics-rider.png"), 3u);
    EXPECT_GT(zarn::test::shoot(*riderPage, "rider-in-20dB.png"), 3u);

    CcontrolEngine::getLocal()->pageIndex->setIndex(0);
    pumpMessages(20);
}
