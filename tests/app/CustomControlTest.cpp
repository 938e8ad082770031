// The custom-control window's content on a started tree: taps timed by a clock the test drives and the flashing they
// start, presses and releases handed to the runtime, encoders bound by their assignment, the buttons' lights, and the
// layer chooser and arrows.
#include "app/CustomControl.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ce/FullTreeTestSupport.h"
#include "ce/user/CuserControls.h"
#include "gui_modules/MouseGestures.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "shell/CustomControlRules.h"
#include "strips/StripTestSupport.h"
#include "support/UserControlRuntimeStandIn.h"

#include <gtest/gtest.h>

namespace
{
using Call = sfc::UserControlRuntimeStandIn::Call;
using zarn::test::leftButton;
constexpr int layer1 = 6;
const juce::Colour amber(0xfffac536);

class CustomControlTest : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        mirror().userControls->forEachElement([](ce::CuserControlElement& e) { e.mode->setIndex(0, ncl::force); });
        layerEntry().setIndex(layer1);
        local().globals->tapFlash->setIndex(0);
        runtime = std::make_unique<sfc::UserControlRuntimeStandIn>(layerEntry(), mirror().userControls);
        window = std::make_unique<CustomControl>(0, *runtime);
        block().setClock([this] { return now; });
    }

    void TearDown() override
    {
        window.reset();
        runtime.reset();
        StripTest::TearDown();
    }

    CcontrolEngine& mirror() { return *engine->controlEngine; }
    ncl::Cpar& layerEntry() { return *local().localPrefs->customControls[0]; }
    CCBlock& block(int b = 0) { return window->getBlock(b); }
    ce::CuserControlElement& element(int block, int which)
    {
        return *mirror().userControls->getElement(layerEntry().getIndex(), block, which);
    }

    /** Sets the type by its short name and the parameters by step index, then lets the window follow. */
    void assign(ce::CuserControlElement& e, const char* type, std::initializer_list<int> indices = {})
    {
        zarn::test::assignElement(e, type, indices);
        engine->waitIdle();
        deliver();
    }

    void pressAt(juce::Point<int> down, juce::Point<int> up)
    {
        const auto time = juce::Time::getCurrentTime();
        block().mouseDown(zarn::test::mouseEvent(block(), down.toFloat(), leftButton(), down.toFloat(), time, time, 1));
        block().mouseUp(
            zarn::test::mouseEvent(block(), up.toFloat(), juce::ModifierKeys(), down.toFloat(), time, time, 1));
    }

    /** A press and release on button k (0 upper, 1 lower) at the clock's time ms. */
    void tapAt(int64_t ms, int k = 0)
    {
        now = ms;
        const auto centre = block().button(k).getBounds().getCentre();
        pressAt(centre, centre);
    }

    /** Ticks every 50 ms up to until; how many times the upper key lit. */
    int flashesUntil(int64_t until)
    {
        int lit = 0;
        for (; now < until; now += 50)
        {
            const bool wasLit = block().button(0).customColour == amber;
            block().tick();
            lit += !wasLit && block().button(0).customColour == amber ? 1 : 0;
        }
        return lit;
    }

    std::vector<int> tappedIntervals() const
    {
        std::vector<int> intervals;
        for (const auto& call : runtime->getCalls())
            if (call.kind == Call::tapTempo)
                intervals.push_back(call.value);
        return intervals;
    }

    int64_t now = 0;
    std::unique_ptr<sfc::UserControlRuntimeStandIn> runtime;
    std::unique_ptr<CustomControl> window;
};
} // namespace

