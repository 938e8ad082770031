// State storage: slot choice, the snapshot layout checked with zlib, restore and fallback, the write gate and limits,
// a stop during a slow write, the slot-file corpus.
#include "engine/Cstatestorage.h"

#include "docs/AppDataFiles.h"
#include "engine/StateStorageSupport.h"
#include "engine/StoragePeriods.h"
#include "ncl/Cstr.h"
#include "support/ConsoleLines.h"
#include "support/PlainWait.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <zlib.h>

using ce::Cstatestorage;
using ce::snapshot::readWord;
using zarn::test::ConsoleLines;
using zarn::test::ScopedAppDataFolder;
using zarn::test::SmallTrees;

namespace
{
// Returns the bytes of a slot file as they are on disk. A file that cannot be read gives an empty
// vector, so a test checks the size before it indexes far into the result.
std::vector<uint8_t> readAll(const juce::File& f)
{
    juce::MemoryBlock block;
    f.loadFileAsData(block);
    const auto* p = static_cast<const uint8_t*>(block.getData());
    return std::vector<uint8_t>(p, p + block.getSize());
}

/** A storage that never wakes on its own during a test. */
struct StorageFixture : ::testing::Test
{
    // The order of these members matters: they are destroyed in reverse, so the storage ends
    // first, while the trees it was given and the folder it writes to still exist.
    ScopedAppDataFolder appData;
    SmallTrees state;
    Cstatestorage storage{600000};

    StorageFixture() { storage.setTrees(state.trees(), &state.noAutoSave); }
};
} // namespace

TEST(StateSlots, NewestAndTargetFollowSerialNumbers)
{
    using Slots = Cstatestorage::Slot[Cstatestorage::slotCount];
    struct Case
    {
        std::vector<int> numbers; // -1: invalid slot
        // The index of the valid slot with the highest serial number, or -1 when no slot is valid.
        int newest;
        // The slot the next write goes to: the first invalid one, otherwise the oldest. There is a
        // target even when nothing is valid.
        int target;
    };
    // With 7, 5, 6, 8 the newest is slot 3 and the oldest, 5, is overwritten next in slot 1. With
    // 3, -1, 9, -1 the invalid slot 1 is taken although slot 0 holds the older valid number. Four
    // equal numbers settle the ties: the last slot counts as newest, the first as target.
    const Case cases[] = {
        {{-1, -1, -1, -1}, -1, 0},
        {{7, 5, 6, 8}, 3, 1},
        {{4, 4, 4, 4}, 3, 0},
        {{3, -1, 9, -1}, 2, 1},
        {{10, 11, 12, 9}, 2, 3},
        // Serial order: 0x00000002 is newer than 0xfffffffe.
        {{(int) 0xfffffffe, 2, 1, 0}, 1, 0},
    };
    for (const auto& c : cases)
    {
        Slots slots;
        // The -1 marker becomes 0xffffffff in the number field, but the slot is flagged invalid,
        // so that number must not take part in the comparison.
        for (int k = 0; k < 4; ++k)
            slots[k] = {c.numbers[(size_t) k] != -1, (uint32_t) c.numbers[(size_t) k], 0, 0};
        EXPECT_EQ(Cstatestorage::findNewestSlot(slots), c.newest);
        EXPECT_EQ(Cstatestorage::findTargetSlot(slots), c.target);
    }
}

