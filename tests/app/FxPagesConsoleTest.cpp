// Effects pages in their effects windows against the console simulator: the console inserts a unit on a channel and
// sets its model, the window shows the model's page, a double-click on a graphic EQ band fader reaches the console as
// the band's middle step, and the console's meter datagrams move the psycho bass needles and the reverse reverb's
// lamps.
#include "../gui_modules/MouseGestures.h"
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Crtacfg.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/FxFader.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/RtaLayout.h"
#include "pages/fx/FxGEQ.h"
#include "pages/fx/FxPsychoBass.h"
#include "pages/fx/FxReverseReverb.h"
#include "setup/SetupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr int graphicEq = 37;
constexpr int psychoBass = 30;
constexpr int reverseReverb = 12;
constexpr int fxMeterGroup = 6;
/** An effects unit's meter entry: input left and right, output left and right, then the extra words. */
constexpr int outputLeftWord = 2;
constexpr int outputRightWord = 3;
constexpr int modelChangeWaitMs = 10000;

class FxPagesConsole : public zarn::test::SimulatorFixture
{
protected:
    static ae::Cfxunit& unit(int u) { return audioEngine->fx->unit(u); }

    /** The console puts unit u on the insert of channel ch (from 1) and on model id; false when it did not arrive. */
    bool consoleInserts(int u, int id, int ch)
    {
        int entry = -1;
        for (int row = 0; row < unit(u).model().getSteps(); ++row)
            if (unit(u).modelId(row) == id)
                entry = row;
        const auto fx = "fx." + std::to_string(u + 1);
        const auto insert = "ch." + std::to_string(ch) + ".postins.";
        return entry >= 0 && console.type(insert + "mode 0") && console.type(insert + "$stat 1") &&
               console.type(insert + "on 1") && console.type(fx + ".mdl " + std::to_string(entry)) &&
               console.type(fx + ".$a_pos 1") && console.type(fx + ".$a_chn " + std::to_string(ch)) &&
               pumpMessagesUntil([&] { return unit(u).modelId() == id; }, modelChangeWaitMs);
    }

    /** The page of model id in unit u's effects window, opened from the main window. */
    template <typename Page> Page* openWindowPage(zarn::test::EditorWindowRig& rig, int u, int id)
    {
        toggleEffectsWindow(rig.main(), u, true);
        auto* control = dynamic_cast<FxControl*>(floatingContents[u]);
        if (control == nullptr)
            return nullptr;
        auto* pages = dynamic_cast<FxModelPages*>(&control->getPage());
        if (pages == nullptr)
            return nullptr;
        auto* page = dynamic_cast<Page*>(pages->getContainer().pageOf(id));
        pumpMessagesUntil([&] { return page != nullptr && page->isShowing(); });
        return page;
    }

    /** Meter datagrams with unit u's outputs at word until the editor has stored them and ticked. */
    bool sendOutputs(int u, int16_t word)
    {
        auto fill = [u, word](int group, int index, int k)
        {
            const bool output = group == fxMeterGroup && index == u && (k == outputLeftWord || k == outputRightWord);
            return (int16_t) (output ? word : -30720);
        };
        // The first datagrams may come before the subscription holds the unit: the page asks for it on its tick.
        return pumpMessagesUntil(
            [&]
            {
                console.sendMeters(fill);
                pumpMessages(10);
                int left = 0;
                int right = 0;
                unit(u).getOutputMeters(&left, &right);
                return left == word && right == word;
            });
    }
};
} // namespace

