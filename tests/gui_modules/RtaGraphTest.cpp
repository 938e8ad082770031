// The RTA graph on a whole audio-engine tree: blank offline and at other widths, requests per strip, page, tap
// preference and insert, the bars (band 119 never), and nothing while it is not showing, not even the meter tick.
#include "gui_modules/RtaGraph.h"

#include "ListenerCount.h"
#include "WidgetSnapshot.h"
#include "ae/AeTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ae/Crtacfg.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/RtaLayout.h"
#include "support/ConnectedScope.h"
#include "support/RtaSources.h"
#include "support/ShownOnDesktop.h"
#include "support/TestEnvironment.h"
#include "support/TickCounter.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using gui_modules::RtaGraph;

// Rows of the eqDisplay preference: off stops the requests, the other row used here turns them on.
constexpr int rtaDisplayOff = 0;
constexpr int rtaDisplayThird = 2;
// The number that modelId returns for the graphic equaliser; it is an id, not a row of the model
// parameter.
constexpr int graphicEqModel = 37;

// Runs each test on the base fixture's engine. Preferences come from the local control engine, the
// request and its active counterpart from the audio engine's config.
class RtaGraphTest : public zarn::test::AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        gui_modules::setPaletteGamma(1.0f);
        // Both pointers are borrowed from the trees, so they can be read only after the base SetUp
        // has built the engine.
        prefs = local().config->rta;
        config = engine->config->rta;
        connection = std::make_unique<zarn::test::ConnectedScope>(false);
    }

    void TearDown() override
    {
        // The graphs receive this object as a plain pointer. They are locals of the test bodies,
        // so they are gone before it is released here.
        connection.reset();
        AudioEngineTest::TearDown();
    }

    CcontrolEngine& local() { return *engine->localControlEngine; }

    /** What a channel view hands its graph: the trees' nodes and the connected flag. */
    RtaGraph::Sources sources() { return zarn::test::rtaSourcesOf(*engine, connection.get()); }

    /** A view graph on screen, as the channel views show it. */
    std::unique_ptr<RtaGraph> showView(int width, int height)
    {
        // Bound to the preferences, unlike the constructor that takes a fixed colour, so changes
        // of display mode reach it as notices.
        auto graph = std::make_unique<RtaGraph>(width, height, prefs->eqDisplay, prefs->eqColour, sources());
        // A component counts as showing only when it is on the desktop and visible; without both
        // steps the graph would ignore the notices under test.
        graph->addToDesktop(0);
        graph->setVisible(true);
        return graph;
    }

    /** Band levels: band at full height, every other band silent, then the display recomputed. */
    void showBands(std::initializer_list<int> loud)
    {
        auto* bands = engine->fx->rtaBuffer();
        // Levels are 16-bit: -32768 is silence and 0 is full height.
        for (int i = 0; i < ae::Cfx::rtaBandCount; ++i)
            bands[i] = -32768;
        for (int band : loud)
            bands[band] = 0;
        // The graph draws from the display values, not from the raw buffer, so writing the levels
        // alone would change nothing on screen.
        engine->fx->updateRtaDisplay();
    }

    // Parameter changes reach their listeners through posted messages, so a test calls this
    // between a change and the check of its effect.
    void settle() { zarn::test::pumpPostedMessages(); }

    ce::Crtaconfig* prefs = nullptr;
    ae::Crtacfg* config = nullptr;
    std::unique_ptr<zarn::test::ConnectedScope> connection;
};

TEST_F(RtaGraphTest, OfflineOrAtAnotherWidthTheGraphIsBlank)
{
    showBands({5, 60});
    auto graph = showView(840, 364);
    // Both flags start true, so the check below passes only if the graph has turned its own clicks
    // off.
    bool clicks = true;
    bool childClicks = true;
    graph->getInterceptsMouseClicks(clicks, childClicks);
    EXPECT_FALSE(clicks);
    EXPECT_FALSE(zarn::test::drawsIn(zarn::test::snapshot(*graph), graph->getLocalBounds()));

    connection->set(true);
    EXPECT_TRUE(zarn::test::drawsIn(zarn::test::snapshot(*graph), graph->getLocalBounds()));
    // Connected and with the same bands, yet blank: at this height the width of 1080 is what makes
    // the difference.
    auto wide = showView(1080, 364);
    EXPECT_FALSE(zarn::test::drawsIn(zarn::test::snapshot(*wide), wide->getLocalBounds()));
}

TEST_F(RtaGraphTest, AFullBandFillsTheHeightAndBand119NeverShows)
{
    connection->set(true);
    prefs->eqDisplay->setIndex(rtaDisplayThird);
    showBands({5, 119});
    // The console runs what this graph asks for, so no message covers the bars.
    config->source->setInt(1);
    config->activeSource->setInt(1);
    config->tap->setIndex(config->activeTap->getIndex());
    config->decay->setIndex(config->activeDecay->getIndex());
    RtaGraph graph(840, 364, 0x4a90e2, 255, false, sources());
    graph.wantedSource = 1;
    graph.wantedTap = config->activeTap->getIndex();
    const auto image = zarn::test::snapshot(graph);
    // Band 5 at ((5 + 1) x 7 - 2, 0) fills the whole height; band 119 would start at column 838.
    EXPECT_TRUE(zarn::test::drawsIn(image, {40, 0, 6, 1}));
    EXPECT_TRUE(zarn::test::drawsIn(image, {40, 363, 6, 1}));
    EXPECT_FALSE(zarn::test::drawsIn(image, {47, 0, 840 - 47, 364}));
}