TEST(StateSnapshot, LayoutPaddingAndChecksumAgreeWithZlib)
{
    SmallTrees state;
    state.gain.setInt(5);
    state.active.setFromText("SHOW1", -1, ncl::force);
    // Filled with 0xee instead of zeros, so the check for zeros behind the snapshot proves that
    // the build clears the rest of the buffer itself.
    std::vector<uint8_t> buffer(ce::snapshot::bufferSize, 0xee);
    ASSERT_TRUE(ce::buildStateSnapshot(state.trees(), buffer.data(), 7));

    const auto* b = buffer.data();
    // The header is 48 bytes: serial number at 0, total size at 4, blob count at 8, checksum at 12
    // and the time as text from 16.
    EXPECT_EQ(readWord(b), 7u);
    EXPECT_EQ(readWord(b + 8), 3u);
    const uint32_t size = readWord(b + 4);
    std::string timeText(reinterpret_cast<const char*>(b + 16));
    EXPECT_EQ(timeText.size(), 19u);
    EXPECT_EQ(timeText[4], '-');

    uLong crc = crc32(0L, Z_NULL, 0);
    // The walk starts right behind the header. A blob is three words (serial number, blob index,
    // text length) followed by the padded text, so the next one lies 12 + length further on.
    uint32_t pos = 48;
    std::vector<std::string> texts;
    for (uint32_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(readWord(b + pos), 7u);
        EXPECT_EQ(readWord(b + pos + 4), i);
        const uint32_t length = readWord(b + pos + 8);
        EXPECT_EQ(length % 4, 0u);
        const std::string text(reinterpret_cast<const char*>(b + pos + 12));
        // The length counts the terminating zero and is rounded up to a multiple of four. The
        // first text has 26 characters: 26 + 4 = 30, rounded down to 28, which leaves two zero
        // bytes at its end.
        EXPECT_EQ(length, (text.size() + 4) & ~3u) << text;
        texts.push_back(text);
        // The checksum runs on from blob to blob over the padded texts alone. The header and the
        // three words before a text are not part of it, so validation has to compare those fields
        // separately.
        crc = crc32(crc, b + pos + 12, length);
        pos += 12 + length;
    }
    // The size in the header includes the header itself and ends exactly behind the last blob.
    EXPECT_EQ(pos, size);
    EXPECT_EQ(readWord(b + 12), (uint32_t) crc);
    EXPECT_EQ(texts[0], "gain=5,$globals.clkrate=0,");
    EXPECT_EQ(texts[1], "page=0,\nlib.,.$globals.,.lib.$active=SHOW1");
    EXPECT_EQ(texts[2], "name=,$globals.mode=0,");
    // Nothing behind the snapshot is left over from before.
    EXPECT_TRUE(std::all_of(buffer.begin() + size, buffer.end(), [](uint8_t v) { return v == 0; }));
    EXPECT_TRUE(ce::validateStateSnapshot(b));
}

// The boundary case of the padding: "a=5," fills four bytes, so its terminator needs a fifth and
// the length becomes 8, not 4. The whole snapshot is then 48 + 12 + 8 = 68 bytes.
TEST(StateSnapshot, TextOfFourCharactersTakesEightBytes)
{
    ncl::Cnode audio(nullptr, "ae", nullptr, 0);
    ncl::Cpar a(&audio);
    a.defineInt("a", nullptr, 0, 0, 9);
    a.setInt(5);
    ce::StateTrees trees;
    // The other trees stay unset and yield no blob, hence the blob count of 1 below.
    trees.audioEngine = &audio;
    std::vector<uint8_t> buffer(ce::snapshot::bufferSize);
    ASSERT_TRUE(ce::buildStateSnapshot(trees, buffer.data(), 1));
    EXPECT_EQ(readWord(buffer.data() + 8), 1u);
    EXPECT_EQ(readWord(buffer.data() + 48 + 8), 8u);
    EXPECT_EQ(readWord(buffer.data() + 4), 48u + 12u + 8u);
}

TEST(StateSnapshot, ValidationRejectsInconsistentBuffers)
{
    SmallTrees state;
    std::vector<uint8_t> good(ce::snapshot::bufferSize);
    ASSERT_TRUE(ce::buildStateSnapshot(state.trees(), good.data(), 3));
    const uint32_t size = readWord(good.data() + 4);
    struct Damage
    {
        const char* what;
        std::function<void(uint8_t*)> apply;
    };
    // Each entry breaks one field of a good snapshot with serial number 3. Offsets 48, 52 and 56
    // are the number, index and length of the first blob, and 60 is its first text byte. The
    // length 0x7ffffff0 is a multiple of four and positive even as a signed value, so only a check
    // against the snapshot's bounds can reject it.
    const Damage damages[] = {
        {"blob count 0", [](uint8_t* b) { ce::snapshot::writeWord(b + 8, 0); }},
        {"blob count 101", [](uint8_t* b) { ce::snapshot::writeWord(b + 8, 101); }},
        {"size 0", [](uint8_t* b) { ce::snapshot::writeWord(b + 4, 0); }},
        {"size above 1 MiB", [](uint8_t* b) { ce::snapshot::writeWord(b + 4, 1048577); }},
        {"size cuts the last blob", [size](uint8_t* b) { ce::snapshot::writeWord(b + 4, size - 4); }},
        {"blob number", [](uint8_t* b) { ce::snapshot::writeWord(b + 48, 4); }},
        {"blob index", [](uint8_t* b) { ce::snapshot::writeWord(b + 52, 1); }},
        {"blob length", [](uint8_t* b) { ce::snapshot::writeWord(b + 56, 0x7ffffff0); }},
        {"text byte", [](uint8_t* b) { b[60] ^= 1; }},
        {"checksum", [](uint8_t* b) { b[12] ^= 1; }},
    };
    for (const auto& d : damages)
    {
        auto copy = good;
        d.apply(copy.data());
        EXPECT_FALSE(ce::validateStateSnapshot(copy.data())) << d.what;
        // Applying must refuse the same buffers by its own return value, without relying on the
        // caller to have validated them first.
        EXPECT_FALSE(ce::applyStateSnapshot(state.trees(), copy.data())) << d.what;
    }
}

