// The Dorvik surface's messages and display rules without a device: exact bytes, labels, rings, fields and tables.
#include "surface/dorvik/DorvikRules.h"

#include "models/UserColours.h"
#include "surface/dorvik/DorvikMessages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sfc::dorvik;

namespace
{
// Widens the bytes to int so that they compare with plain int lists and a failure prints numbers
// instead of characters. The length is a template parameter because the message types differ in
// size.
template <size_t N> std::vector<int> bytesOf(const std::array<uint8_t, N>& message)
{
    return std::vector<int>(message.begin(), message.end());
}
} // namespace

TEST(DorvikMessages, ShortMessagesCarryTheirValuesInTheProtocolsBytes)
{
    EXPECT_EQ(bytesOf(ledMessage(24, ledOff)), (std::vector<int>{0x90, 0x18, 0x00}));
    EXPECT_EQ(bytesOf(ringMessage(7, 11)), (std::vector<int>{0xB0, 0x37, 11}));
    // 8191 = 0x1FFF: seven bits low first.
    EXPECT_EQ(bytesOf(faderMessage(masterFader, 8191)), (std::vector<int>{0xE8, 0x7F, 0x3F}));
    // Strip and level share one byte, 3 << 4 | 14 = 0x3E, so a level has to fit in four bits.
    EXPECT_EQ(bytesOf(meterMessage(3, 14)), (std::vector<int>{0xD0, 0x3E}));
    // The display's leftmost character is controller 4B; letters from 64 up keep their low five bits.
    EXPECT_EQ(bytesOf(displayCharacterMessage(0, 'S')), (std::vector<int>{0xB0, 0x4B, 0x13}));
    // Controllers count down as positions go right: position 1 is 0x4A, and 'O', 0x4F, keeps 0x0F.
    EXPECT_EQ(bytesOf(displayCharacterMessage(1, 'O')), (std::vector<int>{0xB0, 0x4A, 0x0F}));
    EXPECT_EQ(bytesOf(displayCharacterMessage(2, 'F')), (std::vector<int>{0xB0, 0x49, 0x06}));
    // Position 11 is 0x4B - 11 = 0x40. A digit lies below 64 and is sent unchanged.
    EXPECT_EQ(bytesOf(displayCharacterMessage(11, '7')), (std::vector<int>{0xB0, 0x40, '7'}));
}

TEST(DorvikMessages, FaderPositionsScaleTheStepIndexAndStayIn14Bits)
{
    EXPECT_EQ(faderPosition(0, 1024), 0);
    EXPECT_EQ(faderPosition(512, 1024), 8192);
    // The highest index is one less than the step count, so the top position is 1023 * 16384 /
    // 1024 = 16368 and not 16383.
    EXPECT_EQ(faderPosition(1023, 1024), 16368);
    // A parameter without steps gives 0 instead of a division by zero.
    EXPECT_EQ(faderPosition(5, 0), 0);
}

TEST(DorvikMessages, TextsArePaddedAndCutToSevenCharactersAtTheirLinesPosition)
{
    // The byte before the text is the position, seven per strip: 2 * 7 = 14. The lower line starts
    // at 56, so strip 7 there is 56 + 49 = 105.
    const TextMessage upper = textMessage(mainUnitDevice, 2, false, "12");
    EXPECT_EQ(bytesOf(upper),
              (std::vector<int>{0xF0, 0, 0, 0x66, 0x14, 0x12, 14, '1', '2', ' ', ' ', ' ', ' ', ' ', 0xF7}));
    const TextMessage lower = textMessage(extenderDevice, 7, true, "LEAD VOCALS");
    EXPECT_EQ(bytesOf(lower),
              (std::vector<int>{0xF0, 0, 0, 0x66, 0x15, 0x12, 105, 'L', 'E', 'A', 'D', ' ', 'V', 'O', 0xF7}));
}

