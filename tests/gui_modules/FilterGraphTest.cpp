// The input-filter graph: its handles per tool type, the one "bandidx" notice on a tool change, drags that move only
// frequencies, and a curve drawn only while a filter is on.
#include "gui_modules/FilterGraph.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "ae/AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/graphs/GraphAxes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::FilterGraph;

/** Counts the notices a parameter's listeners hear. */
struct NoticeCounter : ncl::ClistenCallbackHandler
{
    explicit NoticeCounter(ncl::Cnode* node) : listener(this, node, 0) {}
    void listenCallback(int, ncl::Cnode*) override { ++notices; }
    // Declared before the count, so it is constructed first; the count is set to 0 after the
    // listener has been built.
    ncl::Clistener listener;
    int notices = 0;
};

class FilterGraphTest : public zarn::test::AudioEngineTest
{
protected:
    void SetUp() override
    {
        // The base class provides the engine, so it has to run before the filter can be looked up.
        AudioEngineTest::SetUp();
        gui_modules::setPaletteGamma(1.0f);
        // The array counts from 0 and the command paths from 1: channels[2] is the channel that
        // "/ch.3" addresses.
        filter = engine->channels[2]->filter;
    }

    // Points into the engine, which owns the filter; the fixture must not delete it.
    ae::Cchfilter* filter = nullptr;
};

TEST_F(FilterGraphTest, ATurnToAnAllPassShowsTheToolHandleAndNotifiesTheBandSelectionOnce)
{
    FilterGraph graph(840, 364, filter, FilterGraph::noFlags);
    auto* eqBand = engine->localControlEngine->eqBand;
    graph.setBandSelection(eqBand);
    NoticeCounter bandSelection(eqBand);
    // Building and binding the graph may post notices of their own. They are drained first and the
    // count is cleared, so that what follows counts the tool change alone.
    zarn::test::pumpPostedMessages();
    bandSelection.notices = 0;
    EXPECT_FALSE(graph.getHandle(2)->isVisible());
    const int labelX = graph.getHandleLabel(2).getX();

    run("/ch.3.flt.mdl=AP1");
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return graph.toolType == 2; }));
    // Waiting for the tool type may end before the queue is empty. Draining the rest lets a second
    // notice arrive, so the count of 1 really means once.
    zarn::test::pumpPostedMessages();
    EXPECT_EQ(bandSelection.notices, 1);
    EXPECT_TRUE(graph.getHandle(2)->isVisible());
    const float toolHz = filter->toolParameter[0]->getValue();
    // The handle's left edge stands 20 pixels before the column of its frequency, and its top 40
    // pixels above the graph's lower edge, at 324.
    EXPECT_EQ(graph.getHandle(2)->getX(), graphs::frequencyColumn(toolHz, 840) - 20);
    EXPECT_EQ(graph.getHandle(2)->getY(), 364 - 40);
    EXPECT_EQ(graph.getHandleLabel(2).getX(), graphs::filterLabelX(toolHz, 840));

    // A frequency change is no tool change.
    run("/ch.3.flt.lcf=300");
    zarn::test::pumpPostedMessages();
    EXPECT_EQ(bandSelection.notices, 1);
    // The expected column comes from the value read back, not from 300, because the parameter may
    // settle on a nearby step.
    EXPECT_EQ(graph.getHandle(0)->getX(), graphs::frequencyColumn(filter->lcf->getValue(), 840) - 20);

    run("/ch.3.flt.mdl=MAX");
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return graph.toolType == 1; }));
    EXPECT_FALSE(graph.getHandle(2)->isVisible());
    // The label has moved away from where it stood before the all-pass was chosen, although its
    // handle is hidden again.
    EXPECT_NE(labelX, graph.getHandleLabel(2).getX());
}