TEST(StateSnapshot, StateLargerThanTheBufferIsRefusedWithoutOverrun)
{
    ncl::Cnode audio(nullptr, "ae", nullptr, 0);
    // A deque does not move its elements when it grows, so parameters already attached to the node
    // keep their addresses. It is declared after the node, so the parameters are destroyed before
    // it.
    std::deque<ncl::Cpar> pars;
    const std::string value(100, 'v');
    // The values alone come to 11000 * 100 = 1,100,000 characters, more than 1 MiB (1,048,576
    // bytes), before names and separators are counted.
    for (int i = 1; i <= 11000; ++i)
    {
        auto& p = pars.emplace_back(&audio, i);
        p.defineString(nullptr, nullptr, 0, 100);
        p.setFromText(value.c_str());
    }
    ce::StateTrees trees;
    trees.audioEngine = &audio;
    // The 64 bytes added behind the buffer size are guard bytes: a build that writes past the
    // limit would change their 0xab.
    std::vector<uint8_t> buffer(ce::snapshot::bufferSize + 64, 0xab);
    ConsoleLines console;
    EXPECT_FALSE(ce::buildStateSnapshot(trees, buffer.data(), 1));
    EXPECT_TRUE(console.contains("SNAPSTORE: WARNING running out of buffer size, blob #0"));
    EXPECT_FALSE(ce::validateStateSnapshot(buffer.data()));
    // The guard bytes behind the buffer are untouched.
    for (size_t i = ce::snapshot::bufferSize; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0xab);

    ScopedAppDataFolder appData;
    Cstatestorage storage(600000);
    storage.setTrees(trees, nullptr);
    // The same refusal seen through the storage: a snapshot that does not fit must not leave a
    // slot file behind, not even a partial one.
    EXPECT_FALSE(storage.write());
    EXPECT_TRUE(console.contains("SNAP: state does not fit in the snapshot buffer, snapshot #0 not written"));
    EXPECT_FALSE(appData.slotFile(0).exists());
}

TEST_F(StorageFixture, FirstWriteGoesToSlotZeroInWholeBlocksAndUnchangedStateWritesNothing)
{
    // Loading from an empty folder returns false, but this is no error: the write that follows
    // starts with serial number 1 in slot 0.
    EXPECT_FALSE(storage.load(true));
    ASSERT_TRUE(storage.write());
    const auto bytes = readAll(appData.slotFile(0));
    // The file is longer than the snapshot in it. The bytes from the header's size up to the end
    // of the file must be zero.
    ASSERT_EQ(bytes.size(), 32768u);
    EXPECT_EQ(readWord(bytes.data()), 1u);
    const uint32_t size = readWord(bytes.data() + 4);
    EXPECT_TRUE(std::all_of(bytes.begin() + size, bytes.end(), [](uint8_t v) { return v == 0; }));

    // False here means that there was nothing new to write. A failed write returns false too, so
    // the result alone does not tell the two apart; a failure also prints a console line.
    EXPECT_FALSE(storage.write());
    EXPECT_FALSE(appData.slotFile(1).exists());

    state.gain.setInt(42);
    ASSERT_TRUE(storage.write());
    EXPECT_EQ(readWord(readAll(appData.slotFile(1)).data()), 2u);
    EXPECT_EQ(storage.getSlot(1).number, 2u);
}