TEST(DorvikMessages, ColoursReduceEachComponentToFiveLevels)
{
    // The top three bits of 3E, 63 and CC are 1, 3 and 6, which become levels 0, 1 and 3. Green
    // goes into the high half of c1, red into the low half, and blue alone into c2.
    EXPECT_EQ(encodeColour(0xff3e63cc).c1, 0x10);
    EXPECT_EQ(encodeColour(0xff3e63cc).c2, 0x03);
    EXPECT_EQ(encodeColour(0xffffffff).c1, 0x44);
    EXPECT_EQ(encodeColour(0xffffffff).c2, 0x04);
    EXPECT_EQ(encodeColour(0xff000000).c1, 0x00);
    // The top three bits 0..7 give the levels 0 0 1 1 2 2 3 4.
    const int levels[8] = {0, 0, 1, 1, 2, 2, 3, 4};
    // The shifted value fills only the blue component, so c2 shows the level by itself.
    for (uint32_t top = 0; top < 8; ++top)
        EXPECT_EQ(encodeColour(0xff000000u | (top << 5)).c2, levels[top]) << top;

    std::array<uint32_t, stripCount> colours{};
    colours.fill(0xff000000);
    // The first user colour must encode to 0x10, 0x03, the pair checked below; changing that table
    // entry can break this test.
    colours[0] = models::userColours[0];
    colours[7] = 0xffffffff;
    const ColourMessage block = colourMessage(mainUnitDevice, colours);
    // Six header bytes, two for each of the eight strips and the end byte make 23. Strip 7's pair
    // is therefore at 6 + 2 * 7 = 20.
    EXPECT_EQ(bytesOf(block).size(), 23u);
    EXPECT_EQ(std::vector<int>(block.begin(), block.begin() + 8),
              (std::vector<int>{0xF0, 0, 0, 0x66, 0x14, 0x73, 0x10, 0x03}));
    EXPECT_EQ(block[20], 0x44);
    EXPECT_EQ(block[21], 0x04);
    EXPECT_EQ(block[22], 0xF7);
}

