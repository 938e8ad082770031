// The TRIPLE DEQ and SPEAKER MANAGER pages in the running editor against the console simulator: the console sets
// effects unit 1 to each model and inserts it on a channel, Alt+1 opens its effects window with the model's page,
// each band key and section tab is clicked and photographed, and the console's meter datagrams move the LIMITER bars.
#include "../gui_modules/MouseGestures.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxSpeakerPro.h"
#include "pages/fx/FxTripleDeq.h"
#include "setup/SetupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int speakerManager = 51;
constexpr int tripleDeq = 52;
constexpr int fxMeterGroup = 6;
/** An effects unit's meter entry: input pair, output pair, then the six extra meters. */
constexpr int outputLeftWord = 2;
constexpr int outputRightWord = 3;
constexpr int firstExtraMeterWord = 4;
constexpr int waitMs = 10000;

class FxDeqPagesWindow : public zarn::test::SimulatorFixtureWithPalette
{
protected:
    static ae::Cfxunit& unitOne() { return audioEngine->fx->unit(0); }

    /** The console puts unit 1 on model and inserts it post-fader on channel 5, whose insert reports OK. */
    bool consoleInserts(int model)
    {
        int row = -1;
        for (int r = 0; r < unitOne().model().getSteps(); ++r)
            if (unitOne().modelId(r) == model)
                row = r;
        return row >= 0 && console.type("ch.5.postins.mode 0") && console.type("ch.5.postins.$stat 1") &&
               console.type("fx.1.mdl " + std::to_string(row)) && console.type("fx.1.$a_pos 1") &&
               console.type("fx.1.$a_chn 5") && pumpMessagesUntil([&] { return unitOne().modelId() == model; }, waitMs);
    }

    /** Datagrams with unit 1's level, reduction and output words until the editor has stored them and ticked. */
    bool sendLimiterMeters(int16_t level, int16_t reduction, int16_t output)
    {
        auto fill = [=](int group, int index, int k) -> int16_t
        {
            if (group != fxMeterGroup || index != 0)
                return 0;
            if (k == outputLeftWord || k == outputRightWord)
                return output;
            if (k == firstExtraMeterWord + FxSpeakerPro::levelMeter)
                return level;
            return k == firstExtraMeterWord + FxSpeakerPro::reductionMeter ? reduction : 0;
        };
        const bool stored = pumpMessagesUntil(
            [&]
            {
                console.sendMeters(fill);
                pumpMessages(10);
                return unitOne().getExtraMeter(FxSpeakerPro::levelMeter) == level &&
                       unitOne().getExtraMeter(FxSpeakerPro::reductionMeter) == reduction;
            });
        // The meter trigger follows the store on the message thread.
        pumpMessages(10);
        return stored;
    }

    static void clickAndShoot(juce::Component& key, FxControl& control, const std::string& name)
    {
        zarn::test::click(key, zarn::test::localCentre(key));
        zarn::test::pumpPostedMessages();
        EXPECT_GT(zarn::test::shoot(control, name.c_str()), 3u) << name;
    }
};
} // namespace

TEST_F(FxDeqPagesWindow, BothPagesShowEachBandAndSectionAndTheLimiterBarsFollowTheConsole)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    ASSERT_TRUE(consoleInserts(tripleDeq));
    ASSERT_TRUE(rig.press("alt + 1"));
    auto* window = getFloatingWindow(0);
    ASSERT_NE(window, nullptr);
    auto* control = dynamic_cast<FxControl*>(window->getContentComponent());
    ASSERT_NE(control, nullptr);
    auto* pages = dynamic_cast<FxModelPages*>(&control->getPage());
    ASSERT_NE(pages, nullptr) << "the running editor's effects window holds the real pages";

    auto* deq = dynamic_cast<FxTripleDeq*>(pages->getContainer().pageOf(tripleDeq));
    ASSERT_NE(deq, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return deq->isShowing(); }, waitMs));
    EXPECT_EQ(deq->getSlot(), 0);
    // Band 3, then 2, then 1: each key selects its band, none falls back.
    for (int b : {2, 1, 0})
    {
        SCOPED_TRACE(b);
        clickAndShoot(*deq->getWidgets().widgetAt(FxTripleDeq::band1Key + b), *control,
                      "fx-triple-deq-window-band-" + std::to_string(b + 1) + ".png");
        EXPECT_EQ(deq->getBand().getIndex(), b);
        EXPECT_EQ(deq->getWidgets().parameterOf(FxTripleDeq::thresholdKnob), unitOne().param(9 * b));
    }

    ASSERT_TRUE(consoleInserts(speakerManager));
    auto* speaker = dynamic_cast<FxSpeakerPro*>(pages->getContainer().pageOf(speakerManager));
    ASSERT_NE(speaker, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return speaker->isShowing(); }, waitMs));
    EXPECT_FALSE(deq->isVisible());
    for (int s : {FxSpeakerPro::deqSection, FxSpeakerPro::limiterSection, FxSpeakerPro::filterSection})
    {
        SCOPED_TRACE(s);
        clickAndShoot(*speaker->getWidgets().widgetAt(FxSpeakerPro::filterTab + s), *control,
                      "fx-speaker-manager-window-" + std::to_string(s) + ".png");
        EXPECT_EQ(speaker->shownSection(), s);
    }

    zarn::test::click(*speaker->getWidgets().widgetAt(FxSpeakerPro::limiterTab),
                      zarn::test::localCentre(*speaker->getWidgets().widgetAt(FxSpeakerPro::limiterTab)));
    zarn::test::pumpPostedMessages();
    ASSERT_EQ(speaker->shownSection(), FxSpeakerPro::limiterSection);
    // About -6 dB of level and output, 18 dB of reduction.
    ASSERT_TRUE(sendLimiterMeters(1040, 260, -6 * 256));
    ASSERT_TRUE(pumpMessagesUntil([&] { return speaker->levelLeds() == 21; }));
    EXPECT_EQ(speaker->reductionLeds(), 21);
    EXPECT_EQ(speaker->outputLeds(), 21);
    EXPECT_GT(zarn::test::shoot(*control, "fx-speaker-manager-window-bars.png"), 3u);
    ASSERT_TRUE(sendLimiterMeters(2048, 2048, 0));
    ASSERT_TRUE(pumpMessagesUntil([&] { return speaker->levelLeds() == 31; }));
    EXPECT_EQ(speaker->reductionLeds(), 0);
    EXPECT_EQ(speaker->outputLeds(), 31);
}
