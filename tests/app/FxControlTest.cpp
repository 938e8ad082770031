// The effects window's content on a started tree: a unit on no strip, on a strip whose insert is not ready and on
// one that shows the model's page, the content's height by the page's, selecting the strip from the column and the
// frame every window of the selected strip's units draws.
#include "app/FxControl.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "gui_modules/MouseGestures.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripTestSupport.h"
#include "support/ComponentShot.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
/** A page container that shows a page of a chosen height and counts what it is asked. */
class StubPage final : public FxModelPage
{
public:
    explicit StubPage(int heightIn) : height(heightIn) { setSize(width, FxModelPage::height); }

    int showSlot(ncl::Cpar* insertOn, int unitIn) override
    {
        shownOn = insertOn;
        unit = unitIn;
        return height;
    }
    void refreshRta() override { ++rtaRefreshes; }

    int height;
    ncl::Cpar* shownOn = nullptr;
    int unit = -1;
    int rtaRefreshes = 0;
};

class FxControlTest : public zarn::test::StripTest
{
protected:
    FxControl& make(int unit, int pageHeight = 336)
    {
        auto page = std::make_unique<StubPage>(pageHeight);
        pages[unit] = page.get();
        controls.push_back(std::make_unique<FxControl>(unit, nullptr, std::move(page)));
        return *controls.back();
    }

    void TearDown() override
    {
        controls.clear();
        StripTest::TearDown();
    }

    ae::Cfxunit& unit(int u) { return engine->fx->unit(u); }

    /** Puts unit u on strip s (or none for s < 0) with its insert in FX mode and the given state. */
    void insertOn(int u, int s, int state = ae::Cinsert::stateOk)
    {
        unit(u).assignedPosition().setIndex(1);
        unit(u).assignedChannel().setIndex(s + 1, ncl::force);
        if (s >= 0)
        {
            auto& insert = *stripNode(s).postInsert;
            if (insert.mode != nullptr)
                insert.mode->setIndex(ae::Cinsert::modeFx, ncl::force);
            insert.state->setIndex(state, ncl::force);
        }
        engine->waitIdle();
        deliver();
    }

    void clickAt(FxControl& control, int x, int y)
    {
        const juce::Point<float> at((float) x, (float) y);
        const auto time = juce::Time::getCurrentTime();
        control.mouseDown(zarn::test::mouseEvent(control, at, zarn::test::leftButton(), at, time, time, 1));
        deliver();
    }

    std::map<int, StubPage*> pages;
    std::vector<std::unique_ptr<FxControl>> controls;
};
} // namespace

TEST_F(FxControlTest, AUnitOnNoStripShowsNoneAndItsPreviewDimmedAndTakesNoClick)
{
    run("/fx.3.mdl=HALL");
    insertOn(2, -1);
    auto& control = make(2);
    EXPECT_EQ(control.getNameLabel().getText(), "NONE");
    EXPECT_EQ(control.getNumberLabel().getText(), "");
    EXPECT_FALSE(control.getPage().isVisible());
    EXPECT_FALSE(control.getInsertSwitch().isVisible());
    EXPECT_FALSE(control.getPositionSwitch().isVisible());
    EXPECT_EQ(control.getHeight(), 348);
    EXPECT_EQ(control.previewFrame(), unit(2).modelId());

    // The preview fills the page's place and shows through at half its brightness: its panel, and the model's
    // name in the middle.
    const auto preview = resources::getFrame("fxpreviewV336RGB_png", unit(2).modelId());
    ASSERT_EQ(preview.getBounds(), juce::Rectangle<int>(0, 0, 1096, 336));
    const auto shot = zarn::test::snapshot(control);
    int brightest = 0;
    for (const auto at : {juce::Point<int>(3, 24), juce::Point<int>(1090, 330), juce::Point<int>(548, 168)})
    {
        const auto painted = shot.getPixelAt(80 + at.x, 4 + at.y);
        const auto original = preview.getPixelAt(at.x, at.y);
        EXPECT_NEAR(painted.getRed(), original.getRed() / 2, 2) << at.toString();
        EXPECT_NEAR(painted.getBlue(), original.getBlue() / 2, 2) << at.toString();
        EXPECT_GT(original.getBlue(), 0) << at.toString();
    }
    for (int x = 0; x < 1096; ++x)
        brightest = juce::jmax(brightest, (int) shot.getPixelAt(80 + x, 4 + 168).getGreen());
    EXPECT_GT(brightest, 80) << "no name across the middle";
    zarn::test::shoot(control, "effects-window-not-inserted.png");

    selection().setIndex(7);
    clickAt(control, 30, 60);
    EXPECT_EQ(selection().getIndex(), 7);
    EXPECT_EQ(pages[2]->rtaRefreshes, 0);
}