TEST(DorvikRules, StripsMapToSlotsAndSlotsToChannelsOnlyWithinTheirKind)
{
    // The surface "midiFdrOffs" names shows the second eight slots while the second surface is in use.
    EXPECT_EQ(slotOfStrip(0, 88, true, 1, 0), noChannel);
    // The fourth argument counts surfaces from 1 and the last from 0, so 2 names surface 1.
    // Surface 0 is not shifted here and ends at slot 95. The shifted case above would be 88 + 8 =
    // 96, past the last slot. Two lines down the shift applies: 16 + 8 + 3 = 27.
    EXPECT_EQ(slotOfStrip(7, 88, true, 2, 0), 95);
    EXPECT_EQ(slotOfStrip(0, 88, false, 1, 0), 88);
    EXPECT_EQ(slotOfStrip(3, 16, true, 2, 1), 27);
    EXPECT_EQ(shownLayer(0, 4), 4);
    EXPECT_EQ(shownLayer(3, 4), 2);

    struct Case
    {
        int type, index, channel;
    };
    // Slot indices count from 1. Each kind needs its own upper bound because the ranges touch:
    // channel 49 would otherwise land on 48, the first bus, and bus 30 on 77, a DCA.
    const Case cases[] = {
        {ce::faderChannel, 1, 0},         {ce::faderChannel, 48, 47},  {ce::faderChannel, 49, noChannel},
        {ce::faderChannel, 0, noChannel}, {ce::faderBus, 1, 48},       {ce::faderBus, 28, 75},
        {ce::faderBus, 30, noChannel},    {ce::faderDca, 1, 76},       {ce::faderDca, 16, 91},
        {ce::faderDca, 17, noChannel},    {ce::faderFx, 3, noChannel}, {ce::faderOff, 1, noChannel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(channelOfSlot(c.type, c.index), c.channel) << c.type << " " << c.index;

    EXPECT_TRUE(isValidFxSlot(15, 40));
    EXPECT_FALSE(isValidFxSlot(20, 0));
    EXPECT_FALSE(isValidFxSlot(0, 41));
    EXPECT_TRUE(isValidSendSource(76));
    EXPECT_FALSE(isValidSendSource(77));

    // Only the first case, where 2 names surface 1, moves by sixteen; the other two pairs do not
    // match and move by eight.
    EXPECT_EQ(bankStep(true, true, true, 2, 1), 16);
    EXPECT_EQ(bankStep(true, true, true, 1, 1), 8);
    EXPECT_EQ(bankStep(true, true, true, 2, 0), 8);
}

TEST(DorvikRules, SendLabelsNameTheSourceAndTheDestination)
{
    // A label is seven characters: the source padded to two, the arrow and the destination.
    // Destinations use the numbers of sofTargetOfNote, so 16 is the first main and 20 the first
    // matrix.
    EXPECT_EQ(sendLabel("12", 2), "12> B3 ");
    EXPECT_EQ(sendLabel("5", 0), "5 > B1 ");
    EXPECT_EQ(sendLabel("A3", 17), "A3> M2 ");
    EXPECT_EQ(sendLabel("B16", 20), "B16>MX1");
    // A source too long for the field, an empty one, or a target past 27 gives an empty label
    // instead of a cut one.
    EXPECT_EQ(sendLabel("MAIN", 2), "");
    EXPECT_EQ(sendLabel("", 2), "");
    EXPECT_EQ(sendLabel("12", 28), "");
}

TEST(DorvikRules, RingsLightOnePositionAndThePanCentreFollowsTheSign)
{
    EXPECT_EQ(panRingPosition(100, 0.0f), 6);
    // One step off the centre already leaves position 6, so a lit 6 means exactly centred.
    EXPECT_EQ(panRingPosition(99, -1.0f), 5);
    EXPECT_EQ(panRingPosition(101, 1.0f), 7);
    EXPECT_EQ(panRingPosition(0, -100.0f), 1);
    EXPECT_EQ(panRingPosition(200, 100.0f), 11);
    EXPECT_EQ(ringPosition(0, 64), 1);
    EXPECT_EQ(ringPosition(63, 64), 11);
    EXPECT_EQ(ringPosition(3, 0), 0);
}

TEST(DorvikRules, MetersStepThroughTheirThresholds)
{
    struct Case
    {
        int level, shown;
    };
    // Thresholds belong to the level they open: -15361 shows 0 and -15360 shows 2, -52 shows 12
    // and -51 shows 14. The largest result, 14, fits the four bits meterMessage has for it.
    const Case cases[] = {{-32768, 0}, {-15361, 0}, {-15360, 2}, {-12288, 4}, {-9216, 6}, {-6144, 8},
                          {-4608, 10}, {-3072, 11}, {-1536, 12}, {-52, 12},   {-51, 14},  {0, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(meterLevel(c.level), c.shown) << c.level;
}

TEST(DorvikRules, TimeAndRecorderFieldsFillTheirCharacters)
{
    // 1 h 2 min 3.45 s.
    EXPECT_EQ(sdTimeField(3600000 + 2 * 60000 + 3450), " 1020345 ");
    EXPECT_EQ(sdTimeField(12LL * 3600000), "12000000 ");
    // This field takes seconds where sdTimeField takes milliseconds, and leaves the hundredths
    // blank. Both are nine characters, with a blank for the hour's missing first digit.
    EXPECT_EQ(usbTimeField(3600 + 2 * 60 + 3), " 10203   ");
    EXPECT_EQ(recorderNumberField(7), "07 ");
    EXPECT_EQ(recorderNumberField(100), "100");
    EXPECT_EQ(std::string(noRecorderNumber), "-- ");
}

TEST(DorvikRules, TheMainFaderSelectionPicksMainsMatricesDcasAndStrips)
{
    struct Case
    {
        int selection, channel;
    };
    // Selections 0 and 1 both mean channel 64. From 1 to 28 the channel is the selection plus 63,
    // from 29 to 92 the selection minus 29.
    const Case cases[] = {{0, 64},  {1, 64},  {2, 65}, {4, 67},  {5, 68},         {12, 75},
                          {13, 76}, {28, 91}, {29, 0}, {92, 63}, {93, noChannel}, {-1, noChannel}};
    for (const Case& c : cases)
        EXPECT_EQ(masterFaderChannel(c.selection), c.channel) << c.selection;
}

TEST(DorvikRules, ModeAndPageLedsAndNames)
{
    EXPECT_EQ(modeLeds(modePan, false), (std::array<int, 6>{0, 0, 127, 0, 0, 0}));
    EXPECT_EQ(modeLeds(modeCustom, false), (std::array<int, 6>{0, 0, 0, 127, 0, 127}));
    EXPECT_EQ(modeLeds(modeGain, true), (std::array<int, 6>{}));
    EXPECT_STREQ(modeName(modeTrim), "TR ");
    EXPECT_STREQ(modeText(modePan), "  PAN ");
    EXPECT_STREQ(customLayerName(6), "CC1");
    // The custom layers lie at 6 to 21, five above their numbers. Two-digit numbers drop a C to
    // stay three characters wide.
    EXPECT_STREQ(customLayerName(21), "C16");
    EXPECT_STREQ(recorderName(2), "SD2");

    // Looks pageLeds up backwards, from page to note; -1 stands for a page without a light, such
    // as page 0.
    auto noteOfPage = [](int page)
    {
        for (const PageLed& led : pageLeds)
            if (led.page == page)
                return led.note;
        return -1;
    };
    EXPECT_EQ(noteOfPage(24), 51);
    EXPECT_EQ(noteOfPage(22), 72);
    EXPECT_EQ(noteOfPage(19), 80);
    EXPECT_EQ(noteOfPage(0), -1);
}