TEST_F(RtaGraphTest, WithTheDisplayOffAStripChangeIsRememberedButNotRequested)
{
    prefs->eqDisplay->setIndex(rtaDisplayOff);
    local().pageIndex->setIndex(4);
    auto graph = showView(840, 364);
    // Read after the graph is shown, so that anything requested on opening is not mistaken for an
    // effect of the strip change.
    const int requested = (int) config->source->getValue();
    local().selectedStrip->setIndex(9);
    settle();
    // Strip indices count from 0 and sources from 1, so strip 9 becomes source 10.
    EXPECT_EQ(graph->wantedSource, 10);
    EXPECT_EQ((int) config->source->getValue(), requested);

    // Turning the display on sends the remembered source, with no further strip change needed.
    prefs->eqDisplay->setIndex(rtaDisplayThird);
    settle();
    EXPECT_EQ((int) config->source->getValue(), 10);
    EXPECT_EQ(config->tap->getIndex(), graphs::rtaTapPreEq);
}

TEST_F(RtaGraphTest, TheEqPagesTapPreferenceChoosesPreOrPostEq)
{
    prefs->eqDisplay->setIndex(rtaDisplayThird);
    // Preference 0 stands for the tap before the equaliser and 1 for the one after it; page 4 is
    // where this preference applies.
    prefs->channelEqTap->setIndex(0);
    local().pageIndex->setIndex(4);
    auto graph = showView(840, 364);
    local().selectedStrip->setIndex(2);
    settle();
    EXPECT_EQ(config->tap->getIndex(), graphs::rtaTapPreEq);
    prefs->channelEqTap->setIndex(1);
    settle();
    EXPECT_EQ(config->tap->getIndex(), graphs::rtaTapPostEq);
    EXPECT_EQ(graph->wantedTap, graphs::rtaTapPostEq);

    // The gate's key page asks for the gate key whatever the preference says.
    local().pageIndex->setIndex(9);
    settle();
    EXPECT_EQ(config->tap->getIndex(), graphs::rtaTapGateKey);
}

TEST_F(RtaGraphTest, AnInsertPageAsksForTheInputOfAGraphicEqualiserOnly)
{
    prefs->eqDisplay->setIndex(rtaDisplayThird);
    auto& unit = engine->fx->unit(2);
    // Finds the row whose id is the graphic equaliser's. The loop ends at the last step if there
    // is none, and the assertion then stops the test.
    int row = 0;
    while (unit.modelId(row) != graphicEqModel && row < unit.model().getSteps())
        ++row;
    ASSERT_EQ(unit.modelId(row), graphicEqModel);
    run("/ch.1.preins.ins=FX3");
    // Units count from 0 in fx->unit and from 1 in the insert, so unit(2), FX3 and insert index 3
    // are the same one.
    ASSERT_EQ(engine->strips[0]->preInsert->ins->getIndex(), 3);

    local().selectedStrip->setIndex(0);
    local().pageIndex->setIndex(5);
    auto graph = showView(840, 364);
    settle();
    // The insert is in place but its model is not a graphic equaliser yet, so no source is
    // requested.
    EXPECT_EQ((int) config->source->getValue(), 0);

    unit.model().setIndex(row);
    engine->waitIdle();
    // Leaving the page and coming back makes the graph look at the insert again, now that the
    // engine has taken the new model.
    local().pageIndex->setIndex(4);
    local().pageIndex->setIndex(5);
    settle();
    // With the FX input tap the source is the number of the effect unit, not of a strip.
    EXPECT_EQ((int) config->source->getValue(), 3);
    EXPECT_EQ(config->tap->getIndex(), graphs::rtaTapFxIn);
    EXPECT_EQ(graph->wantedSource, 3);
}

TEST_F(RtaGraphTest, AGraphOutOfSightStopsHearingTheMeterTickUntilItShowsAgain)
{
    juce::Component page;
    page.setSize(840, 364);
    const zarn::test::ShownOnDesktop onScreen(page);
    RtaGraph graph(840, 364, prefs->eqDisplay, prefs->eqColour, sources());
    page.addAndMakeVisible(graph);
    auto& trigger = *engine->meterTrigger;
    // One tick while visible comes first, so the count below is that of a graph in normal use.
    zarn::test::tickNow(trigger);
    const int heard = zarn::test::countListeners(trigger);
    graph.setVisible(false);
    // Hiding alone is not what the test relies on: the count is taken after one more tick. On
    // showing again the listener is back without waiting for a tick.
    zarn::test::tickNow(trigger);
    EXPECT_EQ(zarn::test::countListeners(trigger), heard - 1);
    graph.setVisible(true);
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
}

TEST_F(RtaGraphTest, AHiddenGraphIgnoresNoticesAndNoListenerIsLeftBehind)
{
    prefs->eqDisplay->setIndex(rtaDisplayThird);
    const int tickListeners = zarn::test::countListeners(*engine->meterTrigger);
    {
        // Never put on the desktop, so it is not showing, but it still registers for the meter
        // tick when built.
        RtaGraph graph(840, 364, prefs->eqDisplay, prefs->eqColour, sources());
        EXPECT_EQ(zarn::test::countListeners(*engine->meterTrigger), tickListeners + 1);
        const int requested = (int) config->source->getValue();
        local().selectedStrip->setIndex(20);
        settle();
        EXPECT_EQ((int) config->source->getValue(), requested);
        // Unlike the display-off case, a hidden graph does not even remember the strip.
        EXPECT_EQ(graph.wantedSource, 0);
    }
    EXPECT_EQ(zarn::test::countListeners(*engine->meterTrigger), tickListeners);
    EXPECT_EQ(zarn::test::countListeners(*local().selectedStrip), 0);
}
} // namespace
