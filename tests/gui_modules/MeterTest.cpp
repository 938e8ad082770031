// The meter widget over the readings of a real audio-engine root: what each tick lights, which pixels it repaints,
// the unset state of hidden or sourceless meters, gain and insert meters and the scale.
#include "gui_modules/Meter.h"

#include "ListenerCount.h"
#include "WidgetSnapshot.h"
#include "ae/AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "support/AppWindows.h"
#include "support/ConnectedScope.h"
#include "support/RepaintRecorder.h"
#include "support/TestEnvironment.h"

namespace
{
using gui_modules::Meter;
using namespace graphs::meters;
using namespace zarn::test;

constexpr bool vertical = Meter::verticalMeter;
constexpr bool horizontal = Meter::horizontalMeter;

/** A started root, connected so that meter setters keep their values, and a window on the desktop that shows the
    meters, each handed the root's readings. */
class MeterTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        connected = std::make_unique<zarn::test::ConnectedScope>(true);
        gui_modules::setPaletteGamma(1.0f);
        window.setBounds(0, 0, 400, 400);
        window.addToDesktop(0);
        window.setVisible(true);
    }

    void TearDown() override
    {
        meters.clear();
        window.removeFromDesktop();
        connected.reset();
        AudioEngineTest::TearDown();
    }

    ae::MeterReadings readings() const { return ae::MeterReadings(engine.get()); }

    Meter& addMeter(int width, int height, Type type, int slot, bool isHorizontal, int source)
    {
        meters.push_back(std::make_unique<Meter>(width, height, type, slot, isHorizontal, readings()));
        auto& meter = *meters.back();
        meter.sourceIndex = source;
        window.addAndMakeVisible(meter);
        return meter;
    }

    /** One meter tick as the link fires it, delivered now rather than by the message loop. */
    void tick()
    {
        engine->meterTrigger->notifyChange();
        engine->meterTrigger->dispatchPendingMessages();
    }

    juce::Component window;
    std::vector<std::unique_ptr<Meter>> meters;
    std::unique_ptr<zarn::test::ConnectedScope> connected;
};
} // namespace

TEST_F(MeterTest, EachTickLightsTheStripsInputMeterAndRepaintsOnlyTheSegmentsThatChanged)
{
    auto& meter = addMeter(12, 260, level37, stripInput, vertical, 3);
    meter.side = 1;
    auto* recorder = new RepaintRecorder(meter);
    meter.setCachedComponentImage(recorder);
    recorder->areas.clear();

    auto* strip = engine->strips[3];
    strip->setMeters(-30720, -1000, 0);
    tick();
    // -1000 reaches the threshold of segment 4 (-1049): from nothing lit, segments 4 to 36 change.
    EXPECT_EQ(meter.getBoundary(), 4);
    EXPECT_EQ(recorder->areas, (std::vector<juce::Rectangle<int>>{{0, 28, 12, 33 * 7}}));

    recorder->areas.clear();
    strip->setMeters(-30720, -300, 0);
    tick();
    EXPECT_EQ(meter.getBoundary(), 2);
    EXPECT_EQ(recorder->areas, (std::vector<juce::Rectangle<int>>{{0, 14, 12, 14}}));

    recorder->areas.clear();
    tick();
    EXPECT_TRUE(recorder->areas.empty());
    meter.setCachedComponentImage(nullptr);
}

TEST_F(MeterTest, TheInputMeterShowsTheHoldFlagOfTheLinkedSourceOnSegmentZeroOnly)
{
    auto* strip = engine->strips[0];
    auto* source = strip->input->mainLink.source.load();
    ASSERT_NE(source, nullptr);
    auto& meter = addMeter(12, 260, level37, stripInput, vertical, 0);
    auto* recorder = new RepaintRecorder(meter);
    meter.setCachedComponentImage(recorder);

    strip->setMeters(-30720, -30720, 0);
    tick();
    EXPECT_FALSE(meter.getHoldFlag());
    recorder->areas.clear();

    engine->io->setInputLevel(source->monoSignal.load(), -20);
    tick();
    EXPECT_TRUE(meter.getHoldFlag());
    EXPECT_EQ(recorder->areas, (std::vector<juce::Rectangle<int>>{{0, 0, 12, 7}}));
    meter.setCachedComponentImage(nullptr);

    // Unlit, segment 0 is drawn red while the flag holds.
    const auto image = snapshot(meter);
    EXPECT_EQ(image.getPixelAt(5, 1), juce::Colour(0xfff25056));
    EXPECT_EQ(image.getPixelAt(5, 8), juce::Colour(gui_modules::palette[0]));
}

