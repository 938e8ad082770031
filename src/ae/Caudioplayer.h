// The USB player node "play": the play list from the console, the current song, the transport and its actions.
#pragma once

#include "ncl/Cpar.h"
#include "ncl/DataBlock.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace ae
{
/**
    Mirror of the console's USB player. The console sends the play list as a data block for "$songs", which lands in
    the player's own song store; the other children are plain parameters the console and the player page write.

    Threads: the play list is decoded on the thread that decodes the console's data (the link's reader) into a new
    list that no thread writes again once it is published; publishing swaps one pointer under a short lock. Readers
    on any thread (the playlist page on the message thread, after the "updated" notification) take the newest list
    whole with songList() and keep it as long as they read it, so no reader ever sees a list being written. onUpdate
    runs on the update thread and only talks to the Dorvik bridge.
*/
class Caudioplayer : public ncl::Cnode, private ncl::DataBlockReceiver
{
public:
    static constexpr unsigned songCapacity = 400;
    static constexpr int songNameLength = 96;
    static constexpr int songTypeLength = 8;

    /** One song of the play list. Each text has room for its own terminator, so a full-length name never runs
        into the type text. */
    struct Song
    {
        char name[songNameLength + 1];
        char type[songTypeLength + 1];
        uint8_t sFlag;
        uint8_t hFlag;
    };

    /** One whole play list as the console sent it: songs 0 .. count - 1 are current. */
    struct SongList
    {
        unsigned count = 0;
        Song songs[songCapacity] = {};
    };

    explicit Caudioplayer(ncl::Cnode* parent);
    ~Caudioplayer() override;

    /**
        Replaces the song list with at most 400 entries of a play-list block: per entry a length byte L, L name bytes,
        a length byte T and T type bytes. Reads only complete entries lying within size bytes, so the song count is
        the number of entries actually stored. Then sets "updated" and re-ranges "$actionidx" (0..n) and the browse
        index (1..max(n, 1)), keeping their indices where they still fit.
    */
    void setSongListFromBinary(unsigned count, const uint8_t* data, size_t size);

    unsigned getSongCount() const { return songCount.load(std::memory_order_acquire); }
    unsigned getSongCapacity() const { return songCapacity; }
    /** The newest stored list, whole; it is never written again, so the holder reads it without a lock. */
    std::shared_ptr<const SongList> songList() const;
    /** A copy of song i (0..399) of the newest list; entries at or beyond the song count hold nothing current. */
    Song getSong(unsigned i) const;

    /** Refreshes the Dorvik transport LEDs, time display, repeat lamps and song number for the codes that came. */
    void onUpdate(uint16_t codes) override;

    ncl::CparEnum songs{this};
    ncl::CparBool updated{nullptr};
    ncl::CparStr actlist{this};
    ncl::CparInt actidx{this};
    ncl::CparInt browseIndex{nullptr};
    ncl::CparInt actionidx{this};
    ncl::CparStr playfile{this};
    ncl::CparEnum action{this};
    ncl::CparEnum actstate{this};
    ncl::CparStr actfile{this};
    ncl::CparStr song{this};
    ncl::CparStr album{this};
    ncl::CparStr artist{this};
    ncl::CparLinFloat pos{this};
    ncl::CparLinFloat total{this};
    ncl::CparEnum resolution{this};
    ncl::CparEnum channels{this};
    ncl::CparEnum rate{this};
    ncl::CparEnum format{this};
    ncl::CparBool repeat{this};
    ncl::CparStr textValue{nullptr};
    ncl::CparEnum actionInt{this};
    ncl::CparBool libnext{nullptr};

    /** Change codes the children pass to the hook. */
    enum Code : uint16_t
    {
        codeActionInt = 0x1,
        codePos = 0x2,
        codeAction = 0x4,
        codeActstate = 0x8,
        codeRepeat = 0x10,
        codeActidx = 0x20,
        codeBrowse = 0x40
    };

private:
    void receiveDataBlock(const ncl::DataBlock& block) override;

    std::atomic<unsigned> songCount{0};
    /** Guards the pointer to the newest list; the lists themselves are never written once published. The name table
        is rewritten under the string lock taken inside it, as "$songs" reads its names under that lock. */
    mutable std::mutex listLock;
    std::shared_ptr<const SongList> newest;
    /** The list before the newest, kept so that a "$songs" name fetched just before a list arrives stays readable. */
    std::shared_ptr<const SongList> previous;
    /** 400 short names (the songs' names once a list came) followed by 400 long names, for "$songs". */
    const char* nameTable[2 * songCapacity] = {};
};
} // namespace ae
