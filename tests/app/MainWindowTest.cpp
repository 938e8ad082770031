// The main window: title, size and limits, centring, saved state, full screen on a small desktop, GUI scale.
#include "app/MainWindow.h"

#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"

#include <gtest/gtest.h>

namespace
{
// There is no SetUp: each test opens its own windows, and the first window opened starts the
// engine for the whole suite.
class MainWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite()
    {
        stopEngine();
        // The scale factor belongs to the whole process and would otherwise carry over into the
        // suites that run later.
        juce::Desktop::getInstance().setGlobalScaleFactor(1.0f);
    }

    void TearDown() override
    {
        // A window reads both values when it opens, so whatever one test stored would shape the
        // windows of the next. Without an engine there is nothing to put back.
        if (auto* prefs = preferences())
        {
            prefs->windows[0]->state->setFromText("");
            prefs->guiScale->setValue(1.0f);
        }
    }

    static Clocalprefs* preferences()
    {
        auto* local = CcontrolEngine::getLocal();
        return local != nullptr ? local->localPrefs : nullptr;
    }

    static juce::Rectangle<int> userArea()
    {
        // Several displays are joined into one rectangle, and the expected centre is that of the
        // whole.
        juce::Rectangle<int> area;
        for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
            area = area.getUnion(display.userArea);
        return area;
    }

    juce::ApplicationCommandManager commands;
};
} // namespace

TEST_F(MainWindowTest, OpensCentredAtTheContentSizeWithItsTitleAndLimits)
{
    ZARNEditApplication::MainWindow window("ZARN-Edit", commands);
    EXPECT_TRUE(isEngineStarted());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.getName(), "ZARN-Edit");
    EXPECT_TRUE(window.isUsingNativeTitleBar());
    EXPECT_EQ(window.getBounds(), userArea().withSizeKeepingCentre(1400, 1000));

    // A drag goes through the window's constrainer.
    auto* constrainer = window.getConstrainer();
    ASSERT_NE(constrainer, nullptr);
    // 100 x 50 lies under both minimums, so the window ends up at 400 x 300.
    constrainer->setBoundsForComponent(&window, {0, 0, 100, 50}, false, false, true, true);
    EXPECT_EQ(window.getWidth(), 400);
    EXPECT_EQ(window.getHeight(), 300);
    EXPECT_EQ(constrainer->getMaximumWidth(), 12000);
    EXPECT_EQ(constrainer->getMaximumHeight(), 10000);
}

TEST_F(MainWindowTest, SavedStateIsUsedFromElevenCharacters)
{
    // Opened only to start the engine: the preferences don't exist before that, and the state has
    // to be stored before the window under test is built.
    ZARNEditApplication::MainWindow first("ZARN-Edit", commands);
    ASSERT_NE(preferences(), nullptr);

    preferences()->windows[0]->state->setFromText("10 20 800 600");
    ZARNEditApplication::MainWindow restored("ZARN-Edit", commands);
    EXPECT_EQ(restored.getBounds(), juce::Rectangle<int>(10, 20, 800, 600));

    // This text has 10 characters, one too few, while "10 20 800 600" has 13. The window therefore
    // opens centred, as if nothing were stored.
    preferences()->windows[0]->state->setFromText("1 2 800 60");
    ZARNEditApplication::MainWindow ignored("ZARN-Edit", commands);
    EXPECT_EQ(ignored.getBounds(), userArea().withSizeKeepingCentre(1400, 1000));
}

TEST_F(MainWindowTest, GuiScaleAppliesAndASmallDesktopGivesFullScreen)
{
    ZARNEditApplication::MainWindow first("ZARN-Edit", commands);
    ASSERT_NE(preferences(), nullptr);
    // At scale 2 the 1920 x 1200 test screen offers 960 x 600 scaled units.
    preferences()->guiScale->setValue(2.0f);
    ZARNEditApplication::MainWindow scaled("ZARN-Edit", commands);
    EXPECT_FLOAT_EQ(juce::Desktop::getInstance().getGlobalScaleFactor(), 2.0f);
    // The content wants 1400 x 1000 and doesn't fit into 960 x 600.
    EXPECT_TRUE(scaled.isFullScreen());
}