TEST_F(MeterTest, AMeterHiddenOrWithoutSourceReturnsToUnsetAndReadsNothing)
{
    engine->strips[5]->setMeters(0, 0, 1);
    auto& sourceless = addMeter(12, 260, level37, stripOutput, vertical, -1);
    // A source the readings do not hold (strips end at 75) reads as nothing too.
    auto& outside = addMeter(12, 260, level37, stripOutput, vertical, 76);
    auto& meter = addMeter(12, 260, level37, stripOutput, vertical, 5);
    tick();
    EXPECT_EQ(sourceless.getBoundary(), unsetBoundary);
    EXPECT_EQ(outside.getBoundary(), unsetBoundary);
    EXPECT_EQ(meter.getBoundary(), 0);

    meter.setVisible(false);
    tick();
    EXPECT_EQ(meter.getBoundary(), unsetBoundary);
    meter.setVisible(true);
    meter.sourceIndex = -1;
    tick();
    EXPECT_EQ(meter.getBoundary(), unsetBoundary);
}

TEST_F(MeterTest, GainAndInsertMetersShowTheirLitCounts)
{
    auto* strip = engine->strips[0];
    ASSERT_NE(strip->dynamics, nullptr);
    ASSERT_NE(strip->postInsert, nullptr);

    auto& dynamics = addMeter(7, 60, gain, dynamicsGain, vertical, 0);
    EXPECT_EQ(dynamics.getBoundary(), 0);
    strip->dynamics->setGainReduction(0.25f);
    strip->dynamics->getOn().setIndex(1);
    tick();
    EXPECT_EQ(dynamics.getBoundary(), 5);
    strip->dynamics->getOn().setIndex(0);
    tick();
    EXPECT_EQ(dynamics.getBoundary(), 0);

    // Changing the type keeps the lit count until the next tick.
    strip->dynamics->getOn().setIndex(1);
    tick();
    dynamics.setType(markerCentred);
    EXPECT_EQ(dynamics.getBoundary(), 5);
    EXPECT_EQ(dynamics.getGeometry().segments, 5);

    auto& insert = addMeter(7, 360, gain, insertGain, vertical, 0);
    for (const auto& [value, lit] : {std::pair{0, 0}, {-256, 1}, {-30720, 120}})
    {
        strip->postInsert->setMeter(value);
        tick();
        EXPECT_EQ(insert.getBoundary(), lit) << value;
    }
}

TEST_F(MeterTest, AMeterFedByItsOwnerKeepsTheOwnersCountThroughTicks)
{
    // A sourceless meter that read its slot would fall back to unset at every tick.
    auto& fed = addMeter(7, 60, gain, dynamicsGain, vertical, -1);
    fed.takeCountsFromOwner();
    fed.setLitCount(7);
    tick();
    EXPECT_EQ(fed.getBoundary(), 7);
}

TEST_F(MeterTest, AHorizontalType6MeterDrawsSegmentZeroAtItsRightEnd)
{
    Meter meter(171, 13, level19Wide, stripOutput, horizontal, ae::MeterReadings());
    meter.setLevel(0, false);
    EXPECT_EQ(meter.getBoundary(), 0);
    const auto image = snapshot(meter);
    EXPECT_EQ(image.getPixelAt(162, 6), juce::Colour(0xfff25056));
    EXPECT_EQ(image.getPixelAt(167, 6), juce::Colour(0xfff25056));
    EXPECT_EQ(image.getPixelAt(153, 6), juce::Colour(0xffe7d600));
    EXPECT_EQ(image.getPixelAt(0, 6), juce::Colour(0xff1ed760));
    EXPECT_EQ(image.getPixelAt(168, 6).getAlpha(), 0);

    // Gain types ignore levels.
    Meter gainMeter(7, 60, gain, dynamicsGain, vertical, ae::MeterReadings());
    gainMeter.setLevel(0, true);
    EXPECT_EQ(gainMeter.getBoundary(), 0);
    EXPECT_FALSE(gainMeter.getHoldFlag());
}

TEST_F(MeterTest, AMeterNarrowerThanItsSegmentsPaintsNothingBesideItself)
{
    // The fader strips' meters are 3 pixels wide for segments 4 wide; meters paint without the toolkit's clip.
    struct Case
    {
        int width, height;
        Type type;
        int slot;
    };
    for (const auto& c : {Case{3, 200, level32, stripOutput}, Case{5, 60, gain, dynamicsGain}})
    {
        juce::Component parent;
        parent.setSize(c.width + 8, c.height);
        Meter meter(c.width, c.height, c.type, c.slot, vertical, ae::MeterReadings());
        meter.setLevel(0, false);
        parent.addAndMakeVisible(meter);
        meter.setTopLeftPosition(2, 0);
        const auto image = snapshot(parent);
        EXPECT_TRUE(drawsIn(image, meter.getBounds())) << c.type;
        EXPECT_FALSE(drawsIn(image, {0, 0, 2, c.height})) << c.type;
        EXPECT_FALSE(drawsIn(image, {meter.getRight(), 0, 6, c.height})) << c.type;
    }
}

