// The USB player and recorder window's rules at their edges: file name and folder, keys by state, status icons,
// counters and reels, the time bar's texts, play head and scrubbing, and the playlist's rows, scroll and cursor.
#include "shell/UsbRecorderRules.h"

#include <gtest/gtest.h>
#include <string>

using namespace usbrec;

TEST(UsbRecorderRules, PathGivesTheNameBeforeTildeOrDotAndTheFolderWithoutItsDrive)
{
    struct Case
    {
        const char* path;
        int songs;
        const char* name;
        const char* folder;
    };
    const Case cases[] = {
        {"U:/MUSIC/SONG~1.WAV", 5, "SONG", "MUSIC"},
        {"I:/LIST/A.WAV", 5, "A", "INT: LIST"},
        {"I:/LIST/SONG~1.WAV", 5, "SONG", "INT: LIST"},
        {"U:/A.WAV", 5, "A", ""},
        {"U:/ROCK/LIVE/B.V1.WAV", 5, "B.V1", "ROCK/LIVE"},
        // A '~' in a folder, before the last '/', does not cut the name.
        {"U:/A~B/TRACK.WAV", 5, "TRACK", "A~B"},
        // No '~' and no '.': no name at all (the label is cleared, not left as it was).
        {"U:/MUSIC/README", 5, "", "MUSIC"},
        // A drive without '/' after its colon loses two characters.
        {"U:MUSIC/X.WAV", 5, "X", "MUSIC"},
        {"MUSIC/X.WAV", 5, "X", "MUSIC"},
        {"AB/X.WAV", 5, "X", ""},
        {"X.WAV", 5, "X", ""},
        {"", 0, "", noPlaylistHint},
        {"", -1, "", noPlaylistHint},
        {"", 3, "", ""},
    };
    for (const auto& c : cases)
    {
        const auto shown = fileDisplay(c.path, c.songs);
        EXPECT_EQ(shown.name, c.name) << c.path;
        EXPECT_EQ(shown.folder, c.folder) << c.path;
    }
}

TEST(UsbRecorderRules, FolderKeepsAtMostAHundredCharactersOfTheLongestPath)
{
    // 256 characters, as long as "$actfile" gets.
    const std::string folder(243, 'F');
    const std::string path = "I:/" + folder + "/SONG.WAV";
    ASSERT_EQ(path.size(), 255u);
    const auto internal = fileDisplay(path + "X", 1);
    EXPECT_EQ(internal.folder, "INT: " + std::string(95, 'F'));
    const auto usb = fileDisplay("U:/" + folder + "/SONG.WAV", 1);
    EXPECT_EQ(usb.folder, std::string(100, 'F'));
    EXPECT_EQ(usb.name, "SONG");
}

TEST(UsbRecorderRules, EachStateEnablesExactlyItsKeys)
{
    EXPECT_EQ(playerKeys(playerStop), (PlayerKeys{false, false}));
    EXPECT_EQ(playerKeys(playerPlay), (PlayerKeys{true, true}));
    EXPECT_EQ(playerKeys(playerPause), (PlayerKeys{false, true}));
    EXPECT_EQ(playerKeys(playerError), (PlayerKeys{false, false}));
    // rec, pause, stop, new file
    EXPECT_EQ(recorderKeys(recorderStop), (RecorderKeys{true, false, false, false}));
    EXPECT_EQ(recorderKeys(recorderRec), (RecorderKeys{false, true, true, true}));
    EXPECT_EQ(recorderKeys(recorderPause), (RecorderKeys{true, false, true, true}));
    EXPECT_EQ(recorderKeys(recorderError), (RecorderKeys{true, false, true, false}));
    for (int outside : {-1, 4})
    {
        EXPECT_FALSE(playerKeys(outside).has_value());
        EXPECT_FALSE(recorderKeys(outside).has_value());
        EXPECT_EQ(playerStatusIcon(outside).image, nullptr);
        EXPECT_EQ(recorderStatusIcon(outside).image, nullptr);
    }

    // The writes a press makes, whatever the enabling shows.
    const bool rec[] = {true, false, true, true};
    const bool newFile[] = {false, true, true, false};
    for (int s = 0; s < 4; ++s)
    {
        EXPECT_EQ(recordAllowed(s), rec[s]) << s;
        EXPECT_EQ(newFileAllowed(s), newFile[s]) << s;
        EXPECT_EQ(scrubAllowed(s), s == playerStop || s == playerPause) << s;
        EXPECT_EQ(playerReelsTurn(s), s == playerPlay) << s;
        EXPECT_EQ(recorderReelsTurn(s), s == recorderRec) << s;
    }
    EXPECT_FALSE(stepKeysEnabled(0));
    EXPECT_FALSE(stepKeysEnabled(1));
    EXPECT_TRUE(stepKeysEnabled(2));
}

