// The filter page: the tool encoders by tool type, the tool key's caption, the encoders hidden under a tool
// pop-up, going back to the page that opened it, and its placement table.
#include "views/FilterView.h"

#include "EqViewsTestSupport.h"
#include "ae/Cchfilter.h"
#include "popups/EqSetup.h"

namespace
{
using zarn::test::EqViewsTest;
using L = FilterView::Layout;

constexpr int filterPage = 13;
constexpr int eqPage = 4;
constexpr int bus1 = 48;

// The filter() helper dereferences strip 0's filter without a check, so it only fits strips that
// have one; buses, such as bus1, are used here as strips without it.
class FilterViewTest : public EqViewsTest
{
protected:
    std::unique_ptr<FilterView> view() { return shown<FilterView>(channelViewWidth, channelViewHeight); }
    ae::Cchfilter& filter() { return *stripNode(0).filter; }
};
} // namespace

TEST_F(FilterViewTest, TheToolTypeDecidesTheToolEncodersAndTheToolKey)
{
    auto v = view();
    auto& first = *v->toolEncoders[0];
    auto& second = *v->toolEncoders[1];
    // Step 1 is written first so that hiding the second encoder at step 0 is a real change and not
    // just the state it was built in.
    write(filter().mdl, 1);
    EXPECT_TRUE(second.isVisible());
    write(filter().mdl, 0);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.mode, gui_modules::Encoder::fromCentre);
    EXPECT_FALSE(second.isVisible());
    write(filter().mdl, 3);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(second.mode, gui_modules::Encoder::widthDisplay);
    EXPECT_EQ(second.getParameter(), filter().toolParameter[1]);

    write(filter().mdl, 2);
    EXPECT_EQ(v->toolButton->caption.getText(), "AP 90");
    EXPECT_EQ(v->toolButton->onColour, juce::Colour(0xffe7d600));

    // While a tool pop-up is open the four encoders give way.
    write(local().toolValue, 1);
    for (auto* encoder : {v->lowCutEncoder.get(), v->highCutEncoder.get(), &first, &second})
        EXPECT_FALSE(encoder->isVisible());
    EXPECT_TRUE(v->settings->isVisible());
    write(local().toolValue, 0);
    EXPECT_TRUE(v->lowCutEncoder->isVisible());
    EXPECT_FALSE(v->settings->isVisible());
}

TEST_F(FilterViewTest, CloseAndAStripWithoutAFilterGoBackToThePageThatOpenedIt)
{
    auto v = view();
    write(local().localState->oldPage, eqPage);
    write(local().pageIndex, filterPage);
    // The handler is called directly and so runs at once; deliver() then lets the page change
    // reach its listeners before the index is read.
    v->buttonClicked(v->closeButton.get());
    deliver();
    EXPECT_EQ(local().pageIndex->getIndex(), eqPage);

    // oldPage is not written again here, so the first return must have left it at 4 for the bus
    // selection to lead back to the same page.
    write(local().pageIndex, filterPage);
    select(bus1);
    EXPECT_EQ(local().pageIndex->getIndex(), eqPage);
}

TEST_F(FilterViewTest, StandsAsItsTableSays)
{
    auto v = view();
    std::vector<gui_modules::AllowedOverlap> allowed;
    // The settings panel shares its area with the encoders it replaces while a tool pop-up is
    // open, so each table row before L::settings may overlap it. Overlaps between other rows are
    // still reported.
    for (int c = 0; c < L::settings; ++c)
        allowed.push_back({c, L::settings});
    zarn::test::expectStandsAsTableSays(*v, L::placements, allowed, {},
                                        {v->rtaGraph.get(), v->eqGraph.get(), v->filterGraph.get()});
}
