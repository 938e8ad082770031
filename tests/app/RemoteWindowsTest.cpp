// The effects windows started as a user starts them, by their keys, with their real contents, and a screenshot.
#include "ae/CaudioEngine.h"
#include "app/FloatingWindow.h"
#include "app/FxControl.h"
#include "engine/EngineStart.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/EditorWindowRig.h"

#include <gtest/gtest.h>
#include <set>

using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

namespace
{
class RemoteWindowsTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    /** Writes a picture of c to the test's home and checks that it is neither blank nor a single colour. */
    static void expectScreenshot(juce::Component& c, const char* name)
    {
        const auto shot = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
        const auto file = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(name);
        {
            juce::FileOutputStream out(file);
            ASSERT_TRUE(out.openedOk());
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
        }
        const auto read = juce::ImageFileFormat::loadFrom(file);
        ASSERT_EQ(read.getWidth(), c.getWidth()) << name;
        std::set<juce::uint32> colours;
        for (int y = 0; y < read.getHeight(); y += 3)
            for (int x = 0; x < read.getWidth(); x += 3)
                colours.insert(read.getPixelAt(x, y).getARGB());
        EXPECT_GT(colours.size(), 8u) << name;
    }
};
} // namespace

TEST_F(RemoteWindowsTest, Alt3OpensTheThirdEffectsWindowTitledWithItsModel)
{
    EditorWindowRig rig;
    audioEngine->fx->unit(2).model().setFromText("HALL");
    audioEngine->waitIdle();
    ASSERT_TRUE(rig.press("alt + 3"));
    auto* window = getFloatingWindow(2);
    ASSERT_NE(window, nullptr);
    auto* content = dynamic_cast<FxControl*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(window->getName(), "FX3: " + juce::String(audioEngine->fx->unit(2).model().getText(true)));
    EXPECT_EQ(window->getName(), "FX3: HALL REVERB");
    EXPECT_EQ(window->getBounds().getWidth(), 1184);
    EXPECT_EQ(window->getBounds().getHeight(), 348);
    pumpMessages(100);
    expectScreenshot(*content, "effects-3.png");

    // A new model renames the open window.
    audioEngine->fx->unit(2).model().setFromText("ST-DL");
    audioEngine->waitIdle();
    EXPECT_TRUE(pumpMessagesUntil([&] { return window->getName() == "FX3: STEREO DELAY"; }));
}
