// The SD recorder window in the running editor against the console simulator: F12 shows both cards with their
// sessions and times, a card's title opens the sessions panel, the settings button opens the pop-up, the lists are
// asked for again once a second only while one shows and a console is connected, and a "start" the console sends
// above "stop" comes back as one correction however many time bars show the card.
#include "../gui_modules/MouseGestures.h"
#include "ae/Ccards.h"
#include "ae/RecorderTestSupport.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "gui_modules/Palette.h"
#include "recorder/RecorderControl.h"
#include "recorder/TimeBar.h"
#include "setup/SetupTestSupport.h"
#include "shell/SdRecorderWindowRules.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"
#include "support/WrittenPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
class SdRecorderWindow : public zarn::test::SimulatorFixture
{
protected:
    void SetUp() override
    {
        // The program's start-up lays the palette before it builds a widget; these tests start the engine without it.
        gui_modules::setPaletteGamma(1.0f);
        SimulatorFixture::SetUp();
    }
};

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

/** Entries as the console's data block holds them: length, text, one more byte each. */
std::vector<uint8_t> listBytes(const std::vector<std::string>& entries)
{
    std::vector<uint8_t> bytes;
    for (const auto& entry : entries)
    {
        bytes.push_back((uint8_t) entry.size());
        bytes.insert(bytes.end(), entry.begin(), entry.end());
        bytes.push_back(0);
    }
    return bytes;
}

/** n session entries of 16 tracks at 48 kHz, one a day. */
std::vector<uint8_t> sessionBytes(int n)
{
    std::vector<std::string> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back("2026-03-1" + std::to_string(i + 1) + " 18:05:59 +11");
    return listBytes(entries);
}

/** Both slots as the console reports ready cards holding n sessions of 16 tracks at 48 kHz, session open. */
void reportReadyCards(zarn::test::ConsoleSimulator& console, ae::Ccards& cards, int n, int open, float elapsed)
{
    ASSERT_TRUE(console.sendNodeChange(cards.type.getPathHash(), 1.0f));
    for (int card = 0; card < 2; ++card)
    {
        auto& stat = cards.stat(card);
        ASSERT_TRUE(console.sendNodeChange(stat.sdstate.getPathHash(), 1.0f));
        ASSERT_TRUE(console.sendNodeChange(stat.sdsize.getPathHash(), 32.0f));
        ASSERT_TRUE(console.sendNodeChange(stat.sdfree.getPathHash(), 3723000.0f));
        ASSERT_TRUE(console.sendNodeChange(stat.rate.getPathHash(), 1.0f));
        ASSERT_TRUE(console.sendNodeChange(stat.tracks.getPathHash(), 1.0f));
        ASSERT_TRUE(console.sendNodeChange(stat.sessionlen.getPathHash(), 600000.0f));
        // Each count comes before its list, as from a console, whose list is the answer to the editor's request on
        // the count. The other way round, the editor could see the new slot while the count still read 0 and empty
        // the list that had just come; the simulator answers no request to fill it again.
        ASSERT_TRUE(console.sendNodeChange(stat.sessions.getPathHash(), (float) n));
        ASSERT_TRUE(
            console.sendRaw(zarn::test::dataBlockToken(stat.sessionlist.getPathHash(), (uint16_t) n, sessionBytes(n))));
        ASSERT_TRUE(console.sendNodeChange(stat.sessionpos.getPathHash(), (float) open));
        ASSERT_TRUE(console.sendNodeChange(stat.etime.getPathHash(), elapsed));
        ASSERT_TRUE(console.sendNodeChange(stat.markers.getPathHash(), 2.0f));
        ASSERT_TRUE(console.sendRaw(
            zarn::test::dataBlockToken(stat.markerlist.getPathHash(), 2, listBytes({"00:00:30.00", "00:01:10.00"}))));
    }
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            return cards.stat(1).etime.getValue() == elapsed && cards.stat(1).sessionpos.getIndex() == open &&
                   (int) cards.stat(1).sessionlist.getCount() == n;
        }));
}

/** A snapshot of the content that is neither blank nor one colour, written for the closing note. */
void expectPicture(juce::Component& content, const char* name)
{
    auto shot = content.createComponentSnapshot(content.getLocalBounds(), true, 1.0f);
    std::set<juce::uint32> colours;
    for (int y = 0; y < shot.getHeight(); y += 7)
        for (int x = 0; x < shot.getWidth(); x += 7)
            colours.insert(shot.getPixelAt(x, y).getARGB());
    EXPECT_GT(colours.size(), 4u) << name;
    zarn::test::writePicture(shot, name);
}
} // namespace

