// The special keys: the sort switch's remembered halves, the status box's states, the phantom key's hold, the
// assignment dot and the scope switch.
#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/AssignButton.h"
#include "gui_modules/Palette.h"
#include "gui_modules/PhantomButton.h"
#include "gui_modules/QuadSwitch.h"
#include "gui_modules/ScopeSwitch.h"
#include "gui_modules/TextStatusBox.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"
#include "support/TickCounter.h"

#include <gtest/gtest.h>

namespace
{
using namespace gui_modules;
using zarn::test::click;

const juce::Colour defaultColour(TextStatusBox::defaultColour);

class SpecialButtonTest : public ::testing::Test
{
protected:
    SpecialButtonTest()
    {
        setPaletteGamma(1.0f);
        sort.defineInt("sort", "SORT", 0, 0, 3);
        phantom.defineInt("vph", "PHANTOM", 0, 0, 1);
        level.defineInt("state", "STATE", 0, 0, 7);
    }

    static QuadSwitch makeSortSwitch()
    {
        return QuadSwitch(96, 48, resources::getImage("sortNameX24Y24_png"), resources::getImage("sortTypeX24Y24_png"),
                          resources::getImage("sortDateUpX24Y24_png"), resources::getImage("sortDateDownX24Y24_png"));
    }

    /** Ticks of the 100 ms trigger, delivered as the tick binding delivers them. */
    static void tick(PhantomButton& key, int count)
    {
        for (int k = 0; k < count; ++k)
            key.listenCallback(PhantomButton::tickTag, nullptr);
    }

    ncl::Cnode node{nullptr, "lib", nullptr, 0};
    ncl::Cpar sort{&node};
    ncl::Cpar phantom{&node};
    ncl::Cpar level{&node};
};
} // namespace

TEST_F(SpecialButtonTest, EachHalfOfTheSortSwitchRemembersItsSubState)
{
    auto unbound = makeSortSwitch();
    unbound.setVisible(true);
    click(unbound, {70.0f, 24.0f});
    EXPECT_FALSE(zarn::test::drawsIn(zarn::test::snapshot(unbound), unbound.getLocalBounds()));

    auto quad = makeSortSwitch();
    quad.onColour = quad.offColour = juce::Colour(0xff4175c8);
    quad.setParameter(&sort);
    std::vector<int> seen{sort.getIndex()};
    for (float x : {70.0f, 70.0f, 20.0f, 20.0f})
    {
        click(quad, {x, 24.0f});
        seen.push_back(sort.getIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 3, 0, 1}));

    // Half B lit again: it comes back with the sub-state it had.
    click(quad, {70.0f, 24.0f});
    EXPECT_EQ(sort.getIndex(), 3);
    const auto image = zarn::test::snapshot(quad);
    EXPECT_TRUE(zarn::test::pixelIs(image, 93, 3, quad.onColour));
    EXPECT_TRUE(zarn::test::pixelIs(image, 3, 3, paletteColour(grey0)));
}

TEST_F(SpecialButtonTest, AStatusBoxFollowsItsParameterUpToState3)
{
    TextStatusBox box(20, 10, "DLY", defaultColour, defaultColour, defaultColour, defaultColour);
    const juce::uint32 defaults[] = {0xff5f5f5f, 0xfff0cb5c, 0xfff0cb5c, 0xfff0cb5c};
    EXPECT_TRUE(std::equal(std::begin(defaults), std::end(defaults), std::begin(box.stateColours)));
    EXPECT_EQ(TextStatusBox::captionHeightFor(10), 10.0f);
    EXPECT_EQ(TextStatusBox::captionHeightFor(30), 20.0f);
    EXPECT_EQ(TextStatusBox::captionHeightFor(65), 40.0f);

    level.setIndex(5);
    box.setParameter(&level);
    EXPECT_EQ(box.state, 3);
    box.setParameter(nullptr);
    EXPECT_EQ(box.state, 0);
    EXPECT_EQ(zarn::test::countListeners(level), 0);

    // A state beyond the table: a transparent box with its caption.
    TextStatusBox big(80, 40, "S/C", defaultColour, defaultColour, defaultColour, defaultColour);
    big.setTextColour(juce::Colours::white);
    big.setState(7);
    const auto image = zarn::test::snapshot(big);
    EXPECT_EQ(image.getPixelAt(2, 20).getAlpha(), 0);
    EXPECT_TRUE(zarn::test::drawsIn(image, {20, 5, 40, 30}));

    big.setStateColours(juce::Colours::red, defaultColour, juce::Colours::blue, defaultColour);
    EXPECT_EQ(big.stateColours[1], juce::Colours::red.getARGB());
    EXPECT_EQ(big.stateColours[3], juce::Colours::blue.getARGB());
}