TEST_F(FxPagesConsole, TheGraphicEqWindowSendsTheBandsMiddleStepAndPsychoBassNeedlesFollowTheMeters)
{
    zarn::test::EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());

    ASSERT_TRUE(consoleInserts(0, graphicEq, 1));
    auto* geq = openWindowPage<FxGEQ>(rig, 0, graphicEq);
    ASSERT_NE(geq, nullptr);
    ASSERT_TRUE(geq->isShowing());
    EXPECT_EQ(geq->getRtaGraph()->fxUnit, 0);
    // The window's container asks its analyser again for the unit's input when its strip holds the unit.
    auto& rta = *audioEngine->config->rta;
    CcontrolEngine::getLocal()->selectedStrip->setIndex(0);
    rta.source->setInt(0);
    dynamic_cast<FxModelPages&>(dynamic_cast<FxControl*>(floatingContents[0])->getPage()).getContainer().refreshRta();
    EXPECT_EQ(rta.source->getIndex(), 1) << "FX 1";
    EXPECT_EQ(rta.tap->getIndex(), graphs::rtaTapFxIn);
    auto& band = geq->getFader(8);
    auto* par = band.getParameter();
    ASSERT_EQ(par, unit(0).param(9));
    par->setIndex(90, ncl::noForce, ncl::editorSource);
    zarn::test::pumpPostedMessages();
    const auto at = zarn::test::localCentre(band);
    const auto now = juce::Time::getCurrentTime();
    band.mouseDoubleClick(zarn::test::mouseEvent(band, at, zarn::test::leftButton(), at, now, now, 2));
    EXPECT_EQ(par->getIndex(), 60);
    const auto hash = par->getPathHash();
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            const auto records = console.records();
            for (auto it = records.rbegin(); it != records.rend(); ++it)
                if (it->hash == hash)
                    return it->real == 0.0f;
            return false;
        }))
        << "the console holds the band at 0 dB, step 60";
    EXPECT_GT(zarn::test::shoot(*getFloatingWindow(0), "fx-window-graphic-eq.png"), 40u);

    ASSERT_TRUE(consoleInserts(1, psychoBass, 2));
    auto* bass = openWindowPage<FxPsychoBass>(rig, 1, psychoBass);
    ASSERT_NE(bass, nullptr);
    ASSERT_TRUE(sendOutputs(1, -5888));
    pumpMessagesUntil([&] { return bass->getNeedle(0) == 668 && bass->getNeedle(1) == 668; });
    EXPECT_EQ(bass->getNeedle(0), 668);
    EXPECT_EQ(bass->getNeedle(1), 668);
    ASSERT_TRUE(sendOutputs(1, 0));
    pumpMessagesUntil([&] { return bass->getNeedle(0) == 1177 && bass->getNeedle(1) == 1177; });
    EXPECT_EQ(bass->getNeedle(0), 1177);
    EXPECT_EQ(bass->getNeedle(1), 1177);
    EXPECT_GT(zarn::test::shoot(*getFloatingWindow(1), "fx-window-psycho-bass.png"), 40u);

    closeAllWindows();
    pumpMessages(20);
}

TEST_F(FxPagesConsole, TheReverseReverbWindowLightsItsLampsFromTheConsolesOutputMeters)
{
    zarn::test::EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());

    ASSERT_TRUE(consoleInserts(0, reverseReverb, 1));
    auto* reverse = openWindowPage<FxReverseReverb>(rig, 0, reverseReverb);
    ASSERT_NE(reverse, nullptr);
    ASSERT_TRUE(reverse->isShowing());

    ASSERT_TRUE(sendOutputs(0, 0));
    EXPECT_TRUE(pumpMessagesUntil([&] { return reverse->getLitLamps() == 8; })) << "full scale lights all eight";
    EXPECT_GT(zarn::test::shoot(*getFloatingWindow(0), "fx-window-reverse-reverb-lit.png"), 40u);

    ASSERT_TRUE(sendOutputs(0, -30720));
    EXPECT_TRUE(pumpMessagesUntil([&] { return reverse->getLitLamps() == 0; })) << "silence lights none";
    EXPECT_GT(zarn::test::shoot(*getFloatingWindow(0), "fx-window-reverse-reverb-dark.png"), 40u);

    closeAllWindows();
    pumpMessages(20);
}
