// The home view: lazy views and page changes, the left column by strip kind and processing order, the process
// blocks and the send-tap handle under the mouse, the tap wire on painted pixels, the tool box, and listener counts
// over many selections and page changes.
#include "views/HomeView.h"

#include "ae/Cinsert.h"
#include "gui_modules/ListenerCount.h"
#include "models/dynamics/Cdynamics.h"
#include "popups/ToolBox.h"
#include "shell/ProcessRows.h"
#include "strips/ChannelStrip.h"
#include "strips/StripTestSupport.h"
#include "support/TickCounter.h"
#include "views/FakeChannelView.h"
#include "views/SetupProcess.h"
#include "views/SetupSendTap.h"
#include "views/ViewParameters.h"

#include <map>
#include <random>

namespace
{
using zarn::test::pumpMessages;

/** A view as a later change brings it, counting its selection callbacks; page 11 writes "pageidx" 3 from its own. */
class CountingView : public zarn::test::FakeChannelView
{
public:
    CountingView(int page, ncl::Cpar& selection, ncl::Cpar& pageIndex, bool jumps)
        : FakeChannelView(page, selection), pageIndex(pageIndex), jumps(jumps)
    {
        // The base class's followSelection() is private and not virtual, so this one does not
        // replace it. The selection is bound twice, through two binding sets: one callback hides
        // the view where the block is missing, the other counts.
        bindings.bind(0, &selection, [this] { followSelection(); });
    }

    int calls = 0;

private:
    void followSelection()
    {
        // Counts before the visibility test, so calls to hidden views are included; the tests
        // compare these totals for all views built.
        ++calls;
        // Only the view on show may jump. Without this test the hidden page 11 view would pull the
        // page to 3 on each selection made anywhere else.
        if (jumps && isVisible())
            pageIndex.setIndex(3, ncl::noForce, ncl::editorSource);
    }

    ncl::Cpar& pageIndex;
    bool jumps;
    gui_modules::BindingSet bindings;
};

class HomeViewTest : public zarn::test::StripTest
{
protected:
    // The common start is strip 0 on page 0 with order GDEI, tap IN, no tool and the edit switch
    // off. The row positions and drag results expected below are worked out from this order.
    void SetUp() override
    {
        StripTest::SetUp();
        setPage(0);
        select(0);
        local().toolValue->setIndex(0);
        viewParameters().processOrderEdit.setIndex(0);
        apply("/ch.1.proc=GDEI");
        apply("/ch.1.ptap=IN");
    }

    // Delivers after each write. Tests that want several changes to pile up write to the parameter
    // directly instead.
    void setPage(int p)
    {
        page().setIndex(p, ncl::noForce, ncl::editorSource);
        deliver();
    }

    void select(int strip)
    {
        selection().setIndex(strip, ncl::noForce, ncl::editorSource);
        deliver();
    }

    std::unique_ptr<HomeView> build(bool jumpingView = false)
    {
        auto home = std::make_unique<HomeView>(
            host,
            [this, jumpingView](int p, juce::Component&) -> std::unique_ptr<juce::Component>
            {
                // Each view is made only when the home view asks for its page, so the size of the
                // map shows how many were built. Only page 11 can get the jumping kind.
                auto view = std::make_unique<CountingView>(p, selection(), page(), jumpingView && p == 11);
                // The home view owns the view and this is a plain pointer to it, so the map may be
                // read only while that home view is alive.
                counting[p] = view.get();
                return view;
            });
        home->setBounds(96, 48, 1230, 440);
        deliver();
        return home;
    }

    static int blockY(HomeView& home, int type) { return home.getBlock(type).getY(); }

    juce::Component host;
    std::map<int, CountingView*> counting;
};
} // namespace

