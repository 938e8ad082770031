// The rules of a Dorvik surface's input, without ports: decoding, V-pot acceleration, the notes that choose targets
// and pages, holds, tap tempo, the recorder order and the custom-control layers.
#include "surface/dorvik/DorvikInput.h"

#include "surface/dorvik/DorvikEqRules.h"

#include <gtest/gtest.h>

using namespace sfc::dorvik;

namespace
{
// Copies the list into a vector because decodeInput takes a pointer and a length. The length is
// the list's own, so a two-byte list reaches the decoder as a message cut short.
InputEvent decode(std::initializer_list<uint8_t> bytes)
{
    const std::vector<uint8_t> data(bytes);
    return decodeInput(data.data(), (int) data.size());
}
} // namespace

TEST(DorvikInput, MessagesDecodeByStatusAndOnlyAPressHasVelocity127)
{
    struct Case
    {
        // An initializer_list does not own its bytes. The arrays behind the lists live as long as
        // the cases array they initialise, so the loop below must not outlive it.
        std::initializer_list<uint8_t> bytes;
        InputEvent::Kind kind;
        int number;
        int value;
    };
    // A fader's status carries its number in the low four bits and its value low seven bits first:
    // 0x00, 0x40 is 0x40 << 7 = 8192. E9 would be a tenth fader and decodes to none. For V-pots
    // and jog, bit 0x40 is the sign and the rest the amount, so 0x45 is -5.
    const Case cases[] = {
        {{0x90, 0x08, 0x7F}, InputEvent::press, 8, 0},    {{0x90, 0x08, 0x00}, InputEvent::release, 8, 0},
        {{0x90, 0x08, 0x7E}, InputEvent::release, 8, 0},  {{0xE8, 0x7F, 0x7F}, InputEvent::fader, 8, 16383},
        {{0xE3, 0x00, 0x40}, InputEvent::fader, 3, 8192}, {{0xE9, 0x00, 0x40}, InputEvent::none, 0, 0},
        {{0xB0, 0x12, 0x03}, InputEvent::vpot, 2, 3},     {{0xB0, 0x17, 0x41}, InputEvent::vpot, 7, -1},
        {{0xB0, 0x3C, 0x45}, InputEvent::jog, 0, -5},     {{0xB0, 0x3C, 0x02}, InputEvent::jog, 0, 2},
        {{0x80, 0x08, 0x7F}, InputEvent::none, 0, 0},     {{0x90, 0x08}, InputEvent::none, 0, 0},
    };
    for (const Case& c : cases)
    {
        const InputEvent e = decode(c.bytes);
        EXPECT_EQ(e.kind, c.kind) << (int) *c.bytes.begin() << " " << (int) c.bytes.begin()[1];
        // For a message that decodes to none, only the kind is checked; its number and value are
        // left open.
        if (c.kind != InputEvent::none)
        {
            EXPECT_EQ(e.number, c.number);
            EXPECT_EQ(e.value, c.value);
        }
    }
}

TEST(DorvikInput, VpotStepsAccelerateWithTheParametersStepCountAndTheTurnsSpeed)
{
    struct Case
    {
        int steps;
        int k1, k2, k3;
    };
    // The step counts sit in pairs on both sides of each threshold: 20 and 21, 199 and 200, 999
    // and 1000, 1999 and 2000. k1 to k3 are the steps for a turn of 1, 2 and 3. From 1000 steps
    // up, a turn of 3 moves less than a turn of 2, 12 against 16, so the results do not simply
    // grow with speed.
    const Case cases[] = {{2, 1, 1, 1},   {20, 1, 1, 1},     {21, 1, 2, 3},     {199, 1, 2, 3},    {200, 1, 6, 6},
                          {999, 1, 6, 6}, {1000, 1, 16, 12}, {1999, 1, 16, 12}, {2000, 1, 30, 15}, {100000, 1, 30, 15}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(vpotStep(c.steps, 1), c.k1) << c.steps;
        EXPECT_EQ(vpotStep(c.steps, 2), c.k2) << c.steps;
        EXPECT_EQ(vpotStep(c.steps, 3), c.k3) << c.steps;
        EXPECT_EQ(vpotStep(c.steps, -2), -c.k2) << c.steps;
        // Faster turns count as three.
        EXPECT_EQ(vpotStep(c.steps, 7), c.k3) << c.steps;
        EXPECT_EQ(vpotStep(c.steps, -9), -c.k3) << c.steps;
        EXPECT_EQ(vpotStep(c.steps, 0), 0) << c.steps;
    }
}

