// The tap EQ page: its band keys and encoders, its press-and-hold band reset, leaving for the sends view, and its
// placement table.
#include "views/PreEqView.h"

#include "EqViewsTestSupport.h"

namespace
{
using zarn::test::EqViewsTest;
using L = PreEqView::Layout;

// Checks the tap EQ page as the selected strip and the page index change. A band key writes the
// page's own band selector, which picks the parameters the encoders edit, while the selected strip
// picks the EQ they belong to. The page also writes the shared page index itself, when it is
// closed or when the strip changes to one without this EQ.
constexpr int tapEqPage = 12;
constexpr int sendsPage = 8;
constexpr int aux1 = 40;

class PreEqViewTest : public EqViewsTest
{
protected:
    std::unique_ptr<PreEqView> view() { return shown<PreEqView>(channelViewWidth, channelViewHeight); }
};
} // namespace

TEST_F(PreEqViewTest, TheBandKeysChooseWhichBandTheEncodersEdit)
{
    auto v = view();
    const char* texts[] = {"LOW", "MID", "HIGH"};
    const char* digits[] = {"1", "2", "3"};
    for (int b = 0; b < PreEqView::bandCount; ++b)
    {
        EXPECT_EQ(v->bandButtons[(size_t) b]->caption.getText(), texts[b]);
        EXPECT_EQ(v->bandButtons[(size_t) b]->sideLabel.getText(), digits[b]);
    }
    pressOn(*v, *v->bandButtons[2]);
    releasePress();
    deliver();
    EXPECT_EQ(v->bandSelector.getIndex(), 2);
    // Key 2 is the third band: the parameter names count bands from one.
    EXPECT_STREQ(v->gainEncoder->getParameter()->getName(), "3g");
    EXPECT_STREQ(v->qEncoder->getParameter()->getName(), "3q");
    EXPECT_STREQ(v->frequencyEncoder->getParameter()->getName(), "3f");
    EXPECT_EQ(local().eqBand->getIndex(), 0) << "not the EQ page's band";

    // Another channel keeps the band.
    select(5);
    // Each band has three parameters with the gain first, so the third band's gain is at 2 * 3 =
    // 6.
    EXPECT_EQ(v->gainEncoder->getParameter(), stripNode(5).preEq->band(6));
}

TEST_F(PreEqViewTest, HoldingMidResetsTheSecondBandOnly)
{
    auto v = view();
    auto& pre = *stripNode(0).preEq;
    // Index 0 is the first band's gain and 3 the second's, so holding the middle key has to clear
    // 3 and leave 0.
    pre.band(0)->setValue(4.0f);
    pre.band(3)->setValue(-8.0f);
    deliver();
    pressOn(*v, *v->bandButtons[1]);
    // Ticks stand in for the time the key is held, so they must come before the release.
    for (int t = 0; t < 10; ++t)
        v->getBandHold().tick();
    releasePress();
    EXPECT_FLOAT_EQ(pre.band(3)->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(pre.band(0)->getValue(), 4.0f);
}

TEST_F(PreEqViewTest, AStripWithoutATapEqSendsThePageBackToTheSends)
{
    auto v = view();
    write(local().pageIndex, 5);
    select(aux1);
    EXPECT_EQ(local().pageIndex->getIndex(), 5) << "only while this page is shown";
    // Going back to a channel first makes the next choice of the aux a real change of strip, this
    // time with the page's own index set.
    select(0);
    write(local().pageIndex, tapEqPage);
    select(aux1);
    EXPECT_EQ(local().pageIndex->getIndex(), sendsPage);

    // CLOSE is tried from a channel that has this EQ, so the page change comes from the key and
    // not from the strip.
    select(0);
    write(local().pageIndex, tapEqPage);
    v->buttonClicked(v->closeButton.get());
    deliver();
    EXPECT_EQ(local().pageIndex->getIndex(), sendsPage);
}

TEST_F(PreEqViewTest, StandsAsItsTableSays)
{
    auto v = view();
    std::vector<gui_modules::AllowedOverlap> allowed;
    // The settings entry may be overlapped by those numbered before it, and by no other pair is an
    // overlap allowed.
    for (int c = 0; c < L::settings; ++c)
        allowed.push_back({c, L::settings});
    zarn::test::expectStandsAsTableSays(*v, L::placements, allowed, {}, {v->rtaGraph.get(), v->eqGraph.get()});
}