TEST_F(StorageFixture, LoadRestoresTheNewestAndTheNextWriteNumbersAboveIt)
{
    state.gain.setInt(11);
    state.active.setFromText("MYSHOW", -1, ncl::force);
    state.mode.setInt(2);
    // An explicit write works without a load before it. The two writes put number 1 in slot 0 and
    // number 2 in slot 1.
    ASSERT_TRUE(storage.write());
    state.gain.setInt(12);
    ASSERT_TRUE(storage.write());

    SmallTrees fresh;
    Cstatestorage restarted(600000);
    restarted.setTrees(fresh.trees(), &fresh.noAutoSave);
    ConsoleLines console;
    ASSERT_TRUE(restarted.load(true));
    EXPECT_TRUE(console.contains("SNAP: loading snapshot 00000002, 20")) << console.text();
    EXPECT_EQ(fresh.gain.getIndex(), 12);
    EXPECT_EQ(fresh.mode.getIndex(), 2);
    EXPECT_STREQ(fresh.active.getString()->getText(), "MYSHOW");
    // The restore has just changed this parameter's text and must still leave it read-only.
    EXPECT_TRUE(fresh.active.isReadOnly());

    fresh.gain.setInt(13);
    ASSERT_TRUE(restarted.write());
    // Numbering goes on from the restored snapshot: 2 was loaded, so the next is 3, and it goes to
    // slot 2, the first one without a valid snapshot.
    EXPECT_EQ(restarted.getSlot(2).number, 3u);
}

TEST_F(StorageFixture, CorruptNewestSlotFallsBackToTheOlderOne)
{
    state.gain.setInt(21);
    ASSERT_TRUE(storage.write());
    state.gain.setInt(22);
    ASSERT_TRUE(storage.write());
    auto bytes = readAll(appData.slotFile(1));
    // Byte 60 is the first text byte of the first blob. The header and the blob's own words stay
    // plausible, so the damage shows only when the checksum is computed.
    bytes[60] ^= 0x20;
    appData.slotFile(1).replaceWithData(bytes.data(), bytes.size());

    SmallTrees fresh;
    Cstatestorage restarted(600000);
    restarted.setTrees(fresh.trees(), nullptr);
    ConsoleLines console;
    ASSERT_TRUE(restarted.load(true));
    EXPECT_TRUE(console.contains("SNAP: failed loading snapshot #1"));
    EXPECT_EQ(fresh.gain.getIndex(), 21);
    EXPECT_FALSE(restarted.getSlot(1).valid);
    // The failed slot is the first to be written again.
    fresh.gain.setInt(30);
    ASSERT_TRUE(restarted.write());
    // The number is 2 again, not 3: counting continues from the snapshot that was really restored,
    // number 1, and the rejected one is disregarded.
    EXPECT_EQ(restarted.getSlot(1).number, 2u);
}

TEST_F(StorageFixture, UnreadableAndEmptySlotsAreSkipped)
{
    ASSERT_TRUE(storage.write());
    // A header that claims more bytes than the file holds, and a header with no blobs.
    std::vector<uint8_t> shortFile(64, 0);
    // Slot 2 gets number 5, a size of 4000 and one blob in a file of 64 bytes. As the highest
    // number it is tried first, and it fails while being read.
    ce::snapshot::writeWord(shortFile.data(), 5);
    ce::snapshot::writeWord(shortFile.data() + 4, 4000);
    ce::snapshot::writeWord(shortFile.data() + 8, 1);
    appData.slotFile(2).replaceWithData(shortFile.data(), shortFile.size());
    std::vector<uint8_t> noBlobs(32768, 0);
    // Slot 1 gets number 4 and a size of just the header. It can be read in full but fails
    // validation for its blob count of 0, so the load ends at number 1 in slot 0.
    ce::snapshot::writeWord(noBlobs.data(), 4);
    ce::snapshot::writeWord(noBlobs.data() + 4, 48);
    appData.slotFile(1).replaceWithData(noBlobs.data(), noBlobs.size());

    ConsoleLines console;
    // This storage has already written, yet it must find the files planted since then, so a load
    // has to read the slots from disk again.
    ASSERT_TRUE(storage.load(true));
    EXPECT_TRUE(console.contains("SNAP: failed reading snapshot #2\nSNAP: failed loading snapshot #1\n"))
        << console.text();
    EXPECT_TRUE(console.contains("SNAP: loading snapshot 00000001"));
}

