// The device tables and the parsers of the console's device texts: the AES50 list (names up to a separator, any
// letter case, at most seven) and the stage-box list (exact names, empty pieces, at most fifteen letters), and the
// committed corpus replayed as the fuzzer runs it.
#include "ae/DeviceChains.h"

#include "support/ConsoleSimulator.h"
#include "support/DeviceChainInput.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <set>
#include <string>
#include <vector>

namespace devices = ae::devices;

namespace
{
// Turns the parsed codes back into table names, so that the cases below can be written as readable
// lists. Only the first count codes are looked up, as the parser fills no more than that.
std::vector<std::string> aes50Names(const std::string& text)
{
    uint8_t codes[devices::maxAes50Devices] = {};
    const int count = devices::parseAes50Chain(text.c_str(), (int) text.size(), codes);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(devices::aes50Model(codes[i]).name);
    return names;
}

std::string stageBoxCodes(const std::string& text)
{
    // One character more than the longest list, for the closing null: the return builds the string
    // from the bare array, which isn't initialised, so it relies on the parser ending the text
    // even when the list is empty.
    char codes[devices::maxStageBoxCodes + 1];
    devices::parseStageBoxChain(text.c_str(), (int) text.size(), codes);
    return codes;
}
} // namespace

TEST(DeviceChains, TheTablesNameEveryDeviceOnceAndUseEveryPicture)
{
    std::set<std::string> names;
    std::set<int> pictures;
    for (int code = 0; code < devices::aes50ModelCount; ++code)
    {
        const auto& model = devices::aes50Model(code);
        // Compared in upper case because the AES50 parser ignores case: two names differing only
        // in that could not be told apart. A failed insert means a duplicate.
        EXPECT_TRUE(names.insert(juce::String(model.name).toUpperCase().toStdString()).second) << model.name;
        pictures.insert(model.picture);
    }
    // The set holds each picture once, so an equal count shows that no picture is left without a
    // device.
    EXPECT_EQ((int) pictures.size(), devices::pictureCount);

    std::set<std::string> stageNames;
    for (char code = 'A'; code <= 'S'; ++code)
    {
        const auto* model = devices::stageBoxModelOf(code);
        // An assertion rather than an expectation, as the lines below dereference the model.
        ASSERT_NE(model, nullptr) << code;
        EXPECT_EQ(model->code, code);
        EXPECT_TRUE(stageNames.insert(model->name).second) << model->name;
        EXPECT_STREQ(devices::stageBoxPictureOf(code), devices::devicePictureName(model->picture));
    }
    EXPECT_EQ(devices::stageBoxModelOf('T'), nullptr);
    // The code for an unknown device has a picture of its own, while a character that is no code
    // at all gives null.
    EXPECT_STREQ(devices::stageBoxPictureOf(devices::unknownStageBox), "UNKX79Y33_png");
    EXPECT_EQ(devices::stageBoxPictureOf('?'), nullptr);
    EXPECT_EQ(devices::devicePictureName(devices::pictureCount), nullptr);
}

