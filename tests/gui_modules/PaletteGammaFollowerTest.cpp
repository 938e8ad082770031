// The program's palette: computed by the start-up from "gamma" and recomputed when the preference changes.
#include "gui_modules/PaletteGammaFollower.h"

#include "app/MainComponent.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/Palette.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(PaletteGammaFollowerTest, TheMainComponentComputesThePaletteAndFollowsTheGammaPreference)
{
    stopEngine();
    std::fill(std::begin(gui_modules::palette), std::end(gui_modules::palette), 0u);
    {
        juce::ApplicationCommandManager commands;
        juce::DocumentWindow window("test", juce::Colours::black, 0, false);
        MainComponent content(window, commands);
        // The start-up's last step computed the palette before any widget could read it.
        EXPECT_EQ(gui_modules::palette[gui_modules::grey6], 0xffc0c0c0u);
        EXPECT_EQ(gui_modules::palette[gui_modules::paletteAmber], 0xfffac536u);

        auto* gamma = CcontrolEngine::getLocal()->localPrefs->gamma;
        gamma->setValue(1.5f);
        EXPECT_TRUE(
            zarn::test::pumpMessagesUntil([] { return gui_modules::palette[gui_modules::grey1] == 0xff303030u; }));
        gamma->setValue(1.0f);
        EXPECT_TRUE(
            zarn::test::pumpMessagesUntil([] { return gui_modules::palette[gui_modules::grey1] == 0xff101010u; }));
    }
    stopEngine();
}

TEST(PaletteGammaFollowerTest, EachNoticeRecomputesThePaletteOnTheMessageThread)
{
    ncl::Cnode prefs(nullptr, "_guiprefs", nullptr, 0);
    ncl::Cpar gamma(&prefs);
    gamma.defineLin("gamma", "GAMMA", 0, 0.5f, 1.5f, 0.01f, "%.2f", 1.0f);
    gamma.setValue(0.5f);
    gui_modules::setPaletteGamma(1.0f);

    juce::Component content;
    content.setSize(10, 10);
    gui_modules::PaletteGammaFollower follower(content, &gamma);
    // The first refresh comes later, on the message thread, as any other notice does.
    EXPECT_EQ(gui_modules::palette[gui_modules::grey1], 0xff101010u);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([] { return gui_modules::palette[gui_modules::grey1] == 0xff000000u; }));

    gamma.setValue(1.5f);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([] { return gui_modules::palette[gui_modules::grey1] == 0xff303030u; }));
    gui_modules::setPaletteGamma(1.0f);
}