TEST_F(StorageFixture, FailedWriteIsReportedAndTheSameSlotIsTriedAgain)
{
    for (int i = 0; i < 4; ++i)
    {
        // The value changes on each pass because an unchanged state is not written. Afterwards
        // slots 0 to 3 hold numbers 1 to 4, which makes slot 0 the next target.
        state.gain.setInt(i + 1);
        ASSERT_TRUE(storage.write());
    }
    // A folder in the oldest slot's place is never replaced.
    appData.slotFile(0).deleteFile();
    // Creating the file also creates the folder above it, so a folder that is not empty now stands
    // under the slot's file name.
    appData.slotFile(0).getChildFile("keep").create();
    state.gain.setInt(50);
    ConsoleLines console;
    EXPECT_FALSE(storage.write());
    EXPECT_TRUE(console.contains("SNAP: failed writing snapshot #0"));
    EXPECT_TRUE(appData.slotFile(0).getChildFile("keep").existsAsFile());
    // The slot's record keeps its old number after the failure, so it remains the oldest and is
    // chosen again.
    EXPECT_EQ(storage.getSlot(0).number, 1u);

    appData.slotFile(0).deleteRecursively();
    // The gain is still 50 from the failed attempt. The write succeeds only if that attempt did
    // not record the state as saved; otherwise it would count as unchanged.
    ASSERT_TRUE(storage.write());
    EXPECT_EQ(storage.getSlot(0).number, 5u);
}

TEST_F(StorageFixture, ClearSlotsLeavesFourZeroFiles)
{
    storage.clearSlots();
    for (int k = 0; k < 4; ++k)
    {
        const auto bytes = readAll(appData.slotFile(k));
        ASSERT_EQ(bytes.size(), 4096u);
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t v) { return v == 0; }));
    }
    // Zeroed files hold a size of 0 and a blob count of 0, so no slot can be restored.
    EXPECT_FALSE(storage.load(true));
}

TEST(StateStorageThread, WritesOnlyAfterLoadAndNotWithNoAutoSave)
{
    ScopedAppDataFolder appData;
    SmallTrees state;
    Cstatestorage storage(20);
    storage.setTrees(state.trees(), &state.noAutoSave);
    // Several periods pass before the load, counted in the thread's own wake-ups: nothing may be written.
    const auto periodsPass = [](int periods)
    {
        // The count is taken anew at each call, so only wake-ups from here on are waited for.
        // Counting them instead of sleeping keeps the check meaningful on a slow machine, where a
        // fixed time might pass without the thread running.
        const auto wakeups = zarn::test::storageThreadWakeups();
        return zarn::test::waitWithoutMessages([&] { return zarn::test::storageThreadWakeups() >= wakeups + periods; });
    };
    ASSERT_TRUE(periodsPass(6));
    EXPECT_FALSE(appData.slotFile(0).exists());

    // Set before the load, because the load opens the gate for periodic writes and the thread
    // could otherwise write before the switch is on.
    state.noAutoSave.setInt(1);
    // There is nothing to restore, but a load that finds no snapshot still opens the gate, as the
    // write further down shows.
    storage.load(true);
    ASSERT_TRUE(periodsPass(6));
    EXPECT_FALSE(appData.slotFile(0).exists());

    state.noAutoSave.setInt(0);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return storage.getSlot(0).valid; }));
    // The explicit write ignores the switch.
    state.noAutoSave.setInt(1);
    // The gain must change here, or the write would return false for an unchanged state and say
    // nothing about the switch.
    state.gain.setInt(77);
    EXPECT_TRUE(storage.write());
}