TEST_F(SpecialButtonTest, APhantomKeyTogglesOnTheEleventhTickOfAHoldAndOnce)
{
    PhantomButton key(48, 88, nullptr);
    key.setParameter(&phantom);
    const juce::Point<float> onKey(24.0f, 40.0f);

    // Released after half a second: nothing is written.
    zarn::test::Gesture early(key, onKey);
    tick(key, 5);
    early.release();
    tick(key, 10);
    EXPECT_EQ(phantom.getIndex(), 0);

    zarn::test::Gesture held(key, onKey);
    tick(key, 10);
    EXPECT_EQ(key.holdAngle, 360);
    EXPECT_EQ(phantom.getIndex(), 0);
    tick(key, 1);
    EXPECT_EQ(phantom.getIndex(), 1);
    EXPECT_FALSE(key.holding);
    tick(key, 20);
    EXPECT_EQ(phantom.getIndex(), 1);
    held.release();

    // Presses above the key or right of it start no hold.
    for (const auto at : {juce::Point<float>(24.0f, 10.0f), juce::Point<float>(48.0f, 40.0f)})
    {
        zarn::test::Gesture outside(key, at);
        EXPECT_FALSE(key.holding);
        outside.release();
    }
}

TEST_F(SpecialButtonTest, APhantomHoldOnTheEditorsTickTogglesOnTheEleventhTickAndNeverBeforeASecond)
{
    CcontrolEngine local(nullptr);
    PhantomButton key(48, 88, local.tickTrigger);
    key.setParameter(&phantom);
    const juce::Point<float> onKey(24.0f, 40.0f);
    // The key hears the ticks in the same delivery as the counter, so both count the same ticks from the press.
    zarn::test::TickCounter ticks(*local.tickTrigger);
    // It hears them only while a hold grows its ring.
    const int unheld = zarn::test::countListeners(*local.tickTrigger);

    // A press released after five ticks writes nothing, not even on the tick a hold would have ended on.
    zarn::test::Gesture early(key, onKey);
    EXPECT_EQ(zarn::test::countListeners(*local.tickTrigger), unheld + 1);
    ASSERT_TRUE(ticks.await(5));
    early.release();
    EXPECT_EQ(zarn::test::countListeners(*local.tickTrigger), unheld);
    EXPECT_TRUE(ticks.neverWithin(7, [&] { return phantom.isOn(); }));

    zarn::test::Gesture held(key, onKey);
    const auto pressed = juce::Time::getMillisecondCounterHiRes();
    EXPECT_TRUE(ticks.neverWithin(10, [&] { return phantom.isOn(); }));
    EXPECT_TRUE(ticks.holdsWithin(1, [&] { return phantom.isOn(); }));
    const auto elapsed = juce::Time::getMillisecondCounterHiRes() - pressed;
    // The hold ended with the toggle, before the release.
    EXPECT_EQ(zarn::test::countListeners(*local.tickTrigger), unheld);
    held.release();
    // Eleven ticks of a running 100 ms timer: never before a second, whatever the machine.
    EXPECT_GE(elapsed, 990.0);
}

TEST_F(SpecialButtonTest, TheAssignDotIsTwoSquaresSizedFromTheWidth)
{
    AssignButton dot(48, 48);
    EXPECT_EQ(dot.outerRect, juce::Rectangle<float>(4, 4, 40, 40));
    EXPECT_EQ(dot.innerRect, juce::Rectangle<float>(8, 8, 32, 32));
    auto image = zarn::test::snapshot(dot);
    EXPECT_TRUE(zarn::test::pixelIs(image, 6, 24, paletteColour(grey2)));
    EXPECT_TRUE(zarn::test::pixelIs(image, 24, 24, paletteColour(grey4)));
    EXPECT_EQ(image.getPixelAt(2, 24).getAlpha(), 0);

    dot.useCustomColour = true;
    dot.customColour = juce::Colour(0xfffac536);
    image = zarn::test::snapshot(dot);
    EXPECT_TRUE(zarn::test::pixelIs(image, 24, 24, dot.customColour));
}

TEST_F(SpecialButtonTest, AScopeSwitchLightsInTheColourOfItsScope)
{
    ncl::Cpar scope(&node);
    scope.defineInt("scope", "SCOPE", 0, 0, 1);
    phantom.setIndex(1);
    ScopeSwitch key(64, 64, "EQ", zarn::test::whiteSquare(16), &phantom, &scope);
    auto captionColour = [&] { return key.caption.findColour(juce::Label::textColourId); };
    EXPECT_EQ(captionColour(), juce::Colour(0xff4a90e2));
    EXPECT_EQ(zarn::test::countListeners(scope), 1);

    scope.setIndex(1);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return captionColour() == juce::Colour(0xffff5f5f); }));
    EXPECT_TRUE(zarn::test::pixelIs(zarn::test::snapshot(key), 32, 24, juce::Colour(0xffff5f5f)));
}