TEST(DorvikInput, NotesChooseSendTargetsAndPages)
{
    for (int k = 0; k < 8; ++k)
    {
        // Buses 1 to 8 lie on the higher notes, 62 to 69, and buses 9 to 16 on 54 to 61 below
        // them.
        EXPECT_EQ(sofTargetOfNote(62 + k), k) << "bus " << k + 1;
        EXPECT_EQ(sofTargetOfNote(54 + k), 8 + k) << "bus " << k + 9;
    }
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(sofTargetOfNote(70 + k), 16 + k) << "main " << k + 1;
    // The matrix keys need a table because their notes neither run on nor rise in order: matrix 4
    // is note 80, matrices 5 to 7 are 77 to 79, and 81 between the last two is no target.
    const int matrixNotes[] = {74, 75, 76, 80, 77, 78, 79, 82};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(sofTargetOfNote(matrixNotes[k]), 20 + k) << "matrix " << k + 1;
    for (int note : {46, 53, 81, 83, 84})
        EXPECT_EQ(sofTargetOfNote(note), -1) << note;

    // Notes 64, 65 and 80 are also send targets above, so the two functions overlap and the caller
    // has to choose by its state which one to ask.
    EXPECT_EQ(pageOfNote(64), 4);
    EXPECT_EQ(pageOfNote(65), 3);
    EXPECT_EQ(pageOfNote(80), 19);
    EXPECT_EQ(pageOfNote(51), -1);
    EXPECT_EQ(pageOfNote(82), -1);

    // From the global view, 24, and from the channel pages the key leads to page 0; from the other
    // pages tried it leads to 24.
    for (int page : {24, 1, 5, 8})
        EXPECT_EQ(globalViewTarget(page), 0) << page;
    for (int page : {0, 9, 14, 23, 30})
        EXPECT_EQ(globalViewTarget(page), 24) << page;
}

TEST(DorvikInput, AHoldRunsOutOnceAfterItsTimeAndNotAfterItStopped)
{
    // The default time lies between 1.0 s, not yet run out, and 1.3 s, run out. Reporting it ends
    // the hold, so the next question at 2.4 gets false and an action tied to it happens once.
    Hold hold;
    EXPECT_FALSE(hold.expired(10.0));
    hold.start(1.0);
    EXPECT_FALSE(hold.expired(2.0));
    EXPECT_TRUE(hold.expired(2.3));
    EXPECT_FALSE(hold.expired(2.4));
    hold.start(5.0);
    hold.stop();
    EXPECT_FALSE(hold.expired(9.0));
    hold.start(5.0);
    // A false answer leaves the hold running: the same start at 5.0 still runs out when asked
    // again at 6.0.
    EXPECT_FALSE(hold.expired(5.5, talkbackLatchSeconds));
    EXPECT_TRUE(hold.expired(6.0, talkbackLatchSeconds));
}

TEST(DorvikInput, TapsWithinTenPercentAverageAndAnyOtherTapStartsAgain)
{
    TapAverage taps;
    EXPECT_EQ(taps.tap(10000), std::nullopt);
    EXPECT_EQ(taps.tap(10500), 500);
    // The new interval is 510 ms, within 10 % of 500, and (500 + 510) / 2 = 505. The count is of
    // intervals, so three taps make 2.
    EXPECT_EQ(taps.tap(11010), 505);
    EXPECT_EQ(taps.averageHundredths(), 50500);
    EXPECT_EQ(taps.count(), 2);
    // 600 ms is more than 10 % from 505 ms.
    EXPECT_EQ(taps.tap(11610), std::nullopt);
    EXPECT_EQ(taps.count(), 0);
    // The tap that broke the series at 11610 is itself the first of the next one: 12110 - 11610 =
    // 500.
    EXPECT_EQ(taps.tap(12110), 500);

    // Beyond 4 s is no tap interval; below 100 ms counts but is no tempo.
    TapAverage slow;
    slow.tap(0);
    EXPECT_EQ(slow.tap(4001), std::nullopt);
    EXPECT_EQ(slow.count(), 0);
    // 4051 - 4001 = 50 ms: the interval is counted, yet no tempo is returned, so an empty result
    // does not mean that the series started again.
    EXPECT_EQ(slow.tap(4051), std::nullopt);
    EXPECT_EQ(slow.count(), 1);
}

