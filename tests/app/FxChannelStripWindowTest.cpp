// The channel-strip effects pages in the running editor against the console simulator: the console sets effects
// unit 1 to each channel-strip model and inserts it on a channel, Alt+1 opens its effects window with the model's
// page, each tab shows its section, and the console's meter datagrams light the BRISA compressor ladder.
#include "ae/Cchannel.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/FxControl.h"
#include "app/FxModelPages.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxBrisaChannel.h"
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

constexpr int fxMeterGroup = 6;
/** An effects unit's meter entry: input pair, output pair, then the six extra meters. */
constexpr int firstExtraMeterWord = 4;
constexpr int brisa = 61;
constexpr int waitMs = 10000;

class FxChannelStripWindow : public zarn::test::SimulatorFixture
{
protected:
    static void SetUpTestSuite()
    {
        EngineStartOptions options;
        options.setPaletteGamma = &gui_modules::setPaletteGamma;
        startEngine(options);
        SimulatorFixture::SetUpTestSuite();
    }

    static ae::Cfxunit& unitOne() { return audioEngine->fx->unit(0); }

    static int listIndexOf(int model)
    {
        for (int row = 0; row < unitOne().model().getSteps(); ++row)
            if (unitOne().modelId(row) == model)
                return row;
        return -1;
    }

    /** The console puts unit 1 on model and inserts it post-fader on channel 5, whose insert reports OK. */
    bool consoleInserts(int model)
    {
        const int row = listIndexOf(model);
        return row >= 0 && console.type("ch.5.postins.mode 0") && console.type("ch.5.postins.$stat 1") &&
               console.type("fx.1.mdl " + std::to_string(row)) && console.type("fx.1.$a_pos 1") &&
               console.type("fx.1.$a_chn 5") && pumpMessagesUntil([&] { return unitOne().modelId() == model; }, waitMs);
    }

    /**
        Datagrams whose unit 1 extra meter 2 is raw, until the editor has stored it: the effects window's meters ask
        for the unit's meter group, and the console sends it from the subscription that follows.
    */
    bool sendCompressorMeter(int16_t raw)
    {
        auto fill = [raw](int group, int index, int k)
        { return (int16_t) (group == fxMeterGroup && index == 0 && k == firstExtraMeterWord + 2 ? raw : 0); };
        bool stored = false;
        for (int attempt = 0; attempt < 50 && !stored; ++attempt)
            stored =
                console.sendMeters(fill) && pumpMessagesUntil([&] { return unitOne().getExtraMeter(2) == raw; }, 200);
        // The meter trigger follows the store on the message thread.
        pumpMessages(10);
        return stored;
    }
};
} // namespace

TEST_F(FxChannelStripWindow, EachModelsPageShowsItsThreeSectionsAndBrisasLadderFollowsTheConsole)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    ASSERT_TRUE(consoleInserts(brisa));
    ASSERT_TRUE(rig.press("alt + 1"));
    auto* window = getFloatingWindow(0);
    ASSERT_NE(window, nullptr);
    auto* control = dynamic_cast<FxControl*>(window->getContentComponent());
    ASSERT_NE(control, nullptr);
    auto* pages = dynamic_cast<FxModelPages*>(&control->getPage());
    ASSERT_NE(pages, nullptr) << "the running editor's effects window holds the real pages";

    struct Case
    {
        int model;
        const char* name;
    };
    for (const auto& c : {Case{61, "brisa"}, Case{60, "oveta"}, Case{62, "vintage"}, Case{63, "bus"}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(consoleInserts(c.model));
        auto* page = dynamic_cast<FxChannelStrip*>(pages->getContainer().pageOf(c.model));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }, waitMs));
        EXPECT_EQ(page->getSlot(), 0);
        // Tabs 0, 1, 2 clicked in turn as a user would: each shows its section.
        for (int s = 0; s < fxstrip::sectionCount; ++s)
        {
            auto& tab = page->getTab(s);
            zarn::test::click(tab, zarn::test::localCentre(tab));
            pumpMessages(10);
            if (page->shownSection() != s)
            {
                // The tab of the section shown already falls back to section 0: once more.
                zarn::test::click(tab, zarn::test::localCentre(tab));
                pumpMessages(10);
            }
            ASSERT_EQ(page->shownSection(), s);
            const std::string name = std::string("fx-") + c.name + "-channel-" + std::to_string(s) + ".png";
            EXPECT_GT(zarn::test::shoot(*control, name.c_str()), 3u) << name;
        }
    }

    ASSERT_TRUE(consoleInserts(brisa));
    auto* brisaPage = dynamic_cast<FxBrisaChannel*>(pages->getContainer().pageOf(brisa));
    ASSERT_NE(brisaPage, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return brisaPage->isShowing(); }, waitMs));
    brisaPage->getSection().setIndex(2, ncl::noForce, ncl::editorSource);
    pumpMessages(10);
    ASSERT_TRUE(sendCompressorMeter(230));
    EXPECT_EQ(brisaPage->compLeds(), 4);
    EXPECT_GT(zarn::test::shoot(*control, "fx-brisa-channel-dyn-4-leds.png"), 3u);
    ASSERT_TRUE(sendCompressorMeter(2048));
    EXPECT_EQ(brisaPage->compLeds(), 0);
}