TEST_F(HomeViewTest, ViewsAreBuiltOnFirstUseKeptAndPlacedByPage)
{
    // The page is set before the home view is built, so page 4 is the first page it sees and no
    // other view may be asked for.
    setPage(4);
    auto home = build();
    EXPECT_EQ(counting.size(), 1u) << "only the page-4 view exists";
    ASSERT_NE(home->getView(4), nullptr);
    EXPECT_EQ(home->getView(4)->getPosition(), juce::Point<int>(76, 0));
    EXPECT_TRUE(home->getView(4)->isVisible());

    setPage(0);
    ASSERT_NE(home->getView(0), nullptr);
    EXPECT_EQ(home->getView(0)->getPosition(), juce::Point<int>(164, 0));
    EXPECT_FALSE(home->getView(4)->isVisible());

    auto* eq = home->getView(4);
    // A hundred writes without a delivery between them, the last one (k = 99) leaving page 0.
    // Comparing the pointer afterwards shows that the view was hidden and kept, not made anew.
    for (int k = 0; k < 100; ++k)
        page().setIndex(k % 2 == 0 ? 4 : 0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(home->getView(4), eq) << "never rebuilt";

    setPage(4);
    // Pages 14 to 30 do not replace the shown view: the page index moves on while the current page
    // stays 4.
    for (int p = 14; p <= 30; ++p)
    {
        setPage(p);
        EXPECT_EQ(home->getCurrentPage(), 4);
        EXPECT_TRUE(eq->isVisible()) << "page " << p << " leaves the shown view";
    }
    setPage(7);
    EXPECT_TRUE(home->getView(7)->isVisible());
    EXPECT_FALSE(eq->isVisible());
    // The blocks and the tap handle move with the selected strip, and the page views come from the
    // builder, so they are listed apart from the fixed table rows.
    zarn::test::expectLaidOutFromTable(*home, HomeView::Layout::placements,
                                       {&home->getSendTap(), &home->getBlock(0), &home->getBlock(1), &home->getBlock(2),
                                        &home->getBlock(3), &home->getBlock(4), home->getView(0), home->getView(4),
                                        home->getView(7)});
}

TEST_F(HomeViewTest, APageChangeClosesTheToolAndRunsEveryViewsSelectionOnceMore)
{
    auto home = build();
    setPage(4);
    setPage(2);
    local().toolValue->setIndex(3, ncl::noForce, ncl::editorSource);
    deliver();
    ASSERT_TRUE(home->getToolBox().isVisible());
    std::map<int, int> before;
    // Takes the totals after the tool has opened, so that only the calls caused by the next page
    // change are counted.
    for (auto& [p, view] : counting)
        before[p] = view->calls;

    // The strip stays the same, but the home view sends the selection again on a page change. Each
    // view built so far must get it exactly once, and the open tool must go back to 0.
    setPage(4);
    EXPECT_FALSE(home->getView(2)->isVisible());
    EXPECT_EQ(local().toolValue->getIndex(), 0);
    EXPECT_FALSE(home->getToolBox().isVisible());
    for (auto& [p, view] : counting)
        EXPECT_EQ(view->calls, before[p] + 1) << "page " << p << ", hidden or not";

    // Selecting an aux on the gate page keeps the page; the view hides itself, the next channel shows it.
    setPage(2);
    // Strip 40 has no gate, so the page 2 view hides itself. It has no code to show itself again,
    // so its return on strip 3 has to come from the home view.
    select(40);
    EXPECT_EQ(page().getIndex(), 2);
    EXPECT_FALSE(home->getView(2)->isVisible());
    select(3);
    EXPECT_TRUE(home->getView(2)->isVisible());
}

TEST_F(HomeViewTest, TheLeftColumnFollowsTheStripKindAndItsOrder)
{
    auto home = build();
    struct Case
    {
        int strip;
        bool gate;
        // The expected tops of blocks 1, 2 and 3. Rows of a channel are 48 apart from 87 on, so
        // with G first the other three stand at 135, 183 and 231.
        int d, e, i;
        bool post;
    };
    const Case cases[] = {
        {0, true, 135, 183, 231, true},    // channel, GDEI: G at 87
        {40, false, 135, 183, 231, false}, // aux
        {48, false, 135, 247, 183, true},  // bus
        {64, false, 135, 247, 183, true},  // main
        {68, false, 135, 247, 183, true},  // matrix
    };
    for (const auto& c : cases)
    {
        // The switch is turned on before each selection, so that a kind which clears it shows a
        // change from 1 to 0.
        viewParameters().processOrderEdit.setIndex(1);
        select(c.strip);
        SCOPED_TRACE(c.strip);
        EXPECT_EQ(home->getBlock(0).isVisible(), c.gate);
        EXPECT_EQ(home->getBlock(4).isVisible(), c.post);
        EXPECT_EQ(blockY(*home, 1), c.d);
        EXPECT_EQ(blockY(*home, 2), c.e);
        EXPECT_EQ(blockY(*home, 3), c.i);
        EXPECT_EQ(home->getEditToggle().isVisible(), c.gate);
        EXPECT_EQ(viewParameters().processOrderEdit.getIndex(), c.gate ? 1 : 0)
            << "a channel keeps the switch, any other kind clears it";
    }
    select(0);
    EXPECT_EQ(blockY(*home, 0), 87);

    // The letters are read from the top row down: E takes 87, D 135, I 183 and G 231.
    apply("/ch.1.proc=EDIG");
    EXPECT_EQ(blockY(*home, 2), 87);
    EXPECT_EQ(blockY(*home, 0), 231);
}

TEST_F(HomeViewTest, BlocksMoveOnlyInEditModeAndWriteTheOrderTheyLandOn)
{
    auto home = build();
    setPage(0);
    // Reads the text anew on each call, so it shows what the last drag wrote.
    auto proc = [this] { return std::string(ncl::textOf(stripNode(0).proc)); };
    const auto drag = [this](juce::Component& block, int dy)
    {
        zarn::test::dragBy(block, 0, dy, zarn::test::leftButton());
        deliver();
    };

    // Switch off: nothing moves, the keys switch their blocks.
    drag(home->getBlock(1), 48);
    EXPECT_EQ(proc(), "GDEI");
    EXPECT_EQ(blockY(*home, 1), 135);
    auto& dynOn = stripNode(0).dynamics->getOn();
    // The state is remembered and compared, as the test does not fix whether the dynamics start on
    // or off.
    const bool wasOn = dynOn.isOn();
    home->getBlock(1).getButton().triggerClick();
    deliver();
    EXPECT_NE(dynOn.isOn(), wasOn);
    EXPECT_TRUE(home->getBlock(4).getButton().isVisible());

    viewParameters().processOrderEdit.setIndex(1);
    deliver();
    EXPECT_FALSE(home->getBlock(4).getButton().isVisible()) << "the post insert shows its marker instead";
    // Both flags start as true, so the expectation can pass only if the call really writes false.
    bool keyTakesClicks = true, childrenTakeClicks = true;
    home->getBlock(1).getButton().getInterceptsMouseClicks(keyTakesClicks, childrenTakeClicks);
    EXPECT_FALSE(keyTakesClicks) << "a press on the key drags the block";

    struct Case
    {
        int type;
        int dy;
        const char* before;
        const char* after;
    };
    // A block moves one place once it has travelled a full row of 48: D dropped 48 lower swaps
    // with E, while 47 leaves the order as it was. Dragging G by 400 goes far past the last row
    // and ends in last place, and D moved up 52 swaps with G.
    const Case cases[] = {
        {1, 48, "GDEI", "GEDI"}, {0, 400, "GDEI", "DEIG"}, {1, -52, "GDEI", "DGEI"}, {1, 47, "GDEI", "GDEI"}};
    for (const auto& c : cases)
    {
        // Each case sets its own starting order, since the drag before it may have written
        // another.
        apply((std::string("/ch.1.proc=") + c.before).c_str());
        const int y = blockY(*home, c.type);
        drag(home->getBlock(c.type), c.dy);
        EXPECT_EQ(proc(), c.after) << c.type << " by " << c.dy;
        // One side is made a std::string because comparing two character pointers would compare
        // addresses and not text. Only a drag that changes nothing must bring the block back to
        // its old row.
        if (std::string(c.before) == c.after)
        {
            EXPECT_EQ(blockY(*home, c.type), y) << "back on its row";
        }
    }
    const int postY = blockY(*home, 4);
    drag(home->getBlock(4), 100);
    EXPECT_EQ(blockY(*home, 4), postY) << "the post insert never moves";
}

TEST_F(HomeViewTest, TheHandleRestsOnTheTapPointAndWritesTheRowItIsDroppedOn)
{
    auto home = build();
    setPage(0);
    auto& handle = home->getSendTap();
    // The texts stand in the order of the tap index, so taps[4] is "5" and taps[7] is "POST"; the
    // loop uses the same number for the text and for the resting place.
    const char* taps[] = {"IN", "FILT", "3", "4", "5", "PFL", "AFL", "POST"};
    for (int tap = 0; tap < app::tapPointCount; ++tap)
    {
        apply((std::string("/ch.1.ptap=") + taps[tap]).c_str());
        EXPECT_EQ(handle.getY(), app::tapRestY(tap)) << taps[tap];
    }
    // The handle takes its resting place even while the edit switch is off; the switch decides
    // only whether it is active.
    apply("/ch.1.ptap=5");
    EXPECT_FALSE(handle.isActive()) << "not drawn while the switch is off";
    viewParameters().processOrderEdit.setIndex(1);
    deliver();
    ASSERT_TRUE(handle.isActive());

    // The drag distance is the wanted top less the current one, so y names where the handle is let
    // go, wherever it rested before. The result is the tap then stored for strip 0.
    const auto dropAt = [&](int y)
    {
        zarn::test::dragBy(handle, 0, y - handle.getY(), zarn::test::leftButton());
        deliver();
        return ncl::indexOf(stripNode(0).ptap);
    };
    // The handle is let go at 39 and must then snap to the resting place of tap 0. In the next
    // drop, 296 gives tap 7, the last one.
    EXPECT_EQ(dropAt(56 - 16 - 1), 0);
    EXPECT_EQ(handle.getY(), app::tapRestY(0));
    EXPECT_EQ(dropAt(312 - 16), 7);
    EXPECT_EQ(dropAt(app::tapRestY(7) - 7), 7) << "moved less than 8 px";
    EXPECT_EQ(handle.getY(), app::tapRestY(7));

    for (int strip : {40, 48, 64, 68})
    {
        select(strip);
        EXPECT_FALSE(handle.isActive()) << strip;
        // The tap of strip 0 is compared although another strip is selected: a drag there must not
        // write to the channel that was edited before.
        const int tap = ncl::indexOf(stripNode(0).ptap);
        zarn::test::dragBy(handle, 0, -200, zarn::test::leftButton());
        deliver();
        EXPECT_EQ(ncl::indexOf(stripNode(0).ptap), tap);
    }
}

TEST_F(HomeViewTest, TheTapWireShowsWhereTheSendsTapTheSelectedStrip)
{
    auto home = build();
    setPage(0);
    struct Case
    {
        int strip;
        const char* tap;
        int y;
        juce::uint32 marker;
    };
    // The tap text goes to channel 1 in each case. For strip 0 it moves the marker, from 35 for IN
    // to 339 for POST; for strips 40 and 48 the height, 275 or 227, comes from the selected strip
    // instead.
    const Case cases[] = {{0, "IN", 35, 0xffe50041},
                          {0, "POST", 339, 0xff00bf3f},
                          {40, "IN", 275, 0xffe50041},
                          {48, "IN", 227, 0xffe50041}};
    for (const auto& c : cases)
    {
        apply((std::string("/ch.1.ptap=") + c.tap).c_str());
        select(c.strip);
        EXPECT_EQ(pixel(*home, 39, c.y).getARGB(), c.marker) << c.strip << " " << c.tap;
    }
    select(68);
    // One snapshot is taken for the whole scan, which reads it over a thousand times. The check
    // asserts, so the first marker pixel found ends the test instead of adding a failure for each
    // pixel.
    const auto shot = zarn::test::snapshot(*home);
    for (int y = 20; y < 386; ++y)
        for (int x : {38, 39, 74})
            ASSERT_NE(shot.getPixelAt(x, y).getARGB(), 0xffe50041u) << "a matrix has no marker";
    EXPECT_EQ(shot.getPixelAt(74, 300), palette(gui_modules::grey0)) << "nor a wire";
}

TEST_F(HomeViewTest, TheToolStateOpensTheToolBoxAndClosesThePopUp)
{
    auto home = build();
    setPage(4);
    struct Case
    {
        int tool;
        bool shown;
        const char* title;
    };
    // The tools run down from 3 to 0, starting from a tool value of 0, so each write is a real
    // change. Tools 1 and 0 show no box, yet they must clear the pop-up index as well.
    const Case cases[] = {{3, true, "CHANNEL COPY"}, {2, true, "CHANNEL INIT"}, {1, false, ""}, {0, false, ""}};
    for (const auto& c : cases)
    {
        local().popupIndex->setIndex(5);
        local().toolValue->setIndex(c.tool, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(home->getToolBox().isVisible(), c.shown) << c.tool;
        if (c.shown)
        {
            EXPECT_EQ(home->getToolBox().getTitle(), c.title);
            // Opened from the EQ page: the EQ section alone is preselected.
            auto& sections = home->getToolBox().getSectionScope();
            EXPECT_TRUE(sections.isFlagSet(6));
            EXPECT_FALSE(sections.isFlagSet(5));
        }
        EXPECT_EQ(local().popupIndex->getIndex(), 0) << c.tool;
    }
}

TEST_F(HomeViewTest, ManySelectionsAndPageChangesLeaveNoListenerBehindAndStayBounded)
{
    // Built with the jumping view, so that page changes written from within a selection callback
    // are part of the run.
    auto home = build(true);
    std::vector<ncl::Cnode*> nodes = {&selection(), &page(), local().toolValue, local().popupIndex,
                                      &viewParameters().processOrderEdit};
    for (int s = 0; s < 76; ++s)
    {
        auto& strip = stripNode(s);
        // The casts give the braced list one common type. Not each kind of strip has these nodes,
        // so null ones are left out.
        for (ncl::Cnode* node : {(ncl::Cnode*) strip.proc, (ncl::Cnode*) strip.ptap})
            if (node != nullptr)
                nodes.push_back(node);
        if (strip.dynamics != nullptr)
            nodes.push_back(&strip.dynamics->getOn());
        if (strip.preInsert != nullptr)
            nodes.push_back(strip.preInsert->on);
    }
    // Visits each page first so that all views exist before the listeners are counted. A view
    // built later would add its own listeners and look like a leak.
    for (int p = 0; p < channelViewCount; ++p)
        setPage(p);
    select(0);
    setPage(4);
    std::map<ncl::Cnode*, int> first;
    for (auto* node : nodes)
        first[node] = zarn::test::countListeners(*node);

    // The fixed seed gives the same sequence on each run, so a failure can be repeated. Pages run
    // up to 30 and so include those that leave the shown view in place.
    std::mt19937 random(56);
    for (int k = 0; k < 1000; ++k)
    {
        if (random() % 2 == 0)
            selection().setIndex((int) (random() % 76), ncl::noForce, ncl::editorSource);
        else
            page().setIndex((int) (random() % 31), ncl::noForce, ncl::editorSource);
        // Messages are pumped only every 50 steps, so many changes are pending together, as
        // happens when the user moves faster than the views follow.
        if (k % 50 == 0)
            pumpMessages(5);
    }
    deliver();
    // Back where the count was taken: strip 0 on page 4.
    select(1);
    // The random run may have ended on strip 0. Going through strip 1 makes this selection a real
    // change, so the home view binds strip 0 afresh before the counts are compared.
    select(0);
    setPage(4);
    for (auto* node : nodes)
        EXPECT_EQ(zarn::test::countListeners(*node), first[node]) << node->getName();

    // One selection change: every view runs a bounded number of callbacks, also the one that jumps to page 3 from
    // its own callback (page 11 writes "pageidx" back to 3).
    setPage(11);
    // The totals are taken on page 11 just before the selection, so the limit of 3 covers only
    // that change and what follows from it.
    std::map<int, int> before;
    for (auto& [p, view] : counting)
        before[p] = view->calls;
    select(5);
    // The jump's own notices: the page change and the selection the home view sends again on it.
    deliver();
    EXPECT_EQ(page().getIndex(), 3);
    // Views that fed each other's callbacks would go on past the bound while the loop runs: it runs for at least two
    // periods of a 50 ms timer beside it.
    const auto pastTheBound = [&]
    {
        // Stops at the first view over the limit, since the timer check needs only a yes or no.
        for (auto& [p, view] : counting)
            if (view->calls - before[p] > 3)
                return true;
        return false;
    };
    zarn::test::TickCounter ticks(zarn::test::TickCounter::OwnTimer{50});
    EXPECT_TRUE(ticks.neverWithin(2, pastTheBound));
    // Checked again for each view by itself, so that a failure names the page whose view was
    // called too often.
    for (auto& [p, view] : counting)
        EXPECT_LE(view->calls - before[p], 3) << "page " << p;
}
