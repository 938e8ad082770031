// Tests of the USB player and recorder nodes: tree shape, the play list from the console and the Dorvik hooks.
#include "ae/Caudioplayer.h"

#include "AeTestSupport.h"
#include "RecorderTestSupport.h"
#include "ae/Caudiorecorder.h"
#include "ncl/Croot.h"
#include "support/ListingBytes.h"
#include "support/StartedTree.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// A tree with just the two nodes under test. The base is built before the members, so each node
// receives a usable parent in this, and the members go away before the base does.
class UsbNodes : public ncl::Croot
{
public:
    UsbNodes() : ncl::Croot("ae") {}

    ae::Caudioplayer player{this};
    ae::Caudiorecorder recorder{this};
};
using UsbRoot = zarn::test::StartedTree<UsbNodes>;

// Builds a listing of count entries named from "Song 1" upwards, each of type "S". Names count
// from one and list indices from zero, so index 399 holds "Song 400".
Bytes numberedSongs(int count)
{
    std::vector<std::pair<std::string, std::string>> songs;
    for (int i = 0; i < count; ++i)
        songs.emplace_back("Song " + std::to_string(i + 1), "S");
    return zarn::test::listingBytes(songs);
}

// Highest value of a range that moves in steps of one: a minimum of 1 with 400 steps gives 400.
// The index parameters are checked by this, because a new play list changes their range and not
// just their value.
int rangeTop(const ncl::Cpar& par)
{
    return (int) par.getMinimum() + par.getSteps() - 1;
}
} // namespace

// The keys are compared as ordered lists, so adding, dropping or moving a member of either node
// shows up here.
TEST(Caudioplayer, ChildrenInCreationOrderAndDetachedParametersOutsideTheTree)
{
    UsbRoot root;
    EXPECT_EQ(zarn::test::childKeys(root.player),
              (std::vector<std::string>{"$songs", "$actlist", "$actidx", "$actionidx", "$playfile", "$action",
                                        "$actstate", "$actfile", "$song", "$album", "$artist", "$pos", "$total",
                                        "$resolution", "$channels", "$rate", "$format", "repeat", "~action_int"}));
    EXPECT_EQ(
        zarn::test::childKeys(root.recorder),
        (std::vector<std::string>{"$actstate", "$actfile", "$action", "path", "resolution", "channels", "$time"}));
    // These parameters belong to the nodes as members but have no parent, which is why their names
    // are missing from the key lists above.
    for (const ncl::Cpar* detached :
         {(const ncl::Cpar*) &root.player.updated, (const ncl::Cpar*) &root.player.browseIndex,
          (const ncl::Cpar*) &root.player.textValue, (const ncl::Cpar*) &root.player.libnext,
          (const ncl::Cpar*) &root.recorder.trigger})
        EXPECT_EQ(detached->getParent(), nullptr);

    // The list parameter has its 400 steps from the start, even with no songs stored, and a slot
    // without a song reads as an empty text.
    EXPECT_EQ(root.player.songs.getSteps(), 400);
    EXPECT_STREQ(root.player.songs.getItemText(399, true), "");
    EXPECT_STREQ(root.player.rate.getText(true), "44K1");
    EXPECT_STREQ(root.recorder.channels.getItemText(1, false), "4-CH");
    EXPECT_EQ(root.player.getSongCount(), 0u);
}

// Sends the list through the root's binary entry point, addressed by the path hash of songs,
// instead of calling the player directly. The block really holds 450 entries, so the limit of 400
// comes from the player and not from short data.
TEST(Caudioplayer, DataBlockOf450SongsStores400AndRerangesTheIndices)
{
    UsbRoot root;
    // Has to exist before the block is executed, since it collects what is printed from then on.
    zarn::test::ConsoleLines console;
    auto& player = root.player;
    const Bytes token = zarn::test::dataBlockToken(player.songs.getPathHash(), 450, numberedSongs(450));
    EXPECT_EQ(root.execBinary(token.data(), (int) token.size(), 1, nullptr, false), 0u);

    EXPECT_EQ(player.getSongCount(), 400u);
    EXPECT_STREQ(player.getSong(399).name, "Song 400");
    EXPECT_STREQ(player.songs.getItemText(399, true), "Song 400");
    EXPECT_EQ(player.updated.getIndex(), 1);
    // Both index ranges must end at the stored count of 400, not at the announced 450, or an index
    // could point at a song that does not exist.
    EXPECT_EQ(rangeTop(player.actionidx), 400);
    EXPECT_EQ((int) player.browseIndex.getMinimum(), 1);
    EXPECT_EQ(rangeTop(player.browseIndex), 400);
    // The whole console text is compared, so a second range update for the same block would fail
    // here.
    EXPECT_EQ(console.text(), "ncl_node: updatePlayListPars! \n");
}