TEST_F(FxControlTest, AStripWhoseInsertIsNotReadyShowsItsNameAndNumberButNoPage)
{
    run("/ch.5.name=KICK,/ch.5.col=3,/fx.1.mdl=HALL");
    insertOn(0, 4, ae::Cinsert::stateUnavailable);
    auto& control = make(0);
    EXPECT_EQ(control.getNameLabel().getText(), "KICK");
    EXPECT_EQ(control.getNumberLabel().getText(), "CH 5");
    EXPECT_TRUE(control.getInsertSwitch().isVisible());
    EXPECT_TRUE(control.getPositionSwitch().isVisible());
    EXPECT_FALSE(control.getPage().isVisible());
    EXPECT_FALSE(control.getFxKey().isVisible());
    EXPECT_EQ(control.getStripColour(), gui_modules::channelColour(2));
    EXPECT_EQ(control.getHeight(), 348);

    // Once the insert is ready the page shows, and a rename reaches the column.
    stripNode(4).postInsert->state->setIndex(ae::Cinsert::stateOk, ncl::force);
    control.refresh();
    EXPECT_TRUE(control.getPage().isVisible());
    EXPECT_EQ(pages[0]->shownOn, stripNode(4).postInsert->on);
    EXPECT_EQ(pages[0]->unit, 0);
    apply("/ch.5.name=SNARE");
    EXPECT_EQ(control.getNameLabel().getText(), "SNARE");
}

TEST_F(FxControlTest, APageOf341PixelsOrMoreMakesTheContentTaller)
{
    run("/fx.1.mdl=HALL,/fx.2.mdl=HALL,/fx.3.mdl=NONE");
    insertOn(0, 4);
    insertOn(1, 5);
    insertOn(2, 6);
    EXPECT_EQ(make(0, 341).getHeight(), 392);
    EXPECT_EQ(make(1, 340).getHeight(), 348);
    // Without a model there is no page, however tall it would be.
    EXPECT_EQ(make(2, 400).getHeight(), 348);
    EXPECT_FALSE(controls.back()->getPage().isVisible());
}

TEST_F(FxControlTest, TheColumnSelectsTheStripAndEveryWindowOfItsUnitsFramesIt)
{
    insertOn(0, 4);
    insertOn(1, 4);
    insertOn(2, 9);
    auto& first = make(0);
    auto& second = make(1);
    auto& other = make(2);
    selection().setIndex(0);
    deliver();
    EXPECT_FALSE(first.showsSelectionFrame());

    // The name, icon and number area: x up to 69, y 40 to 103.
    clickAt(first, 70, 60);
    EXPECT_EQ(selection().getIndex(), 0);
    clickAt(first, 69, 104);
    EXPECT_EQ(selection().getIndex(), 0);
    clickAt(first, 69, 103);
    EXPECT_EQ(selection().getIndex(), 4);
    EXPECT_EQ(pages[0]->rtaRefreshes, 1);
    EXPECT_TRUE(first.showsSelectionFrame());
    EXPECT_TRUE(second.showsSelectionFrame());
    EXPECT_FALSE(other.showsSelectionFrame());
    EXPECT_EQ(zarn::test::snapshot(second).getPixelAt(4, 200), juce::Colour(FxControl::selectionFrame));
    EXPECT_NE(zarn::test::snapshot(other).getPixelAt(4, 200), juce::Colour(FxControl::selectionFrame));
}

TEST_F(FxControlTest, TheContentStandsAsItsTableSays)
{
    auto& control = make(3);
    using L = FxControl::Layout;
    // The model page container is 380 high, in a content of 348 or 392: the window shows its top.
    zarn::test::expectStandsAsTableSays(control, L::placements, {}, {"child 8 lies outside its parent"});
}
