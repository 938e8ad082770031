// The crossover and key filter pages: leaving for the processor's page, which encoders each type shows, the graph
// layout by "eqdisp", CLOSE, and one refresh per re-announced selection.
#include "EqViewsTestSupport.h"
#include "ae/Crtacfg.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynsidechain.h"
#include "views/CrossOver.h"
#include "views/KeyFilter.h"

namespace
{
using zarn::test::EqViewsTest;
using L = SideFilterView::Layout;

// Strip indices as select() and stripNode() take them; index 0 is the channel strip the tests
// return to.
constexpr int aux1 = 40;
constexpr int bus1 = 48;

class SideFilterViewTest : public EqViewsTest
{
protected:
    std::unique_ptr<CrossOver> crossover() { return shown<CrossOver>(channelViewWidth, channelViewHeight); }
    std::unique_ptr<KeyFilter> keyFilter(bool gate)
    {
        // The flag picks the processor: true gives the gate's key filter, which follows gateKey,
        // false the dynamics one, which follows dynKey.
        return shown<KeyFilter>(channelViewWidth, channelViewHeight, gate);
    }
    void showPage(int p) { write(&page(), p); }
};
} // namespace

TEST_F(SideFilterViewTest, AnAuxLeavesTheCrossoverPageOnlyWhenItIsShown)
{
    auto v = crossover();
    // Page 4 is not the crossover's own page 11, so the view hides its encoders and drops the
    // parameter but must not move the user.
    showPage(4);
    select(aux1);
    EXPECT_EQ(page().getIndex(), 4);
    EXPECT_FALSE(v->frequencyEncoder->isVisible());
    EXPECT_FALSE(v->depthEncoder->isVisible());
    EXPECT_EQ(v->frequencyEncoder->getParameter(), nullptr);

    // Back to a strip with a crossover first, so that choosing aux1 is a change again, this time
    // with page 11 shown.
    select(0);
    showPage(11);
    select(aux1);
    EXPECT_EQ(page().getIndex(), 3);
}

TEST_F(SideFilterViewTest, TheCrossoverTypeDecidesDepthAndQ)
{
    auto v = crossover();
    auto& xo = *stripNode(bus1).crossover;
    select(bus1);
    // Indexed by type: 0 to 2 show frequency alone, 3 and 4 add depth, 5 adds both depth and Q.
    const bool depth[] = {false, false, false, true, true, true};
    for (int type = 0; type < 6; ++type)
    {
        write(&xo.getType(), type);
        EXPECT_TRUE(v->frequencyEncoder->isVisible()) << type;
        EXPECT_EQ(v->depthEncoder->isVisible(), depth[type]) << type;
        EXPECT_EQ(v->qEncoder->isVisible(), type == 5) << type;
    }
    EXPECT_EQ(v->frequencyEncoder->getParameter(), &xo.getFreq());
    v->buttonClicked(v->closeButton.get());
    EXPECT_EQ(page().getIndex(), 3);
}

TEST_F(SideFilterViewTest, TheDisplayModeLaysTheGraphsOutAlsoWhileHidden)
{
    auto v = crossover();
    v->setVisible(false);
    // Each rectangle ends at y 420, so only the top and the height move: 147 + 273, 238 + 182, 56
    // + 364. Displays 5 and 0 share one rectangle and differ only in whether the RTA graph shows.
    struct Case
    {
        int display;
        juce::Rectangle<int> graph;
        bool rta;
    };
    for (const auto& c : {Case{1, {4, 147, 840, 273}, true}, Case{3, {4, 238, 840, 182}, true},
                          Case{5, {4, 56, 840, 364}, true}, Case{0, {4, 56, 840, 364}, false}})
    {
        write(local().config->rta->eqDisplay, c.display);
        EXPECT_EQ(v->filterGraph->getBounds(), c.graph) << c.display;
        // isVisible() reads the graph's own flag, so it answers even though the view around it is
        // hidden.
        EXPECT_EQ(v->rtaGraph->isVisible(), c.rta) << c.display;
    }
}

TEST_F(SideFilterViewTest, TheGateKeyFilterLeavesOnlyItsOwnPage)
{
    // Both views live at once and hear the same selection, so each step also checks that the view
    // not concerned leaves the page alone.
    auto gate = keyFilter(true);
    auto dynamics = keyFilter(false);
    showPage(9);
    select(bus1);
    EXPECT_EQ(page().getIndex(), 2);
    EXPECT_FALSE(gate->frequencyEncoder->isVisible());

    select(0);
    showPage(10);
    select(bus1);
    EXPECT_EQ(page().getIndex(), 10) << "the dynamics key filter of a bus stays reachable";
    EXPECT_TRUE(dynamics->frequencyEncoder->isVisible());
    EXPECT_EQ(dynamics->frequencyEncoder->getParameter(), &stripNode(bus1).dynKey->getFreq());

    // The page is still 10 here: the gate's CLOSE goes to its processor's page 2 without its own
    // page 9 being shown.
    gate->buttonClicked(gate->closeButton.get());
    EXPECT_EQ(page().getIndex(), 2);
    dynamics->buttonClicked(dynamics->closeButton.get());
    EXPECT_EQ(page().getIndex(), 3);
    EXPECT_EQ(dynamics->soloButton->onText, "KEY SOLO");
}

TEST_F(SideFilterViewTest, TheKeyFilterTypeDecidesQ)
{
    auto v = keyFilter(false);
    auto& key = *stripNode(0).dynKey;
    // Types 0 to 2 have no Q, 3 and 4 do; frequency stays for all five.
    const bool q[] = {false, false, false, true, true};
    for (int type = 0; type < 5; ++type)
    {
        write(&key.getType(), type);
        EXPECT_EQ(v->qEncoder->isVisible(), q[type]) << type;
        EXPECT_TRUE(v->frequencyEncoder->isVisible()) << type;
    }
}

TEST_F(SideFilterViewTest, ReAnnouncingTheSameStripRefreshesOnce)
{
    auto xo = crossover();
    auto gate = keyFilter(true);
    auto dynamics = keyFilter(false);
    for (SideFilterView* v :
         {(SideFilterView*) xo.get(), (SideFilterView*) gate.get(), (SideFilterView*) dynamics.get()})
    {
        // All three views hear every announcement, so the count is read anew in each pass rather
        // than once before the loop.
        const int before = v->getRefreshCount();
        selection().notifyChange();
        deliver();
        EXPECT_EQ(v->getRefreshCount(), before + 1);
    }
}

TEST_F(SideFilterViewTest, StandsAsItsTableSays)
{
    for (bool crossoverPage : {true, false})
    {
        std::unique_ptr<SideFilterView> v;
        if (crossoverPage)
            v = crossover();
        else
            v = keyFilter(true);
        // Type 3 shows depth on the crossover page and Q on the key filter page, the two entries
        // paired first in the list below.
        write(crossoverPage ? &stripNode(0).crossover->getType() : &stripNode(0).gateKey->getType(), 3);
        zarn::test::expectStandsAsTableSays(*v, L::placements,
                                            {{L::depthEncoder, L::keyQEncoder},
                                             {L::crossoverTitles, L::keyProcessorTitle},
                                             {L::crossoverTitles, L::keyFilterTitle}},
                                            {}, {v->rtaGraph.get(), v->filterGraph.get()});
    }
}
