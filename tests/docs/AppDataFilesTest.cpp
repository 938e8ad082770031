// The application-data primitives: persistent file limits, whole-file slot writes, short reads, failed writes.
#include "engine/StateStorageSupport.h"
#include "ncl/Cstr.h"
#include "support/ConsoleLines.h"

#include <gtest/gtest.h>

using zarn::test::ConsoleLines;
using zarn::test::ScopedAppDataFolder;

// Exercises the functions that build paths below a base folder and read and write two kinds of
// file there: the persistent configuration and the numbered state slots. The base folder is shared
// by the whole process, so a test either sets and resets it or works inside a ScopedAppDataFolder.
// The two kinds differ in one rule: the configuration write creates its folder, while a slot write
// fails without it.
TEST(AppDataFiles, PathsFollowTheBaseFolder)
{
    setAppDataBaseFolder("/home/u/.config/");
    // The base ends with a slash because the rest of the path is simply put behind it.
    Cstr<300> path;
    makeStateSlotPath(path, 3);
    EXPECT_STREQ(path.getText(), "/home/u/.config/ZarnEdit/.state_data_file_2.bin.3");
    makeAppDataPath(path, "ZarnEdit/persistent_data_file.txt");
    EXPECT_STREQ(path.getText(), "/home/u/.config/ZarnEdit/persistent_data_file.txt");
    setAppDataBaseFolder("");
}

TEST(AppDataFiles, InitialBaseFolderIsTheUserApplicationDataFolder)
{
    initAppDataBaseFolder();
    // JUCE returns the folder without a trailing slash, so one is added to match the form the path
    // functions need.
    const auto expected =
        juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory).getFullPathName() + "/";
    EXPECT_EQ(juce::String(getAppDataBaseFolder().getText()), expected);
    setAppDataBaseFolder("");
}

TEST(AppDataFiles, PersistentFileIsCreatedWithItsFolderAndReadBackWithinCapacity)
{
    ScopedAppDataFolder appData;
    // Removes the folder so that the write has to create it along with the file.
    appData.file("ZarnEdit").deleteRecursively();
    writePersistentConfigFile("abc=1,", 6);
    EXPECT_EQ(appData.file("ZarnEdit/persistent_data_file.txt").loadFileAsString(), "abc=1,");

    char buffer[4096] = {};
    EXPECT_EQ(readPersistentConfigFile(buffer, 4096), 6);
    // The length is given explicitly: the read returns a byte count, and the text is compared by
    // that count and not by a terminator.
    EXPECT_EQ(std::string(buffer, 6), "abc=1,");

    // One byte over the capacity counts as unreadable and leaves the buffer alone.
    appData.file("ZarnEdit/persistent_data_file.txt").replaceWithText(juce::String::repeatedString("x", 4097));
    // A marker in the first byte shows whether the refused read wrote into the buffer. A file of
    // 4097 bytes is not cut to 4096 but refused, with 0 as the result.
    buffer[0] = 'q';
    EXPECT_EQ(readPersistentConfigFile(buffer, 4096), 0);
    EXPECT_EQ(buffer[0], 'q');
    appData.file("ZarnEdit/persistent_data_file.txt").deleteFile();
    EXPECT_EQ(readPersistentConfigFile(buffer, 4096), 0);
}

TEST(AppDataFiles, FailedPersistentWriteIsReported)
{
    ScopedAppDataFolder appData;
    // A non-empty folder in the file's place cannot be replaced.
    appData.file("ZarnEdit/persistent_data_file.txt/keep").create();
    // Has to exist before the write, since it collects the console lines printed from here on.
    ConsoleLines console;
    writePersistentConfigFile("new", 3);
    EXPECT_TRUE(console.contains("FIO: persistent config write failed (3 bytes)"));
    EXPECT_TRUE(appData.file("ZarnEdit/persistent_data_file.txt/keep").existsAsFile());
    // Counts plain files only, so the folder standing in the file's place does not matter but a
    // leftover temporary file would.
    EXPECT_EQ(appData.file("ZarnEdit").getNumberOfChildFiles(juce::File::findFiles), 0);
}

TEST(AppDataFiles, SlotWriteReplacesTheWholeFileAndLeavesNothingBeside)
{
    ScopedAppDataFolder appData;
    // Longer than the data to come, so a write that only overwrote the start would leave 100000
    // bytes instead of 32768.
    appData.slotFile(3).replaceWithText(juce::String::repeatedString("z", 100000));
    std::vector<uint8_t> data(32768, 0x5a);
    EXPECT_TRUE(writeStateSlotFile(data.data(), 3, 0, 32768));
    EXPECT_EQ(appData.slotFile(3).getSize(), 32768);
    // The slot file's name starts with a dot. Without hidden files the folder looks empty, and
    // with them it holds exactly the slot file.
    EXPECT_EQ(appData.file("ZarnEdit")
                  .getNumberOfChildFiles(juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"),
              0);
    EXPECT_EQ(appData.file("ZarnEdit").getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"), 1);

    // Bytes before the offset read as zeros.
    const uint8_t tail[2] = {7, 8};
    ASSERT_TRUE(writeStateSlotFile(tail, 3, 4, sizeof tail));
    // Filled with ones, so the four zeros must come from the file. They also show that the 0x5a
    // bytes of the earlier write are gone.
    uint8_t back[6] = {1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(readStateSlotFile(back, 3, 0, sizeof back));
    EXPECT_EQ(std::vector<uint8_t>(back, back + 6), (std::vector<uint8_t>{0, 0, 0, 0, 7, 8}));
}

TEST(AppDataFiles, SlotWriteFailsWithoutItsFolderOrOverAFolder)
{
    ScopedAppDataFolder appData;
    uint8_t data[16] = {1, 2, 3};
    // Creating the child turns the slot's own path into a non-empty folder, which the write has to
    // refuse and leave as it is.
    appData.slotFile(1).getChildFile("keep").create();
    EXPECT_FALSE(writeStateSlotFile(data, 1, 0, sizeof data));
    EXPECT_TRUE(appData.slotFile(1).getChildFile("keep").existsAsFile());

    appData.file("ZarnEdit").deleteRecursively();
    EXPECT_FALSE(writeStateSlotFile(data, 0, 0, sizeof data));
}

TEST(AppDataFiles, ShortSlotReadFails)
{
    ScopedAppDataFolder appData;
    uint8_t data[20] = {};
    ASSERT_TRUE(writeStateSlotFile(data, 2, 0, sizeof data));
    uint8_t header[48];
    EXPECT_FALSE(readStateSlotFile(header, 2, 0, sizeof header));
    // Bytes 4 to 19 reach exactly the end of the 20-byte file, so this read is complete, whereas
    // 48 bytes from the start are not available. Slot 0 below was never written.
    EXPECT_TRUE(readStateSlotFile(header, 2, 4, 16));
    EXPECT_FALSE(readStateSlotFile(header, 0, 0, 4));
}
