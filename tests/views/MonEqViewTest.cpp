// The monitor EQ page: following the monitor selector, the band encoders of shelves and bells, the width encoder's
// return value, the band and whole-EQ resets, CLOSE, and its placement table.
#include "views/MonEqView.h"

#include "EqViewsTestSupport.h"
#include "ae/Cmoncfg.h"

namespace
{
using zarn::test::EqViewsTest;
using L = MonEqView::Layout;

// Checks the monitor EQ page against the two monitor outputs of the engine, 0 for phones and 1 for
// speakers. The page gets a selector that the fixture owns; writing it has to move the page's
// bindings from one output's EQ, pan and width to the other's. Band edits and resets are then read
// back from both outputs, so a reset that reaches the wrong one shows up.
constexpr int monitoringPage = 22;

class MonEqViewTest : public EqViewsTest
{
protected:
    void SetUp() override
    {
        EqViewsTest::SetUp();
        // The selector must be defined before view() hands it to the page. It is a member, so it
        // outlives the page, which a test holds in a local variable.
        selector.defineInt("", nullptr, 0, 0, 1);
    }

    std::unique_ptr<MonEqView> view()
    {
        auto v = shown<MonEqView>(selector);
        v->setSize(1230, 440);
        return v;
    }
    ae::Cmoncfg& monitor(int which) { return *engine->config->monitor[which]; }

    ncl::CparInt selector{nullptr};
};
} // namespace

TEST_F(MonEqViewTest, TheSelectorSwitchesEveryBindingAndKeepsTheBand)
{
    auto v = view();
    // A band other than the first is chosen up front, so a switch of output that put the band back
    // to 0 would be noticed.
    write(&v->bandSelector, 3);
    // Output 1 and then 0, so the bindings are also seen to come back.
    for (int which : {1, 0})
    {
        SCOPED_TRACE(which);
        write(&selector, which);
        EXPECT_EQ(v->title->getText(), which == 1 ? "SPEAKERS" : "PHONES");
        EXPECT_EQ(v->eqGraph->getEqNode(), monitor(which).eq);
        EXPECT_EQ(v->eqSwitch->getParameter(), &monitor(which).eq->onSwitch());
        EXPECT_EQ(v->panEncoder->getParameter(), monitor(which).pan);
        EXPECT_EQ(v->widthEncoder->getParameter(), monitor(which).width);
        EXPECT_EQ(v->bandSelector.getIndex(), 3);
        // The gain encoder is bound to a single band's parameter, so its parent tells which
        // output's EQ it edits.
        EXPECT_EQ(v->gainEncoder->getParameter()->getParent(), monitor(which).eq);
    }
    const auto& width = *v->widthEncoder;
    // The return point is five sixths of the parameter's steps in whole numbers, multiplied first:
    // 100 steps would give 500 / 6 = 83.
    EXPECT_EQ((int) width.getDoubleClickReturnValue(), width.getParameter()->getSteps() * 5 / 6);
}

TEST_F(MonEqViewTest, ShelvesHaveNoQ)
{
    auto v = view();
    // Both end bands are shelves; 1 and 6 are the bells next to them, so the edges of the rule are
    // covered on each side.
    for (int band : {0, 1, 6, 7})
    {
        write(&v->bandSelector, band);
        const bool shelf = band == 0 || band == 7;
        EXPECT_EQ(v->qEncoder->isVisible(), !shelf) << band;
        EXPECT_TRUE(v->gainEncoder->isVisible());
        EXPECT_TRUE(v->frequencyEncoder->isVisible());
    }
}

TEST_F(MonEqViewTest, BandAndWholeResetsTouchOnlyTheChosenOutput)
{
    auto v = view();
    auto& phones = *monitor(0).eq;
    auto& speakers = *monitor(1).eq;
    for (auto* eq : {&phones, &speakers})
    {
        // Indices of band() count parameters, not bands. Index 2 belongs to the key held below and
        // 5 to another band, so the two resets can be told apart.
        eq->band(2)->setValue(5.0f);
        eq->band(5)->setValue(-5.0f);
    }
    write(&phones.onSwitch(), 1);

    pressOn(*v, *v->bandButtons[1]);
    // The hold is ticked by hand between press and release, so the test need not wait for a timer.
    for (int t = 0; t < 10; ++t)
        v->getBandHold().tick();
    releasePress();
    EXPECT_FLOAT_EQ(phones.band(2)->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(phones.band(5)->getValue(), -5.0f);
    EXPECT_FLOAT_EQ(speakers.band(2)->getValue(), 5.0f);

    v->buttonClicked(v->resetButton.get());
    EXPECT_EQ(alert->line2Label->getText(), "YOU WILL LOSE CURRENT FILTER SETTINGS!");
    // The second button declines and has to leave the value at -5. This comes before the accepting
    // button, while there is still a setting to lose.
    alert->buttonClicked(alert->button2.get());
    EXPECT_FLOAT_EQ(phones.band(5)->getValue(), -5.0f);
    v->buttonClicked(v->resetButton.get());
    alert->buttonClicked(alert->button1.get());
    deliver();
    EXPECT_FLOAT_EQ(phones.band(5)->getValue(), 0.0f);
    // The whole reset also switches the EQ off, which is why it was switched on at the start.
    EXPECT_FALSE(phones.onSwitch().isOn());
    EXPECT_FLOAT_EQ(speakers.band(5)->getValue(), -5.0f);

    v->buttonClicked(v->closeButton.get());
    deliver();
    EXPECT_EQ(local().pageIndex->getIndex(), monitoringPage);
}

TEST_F(MonEqViewTest, StandsAsItsTableSays)
{
    auto v = view();
    std::vector<gui_modules::AllowedOverlap> allowed;
    // Entries numbered below the settings entry may lie over it; overlaps among themselves are
    // still reported.
    for (int c = 0; c < L::settings; ++c)
        allowed.push_back({c, L::settings});
    zarn::test::expectStandsAsTableSays(*v, L::placements, allowed, {}, {v->rtaGraph.get(), v->eqGraph.get()});
}