TEST(StateStorageThread, StopWaitsForAWriteLongerThanTenSecondsAndTheThreadEndsByItself)
{
    // A stop used to wait ten seconds, then kill the thread and free the buffer under its write.
    constexpr int oldStopLimitMs = 10000;
    ScopedAppDataFolder appData;
    SmallTrees state;
    state.gain.setInt(64);

    // The toolkit logs a thread it ends by force.
    struct Log final : juce::Logger
    {
        void logMessage(const juce::String& line) override
        {
            // Log lines can come from different threads, so the list is guarded.
            const juce::ScopedLock sl(lock);
            lines.add(line);
        }
        juce::CriticalSection lock;
        juce::StringArray lines;
    } log;
    juce::Logger::setCurrentLogger(&log);

    juce::WaitableEvent writing;
    // Atomic because the storage's thread sets it and the test's thread reads it.
    std::atomic<bool> writeEnded{false};
    // A disk that takes longer than the old limit, counted from the moment the stop is asked for.
    const auto slowDisk = [&](const void* data, int slot, int offset, unsigned size)
    {
        writing.signal();
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) zarn::test::scaledMs(10000);
        // Holds the write until the thread is asked to stop, so the long sleep below starts after
        // the request. The deadline lets the write go on if no request is seen.
        while (!juce::Thread::currentThreadShouldExit() && juce::Time::getMillisecondCounter() < deadline)
            juce::Thread::sleep(1);
        juce::Thread::sleep(oldStopLimitMs + 500);
        // The real write comes after the sleep, so it reads the storage's buffer at a time when
        // the stop has been waiting for more than ten seconds.
        const bool written = writeStateSlotFile(data, slot, offset, size);
        writeEnded = true;
        return written;
    };
    // Held by pointer so that its destruction happens at a chosen point and can be timed. It is
    // declared after the objects that the write function captures by reference, so it is also
    // destroyed before them.
    auto storage = std::make_unique<Cstatestorage>(20, slowDisk);
    storage->setTrees(state.trees(), &state.noAutoSave);
    storage->load(true);
    // The stop must begin while a write is under way; otherwise the thread could end at once and
    // the long wait would not be tested.
    ASSERT_TRUE(writing.wait(zarn::test::scaledMs(zarn::test::hangGuardMs))) << "the periodic write";

    const auto stopStarted = juce::Time::getMillisecondCounter();
    storage.reset();
    const auto stopTookMs = juce::Time::getMillisecondCounter() - stopStarted;
    // JUCE keeps a plain pointer to the current logger, so it is detached before the local object
    // goes away.
    juce::Logger::setCurrentLogger(nullptr);
    EXPECT_TRUE(writeEnded) << "the write ran to its end";
    EXPECT_GE(stopTookMs, (juce::uint32) oldStopLimitMs);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.joinIntoString("\n");

    // The slot is whole, and the next start restores it.
    EXPECT_EQ(appData.slotFile(0).getSize(), 32768);
    SmallTrees fresh;
    Cstatestorage restarted(600000);
    restarted.setTrees(fresh.trees(), nullptr);
    ASSERT_TRUE(restarted.load(true));
    EXPECT_EQ(fresh.gain.getIndex(), 64);
    // Number 1 shows that the thread wrote a single snapshot and did not start another while it
    // was ending.
    EXPECT_EQ(restarted.getSlot(0).number, 1u);
}

TEST(StateSlotCorpus, EveryInputIsReadWithoutFault)
{
    // The committed slot-file corpus (hand-made snapshots, cut and mixed slots, fuzzer finds), read as the fuzzer
    // reads it.
    const juce::File folder(juce::String(ZARN_TEST_DATA_DIR) + "/state_slots");
    const auto files = folder.findChildFiles(juce::File::findFiles, false, "*");
    // Without a minimum count, an empty or missing folder would let the loop below pass without
    // reading anything.
    ASSERT_GE(files.size(), 5);
    // The hand-made inputs restore a snapshot or not, as start-up would.
    const std::map<juce::String, bool> restores = {
        {"single", true}, {"two", true}, {"fallback", true}, {"four", true}, {"cut", false}};
    zarn::test::SlotBytesRig rig;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        const bool restored = rig.run(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
        // Only the inputs named in the table have an expected result. For the others the result is
        // ignored, and it is enough that the run comes back without a fault.
        if (const auto known = restores.find(file.getFileName()); known != restores.end())
        {
            EXPECT_EQ(restored, known->second);
        }
    }
}