TEST(Caudioplayer, BlockCutShortStoresOnlyWholeEntriesAndReadsNothingPastItsEnd)
{
    UsbRoot root;
    auto& player = root.player;
    const Bytes three = numberedSongs(3);
    // Fills three slots first, so that a song left over from this list would be visible at index 2
    // after the shorter block.
    player.setSongListFromBinary(3, three.data(), three.size());

    // Announces five, holds two whole entries and the start of a third; the buffer has exactly the block's size,
    // so a read past it is caught by the address sanitizer.
    Bytes block = numberedSongs(2);
    // An entry is a length byte and the name, then a length byte and the type. This one announces
    // nine name characters and brings three.
    block.insert(block.end(), {9, 'P', 'a', 'r'});
    // After the insert, block may own more memory than it uses, so the bytes are copied into a
    // fresh vector built from the exact range.
    std::vector<uint8_t> exact(block.begin(), block.end());
    player.setSongListFromBinary(5, exact.data(), exact.size());
    EXPECT_EQ(player.getSongCount(), 2u);
    EXPECT_STREQ(player.songs.getItemText(1, true), "Song 2");
    EXPECT_STREQ(player.songs.getItemText(2, true), "");
    EXPECT_EQ(rangeTop(player.actionidx), 2);

    // A type length that runs past the end drops the entry as well.
    std::vector<uint8_t> cutType = {1, 'A', 4, 'W'};
    // The name "A" is complete, but the type announces four characters and one is left. The entry
    // does not count, so the list ends up empty instead of keeping a song without a type.
    player.setSongListFromBinary(1, cutType.data(), cutType.size());
    EXPECT_EQ(player.getSongCount(), 0u);
}

TEST(Caudioplayer, EntriesCutTheNameAndSetTheFlagsFromTheType)
{
    UsbRoot root;
    auto& player = root.player;
    const std::string longName(120, 'n');
    const Bytes entries = zarn::test::listingBytes({{longName, "S"}, {"b", "H"}, {"c", "ABC"}, {"d", "X"}, {"e", ""}});
    player.setSongListFromBinary(5, entries.data(), entries.size());
    ASSERT_EQ(player.getSongCount(), 5u);
    // A name of 120 characters is cut to 96, and the entries behind it must still be found at
    // their proper places.
    EXPECT_EQ(std::string(player.getSong(0).name), std::string(96, 'n'));

    struct Expected
    {
        const char* type;
        int s, h;
    };
    // A one-letter type sets the flag of its letter, S or H, and another letter such as X sets
    // neither. A type of three letters sets both.
    const Expected expected[] = {{"S", 1, 0}, {"H", 0, 1}, {"ABC", 1, 1}, {"X", 0, 0}, {"", 0, 0}};
    for (unsigned i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_STREQ(player.getSong(i).type, expected[i].type);
        EXPECT_EQ(player.getSong(i).sFlag, expected[i].s);
        EXPECT_EQ(player.getSong(i).hFlag, expected[i].h);
    }

    // Type lengths other than 0, 1 and 3 leave the flags as they were; an empty type clears them and keeps the text.
    const Bytes next = zarn::test::listingBytes({{"a", "LONGTYPE9"}, {"b", "XY"}, {"c", ""}});
    player.setSongListFromBinary(3, next.data(), next.size());
    // Each slot still shows what the previous list left there: slot 0 had "S" and keeps sFlag,
    // slot 1 had "H" and keeps hFlag, slot 2 had "ABC" and keeps that text while its flags are
    // cleared. The nine-letter type is cut to eight.
    EXPECT_STREQ(player.getSong(0).type, "LONGTYPE");
    EXPECT_EQ(player.getSong(0).sFlag, 1);
    EXPECT_EQ(player.getSong(1).hFlag, 1);
    EXPECT_STREQ(player.getSong(2).type, "ABC");
    EXPECT_EQ(player.getSong(2).sFlag, 0);
}