TEST(UsbRecorderRules, StatusIconsAndTheirColours)
{
    EXPECT_STREQ(playerStatusIcon(playerStop).image, "stopX24Y24_png3");
    EXPECT_EQ(playerStatusIcon(playerStop).colour, 0xfffac536u);
    EXPECT_STREQ(playerStatusIcon(playerPlay).image, "playX24Y24_png3");
    EXPECT_EQ(playerStatusIcon(playerPause).colour, 0xff1ee760u);
    EXPECT_STREQ(playerStatusIcon(playerError).image, "errorX24Y24_png2");
    EXPECT_STREQ(recorderStatusIcon(recorderRec).image, "recordX24Y24_png3");
    EXPECT_EQ(recorderStatusIcon(recorderPause).colour, 0xfff25056u);
    EXPECT_STREQ(recorderStatusIcon(recorderPause).image, "pauseX24Y24_png3");
}

TEST(UsbRecorderRules, CountersAndReels)
{
    EXPECT_EQ(clip::timeDigits(3723), (clip::TimeDigits{1, 0, 2, 0, 3}));
    const auto past = clip::timeDisplay(3725.7f, 3725.2f);
    EXPECT_EQ(past.elapsed, (clip::TimeDigits{1, 0, 2, 0, 5}));
    EXPECT_EQ(past.sign, clip::blankGlyph);
    EXPECT_EQ(past.remaining, (clip::TimeDigits{0, 0, 0, 0, 0}));

    // Left frame c / 2; the right one runs 7 ahead on the recorder, 6 on the player.
    EXPECT_EQ(clip::reelFramesOf(2, recorderReelLead), (std::array<int, 2>{1, 9}));
    EXPECT_EQ(clip::reelFramesOf(23, recorderReelLead), (std::array<int, 2>{11, 6}));
    EXPECT_EQ(clip::reelFramesOf(23, clip::playerReelLead), (std::array<int, 2>{11, 5}));
}

TEST(UsbRecorderRules, TimeBarTextsNeverWrapPastTheTotal)
{
    struct Case
    {
        float pos, total;
        const char* elapsed;
        const char* remaining;
    };
    const Case cases[] = {
        {3723.0f, 3725.0f, "01:02:03", "-00:00:02"},   {0.0f, 0.0f, "00:00:00", " 00:00:00"},
        {3725.7f, 3725.2f, "01:02:05", " 00:00:00"},   {600.0f, 12.0f, "00:10:00", " 00:00:00"},
        {35999.0f, 35999.0f, "09:59:59", " 00:00:00"},
    };
    for (const auto& c : cases)
    {
        const auto texts = timeBarTexts(c.pos, c.total);
        EXPECT_EQ(texts.elapsed, c.elapsed) << c.pos;
        EXPECT_EQ(texts.remaining, c.remaining) << c.pos;
    }
}

TEST(UsbRecorderRules, PlayHeadAndScrubbing)
{
    EXPECT_EQ(playHeadX(250.0f, 500.0f, true, 500), 250);
    EXPECT_EQ(playHeadX(900.0f, 500.0f, true, 500), 500);
    EXPECT_FALSE(playHeadX(250.0f, 500.0f, false, 500).has_value());
    EXPECT_FALSE(playHeadX(0.5f, 1.0f, true, 500).has_value());

    // 50 pixels over 500 with a total of 500 s: 50 s, as a share of the position's 36000 steps.
    EXPECT_FLOAT_EQ(scrubNudge(50, 100.0f, 500.0f, 36000, 500) * 36000.0f, 50.0f);
    EXPECT_FLOAT_EQ(scrubNudge(-10, 100.0f, 500.9f, 36000, 500) * 36000.0f, -10.0f);
    EXPECT_EQ(scrubNudge(0, 100.0f, 500.0f, 36000, 500), 0.0f);
    // A position past the whole-second total is not moved.
    EXPECT_EQ(scrubNudge(5, 500.5f, 500.9f, 36000, 500), 0.0f);
}

TEST(UsbRecorderRules, PlaylistRowsScrollAndCursor)
{
    EXPECT_EQ(playListRows(534), 11);
    EXPECT_EQ(playListRows(813), 16);
    EXPECT_EQ(playListRows(2000), 16);
    EXPECT_EQ(playListRows(45), 0);

    // "$actidx" 0 asks for the first song, never -1.
    EXPECT_EQ(cursorForActive(0), 0);
    EXPECT_EQ(cursorForActive(1), 0);
    EXPECT_EQ(cursorForActive(12), 11);

    struct Case
    {
        int cursor, scroll, wanted;
    };
    const Case cases[] = {{11, 0, 1}, {10, 0, 0}, {3, 5, 3}, {5, 5, 5}, {15, 5, 5}, {16, 5, 6}, {399, 0, 389}};
    for (const auto& c : cases)
        EXPECT_EQ(scrollToShowCursor(c.cursor, c.scroll, 11), c.wanted) << c.cursor << " from " << c.scroll;

    EXPECT_EQ(scrollAfterNewList(4, 20), 0);
    EXPECT_EQ(scrollAfterNewList(20, 20), 20);
    EXPECT_EQ(scrollAfterNewList(400, 20), 20);

    EXPECT_TRUE(isActiveSong(11, 12));
    EXPECT_FALSE(isActiveSong(0, 0));
    EXPECT_FALSE(isActiveSong(-1, 0));
}
