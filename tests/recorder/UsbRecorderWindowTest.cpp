// The USB recorder window in the running editor, connected to the console simulator: F11 opens the page in place of
// the stand-in, the console's song list appears, the console's "$songs" notice asks for the list exactly once, PLAY
// reaches the console in order, and the window is shot.
#include "UsbRecorderTestSupport.h"
#include "ae/AudioEngineMeterTargets.h"
#include "ae/RecorderTestSupport.h"
#include "app/FloatingWindow.h"
#include "engine/EngineStart.h"
#include "link/Link.h"
#include "recorder/UsbRecorder.h"
#include "support/ConsoleLines.h"
#include "support/ConsoleSimulator.h"
#include "support/EditorWindowRig.h"
#include "support/WrittenPicture.h"

#include <algorithm>

namespace
{
using zarn::test::ConsoleSimulator;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

class UsbRecorderWindow : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    /** The program's link re-made on the simulator's ports and connected, the editor marked connected. */
    void connectTo(ConsoleSimulator& console)
    {
        linkDestroy();
        auto* status = CcontrolEngine::getLocal()->localState->setup->network;
        meters = std::make_unique<ae::AudioEngineMeterTargets>(*audioEngine);
        LinkSetup setup;
        setup.audioEngine = audioEngine;
        setup.meters = meters.get();
        setup.networkSync = status->sync;
        setup.networkStatus = status->status;
        setup.tcpPort = console.tcpPort();
        setup.discoveryPort = console.udpPort();
        setup.udpBindAddress = "127.0.0.1";
        linkCreate(setup);
        ASSERT_TRUE(linkConnect("127.0.0.1"));
        ASSERT_TRUE(pumpMessagesUntil([&] { return console.hasClient(); }));
        CcontrolEngine::getLocal()->setConnected(true);
    }

    void disconnect()
    {
        CcontrolEngine::getLocal()->setConnected(false);
        linkDisconnect();
        pumpMessages(20);
    }

    std::unique_ptr<ae::AudioEngineMeterTargets> meters;
};

/** The bytes that ask the console to describe the node of hash. */
std::vector<uint8_t> describeRequest(uint32_t hash)
{
    return {0xD7, (uint8_t) (hash >> 24), (uint8_t) (hash >> 16), (uint8_t) (hash >> 8), (uint8_t) hash, 0xDE, 0xDD};
}

size_t countOf(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& part)
{
    size_t n = 0;
    for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), part.begin(), part.end())) != bytes.end(); ++at)
        ++n;
    return n;
}
} // namespace

TEST_F(UsbRecorderWindow, F11ShowsTheConsolesSongsAndPlayReachesTheConsole)
{
    zarn::test::ConsoleLines lines;
    zarn::test::EditorWindowRig rig;
    ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    connectTo(console);
    auto& player = *audioEngine->player;

    ASSERT_TRUE(rig.press("F11"));
    ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(usbRecorderSlot) != nullptr; }));
    auto* window = getFloatingWindow(usbRecorderSlot);
    EXPECT_EQ(window->getName(), "USB RECORDER");
    auto* page = dynamic_cast<UsbRecorder*>(window->getContentComponent());
    ASSERT_NE(page, nullptr);

    // The console announces a new list: exactly one request for it, and one line.
    const uint32_t hash = player.songs.getPathHash();
    const auto request = describeRequest(hash);
    lines.clear();
    const auto before = countOf(console.channelBytes(1), request);
    ASSERT_TRUE(console.sendNodeChange(hash, 6.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return countOf(console.channelBytes(1), request) > before; }));

    // The answer: six songs stored, which shows them and does not ask again.
    const auto token = zarn::test::dataBlockToken(hash, 6, zarn::test::numberedSongBytes(6, {"", "S"}));
    ASSERT_TRUE(console.sendRaw(ConsoleSimulator::frame(1, token)));
    auto& list = page->getPlayList();
    ASSERT_TRUE(pumpMessagesUntil([&] { return list.getRow(5).isOccupied(); }));
    EXPECT_EQ(list.getRow(0).getNameLabel().getText(), "Song 1");
    EXPECT_TRUE(list.getRow(1).hasSkipIcon());
    EXPECT_TRUE(page->key(UsbRecorder::Layout::next).isEnabled());
    // The list's notices have been heard, and requests reach the console in the order they are made: once a later
    // request of another node has arrived, a second request for the list would have too.
    pumpPostedMessages();
    const auto marker = describeRequest(player.total.getPathHash());
    const auto markersBefore = countOf(console.channelBytes(1), marker);
    linkDescribeNode(&player.total);
    ASSERT_TRUE(pumpMessagesUntil([&] { return countOf(console.channelBytes(1), marker) > markersBefore; }));
    EXPECT_EQ(countOf(console.channelBytes(1), request), before + 1);
    const std::string line = "requestNode: AE->player->songs \n";
    const auto text = lines.text();
    ASSERT_NE(text.find(line), std::string::npos);
    EXPECT_EQ(text.find(line), text.rfind(line));

    // PLAY on the fourth row: the song number, then the action, at the console.
    zarn::test::click(list.getRow(3), {20.0f, 20.0f});
    pumpPostedMessages();
    // Only what the press sends: the connection and the list's arrival wrote these values before. The song number
    // travels as a number, the action as its enum text.
    const size_t earlier = console.records().size();
    page->buttonClicked(&page->key(UsbRecorder::Layout::play));
    const uint32_t indexHash = player.actionidx.getPathHash();
    const uint32_t actionHash = player.action.getPathHash();
    std::vector<std::pair<uint32_t, std::string>> seen;
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            seen.clear();
            const auto all = console.records();
            for (size_t i = earlier; i < all.size(); ++i)
            {
                const auto& r = all[i];
                if (r.hash == indexHash)
                    seen.emplace_back(r.hash, std::to_string(r.integer != 0 ? r.integer : (int) r.real));
                else if (r.hash == actionHash)
                    seen.emplace_back(r.hash, r.text);
            }
            return seen.size() >= 2;
        }));
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, std::string>>{{indexHash, "4"}, {actionHash, "PLAY"}}));

    zarn::test::writePicture(page->createComponentSnapshot({0, 0, 1094, 602}, true, 1.0f), "usb-recorder.png");
    toggleUsbRecorderWindow(false);
    disconnect();
}