TEST(DorvikInput, RecordersFollowUsbThenThePresentCardsAndLayersWrap)
{
    // With the second argument false, recorder 0 stays chosen even with both cards present.
    // Otherwise the order is 0, 1, 2 and back to 0, passing over an absent card.
    EXPECT_EQ(nextRecorder(0, false, true, true), 0);
    EXPECT_EQ(nextRecorder(0, true, false, false), 0);
    EXPECT_EQ(nextRecorder(0, true, true, true), 1);
    EXPECT_EQ(nextRecorder(0, true, false, true), 2);
    EXPECT_EQ(nextRecorder(1, true, true, true), 2);
    EXPECT_EQ(nextRecorder(1, true, true, false), 0);
    EXPECT_EQ(nextRecorder(2, true, true, true), 0);

    EXPECT_EQ(nextCustomLayer(16, 45), 1);
    EXPECT_EQ(nextCustomLayer(1, 43), 16);
    EXPECT_EQ(nextCustomLayer(5, 45), 6);
    EXPECT_EQ(nextCustomLayer(5, 43), 4);
    // Values outside 1 to 16 still give a layer in the range: -3 stepped down becomes 16, and 20
    // stepped up becomes 1.
    EXPECT_EQ(nextCustomLayer(-3, 43), 16);
    EXPECT_EQ(nextCustomLayer(20, 45), 1);
}

TEST(DorvikEqRules, BandsAndModelLayoutsFollowTheirTables)
{
    // The bands are named L, then by number, and H for the last of the type.
    EXPECT_EQ(bandName(0, 6), "L");
    // The index counts from 0 and L takes it, so the number shown is the index itself. H goes by
    // the band count: index 2 is H among three bands.
    EXPECT_EQ(bandName(3, 6), "3");
    EXPECT_EQ(bandName(5, 6), "H");
    EXPECT_EQ(bandName(2, 3), "H");

    // Kind 7 pages: V-pots 2 to 7 show parameters 1 to 6, or 5 to 10 at offset 4; V-pot 8 parameter 0.
    for (int v = 2; v <= 7; ++v)
    {
        EXPECT_EQ(modelVpot(7, v, 0).parameter, v - 1) << v;
        EXPECT_EQ(modelVpot(7, v, 4).parameter, v + 3) << v;
        EXPECT_EQ(modelVpot(7, v, 0).colour, 0x00A5FFu) << v;
    }
    // V-pot 8 does not page: at offset 4 it still shows parameter 0.
    EXPECT_EQ(modelVpot(7, 8, 4).parameter, 0);
    // Some V-pots of a layout have nothing to show, so noParameter must be checked before the
    // result is used as an index.
    EXPECT_EQ(modelVpot(1, 8, 0).parameter, noParameter);
    EXPECT_EQ(modelVpot(3, 8, 0).colour, 0xF25056u);
    EXPECT_EQ(modelVpot(4, 3, 0).parameter, 1);
    EXPECT_EQ(modelVpot(0, 3, 0).parameter, noParameter);
    EXPECT_STREQ(filterTypeNames[2], "CUT");
}

TEST(DorvikEqRules, TheBandSelectorJumpsOverTheBandsASteepOuterCutTakes)
{
    // Sections of the crossover types as the equaliser counts them: BW6 1, LR12 2, BW48 4.
    const auto sections = [](unsigned type) { return type == 1 ? 1 : type == 4 ? 2 : type == 9 ? 4 : 0; };
    struct Case
    {
        int band, delta;
        unsigned code;
        int step;
    };
    // Each cut's code is its crossover type plus 2: 11 is type 9, BW48. On the lowest band that
    // cut makes the step 3, on the highest 4, and only when turning inwards. An inner band such as
    // 3 ignores the code, and a turn of -2 still moves one band. {7, 1} gives 1, so the step
    // itself does not stop at the last band.
    const Case cases[] = {
        {0, 1, 11, 3},   // BW48 on the lowest band takes bands 1 and 2
        {0, 1, 6, 1},    // LR12 takes none
        {0, 1, 3, 1},    // BW6 (one section) still moves on
        {0, 1, 1, 1},    // a shelf is a band like the others
        {7, -1, 11, -4}, // BW48 on the highest band of eight takes bands 4 to 6
        {7, -1, 3, -1},  {7, 1, 11, 1}, {3, -2, 11, -1}, {2, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bandSelectorStep(c.band, c.delta, c.code, sections), c.step)
            << c.band << " " << c.delta << " " << c.code;
    EXPECT_EQ(layoutKindOfModel(0), 0);
    EXPECT_EQ(layoutKindOfModel(7), 7);
    EXPECT_EQ(layoutKindOfModel(8), 0);
}
