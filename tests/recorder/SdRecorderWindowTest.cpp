// The SD recorder window in the running editor against the console simulator: F12 shows card 1's tape machine,
// transport strip, time bar and marker bar, the settings button opens the pop-up, and a "start" the console sends
// above "stop" comes back as one correction however many time bars show the card.
#include "../gui_modules/MouseGestures.h"
#include "ae/Ccards.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/SdRecorderStandIn.h"
#include "recorder/TimeBar.h"
#include "setup/SetupTestSupport.h"
#include "support/EditorWindowRig.h"
#include "support/WrittenPicture.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using SdRecorderWindow = zarn::test::SimulatorFixture;

/** The values of par the console received from record k on, in arrival order. */
std::vector<float> valuesFrom(zarn::test::ConsoleSimulator& console, const ncl::Cpar& par, size_t k)
{
    std::vector<float> values;
    const auto records = console.records();
    for (size_t i = k; i < records.size(); ++i)
        if (records[i].hash == par.getPathHash())
            values.push_back(records[i].token == 0xD5 ? records[i].real : (float) records[i].integer);
    return values;
}
} // namespace

TEST_F(SdRecorderWindow, F12ShowsCardOnesPartsAndTheSettingsButtonOpensThePopUp)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    auto& stat = audioEngine->cards->stat(0);
    ASSERT_TRUE(console.sendNodeChange(stat.sessionlen.getPathHash(), 600000.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.sessionpos.getPathHash(), 1.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.etime.getPathHash(), 150000.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return stat.etime.getValue() == 150000.0f; }, 3000));

    ASSERT_TRUE(rig.press("F12"));
    pumpMessages(50);
    auto* window = getFloatingWindow(sdRecorderSlot);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "SD RECORDER");
    auto* content = dynamic_cast<SdRecorderStandIn*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    for (int child :
         {SdRecorderStandIn::Layout::machine, SdRecorderStandIn::Layout::transport, SdRecorderStandIn::Layout::timeBar,
          SdRecorderStandIn::Layout::markerBar, SdRecorderStandIn::Layout::settingsButton})
        EXPECT_TRUE(content->childAt(child)->isShowing()) << child;
    pumpMessagesUntil([&] { return content->getTimeBar().getElapsedLabel().getText() == "00:02:30.00"; }, 3000);
    EXPECT_EQ(content->getTimeBar().getElapsedLabel().getText(), "00:02:30.00");
    EXPECT_EQ(content->getMachine().getTimeDisplay().getValues(), (std::array<int, 4>{0, 2, 30, 0}));

    auto shot = content->createComponentSnapshot(content->getLocalBounds(), true, 1.0f);
    std::set<juce::uint32> colours;
    for (int y = 0; y < shot.getHeight(); y += 7)
        for (int x = 0; x < shot.getWidth(); x += 7)
            colours.insert(shot.getPixelAt(x, y).getARGB());
    EXPECT_GT(colours.size(), 4u);
    zarn::test::writePicture(shot, "sd-recorder.png");

    zarn::test::click(content->getSettingsButton(), {24.0f, 24.0f});
    pumpMessages(20);
    EXPECT_TRUE(content->getSettings().isVisible());
    zarn::test::writePicture(content->createComponentSnapshot(content->getLocalBounds(), true, 1.0f),
                             "sd-recorder-settings.png");
    content->getSettings().buttonClicked(&content->getSettings().getCloseButton());
    pumpMessages(20);
    EXPECT_FALSE(content->getSettings().isVisible());
    toggleSdRecorderWindow(false);
}

TEST_F(SdRecorderWindow, AStartAboveStopIsPulledBackByOneWriteWhateverTheNumberOfBars)
{
    ASSERT_TRUE(connectAsUser());
    auto& stat = audioEngine->cards->stat(0);
    ASSERT_TRUE(console.sendNodeChange(stat.sessionlen.getPathHash(), 100000.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.stop.getPathHash(), 50000.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.start.getPathHash(), 10000.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return stat.start.getValue() == 10000.0f; }, 3000));
    const auto nodes = SdRecorderNodes::of(*audioEngine);
    TimeBar bars[3] = {TimeBar(576, 64, 0, nodes), TimeBar(576, 64, 0, nodes), TimeBar(576, 64, -1, nodes)};
    pumpMessages(20);

    const size_t before = console.records().size();
    ASSERT_TRUE(console.sendNodeChange(stat.start.getPathHash(), 60000.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return !valuesFrom(console, stat.start, before).empty(); }, 3000));
    pumpMessages(200);
    EXPECT_EQ(valuesFrom(console, stat.start, before), std::vector<float>{50000.0f});
    EXPECT_EQ(stat.start.getValue(), 50000.0f);
    EXPECT_EQ(valuesFrom(console, stat.stop, before), std::vector<float>{});
}
