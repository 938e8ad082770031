// The Dorvik bridge's MIDI transport against a fake port layer: which devices open and close, which input reaches
// which surface, and that every send goes out whole and only to an open output.
#include "surface/dorvik/CMidiCom.h"

#include "ae/CaudioEngine.h"
#include "support/FakeMidiPorts.h"
#include "support/ThreadWakeups.h"
#include "support/TickCounter.h"
#include "surface/dorvik/MidiSendLock.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using sfc::CMidiCom;
using zarn::test::FakeMidiPorts;

namespace
{
const sfc::MidiDevice mainUnit = FakeMidiPorts::named("Dorvik One");
const sfc::MidiDevice extender = FakeMidiPorts::named("Dorvik-Ext");
const sfc::MidiDevice keys = FakeMidiPorts::named("Keys");

/** What reached each surface. */
struct Received
{
    std::mutex lock;
    std::vector<std::pair<int, std::vector<uint8_t>>> messages;

    CMidiCom::SurfaceInput handler()
    {
        return [this](int surface, const uint8_t* data, int size, double)
        {
            const std::lock_guard<std::mutex> hold(lock);
            messages.push_back({surface, std::vector<uint8_t>(data, data + size)});
        };
    }
};

struct CMidiComTest : ::testing::Test
{
    FakeMidiPorts ports{{mainUnit, extender, keys}};
    Received received;
    CMidiCom com{received.handler()};
};
} // namespace

TEST_F(CMidiComTest, InputsOpenOncePerIdentifierAndCloseWithTheirSurface)
{
    com.openInput(0, mainUnit);
    com.openInput(0, mainUnit);
    EXPECT_EQ(ports.timesOpened(mainUnit.identifier), 1);

    // Both surfaces on one device share its input; closing either closes every input of the identifier.
    com.openInput(1, mainUnit);
    EXPECT_EQ(ports.openInputs(mainUnit.identifier), 1);
    com.closeSurface(0);
    EXPECT_EQ(ports.openInputs(mainUnit.identifier), 0);

    // Another device closes the surface's old one first.
    com.openInput(1, extender);
    com.openInput(1, keys);
    EXPECT_EQ(ports.openInputs(extender.identifier), 0);
    EXPECT_EQ(ports.openInputs(keys.identifier), 1);

    // A rescan forgets the devices but leaves the inputs open; the input is not opened a second time.
    com.resetDevices();
    EXPECT_EQ(ports.openInputs(keys.identifier), 1);
    com.openInput(1, keys);
    EXPECT_EQ(ports.openInputs(keys.identifier), 1);
}

TEST_F(CMidiComTest, ASurfaceIsPresentOnlyWithItsInputAndAnOutputNamedDorvik)
{
    EXPECT_FALSE(com.isDorvikPresent(0));
    com.openInput(0, keys);
    com.openOutput(0, keys);
    EXPECT_FALSE(com.isDorvikPresent(0));
    com.openInput(0, mainUnit);
    com.openOutput(0, mainUnit);
    EXPECT_TRUE(com.isDorvikPresent(0));
    com.resetDevices();
    EXPECT_FALSE(com.isDorvikPresent(0));
    EXPECT_FALSE(com.hasOutput(0));
    EXPECT_FALSE(com.isDorvikPresent(5));
}

TEST_F(CMidiComTest, EachInputReachesOnlyItsOwnSurface)
{
    // A controller left open from before a rescan.
    com.openInput(1, keys);
    com.resetDevices();
    com.openInput(0, mainUnit);
    com.openInput(1, extender);
    ASSERT_EQ(ports.openInputs(keys.identifier), 1);

    std::thread device(
        [&]
        {
            ports.inject(mainUnit.identifier, {0x90, 0x10, 0x7F});
            ports.inject(extender.identifier, {0xB0, 0x10, 0x41});
            ports.inject(keys.identifier, {0x90, 0x08, 0x7F});
        });
    device.join();

    const std::vector<std::pair<int, std::vector<uint8_t>>> expected = {{0, {0x90, 0x10, 0x7F}},
                                                                        {1, {0xB0, 0x10, 0x41}}};
    EXPECT_EQ(received.messages, expected);
    EXPECT_EQ(com.surfaceOfInput(keys.identifier), -1);
}

TEST_F(CMidiComTest, SendsGoWholeToTheSurfacesOutputAndNowhereWithoutOne)
{
    com.openOutput(1, extender);
    com.sendShortMessage(1, 0x90, 0x18, 0x00);
    const uint8_t meter[2] = {0xD0, 0x3E};
    com.sendSysex(1, meter, 2);
    const auto sent = ports.takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].output, extender.identifier);
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x90, 0x18, 0x00}));
    EXPECT_EQ(sent[1].bytes, (std::vector<uint8_t>{0xD0, 0x3E}));

    // With another thread holding the send lock, a send to a surface without an output still returns at once.
    std::promise<void> locked, release;
    std::thread holder(
        [&]
        {
            const juce::ScopedLock hold(sfc::midiSendLock());
            locked.set_value();
            release.get_future().wait();
        });
    locked.get_future().wait();
    com.sendShortMessage(0, 0x90, 0x18, 0x7F);
    com.sendSysex(0, meter, 2);
    release.set_value();
    holder.join();
    EXPECT_TRUE(ports.takeSent().empty());

    // An output that cannot be opened leaves the surface without one.
    com.openOutput(1, FakeMidiPorts::named("Gone"));
    EXPECT_FALSE(com.hasOutput(1));
}

TEST_F(CMidiComTest, ADisplayBlockOf64BytesGoesOutOnceAndOtherSizesNever)
{
    com.openInput(0, mainUnit);
    com.openOutput(0, mainUnit);
    std::vector<uint8_t> block(64, 0x20);
    block.front() = 0xF0;
    block.back() = 0xF7;
    com.queueDisplayBlock(0, block.data(), 63);
    com.queueDisplayBlock(0, block.data(), 65);
    com.queueDisplayBlock(0, block.data(), 64);

    // How soon the block goes out is counted in periods of a timer at the audio engine's tick, beside the editor's
    // own: at once is within two. A block queued just after the last one went out finds a thread that looked for
    // blocks now and then at the start of its wait, so the second block shows a thread that polls.
    std::vector<FakeMidiPorts::Sent> sent;
    const auto sentSomething = [&]
    {
        sent = ports.takeSent();
        return !sent.empty();
    };
    zarn::test::TickCounter ticks(zarn::test::TickCounter::OwnTimer{CaudioEngine::tickMs});
    ASSERT_TRUE(ticks.holdsWithin(2, sentSomething));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, block);
    block[1] = 0x41;
    com.queueDisplayBlock(0, block.data(), 64);
    ASSERT_TRUE(ticks.holdsWithin(2, sentSomething));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, block);

    // Idle, the thread sleeps until the next block is queued: it neither wakes (one that looked for blocks every
    // 100 ms would wake three times) nor sends again.
    const auto before = zarn::test::threadCounters();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto idle = zarn::test::countersSince(before, zarn::test::threadCounters());
    ASSERT_EQ(idle.count("MidiCom"), 1u);
    EXPECT_LE(idle.at("MidiCom").wakeups, 1);
    EXPECT_TRUE(ports.takeSent().empty());
}
