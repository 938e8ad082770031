// The preset tabs' rules: what each preset kind shows, when a preset differs from its record, the question texts
// and the model a preset's name points at.
#include "shell/PresetTabRules.h"

#include <gtest/gtest.h>

using namespace presettabs;

TEST(PresetTabRules, KindDecidesWhichDotsShow)
{
    // Nothing selected: nothing shows.
    for (int d = 0; d < dotCount; ++d)
        EXPECT_FALSE(dotVisible(d, false, busPreset)) << d;
    struct Case
    {
        int kind;
        // Expected visibility per kind once a preset is selected: a bus shows all four of these, a
        // matrix only the post dot, and feed belongs to the bus alone.
        bool post, feed, main, send;
    };
    const Case cases[] = {
        {channelPreset, true, false, true, true},  {auxPreset, false, false, true, true},
        {busPreset, true, true, true, true},       {mainPreset, true, false, false, true},
        {matrixPreset, true, false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(dotVisible(postDot, true, c.kind), c.post) << c.kind;
        EXPECT_EQ(dotVisible(feedDot, true, c.kind), c.feed) << c.kind;
        EXPECT_EQ(dotVisible(mainDot, true, c.kind), c.main) << c.kind;
        EXPECT_EQ(dotVisible(sendDot, true, c.kind), c.send) << c.kind;
        // These two have no column in the table because the answer is the same for each of the
        // five kinds.
        EXPECT_TRUE(dotVisible(connDot, true, c.kind));
        EXPECT_TRUE(dotVisible(panDot, true, c.kind));
    }
}

// Walks the dot table and ticks off the content position each row edits, so two rows that claim
// the same position fail at the second one.
TEST(PresetTabRules, DotTableEditsEverySectionOnce)
{
    bool seen[contentLength] = {};
    int wholeTexts = 0;
    for (int d = 0; d < dotCount; ++d)
    {
        const auto& row = *scopeDot(d);
        // A negative position marks a row that edits a whole text of its own instead of one place
        // in the content text, so it must not index seen.
        if (row.position < 0)
        {
            ++wholeTexts;
            EXPECT_NE(row.text, ScopeText::content);
            continue;
        }
        // An ASSERT, because the position indexes seen on the next lines and one out of range has
        // to end the test first.
        ASSERT_LT(row.position, contentLength);
        EXPECT_FALSE(seen[row.position]) << row.caption;
        seen[row.position] = true;
    }
    EXPECT_EQ(wholeTexts, 3);
    // TAGS and the inserts sit where the loader reads them.
    EXPECT_EQ(scopeDot(preDot)->position, prePosition);
    EXPECT_EQ(scopeDot(postDot)->position, postPosition);
    // One past the last dot gives null, while the loop above dereferences without a check because
    // d stays below dotCount.
    EXPECT_EQ(scopeDot(dotCount), nullptr);
}

TEST(PresetTabRules, SendSubSelectOffersWhatTheKindHas)
{
    // Availability holds one character per target, '+' for offered and a blank for not. A main
    // preset leaves the first 16 blank and offers the last 8.
    EXPECT_EQ(subSelectOf(sendDot, mainPreset).availability, std::string(16, ' ') + std::string(8, '+'));
    EXPECT_EQ(subSelectOf(sendDot, channelPreset).availability, std::string(24, '+'));
    EXPECT_EQ(subSelectOf(sendDot, matrixPreset).availability, std::string(24, ' '));
    EXPECT_EQ(subSelectOf(feedDot, busPreset).group, 4);
    EXPECT_EQ(subSelectOf(feedDot, busPreset).height, 454);
    EXPECT_EQ(subSelectOf(mainDot, auxPreset).group, 2);
    EXPECT_EQ(subSelectOf(connDot, auxPreset).group, 0);
}

// The third argument decides whether channel and models count: with true, channel 49 against 50 is
// a difference, with false it is not. Content and slots count even with false, and so does feed
// for a bus.
TEST(PresetTabRules, PresetDiffersFromItsRecord)
{
    PresetRecord saved;
    saved.channel = 49;
    // The leading blank matters: the content case below turns it into '+', which would be no
    // change if it were set already.
    saved.content = " ++++++++++++++";
    saved.main = "++++";
    saved.send = std::string(24, '+');
    saved.feed = std::string(48, '+');
    saved.slots[0] = 3;
    saved.models[0] = 7;
    EXPECT_FALSE(presetDiffers(saved, saved, true, busPreset));

    // Every case starts again from a copy of saved, so exactly one field differs and the result
    // can be laid to that field.
    auto other = saved;
    other.channel = 50;
    EXPECT_TRUE(presetDiffers(saved, other, true, busPreset));
    EXPECT_FALSE(presetDiffers(saved, other, false, busPreset)) << "a file has no channel to update";
    other = saved;
    other.models[0] = 8;
    EXPECT_TRUE(presetDiffers(saved, other, true, busPreset));
    EXPECT_FALSE(presetDiffers(saved, other, false, busPreset));
    other = saved;
    other.feed[0] = ' ';
    EXPECT_TRUE(presetDiffers(saved, other, false, busPreset));
    EXPECT_FALSE(presetDiffers(saved, other, false, channelPreset)) << "only a bus has feeds";
    other = saved;
    other.content[0] = '+';
    EXPECT_TRUE(presetDiffers(saved, other, false, channelPreset));
    other = saved;
    other.slots[1] = 2;
    EXPECT_TRUE(presetDiffers(saved, other, false, channelPreset));
}

TEST(PresetTabRules, QuestionTexts)
{
    EXPECT_EQ(fxEngineInUseText({}), "");
    // The flag in each entry picks PRE FX or POST FX. Entries are joined by AND and the closing
    // words come once, after the last.
    EXPECT_EQ(fxEngineInUseText({{busPreset, 3, false}}), "BUS 3  PRE FX  WILL BE REMOVED");
    EXPECT_EQ(fxEngineInUseText({{busPreset, 3, false}, {auxPreset, 2, true}}),
              "BUS 3  PRE FX  AND  AUX 2  POST FX  WILL BE REMOVED");
    EXPECT_EQ(loadFxPresetText(auxPreset, 2, "KEYS", true), "AUX 2  'KEYS'  INSERT POST WILL BE UPDATED");
    // An empty name drops the quotes as well, leaving no '' in the text.
    EXPECT_EQ(loadFxPresetText(channelPreset, 5, "", false), "CH 5  INSERT PRE WILL BE UPDATED");
    EXPECT_EQ(loadChannelText(channelPreset, 5, "VOX"), "CH 5  'VOX'  WILL BE UPDATED");
    // The texts are built in fixed-capacity strings: a long name is cut, never overruns.
    EXPECT_EQ(loadChannelText(matrixPreset, 8, std::string(100, 'X')).size(), 63u);
}

TEST(PresetTabRules, PreviewIsTheLastEqualRow)
{
    // HALL REVERB stands twice with different values, so the result tells which row wins: 9 from
    // the last one, not 1 from the first.
    const std::vector<ModelRow> rows = {{"HALL REVERB", 1}, {"PLATE", 2}, {"HALL REVERB", 9}};
    EXPECT_EQ(previewOf(rows, "HALL REVERB"), 9);
    EXPECT_EQ(previewOf(rows, "PLATE"), 2);
    EXPECT_EQ(previewOf(rows, "NO SUCH"), -1);
}

TEST(PresetTabRules, PaneSlidesInSixStepsAndStops)
{
    int y = paneClosedY;
    int steps = 0;
    // The cap of 20 turns a slide that never reaches its target into a failed count instead of an
    // endless loop.
    while (y != paneOpenY && steps < 20)
    {
        y = slideStep(y, paneOpenY);
        ++steps;
    }
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(slideStep(paneOpenY, paneOpenY), paneOpenY);
    EXPECT_EQ(slideStep(130, paneOpenY), paneOpenY) << "never past the target";
    // Strips are indexed from 0 and numbered from 1 within their kind: index 4 is number 5, and
    // index 50 is the third bus.
    EXPECT_EQ(kindOfStrip(50), busPreset);
    EXPECT_EQ(numberOfStrip(50), 3);
    EXPECT_EQ(numberOfStrip(4), 5);
}