// Loads lists of five, five, two and no songs in turn. Indices 3 and 4 survive the reload of five,
// and both drop to 2 when two songs remain.
TEST(Caudioplayer, ActionIndexKeepsItsIndexWhileItFits)
{
    UsbRoot root;
    auto& player = root.player;
    const Bytes five = numberedSongs(5);
    player.setSongListFromBinary(5, five.data(), five.size());
    player.actionidx.setInt(3);
    player.browseIndex.setInt(4);
    player.setSongListFromBinary(5, five.data(), five.size());
    EXPECT_EQ((int) player.actionidx.getValue(), 3);
    EXPECT_EQ((int) player.browseIndex.getValue(), 4);
    EXPECT_STREQ(player.actionidx.getName(), "$actionidx");

    const Bytes two = numberedSongs(2);
    player.setSongListFromBinary(2, two.data(), two.size());
    EXPECT_EQ((int) player.actionidx.getValue(), 2);
    EXPECT_EQ((int) player.browseIndex.getValue(), 2);

    // A null pointer is acceptable with a count and size of zero. The two indices then differ: the
    // top of actionidx falls to 0, while browseIndex keeps the one-value range 1 to 1.
    player.setSongListFromBinary(0, nullptr, 0);
    EXPECT_EQ(rangeTop(player.actionidx), 0);
    EXPECT_EQ((int) player.browseIndex.getMinimum(), 1);
    EXPECT_EQ(rangeTop(player.browseIndex), 1);
    EXPECT_STREQ(player.songs.getItemText(0, true), "");
}

// Each parameter is changed by itself and the calls reaching the surface are compared, where an
// empty list means that the change must not touch it.
TEST(Caudioplayer, HooksRefreshTheDorvikSurfaceOnlyWhenOneIsAttached)
{
    UsbRoot root;
    const Bytes five = numberedSongs(5);
    root.player.setSongListFromBinary(5, five.data(), five.size());
    root.player.pos.setValue(12.0f);
    root.recorder.actstate.setIndex(1);
    // Waits for the handlers of these changes to finish while no surface is attached, so that none
    // of their calls lands in the first case below.
    root.waitIdle();

    zarn::test::FakeDorvik dorvik;
    struct Case
    {
        ncl::Cpar* par;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {&root.player.pos, {"time 0"}},
        {&root.player.actstate, {"transport 0"}},
        {&root.player.repeat, {"repeat"}},
        {&root.player.actidx, {"number 0 active"}},
        {&root.player.browseIndex, {}},
        {&root.player.artist, {}},
        {&root.recorder.actstate, {"transport 0"}},
        {&root.recorder.time, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.par->getName());
        if (c.par->getKind() == ncl::kindString)
            c.par->setFromText("x");
        else
            c.par->setIndex(c.par->getIndex() == 2 ? 1 : 2);
        root.waitIdle();
        EXPECT_EQ(dorvik.takeCalls(), c.calls);
    }

    // Several codes gathered in one run are handled in the fixed order.
    root.player.onUpdate(ae::Caudioplayer::codeBrowse | ae::Caudioplayer::codeActidx | ae::Caudioplayer::codePos);
    // The codes were combined as browse, active index, position, yet the calls come out as time,
    // active, browsing.
    EXPECT_EQ(dorvik.takeCalls(), (std::vector<std::string>{"time 0", "number 0 active", "number 0 browsing"}));
}

// A holder of songList() can go on reading its list while a new block arrives, because the new
// songs go into another list object. Flags carry over by slot from one list to the next, so the
// old list's flags are checked as well as its names.
TEST(Caudioplayer, AListHandedOutIsNeverWrittenAgain)
{
    UsbRoot root;
    auto& player = root.player;
    const Bytes three = numberedSongs(3);
    player.setSongListFromBinary(3, three.data(), three.size());
    const auto held = player.songList();

    const Bytes other = zarn::test::listingBytes({{"Other", "H"}});
    player.setSongListFromBinary(1, other.data(), other.size());
    EXPECT_EQ(held->count, 3u);
    EXPECT_STREQ(held->songs[0].name, "Song 1");
    EXPECT_EQ(held->songs[0].sFlag, 1);
    EXPECT_EQ(held->songs[0].hFlag, 0);

    const auto newest = player.songList();
    EXPECT_NE(newest, held);
    EXPECT_EQ(newest->count, 1u);
    EXPECT_STREQ(newest->songs[0].name, "Other");
    // The songs parameter reads from the newest list, so slot 1, filled in the old one, is empty
    // here.
    EXPECT_STREQ(player.songs.getItemText(0, true), "Other");
    EXPECT_STREQ(player.songs.getItemText(1, true), "");
}