TEST_F(FilterGraphTest, HandlesMoveTheirFrequencyHorizontallyOnly)
{
    FilterGraph graph(840, 364, filter, FilterGraph::noFlags);
    const float low = filter->lcf->getPosition();
    const float high = filter->hcf->getPosition();
    // The full width stands for the whole position range, so 42 of 840 pixels are 0.05. The
    // comparison allows a small margin for the parameter's steps.
    zarn::test::dragBy(*graph.getHandle(0), 42, 0, zarn::test::leftButton(), 3);
    EXPECT_NEAR(filter->lcf->getPosition(), low + 0.05f, 0.002f);
    zarn::test::dragBy(*graph.getHandle(1), 0, -80, zarn::test::leftButton(), 3);
    // Compared without that margin: a purely vertical drag must not touch the frequency at all.
    EXPECT_FLOAT_EQ(filter->hcf->getPosition(), high);

    auto& handle = *graph.getHandle(1);
    const auto centre = handle.getScreenBounds().getCentre();
    // Pointer and press share one point, so the event carries no drag movement and the wheel alone
    // can change the value.
    handle.mouseWheelMove(zarn::test::mouseAtScreen(handle, centre, centre), zarn::test::wheelBy(-0.2f));
    const float turned = filter->hcf->getPosition();
    EXPECT_NEAR(turned, high - 1.0f / 840.0f, 0.002f);

    // With "mousewheelon" off in the preferences the graph is handed, the wheel moves nothing.
    auto& local = *engine->localControlEngine;
    local.localPrefs->mouseWheelOn->setIndex(0);
    // The changed preference reaches the graph by being handed over again. The check then compares
    // with the position after the first turn, not with the starting one.
    graph.setGesturePreferences(gui_modules::GesturePreferences::of(&local));
    handle.mouseWheelMove(zarn::test::mouseAtScreen(handle, centre, centre), zarn::test::wheelBy(-0.2f));
    EXPECT_FLOAT_EQ(filter->hcf->getPosition(), turned);
}

TEST_F(FilterGraphTest, TheCurveShowsWhileAFilterIsOnOrWhenBothColoursAgree)
{
    FilterGraph graph(840, 364, filter, FilterGraph::noFlags);
    // Rows 150 to 209 enclose the centre row of the 364-pixel graph; the narrow strip at 181
    // further down covers rows 181 and 182, right at half height.
    const juce::Rectangle<int> middle(400, 150, 40, 60);

    // Everything off, default colours: markers only, no curve on the centre row.
    auto image = zarn::test::snapshot(graph);
    EXPECT_FALSE(zarn::test::drawsIn(image, middle));
    EXPECT_TRUE(zarn::test::drawsIn(image, {graphs::frequencyColumnOnGraph(filter->lcf->getValue(), 840), 100, 2, 10}));

    // Every filter is still off here, so equal colours alone must bring the curve out.
    graph.setColours(juce::Colour(0xff4a90e2), juce::Colour(0xff4a90e2));
    image = zarn::test::snapshot(graph);
    EXPECT_TRUE(zarn::test::drawsIn(image, {400, 181, 40, 2}));

    // The colours differ again, which leaves the filter switched on next as the one reason for a
    // curve.
    graph.setColours(juce::Colour(0xff4a90e2), gui_modules::paletteColour(gui_modules::grey5));
    run("/ch.3.flt.hc=1");
    image = zarn::test::snapshot(graph);
    EXPECT_TRUE(zarn::test::drawsIn(image, {400, 181, 40, 2}));
}

TEST_F(FilterGraphTest, NoListenerIsLeftBehind)
{
    // The engine may already have listeners on the filter, so the counts are compared with this
    // start value instead of 0.
    const int before = zarn::test::countListeners(*filter);
    {
        // Starting without a filter and binding later checks the null case too; leaving the scope
        // then shows that the destructor detaches.
        FilterGraph graph(840, 364, nullptr, FilterGraph::noFlags);
        EXPECT_EQ(graph.getFilterNode(), nullptr);
        graph.setParameter(filter);
        EXPECT_EQ(zarn::test::countListeners(*filter), before + 1);
    }
    EXPECT_EQ(zarn::test::countListeners(*filter), before);
}
} // namespace
