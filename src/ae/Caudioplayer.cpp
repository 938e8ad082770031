// The USB player node: its children, the song store filled from the console's play list, and the Dorvik hook.
#include "ae/Caudioplayer.h"

#include "ae/Caudiorecorder.h"
#include "ae/Dorvik.h"

#include <algorithm>
#include <cstring>

namespace ae
{
namespace
{
// Mirrors the console's USB player as tree parameters and turns each play-list block into a
// SongList that stays fixed once published. The constructor defines the children and then
// registers for blocks of songs; a block passes through receiveDataBlock to setSongListFromBinary,
// which decodes into its own copy, swaps it in under listLock and then announces it through
// updated and the new index ranges. Parameter changes arrive in onUpdate as code bits that pick
// the Dorvik displays to refresh.
const char* const actionNames[] = {"IDLE", "STOP", "PLAY", "PAUSE", "NEXT", "PREV", "PLAYFILE"};
const char* const stateNames[] = {"STOP", "PLAY", "PAUSE", "ERROR"};
const char* const channelNames[] = {"1", "2", "3", "4", "1-CH", "2-CH", "3-CH", "4-CH"};
const char* const rateNames[] = {"44.1", "48", "44K1", "48K"};
const char* const formatNames[] = {"WAV", "MP3", "FLAC"};
const char* const internalActionNames[] = {"IDLE", "STOP", "PLAY", "PAUSE", "NEXT", "PREV"};

// Needs capacity + 1 bytes in field, since the terminator lands at index n: a 120-byte name is cut
// to 96 bytes and ends at name[96].
void copyText(char* field, int capacity, const uint8_t* text, int length)
{
    const int n = std::min(length, capacity);
    std::memcpy(field, text, (size_t) n);
    field[n] = 0;
}

void storeSong(Caudioplayer::Song& song, const ncl::DataBlock::Item& item)
{
    copyText(song.name, Caudioplayer::songNameLength, item.shortName, item.shortLength);
    const int typeLength = item.longLength;
    if (typeLength == 0)
    {
        // The type text keeps its bytes; only the flags say "none".
        song.sFlag = 0;
        song.hFlag = 0;
        return;
    }
    copyText(song.type, Caudioplayer::songTypeLength, item.longName, typeLength);
    // Three bytes set both flags whatever the letters; a single "S" gives sFlag 1 and hFlag 0, a
    // single "H" the reverse. A length such as 2 touches neither flag, so the values copied from
    // the same slot of the previous list stay.
    if (typeLength == 3)
    {
        song.sFlag = 1;
        song.hFlag = 1;
    }
    else if (typeLength == 1)
    {
        song.sFlag = std::strcmp(song.type, "S") == 0 ? 1 : 0;
        song.hFlag = std::strcmp(song.type, "H") == 0 ? 1 : 0;
    }
}

/** Redefines an integer parameter over a new range with its key and flags, then selects the remembered index. */
void rerange(ncl::Cpar& par, int min, int max, bool force)
{
    const int index = par.getIndex();
    par.defineInt(par.getName(), nullptr, par.getFlags(), min, max);
    par.setIndex(index, force, ncl::editorSource);
}
} // namespace

Caudioplayer::Caudioplayer(ncl::Cnode* parent)
    : ncl::Cnode(parent, "play", "PLAYER", 0), newest(std::make_shared<const SongList>())
{
    // The table starts as null pointers, so it is filled with empty strings before defineEnum gets
    // it. The long-name half keeps them for good.
    std::fill(std::begin(nameTable), std::end(nameTable), "");
    songs.defineEnum("$songs", nullptr, ncl::flagNotifyAlways, (int) songCapacity, nameTable, true);
    updated.defineInt("updated", "UPDATED", 0, 0, 1);
    actlist.defineString("$actlist", nullptr, 0, 256);
    actidx.defineInt("$actidx", nullptr, codeActidx, 0, (int) songCapacity);
    browseIndex.defineInt("", nullptr, codeBrowse, 1, 1);
    actionidx.defineInt("$actionidx", nullptr, 0, 0, 0);
    playfile.defineString("$playfile", nullptr, 0, 256);
    action.defineEnum("$action", nullptr, codeAction | ncl::flagNotifyAlways, 7, actionNames, false);
    actstate.defineEnum("$actstate", nullptr, codeActstate, 4, stateNames, false);
    actfile.defineString("$actfile", nullptr, 0, 256);
    song.defineString("$song", nullptr, 0, 64);
    album.defineString("$album", nullptr, 0, 64);
    artist.defineString("$artist", nullptr, 0, 64);
    pos.defineLin("$pos", "POSITION", codePos, 0.0f, 35999.0f, 1.0f, "%T");
    total.defineLin("$total", "TOTAL TIME", 0, 0.0f, 35999.0f, 1.0f, "%T");
    resolution.defineEnum("$resolution", "RESOLUTION", 0, 2, Caudiorecorder::resolutionNames, true);
    channels.defineEnum("$channels", "CHANNELS", 0, 4, channelNames, true);
    rate.defineEnum("$rate", "SRATE", 0, 2, rateNames, true);
    format.defineEnum("$format", "FORMAT", 0, 3, formatNames, false);
    repeat.defineInt("repeat", "REPEAT", codeRepeat, 0, 1);
    textValue.defineString("", nullptr, 0, 256);
    actionInt.defineEnum("~action_int", nullptr, codeActionInt | ncl::flagNotifyAlways, 6, internalActionNames, false);
    libnext.defineInt("libnext", nullptr, 0, 0, 1);

    // Registered last, as a block may then arrive on the reader thread and needs the children
    // defined.
    ncl::registerDataBlockReceiver(&songs, this, "ncl_node: updatePlayListPars! \n");
}

Caudioplayer::~Caudioplayer()
{
    ncl::unregisterDataBlockReceiver(&songs);
}

void Caudioplayer::receiveDataBlock(const ncl::DataBlock& block)
{
    setSongListFromBinary(block.count, block.items, block.items != nullptr ? (size_t) (block.end - block.items) : 0);
}

void Caudioplayer::setSongListFromBinary(unsigned count, const uint8_t* data, size_t size)
{
    ncl::DataBlock block;
    block.count = count;
    block.items = data;
    block.end = data != nullptr ? data + size : nullptr;

    // The new list starts from the newest one: a type text of another length keeps the flags a song had.
    auto list = std::make_shared<SongList>(*songList());
    const unsigned wanted = std::min(count, songCapacity);
    const uint8_t* at = data;
    ncl::DataBlock::Item item{};
    unsigned n = 0;
    // Stops at the first incomplete entry, so a block announcing 5 songs but holding only 3 gives
    // n = 3.
    while (n < wanted && block.readItem(at, item))
        storeSong(list->songs[n++], item);
    list->count = n;

    {
        std::lock_guard<std::mutex> hold(listLock);
        // nameTable still points into the outgoing list until changeItems has run, so that list
        // must be kept alive here.
        previous = std::move(newest);
        newest = list;
        // Songs beyond the new list lose their names, so "$songs" never lists what is no longer on the drive.
        songs.changeItems(
            [&]
            {
                for (unsigned i = 0; i < songCapacity; ++i)
                    nameTable[i] = i < n ? list->songs[i].name : "";
            });
    }
    songCount.store(n, std::memory_order_release);

    // Comes after the swap, so whoever reacts to it already gets the new list.
    updated.setIndex(1, ncl::noForce, ncl::editorSource);
    rerange(actionidx, 0, (int) n, false);
    // Three songs give 1..3; an empty list gives 1..1 rather than the inverted range 1..0.
    rerange(browseIndex, 1, (int) std::max(n, 1u), true);
}

std::shared_ptr<const Caudioplayer::SongList> Caudioplayer::songList() const
{
    std::lock_guard<std::mutex> hold(listLock);
    return newest;
}

Caudioplayer::Song Caudioplayer::getSong(unsigned i) const
{
    // An index of 400 or more falls back to song 0; the temporary pointer keeps the list alive
    // until the copy is made.
    return songList()->songs[i < songCapacity ? i : 0];
}

void Caudioplayer::onUpdate(uint16_t codes)
{
    auto* bridge = dorvikSeam.get();
    if (bridge == nullptr)
        return;
    // Several bits can come in one call, so the tests are independent: 0xA refreshes both the time
    // display and the transport LEDs.
    if ((codes & codePos) != 0)
        bridge->refreshTimeDisplay(0);
    if ((codes & codeActstate) != 0)
        bridge->refreshTransportLeds(0);
    if ((codes & codeRepeat) != 0)
        bridge->refreshRepeatAutomixLeds();
    if ((codes & codeActidx) != 0)
        bridge->refreshRecorderNumber(0, false);
    if ((codes & codeBrowse) != 0)
        bridge->refreshRecorderNumber(0, true);
}
} // namespace ae