TEST_F(CustomControlTest, TapsGiveTheTempoAndTheKeyFlashesAsTapFlashSays)
{
    run("/fx.1.mdl=ST-DL");
    auto& time = *engine->fx->unit(0).param(0);
    ASSERT_STREQ(time.getName(), "time");
    assign(element(0, 1), "FXPAR", {0, 0});
    runtime->standIn(0, 1)->setFlashPeriod(500);
    deliver();

    // OFF: the tempo is applied at the second and the third tap, and the key does not flash.
    tapAt(10000);
    tapAt(10500);
    tapAt(11000);
    EXPECT_EQ(tappedIntervals(), (std::vector<int>{500, 500}));
    EXPECT_FLOAT_EQ(time.getValue(), 500.0f);
    EXPECT_FALSE(block().isTicking());
    EXPECT_EQ(flashesUntil(16000), 0);

    // 8X: eight flashes, then the tick is let go.
    local().globals->tapFlash->setIndex(1);
    deliver();
    block().refresh();
    tapAt(20000);
    tapAt(20600);
    EXPECT_FLOAT_EQ(time.getValue(), 600.0f);
    EXPECT_TRUE(block().isTicking());
    EXPECT_EQ(flashesUntil(30000), 8);
    EXPECT_FALSE(block().isTicking());
    EXPECT_EQ(block().button(0).customColour, gui_modules::paletteColour(gui_modules::grey5));

    // A refresh of the block stops a flashing key at once.
    tapAt(40000);
    tapAt(40600);
    EXPECT_EQ(flashesUntil(40800), 1);
    block().refresh();
    EXPECT_FALSE(block().isTicking());
    EXPECT_EQ(flashesUntil(45000), 0);
}

TEST_F(CustomControlTest, APressReleasedOutsideBothButtonsSendsNoRelease)
{
    const auto upper = block().button(0).getBounds().getCentre();
    const auto lower = block().button(1).getBounds().getCentre();
    pressAt(upper, {150, 10});
    pressAt(lower, lower);
    const auto& calls = runtime->getCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].element, 1);
    EXPECT_EQ(calls[0].value, 1);
    EXPECT_EQ(calls[1].element, 2);
    EXPECT_EQ(calls[1].value, 1);
    EXPECT_EQ(calls[2].element, 2);
    EXPECT_EQ(calls[2].value, 0);
}

TEST_F(CustomControlTest, ASelectedSendEncoderFollowsTheSelectedStripsDestinations)
{
    auto& encoder = block(1).getEncoder();
    assign(element(1, 0), "SSND", {21});
    struct Case
    {
        int selected, destination;
        ncl::Cpar* shown;
    };
    const Case cases[] = {
        {65, 21, engine->strips[65]->send[17]->level}, // a main reaches matrix 2
        {65, 5, nullptr},                              // but no bus
        {70, 21, nullptr},                             // a matrix sends nowhere
        {3, 5, engine->strips[3]->send[5]->level},
    };
    for (const auto& c : cases)
    {
        selection().setIndex(c.selected);
        element(1, 0).params[0]->setIndex(c.destination);
        deliver();
        EXPECT_EQ(encoder.isVisible(), c.shown != nullptr) << c.selected << " " << c.destination;
        if (c.shown != nullptr)
        {
            EXPECT_EQ(encoder.getParameter(), c.shown) << c.selected << " " << c.destination;
        }
    }
}

TEST_F(CustomControlTest, ButtonsTakeTheirColourAndValueLineFromTheLight)
{
    assign(element(2, 1), "MUTE", {3});
    struct Case
    {
        int light;
        juce::Colour colour;
    };
    const Case cases[] = {{2, amber},
                          {3, juce::Colour(0xffe7e600)},
                          {4, juce::Colour(0xfff25056)},
                          {5, juce::Colour(0xff1ee760)},
                          {1, gui_modules::paletteColour(gui_modules::grey5)},
                          {0, gui_modules::paletteColour(gui_modules::grey4)},
                          {7, gui_modules::paletteColour(gui_modules::grey4)}};
    auto& light = *runtime->control(2, 1)->getLedState();
    for (const auto& c : cases)
    {
        light.setIndex(c.light);
        deliver();
        EXPECT_EQ(block(2).button(0).customColour, c.colour) << c.light;
        EXPECT_TRUE(block(2).button(0).useCustomColour);
    }
    light.setIndex(10);
    deliver();
    EXPECT_EQ(block(2).valueLabel(0).getText(), "(MIXER ONLY)");
    assign(element(2, 1), "OFF");
    EXPECT_EQ(block(2).valueLabel(0).getText(), "");
    EXPECT_FALSE(block(2).button(0).useCustomColour);
    assign(element(2, 1), "CHPAGE", {2});
    light.setIndex(1);
    deliver();
    EXPECT_EQ(block(2).valueLabel(0).getText(), "PAGE");
    // Unnamed: the function name in upper case, without its '|'.
    EXPECT_EQ(block(2).nameLabel(0).getText(),
              juce::String(app::elementDisplayName("", ncl::copiedText(element(2, 1).functionName).c_str(), true)));
    EXPECT_FALSE(block(2).nameLabel(0).getText().containsChar('|'));
}

