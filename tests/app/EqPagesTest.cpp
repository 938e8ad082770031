// The equaliser pages in the running editor, reached as a user reaches them: the editor strip's EQ field, the EQ
// page's FILTER key, the sends view's tap EQ area ("pageidx" 12) and the monitoring page's EQ area ("pageidx" 23);
// with screenshots of a channel EQ (a boosted bell over a low cut), a bus EQ with tilt and the monitor EQ.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "app/ChannelSection.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "models/eq/Cequalizer.h"
#include "strips/ChannelStrip.h"
#include "support/DeliverNotices.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"
#include "views/EqView.h"
#include "views/FilterView.h"
#include "views/HomeView.h"
#include "views/MonEqView.h"
#include "views/PreEqView.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using zarn::test::pumpMessagesUntil;

namespace
{
class EqPagesTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    /** A left click on target delivered through the main window, as the platform delivers a real one. */
    void clickThroughWindow(juce::Component& target)
    {
        auto& window = *rig.window;
        const auto at = window.getLocalPoint(&target, target.getLocalBounds().getCentre()).toFloat();
        for (int buttons : {(int) juce::ModifierKeys::leftButtonModifier, 0})
        {
            juce::ModifierKeys::currentModifiers = juce::ModifierKeys(buttons);
            window.getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at,
                                               juce::ModifierKeys(buttons), juce::MouseInputSource::defaultPressure,
                                               juce::MouseInputSource::defaultOrientation,
                                               juce::Time::currentTimeMillis());
        }
        zarn::test::pumpPostedMessages();
    }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }

    HomeView& home()
    {
        return dynamic_cast<HomeView&>(rig.main().getChannelSection().getPageView(app::PageView::home));
    }

    /** Writes a child parameter of node by key, as the editor does, and lets the notices arrive. */
    static void set(ncl::Cnode& node, const char* key, float value)
    {
        auto* child = node.findChild(key);
        ASSERT_NE(child, nullptr) << key;
        child->asPar()->setValue(value, ncl::noForce, ncl::editorSource);
        zarn::test::deliverNotices(1);
    }

    static void select(int strip)
    {
        local().selectedStrip->setIndex(strip, ncl::noForce, ncl::editorSource);
        zarn::test::pumpPostedMessages();
    }

    static void setPage(int page)
    {
        local().pageIndex->setIndex(page, ncl::noForce, ncl::editorSource);
        zarn::test::pumpPostedMessages();
    }

    /**
        The channel section's picture, written as name into $ZARN_SCREENSHOTS (or the test's home folder). The whole
        section: in a window of the default width the master section lies over its right end.
    */
    juce::Image screenshot(const char* name)
    {
        auto& section = rig.main().getChannelSection();
        const auto shot = section.createComponentSnapshot(section.getLocalBounds().withWidth(1330), true, 1.0f);
        EXPECT_TRUE(zarn::test::writeScreenshot(shot, name)) << name;
        return shot;
    }

    static size_t colourCount(const juce::Image& image, juce::Rectangle<int> area)
    {
        std::set<juce::uint32> colours;
        for (int y = area.getY(); y < area.getBottom(); y += 3)
            for (int x = area.getX(); x < area.getRight(); x += 3)
                colours.insert(image.getPixelAt(x, y).getARGB());
        return colours.size();
    }

    zarn::test::EditorWindowRig rig;
};
} // namespace

TEST_F(EqPagesTest, TheEditorStripsEqFieldOpensTheEqPageAndItsFilterKeyTheFilterPage)
{
    select(0);
    setPage(0);
    auto& channel = *audioEngine->strips[0];
    for (const auto& [key, value] : {std::pair{"on", 1.0f}, {"mdl", 0.0f}, {"2g", 9.0f}, {"2f", 1000.0f}, {"2q", 2.0f}})
        set(*channel.eq, key, value);
    set(*channel.filter, "lc", 1.0f);
    set(*channel.filter, "lcf", 120.0f);

    auto* field = home().getEditorStrip().fieldOfView(4);
    ASSERT_NE(field, nullptr);
    clickThroughWindow(*field);
    ASSERT_TRUE(pumpMessagesUntil([] { return local().pageIndex->getIndex() == 4; }));
    auto* eq = dynamic_cast<EqView*>(home().getView(4));
    ASSERT_NE(eq, nullptr);
    EXPECT_TRUE(pumpMessagesUntil([&] { return eq->isShowing(); }));
    EXPECT_TRUE(eq->eqGraph->isVisible());
    EXPECT_EQ(eq->filterButton->valueText, "LC/HC/TILT");
    const auto channelShot = screenshot("eq-channel.png");
    EXPECT_GT(colourCount(channelShot, {80, 60, 840, 360}), 6u) << "the curve and grid are drawn";

    clickThroughWindow(*eq->filterButton);
    EXPECT_TRUE(pumpMessagesUntil([] { return local().pageIndex->getIndex() == 13; }));
    auto* filter = dynamic_cast<FilterView*>(home().getView(13));
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(pumpMessagesUntil([&] { return filter->isShowing(); }));
    screenshot("filter.png");
    clickThroughWindow(*filter->closeButton);
    EXPECT_TRUE(pumpMessagesUntil([] { return local().pageIndex->getIndex() == 4; }))
        << "back to the page that pressed FILTER";

    select(console::strips::buses.first);
    auto& bus = *audioEngine->strips[console::strips::buses.first]->eq;
    for (const auto& [key, value] : {std::pair{"on", 1.0f}, {"mdl", 0.0f}, {"tilt", 3.0f}, {"3g", -6.0f}})
        set(bus, key, value);
    EXPECT_TRUE(pumpMessagesUntil([&] { return eq->tiltEncoder->isVisible(); }));
    screenshot("eq-bus.png");
}

TEST_F(EqPagesTest, TheTapEqAndTheMonitorEqStandWhereTheirPagesAre)
{
    select(2);
    setPage(12);
    auto* tap = dynamic_cast<PreEqView*>(home().getView(12));
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(pumpMessagesUntil([&] { return tap->isShowing(); }));
    screenshot("tap-eq.png");

    setPage(23);
    auto* monitor = dynamic_cast<MonEqView*>(&rig.main().getChannelSection().getPageView(app::PageView::monitorEq));
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(pumpMessagesUntil([&] { return monitor->isShowing(); }));
    EXPECT_EQ(monitor->title->getText(), "PHONES");
    monitor->eqSwitch->getParameter()->setIndex(1, ncl::noForce, ncl::editorSource);
    zarn::test::pumpPostedMessages();
    screenshot("monitor-eq.png");
    clickThroughWindow(*monitor->closeButton);
    EXPECT_TRUE(pumpMessagesUntil([] { return local().pageIndex->getIndex() == 22; }));
}
