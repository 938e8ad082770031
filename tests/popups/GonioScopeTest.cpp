// The vector scope as drawn: the centre dot before any data, a block copied in on each notice of its trigger, the
// newest block at full weight in the corner its bytes name, and the framed form's size.
#include "popups/GonioScope.h"

#include "gui_modules/WidgetSnapshot.h"
#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
constexpr juce::uint32 trace = 0xffe69b10;

/** The painted pixels of the scope: everything it draws, over a transparent background. */
juce::Image painted(GonioScope& scope)
{
    return scope.createComponentSnapshot(scope.getLocalBounds(), false);
}

int countDrawn(const juce::Image& image)
{
    int drawn = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            drawn += image.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
    return drawn;
}
} // namespace

TEST(GonioScopeTest, BeforeAnyDataEveryDotSitsOnTheCentre)
{
    std::array<uint8_t, 240> source{};
    GonioScope scope(trace, false, source.data(), nullptr);
    EXPECT_EQ(scope.getWidth(), 148);
    EXPECT_EQ(scope.getHeight(), 148);
    const auto image = painted(scope);
    EXPECT_EQ(countDrawn(image), 1);
    EXPECT_GT(image.getPixelAt(74, 74).getAlpha(), 0);
    EXPECT_EQ(GonioScope(trace, true, source.data(), nullptr).getHeight(), 162);
}

TEST(GonioScopeTest, EachNoticeOfTheTriggerCopiesTheSourceAsTheNewestBlock)
{
    ncl::CparTrigger trigger(nullptr);
    trigger.defineInt("tick", nullptr, ncl::flagNotifyAlways, 0, 1);
    std::array<uint8_t, 240> source{};
    GonioScope scope(trace, false, source.data(), &trigger);
    // A block of zero bytes: the most negative pairs, all on (138, 138).
    trigger.notifyChange();
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return scope.getHistory().block(15)[0] == 0; }));
    auto image = painted(scope);
    EXPECT_GT(image.getPixelAt(138, 138).getAlpha(), 0);
    EXPECT_GT(image.getPixelAt(74, 74).getAlpha(), 0);
    EXPECT_EQ(countDrawn(image), 2);

    // On a fresh scope, one pair (0, 0), then one pair (255, 0) at (138, 11): the newer block draws more opaque.
    GonioScope fresh(trace, false, source.data(), nullptr);
    source.fill(128);
    source[0] = 0;
    source[1] = 0;
    fresh.listenCallback(GonioScope::updateTag, nullptr);
    source[0] = 255;
    fresh.listenCallback(GonioScope::updateTag, nullptr);
    image = painted(fresh);
    EXPECT_EQ(image.getPixelAt(138, 11).getAlpha(), (int) (255 * 15 / 16));
    EXPECT_EQ(image.getPixelAt(138, 138).getAlpha(), (int) (255 * 14 / 16));
    // Other tags copy nothing.
    fresh.listenCallback(0, nullptr);
    EXPECT_EQ(fresh.getHistory().block(15)[0], 255);
    EXPECT_EQ(fresh.getHistory().block(14)[0], 0);
}