TEST_F(CustomControlTest, TheChooserAndTheArrowsMoveTheLayerShown)
{
    // "USER LAYER" in the list writes position 1, "DCA 13-16" position 30.
    for (const auto& [row, position] : {std::pair{0, 1}, std::pair{25, 30}, std::pair{1, 6}})
    {
        auto list = window->makeLayerList();
        list->setVisible(true);
        const juce::Point<float> at(20.0f, (float) (row * list->rowHeight + 5));
        const auto time = juce::Time::getCurrentTime();
        list->mouseDown(zarn::test::mouseEvent(*list, at, leftButton(), at, time, time, 1));
        // The chooser's notice writes the layer, whose notice shows it.
        deliver();
        deliver();
        EXPECT_EQ(layerEntry().getIndex(), position) << row;
        EXPECT_EQ(window->getTitle().getText(), app::customLayerTitle(position));
    }

    struct Step
    {
        int from, direction, to;
    };
    for (const auto& s : {Step{30, +1, 30}, Step{6, -1, 6}, Step{0, +1, 6}, Step{1, -1, 6}, Step{2, +1, 6},
                          Step{5, -1, 6}, Step{12, -1, 11}, Step{12, +1, 13}})
    {
        layerEntry().setIndex(s.from);
        deliver();
        window->getArrow(s.direction).triggerClick();
        deliver();
        deliver();
        EXPECT_EQ(layerEntry().getIndex(), s.to) << s.from << " " << s.direction;
        EXPECT_EQ(window->getArrow(s.direction).getToggleState(), s.to >= layer1);
    }

    // A layer without encoders moves the assignment page's control selection off the encoder.
    layerEntry().setIndex(1);
    deliver();
    EXPECT_FALSE(block().getEncoder().isVisible());
    EXPECT_FALSE(block().getTitle().isVisible());
}

TEST_F(CustomControlTest, TheRowsDimForTheConsoleModelAndUserShowsOnlyOnTheFullSizeConsole)
{
    for (int model : {modelFull, modelRack, modelCompact})
    {
        local().localPrefs->consoleModel->setIndex(model);
        deliver();
        EXPECT_EQ(window->getUserKey().isVisible(), model == modelFull);
        auto list = window->makeLayerList();
        for (int row = 0; row < list->rowCount; ++row)
            EXPECT_EQ(list->rows[row]->findColour(juce::Label::textColourId) == juce::Colour(0xff5f5f5f),
                      app::isLayerChoiceDimmed(model, row))
                << model << " " << row;
    }
}

TEST_F(CustomControlTest, TheWindowAndItsBlocksStandAsTheirTablesSay)
{
    using W = CustomControl::Layout;
    const std::vector<gui_modules::AllowedOverlap> title = {
        {W::title, W::onTop},     {W::title, W::layerKey},   {W::title, W::userKey},
        {W::title, W::leftArrow}, {W::title, W::rightArrow},
    };
    zarn::test::expectStandsAsTableSays(*window, W::placements, title);

    using B = CCBlock::Layout;
    // The buttons' name and value lines lie on the button's panel, which the button reaches into; an FXPAR button's
    // encoder takes the button's place.
    const std::vector<gui_modules::AllowedOverlap> keys = {
        {B::upperExtraEncoder, B::upperButton},
        {B::upperExtraEncoder, B::upperName},
        {B::upperExtraEncoder, B::upperValue},
        {B::lowerExtraEncoder, B::lowerButton},
        {B::lowerExtraEncoder, B::lowerName},
        {B::lowerExtraEncoder, B::lowerValue},
        {B::upperButton, B::upperName},
        {B::upperButton, B::upperValue},
        {B::lowerButton, B::lowerName},
        {B::lowerButton, B::lowerValue},
        // The value lines start two pixels above the ends of the name lines.
        {B::upperName, B::upperValue},
        {B::lowerName, B::lowerValue},
    };
    zarn::test::expectStandsAsTableSays(block(), B::placements, keys);
}