TEST_F(MeterTest, AMeterOutOfSightStopsHearingTheTickUntilItCanShowAgain)
{
    auto* strip = engine->strips[2];
    strip->setMeters(0, 0, 1);
    juce::Component page;
    page.setBounds(0, 0, 100, 300);
    window.addAndMakeVisible(page);
    meters.push_back(std::make_unique<Meter>(12, 260, level37, stripOutput, vertical, readings()));
    auto& meter = *meters.back();
    meter.sourceIndex = 2;
    page.addAndMakeVisible(meter);
    const int listening = countListeners(*engine->meterTrigger);
    tick();
    ASSERT_EQ(meter.getBoundary(), 0);

    // Each way out of sight: its page hidden, the meter itself hidden, its page taken out of the window. The tick
    // after it unsets the meter and leaves one listener fewer; a tick meanwhile is not heard; the way back makes it
    // listen again, and the next tick shows the level.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> ways{
        {[&] { page.setVisible(false); }, [&] { page.setVisible(true); }},
        {[&] { meter.setVisible(false); }, [&] { meter.setVisible(true); }},
        {[&] { window.removeChildComponent(&page); }, [&] { window.addAndMakeVisible(page); }},
    };
    for (size_t way = 0; way < ways.size(); ++way)
    {
        ways[way].first();
        tick();
        EXPECT_EQ(meter.getBoundary(), unsetBoundary) << way;
        EXPECT_FALSE(meter.hearsTheTick()) << way;
        EXPECT_EQ(countListeners(*engine->meterTrigger), listening - 1) << way;
        tick();
        EXPECT_EQ(meter.getBoundary(), unsetBoundary) << way;

        ways[way].second();
        EXPECT_TRUE(meter.hearsTheTick()) << way;
        EXPECT_EQ(meter.getBoundary(), unsetBoundary) << way;
        tick();
        EXPECT_EQ(meter.getBoundary(), 0) << way;
    }

    // Nothing tells a component when its window is restored, so a minimised window's meter keeps listening.
    const zarn::test::XDisplay display;
    ASSERT_TRUE(display.setMinimised(window, true));
    tick();
    EXPECT_EQ(meter.getBoundary(), unsetBoundary);
    EXPECT_TRUE(meter.hearsTheTick());
    ASSERT_TRUE(display.setMinimised(window, false));
    tick();
    EXPECT_EQ(meter.getBoundary(), 0);
    meters.clear();
}

TEST_F(MeterTest, NoListenerIsLeftOnTheMeterTick)
{
    const int before = countListeners(*engine->meterTrigger);
    {
        Meter meter(12, 260, level37, stripInput, vertical, readings());
        EXPECT_EQ(countListeners(*engine->meterTrigger), before + 1);
    }
    EXPECT_EQ(countListeners(*engine->meterTrigger), before);
}

TEST_F(MeterTest, TheScaleLabelsFollowTheTableAndType10StaysVertical)
{
    gui_modules::MeterScale scale(30, 270, level37, vertical);
    ASSERT_EQ(scale.getLabelCount(), 7);
    EXPECT_EQ(scale.getLabel(6)->getText(), "-60");
    EXPECT_EQ(scale.getLabel(6)->getBounds(), juce::Rectangle<int>(0, 252, 30, 14));
    EXPECT_EQ(scale.getLabel(1)->getJustificationType(), juce::Justification::centredRight);

    gui_modules::MeterScale across(360, 14, level37, horizontal);
    EXPECT_EQ(across.getLabel(0)->getBounds(), juce::Rectangle<int>(330, 0, 30, 14));
    EXPECT_EQ(across.getLabel(0)->getJustificationType(), juce::Justification::centred);

    gui_modules::MeterScale ten(30, 160, level16, horizontal);
    ASSERT_EQ(ten.getLabelCount(), 6);
    EXPECT_EQ(ten.getLabel(4)->getBounds(), juce::Rectangle<int>(0, 108, 30, 14));
    EXPECT_EQ(ten.getLabel(4)->getJustificationType(), juce::Justification::centredRight);
}