TEST(DeviceChains, Aes50ListsAreReadUpToEachSeparatorInAnyCase)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> names;
    };
    // A comma, space, hyphen or underscore ends a name. What follows a hyphen or underscore is
    // skipped up to the next comma, so "AX64-SB88_X" gives AX64 alone and "-SB88" gives nothing.
    // Empty pieces and unknown names add no entry. The list of nine known names stops after the
    // seventh, SB3216.
    const Case cases[] = {
        {"", {}},
        {"FOO,BAR-SB3216", {}},
        {"SB3216,sb1608-2, ZarnRack_B", {"SB3216", "SB1608", "ZARNRACK"}},
        {",,  SB88,, AX48,,,", {"SB88", "AX48"}},
        // A name is compared whole: a longer or shorter one is another device.
        {"SB32160,SB321,SB3216", {"SB3216"}},
        {"ZARN,ZARNX,ZARNFULL,SB164,SB168,SB1608,SB3216,SB3208,SB4808",
         {"ZARN", "ZARNX", "ZARNFULL", "SB164", "SB168", "SB1608", "SB3216"}},
        {"-SB88,_AX48,AX64-SB88_X", {"AX64"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(aes50Names(c.text), c.names) << c.text;

    // The capacity bounds the reading even where the text runs on.
    const std::string text = "SB88,AX48";
    uint8_t codes[devices::maxAes50Devices] = {};
    // Four characters cover just "SB88", so AX48 is never reached. A null text gives 0 whatever
    // length is passed with it.
    EXPECT_EQ(devices::parseAes50Chain(text.c_str(), 4, codes), 1);
    EXPECT_EQ(devices::parseAes50Chain(nullptr, 10, codes), 0);
}

TEST(DeviceChains, StageBoxListsGiveALetterPerPieceAtMostFifteen)
{
    struct Case
    {
        std::string text;
        std::string codes;
    };
    // Twenty known devices, five more than the parser takes, so the expected result is fifteen
    // times 'D'.
    std::string many;
    for (int i = 0; i < 20; ++i)
        many += i == 0 ? "TXS16" : ",TXS16";
    // Unlike in the AES50 list, each piece keeps its place: an empty or unknown one becomes '@',
    // so a lone comma gives two. Only a wholly empty text gives none. A hyphen belongs to the name
    // here, as "ZARN-C" shows.
    const Case cases[] = {
        {"", ""},
        {"TXS3216,TXD88,TXIO16", "FJL"},
        {"TXS3216,,TXD88", "F@J"},
        {",", "@@"},
        // Exact and case-sensitive: a space or another case is another device.
        {"txs16,TXS16 ,ZARN-C", "@@B"},
        {many, std::string(15, 'D')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stageBoxCodes(c.text), c.codes) << c.text;

    // The count stops at the first of three limits: 16 letters (19 are given here), the end of the
    // text, or the capacity passed in.
    EXPECT_EQ(devices::stageBoxCodeCount("ABCDEFGHIJKLMNOPQRS", 128), 16);
    EXPECT_EQ(devices::stageBoxCodeCount("ABC", 128), 3);
    EXPECT_EQ(devices::stageBoxCodeCount("ABCDEF", 4), 4);
    EXPECT_EQ(devices::stageBoxCodeCount(nullptr, 4), 0);
}

TEST(DeviceChains, TheSimulatedChainsAreReadByTheParsers)
{
    EXPECT_EQ(aes50Names(devices::simulatedAes50Chain(0)), (std::vector<std::string>{"SB3216", "SB1608", "PMHUB16"}));
    EXPECT_EQ(aes50Names(devices::simulatedAes50Chain(1)), (std::vector<std::string>{"ZARNRACK"}));
    EXPECT_TRUE(devices::simulatedAes50Chain(2).empty());
    EXPECT_EQ(stageBoxCodes(devices::simulatedStageBoxChain()), "FJL");

    // The test suite's console holds them from the start, for the editor's requests after connecting.
    zarn::test::ConsoleSimulator console;
    zarn::test::ConsoleSimulator::Record held;
    // The record is read on the next line, so the test stops here if the console holds no such
    // value.
    ASSERT_TRUE(console.heldValue("$stat.A.dev", held));
    EXPECT_EQ(held.text, devices::simulatedAes50Chain(0));
    ASSERT_TRUE(console.heldValue("$stat.tx_devices", held));
    EXPECT_EQ(held.text, devices::simulatedStageBoxChain());
    // The third chain is empty, and the console holds no value for it rather than an empty text.
    EXPECT_FALSE(console.heldValue("$stat.C.dev", held));
}

TEST(DeviceChainCorpus, EveryInputIsParsedWithinItsText)
{
    const juce::File folder(juce::String(ZARN_TEST_DATA_DIR) + "/device_chains");
    const auto files = folder.findChildFiles(juce::File::findFiles, false, "*");
    // Without this a missing or emptied folder would pass, as the loop would have nothing to run.
    ASSERT_GE(files.size(), 8);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        // The bytes go in with their exact size and no closing null, so the length alone marks
        // where the text ends.
        zarn::test::runDeviceChainInput(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
    }
}
