// The EQ/RTA settings overlay as each view builds it: its forms, the band types that follow the selected strip's EQ
// model, and the clicks that close it.
#include "popups/EqSetup.h"

#include "ce/Cconfig.h"
#include "models/eq/Cequalizer.h"
#include "popups/PopupTestSupport.h"

namespace
{
using L = EqSetup::Layout;

// Each overlay is built on the display nodes of one view, with or without a tap node and in one of
// two modes, and these decide its rows and box height. The band switches follow the strip
// selection and that strip's EQ model through delivered notifications. Closing works on two nodes,
// the tool value and the overlay index, and the tests tell a click that clears both from one that
// clears only the first.
class EqSetupTest : public zarn::test::PopupTest
{
protected:
    ce::Crtaconfig& display() { return *local().config->rta; }

    std::unique_ptr<EqSetup> channelEqView()
    {
        return std::make_unique<EqSetup>(display().eqDisplay, display().eqColour, display().channelEqTap,
                                         EqSetup::channelEqView);
    }
    // This view passes no tap node, so the form is built without its RTA SOURCE row.
    std::unique_ptr<EqSetup> preEqView()
    {
        return std::make_unique<EqSetup>(display().eqDisplay, display().eqColour, nullptr, EqSetup::otherView);
    }

    // The overlay hears of the selection through a notification, so its band switches are up to
    // date only after the delivery.
    void select(int strip)
    {
        selection().setIndex(strip);
        deliver();
    }

    // The found child is used at once, so the key must name a parameter that this EQ has, such as
    // "leq" or "heq".
    static ncl::Cpar* band(ae::Cequalizer* eq, const char* key) { return eq->findChild(key)->asPar(); }
};
} // namespace

TEST_F(EqSetupTest, EachViewsFormStandsAsItsTableSaysAndThePreEqRowsStartHigher)
{
    struct Case
    {
        const char* view;
        ncl::Cpar* tap;
        int mode;
        int rangeY;
        int boxHeight;
    };
    // The RTA SOURCE row takes 48 pixels: without a tap the range label stands at 24 + 80 = 104,
    // with one at 24 + 48 + 80 = 152. The channel EQ form puts it at 8 + 40 + 48 + 80 = 176 in a
    // box 36 pixels higher.
    const Case cases[] = {{"channel EQ", display().channelEqTap, EqSetup::channelEqView, 8 + 40 + 48 + 80, 416},
                          {"pre-EQ", nullptr, EqSetup::otherView, 24 + 80, 380},
                          {"filter", display().channelFilterTap, EqSetup::otherView, 24 + 48 + 80, 380},
                          {"channel setup", display().homeTap, EqSetup::otherView, 24 + 48 + 80, 380}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.view);
        EqSetup setup(display().eqDisplay, display().eqColour, c.tap, c.mode);
        EXPECT_EQ(setup.getBoxHeight(), c.boxHeight);
        // The auto-gain row's label is as wide as the others; its switch stands on the label's empty end.
        EXPECT_EQ(gui_modules::placementProblems(setup.form().rows, setup.getWidth(), setup.getHeight(),
                                                 {{L::autoGainLabel, L::autoGainSwitch}}),
                  std::vector<std::string>());
        zarn::test::expectLaidOutFromTable(setup, setup.form().rows);
        EXPECT_EQ(setup.rangeLabel->getY(), c.rangeY);
        EXPECT_EQ(setup.sourceLabel != nullptr, c.tap != nullptr) << "RTA SOURCE only with a tap";
        EXPECT_EQ(setup.lowBand != nullptr, c.mode == EqSetup::channelEqView);
        // A row with a count of 0 places no child and is let through. For the others the first
        // position is tested against the box, which is smaller than the overlay.
        for (const auto& row : setup.form().rows)
            EXPECT_TRUE(setup.getBox().contains(row.boundsOf(0, setup.getWidth(), setup.getHeight())) || row.count == 0)
                << "child " << row.child << " inside the box";
    }
    EXPECT_EQ(EqSetup(display().homeDisplay, display().homeColour, display().homeTap, EqSetup::otherView)
                  .sourceSwitch->getWidth(),
              192)
        << "a three-step tap";
}

TEST_F(EqSetupTest, TheBandTypesFollowTheSelectedStripsEqModel)
{
    // The overlay exists before any strip is selected, so the checks prove that it follows a
    // change and not just that it starts right.
    auto setup = channelEqView();
    select(4);
    auto* eq = stripNode(4).eq;
    EXPECT_TRUE(setup->lowBand->isVisible());
    // Pointers are compared, because the switch must edit the parameter of this very strip and not
    // one that happens to hold an equal value.
    EXPECT_EQ(setup->lowBand->getParameter(), band(eq, "leq"));
    EXPECT_EQ(setup->highBand->getParameter(), band(eq, "heq"));

    // The model is changed on strip 6 before it is selected, so here the change of selection alone
    // has to hide the switches.
    stripNode(6).eq->modelParam()->setIndex(1);
    select(6);
    EXPECT_FALSE(setup->lowBand->isVisible());
    EXPECT_FALSE(setup->highBand->isVisible());

    select(50);
    EXPECT_TRUE(setup->highBand->isVisible());
    EXPECT_EQ(setup->highBand->getParameter(), band(stripNode(50).eq, "heq")) << "a bus's own, larger EQ";

    // A model chosen while the overlay is open hides them too.
    stripNode(50).eq->modelParam()->setIndex(2);
    // The selection stays on strip 50, so this delivery carries only the model change.
    deliver();
    EXPECT_FALSE(setup->highBand->isVisible());
}

TEST_F(EqSetupTest, TheDimmedAreaClosesTheOverlayAndTheBoxDoesNot)
{
    auto setup = preEqView();
    auto& settings = *local().toolValue;
    auto& overlay = *local().popupIndex;
    // Both nodes start away from 0, so each click shows which of them it clears.
    settings.setIndex(1);
    overlay.setIndex(2);

    const auto box = setup->getBox();
    zarn::test::click(*setup, {(float) box.getX() + 300.0f, (float) box.getY() + 20.0f});
    EXPECT_EQ(settings.getIndex(), 1) << "an empty spot of the box";
    EXPECT_EQ(overlay.getIndex(), 2);

    // This point lies outside the box, and a click there clears both nodes.
    zarn::test::click(*setup, {100.0f, 100.0f});
    EXPECT_EQ(settings.getIndex(), 0);
    EXPECT_EQ(overlay.getIndex(), 0);

    // The click before has cleared both nodes, so they are set again for the CLOSE key, which
    // clears the settings value and leaves the overlay index at 2.
    settings.setIndex(1);
    overlay.setIndex(2);
    clickAt(*setup, box.getRight() - 50, box.getY() + 22);
    EXPECT_EQ(settings.getIndex(), 0) << "CLOSE";
    EXPECT_EQ(overlay.getIndex(), 2);
}