TEST_F(SdRecorderWindow, F12ShowsBothCardsAndACardTitleOpensTheSessionsPanel)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    console.startMeterStream(50, [](int, int, int) { return 0; });
    auto& cards = *audioEngine->cards;
    reportReadyCards(console, cards, 3, 2, 150000.0f);
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(rig.press("F12"));
    ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(sdRecorderSlot) != nullptr; }));
    auto* window = getFloatingWindow(sdRecorderSlot);
    EXPECT_EQ(window->getName(), "SD RECORDER");
    EXPECT_EQ(window->getHeight(), 636);
    auto* content = dynamic_cast<RecorderControl*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    pumpMessagesUntil([&] { return content->getField(1).getTimeBar().getElapsedLabel().getText() == "00:02:30.00"; });
    for (int card = 0; card < 2; ++card)
    {
        auto& field = content->getField(card);
        EXPECT_TRUE(field.isShowing()) << card;
        EXPECT_FALSE(content->getOverlay(card).isVisible()) << card;
        EXPECT_EQ(field.getTimeBar().getElapsedLabel().getText(), "00:02:30.00") << card;
        EXPECT_EQ(field.getSessionList().getCount(), 3) << card;
        EXPECT_TRUE(field.getSessionList().row(1).isSelected()) << card;
    }
    EXPECT_TRUE(content->getLinkButton().isVisible());
    expectPicture(*content, "sd-recorder.png");

    zarn::test::click(content->getField(1), {100.0f, 30.0f});
    // The panel shows at once; it follows the card selector's notice, and its list fills from the card's sessions
    // after.
    ASSERT_TRUE(pumpMessagesUntil([&] { return content->getPanel().isShowing(); }));
    EXPECT_TRUE(pumpMessagesUntil([&] { return content->getPanel().getCard() == 1; }));
    pumpMessagesUntil([&] { return content->getPanel().getSessionList().getCount() == 3; });
    EXPECT_EQ(content->getPanel().getSessionList().getCount(), 3);
    expectPicture(*content, "sd-recorder-sessions-card2.png");
    content->getPanel().buttonClicked(&content->getPanel().getCloseButton());

    zarn::test::click(content->getSettingsButton(), {24.0f, 24.0f});
    EXPECT_TRUE(pumpMessagesUntil([&] { return content->getSettings().isVisible(); }));
    content->getSettings().buttonClicked(&content->getSettings().getCloseButton());
    EXPECT_TRUE(pumpMessagesUntil([&] { return !content->getSettings().isVisible(); }));
    toggleSdRecorderWindow(false);
}

TEST_F(SdRecorderWindow, AMissingCardTheLinkedPairAMessageAndACardErrorShowAsTheConsoleReportsThem)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    console.startMeterStream(50, [](int, int, int) { return 0; });
    auto& cards = *audioEngine->cards;
    reportReadyCards(console, cards, 4, 3, 95000.0f);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(rig.press("F12"));
    ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(sdRecorderSlot) != nullptr; }));
    auto* window = getFloatingWindow(sdRecorderSlot);
    auto* content = dynamic_cast<RecorderControl*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    // What the change brings beside done() is posted with it.
    auto settle = [&](const std::function<bool()>& done) { return pumpMessagesUntil(done) && pumpPostedMessages(); };

    ASSERT_TRUE(console.sendNodeChange(cards.stat(1).sdstate.getPathHash(), 0.0f));
    ASSERT_TRUE(settle([&] { return content->getOverlay(1).isVisible(); }));
    EXPECT_FALSE(content->getOverlay(0).isVisible());
    EXPECT_FALSE(content->getLinkButton().isVisible());
    expectPicture(*content, "sd-recorder-slot2-missing.png");
    ASSERT_TRUE(console.sendNodeChange(cards.stat(1).sdstate.getPathHash(), 1.0f));
    ASSERT_TRUE(settle([&] { return content->getLinkButton().isVisible(); }));

    ASSERT_TRUE(console.sendNodeChange(cards.sdlink.getPathHash(), 1.0f));
    ASSERT_TRUE(settle([&] { return content->getLinkedField().isShowing(); }));
    expectPicture(*content, "sd-recorder-linked.png");
    ASSERT_TRUE(console.sendNodeChange(cards.sdlink.getPathHash(), 0.0f));
    ASSERT_TRUE(settle([&] { return !content->getLinkedField().isVisible(); }));

    audioEngine->localControlEngine->recorderMessageIndex->setIndex(sdrec::statusDeleting);
    ASSERT_TRUE(settle([&] { return content->getInfo().isShowing(); }));
    EXPECT_EQ(content->getInfo().getMessageLabel().getText(), "DELETING SESSION");
    expectPicture(*content, "sd-recorder-status.png");

    zarn::test::ConsoleSimulator::Record message;
    message.hash = cards.stat(0).errormessage.getPathHash();
    message.token = 0x80;
    message.text = "CARD NOT FORMATTED";
    ASSERT_TRUE(
        console.sendRaw(zarn::test::ConsoleSimulator::frame(1, zarn::test::ConsoleSimulator::changeRecord(message))));
    ASSERT_TRUE(console.sendNodeChange(cards.stat(0).errorcode.getPathHash(), 3.0f));
    ASSERT_TRUE(settle([&] { return content->getAlert().isShowing(); }));
    EXPECT_FALSE(content->getInfo().isVisible());
    expectPicture(*content, "sd-recorder-error.png");
    content->buttonClicked(content->getAlert().button1.get());
    EXPECT_TRUE(
        pumpMessagesUntil([&] { return !content->getAlert().isVisible() && cards.stat(0).errorcode.getIndex() == 0; }));
    EXPECT_FALSE(content->getAlert().isVisible());
    EXPECT_EQ(cards.stat(0).errorcode.getIndex(), 0);
    toggleSdRecorderWindow(false);
}

TEST_F(SdRecorderWindow, ListsOnScreenAreAskedForAboutOnceASecondAndHiddenOnesNever)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    // A console sends meters all along; four silent seconds count as a lost link, which closes the window.
    console.startMeterStream(50, [](int, int, int) { return 0; });
    auto& stat = audioEngine->cards->stat(0);
    ASSERT_TRUE(console.sendNodeChange(stat.sdstate.getPathHash(), 1.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.sessions.getPathHash(), 3.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.markers.getPathHash(), 2.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return stat.markers.getIndex() == 2; }));
    auto countSince = [&](size_t from, const ncl::Cpar& list)
    {
        const auto hashes = console.requestHashes();
        return std::count(hashes.begin() + (long) std::min(from, hashes.size()), hashes.end(), list.getPathHash());
    };
    // A second is ten ticks of the editor's own clock, which paces the requests; a loaded machine delivers fewer
    // ticks in a second, so the stretches are counted in ticks.
    zarn::test::TickCounter ticks(*CcontrolEngine::getLocal()->tickTrigger);
    const std::vector<const ncl::Cpar*> lists = {&stat.sessionlist, &stat.snamelist, &stat.markerlist};

    // Closed: the lists are not on screen.
    ASSERT_TRUE(ticks.await(3));
    size_t from = console.requestHashes().size();
    ASSERT_TRUE(ticks.await(15));
    EXPECT_EQ(countSince(from, stat.sessionlist), 0);

    ASSERT_TRUE(rig.press("F12"));
    ASSERT_TRUE(ticks.await(3));
    from = console.requestHashes().size();
    ASSERT_TRUE(ticks.await(30));
    // The requests made by the last tick are on their way to the console.
    pumpMessagesUntil(
        [&]
        { return std::all_of(lists.begin(), lists.end(), [&](auto* list) { return countSince(from, *list) >= 2; }); });
    for (const ncl::Cpar* list : lists)
    {
        const auto n = countSince(from, *list);
        EXPECT_GE(n, 2) << list->getName();
        EXPECT_LE(n, 5) << list->getName();
    }
    toggleSdRecorderWindow(false);
}

TEST_F(SdRecorderWindow, AStartAboveStopIsPulledBackByOneWriteWhateverTheNumberOfBars)
{
    ASSERT_TRUE(connectAsUser());
    auto& stat = audioEngine->cards->stat(0);
    ASSERT_TRUE(console.sendNodeChange(stat.sessionlen.getPathHash(), 100000.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.stop.getPathHash(), 50000.0f));
    ASSERT_TRUE(console.sendNodeChange(stat.start.getPathHash(), 10000.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return stat.start.getValue() == 10000.0f; }));
    const auto nodes = SdRecorderNodes::of(*audioEngine);
    TimeBar bars[3] = {TimeBar(576, 64, 0, nodes), TimeBar(576, 64, 0, nodes), TimeBar(576, 64, -1, nodes)};
    pumpPostedMessages();

    const size_t before = console.records().size();
    ASSERT_TRUE(console.sendNodeChange(stat.start.getPathHash(), 60000.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return !valuesFrom(console, stat.start, before).empty(); }));
    // Every bar has heard the change by now, and the editor's writes reach the console in the order they were
    // made: once a later write of another card's start has arrived, a second correction would have too.
    pumpPostedMessages();
    auto& marker = audioEngine->cards->stat(1).start;
    const float markerWas = marker.getValue();
    marker.setValue(markerWas + 1000.0f, ncl::force);
    ASSERT_TRUE(pumpMessagesUntil([&] { return !valuesFrom(console, marker, before).empty(); }));
    marker.setValue(markerWas, ncl::force);
    EXPECT_EQ(valuesFrom(console, stat.start, before), std::vector<float>{50000.0f});
    EXPECT_EQ(stat.start.getValue(), 50000.0f);
    EXPECT_EQ(valuesFrom(console, stat.stop, before), std::vector<float>{});
}
