// The control engine's library node: up to 1000 entries presented as the list "$scenes", the active scene and show,
// and the show-navigation commands.
#pragma once

#include "ncl/DataBlock.h"
#include "ncl/NodeBuilder.h"

#include <memory>
#include <mutex>

namespace ce
{
/** One library entry: a scene of a show, or an item of the console's listing. */
struct LibraryEntry
{
    static constexpr int nameSize = 65;
    static constexpr int pathSize = 256;
    static constexpr int typeTextSize = 40;
    /** The longest type text a listing may carry. */
    static constexpr int maxReceivedTypeText = 24;

    char name[nameSize];
    /** The scene's file, '/' as separator. */
    char path[pathSize];
    /** As received, then the kind's label and the flag marks after rebuildList. */
    char typeText[typeTextSize];
    char info[16];
    /** Library file type: 0 SNAP, 1 WAV, 2 FX, 3 SNIP, 4 CHN, 5 AUX, 6 BUS, 7 MAIN, 8 MTX. */
    int32_t kind;
    /** Effects unit 1..16 of an effects preset, strip 1..76 of a channel preset. */
    int32_t target;
    /** A channel preset's insert targets (effects unit 1..16, 0 none) and models (position + 1, 0 none). */
    int32_t preInsertTarget;
    int32_t postInsertTarget;
    int32_t preInsertModel;
    int32_t postInsertModel;
    /** A channel preset's scope texts, '+' for restored. */
    char scopeContent[16];
    char scopeMain[6];
    char scopeSend[26];
    char scopeFeed[50];
    /** "#program" or "#bank.program" for show control. */
    char tag[12];
    /** MIDI bytes sent when the scene is recalled. */
    char midiText[64];
    /** Skipped, linked to the next entry, failed at its last recall, selected. */
    uint8_t flagS;
    uint8_t flagL;
    uint8_t flagE;
    uint8_t selected;
};

/**
    The node "lib". The console mirror's entries come from the listing the console sends as a data block for
    "$scenes"; the editor-local one's are filled by the library pages, which then call rebuildList.

    Threads: the console mirror's listing is decoded on the thread that decodes the console's data (the link's
    reader, holding the tree's lock) into a new listing built aside, which is then published whole by swapping one
    pointer under a short lock of its own; no other lock is taken under it. A reader on any other thread (the scene
    box, the show lists, show navigation) takes the newest listing whole with listing() and reads only that, so it
    never sees a listing being written. The mirror's selection marks are the message thread's: select() writes
    them under the same lock, and a new listing carries them over. The editor-local library is filled in place
    through getEntry, setCount and rebuildList by the message thread, which alone writes it.
*/
class Clibrary : public ncl::Cnode, private ncl::DataBlockReceiver
{
public:
    static constexpr int capacity = 1000;

    /** One whole listing: entries 0 .. count - 1 are current; the records beyond keep what they last held. */
    struct Listing
    {
        int count = 0;
        LibraryEntry entries[capacity];
    };

    explicit Clibrary(ncl::Cnode* parent);
    ~Clibrary() override;

    void onUpdate(uint16_t codes) override;

    /** Republishes the entries as the names (entry names) and long names (type texts) of "$scenes". */
    void rebuildList();

    /**
        Stores a listing: count entries of (name length, name, type length, type text) read from data up to end.
        Names are cut to 64 characters and type texts to 24; the listing ends early where the bytes run out.
    */
    void setListFromBinary(unsigned count, const uint8_t* data, const uint8_t* end);

    /** Routes the console's listings for "$scenes" here (the console mirror does this). */
    void receiveListings();

    /** The newest listing, whole; a reader that is not the library's filling thread reads only what it holds. */
    std::shared_ptr<const Listing> listing() const;
    /** The newest listing's count. */
    int getCount() const;
    /** Record i of the newest listing, for the thread that fills the library (the library pages, for the
        editor-local one). */
    LibraryEntry& getEntry(int i);
    /** Library pages change the count before they rebuild; it is limited to 0..1000. */
    void setCount(int newCount);
    /** Marks entry index selected and every other one of the newest listing not. */
    void select(int index);
    /** The open show's folder with its trailing '/', set when a show is saved or loaded; at most 255 characters. */
    const char* getShowFolder() const { return showFolder; }
    void setShowFolder(const char* folder);
    /** Name table entry 0..1999. */
    const char* getTableText(int i) const { return nameTable[(size_t) i]; }

    ncl::CparEnum* scenes = nullptr;
    /** Outside the tree. */
    ncl::CparBool* updated = nullptr;
    ncl::CparInt* activeIndex = nullptr;
    ncl::CparStr* activeScene = nullptr;
    ncl::CparStr* activeShow = nullptr;
    ncl::CparEnum* action = nullptr;
    ncl::CparInt* actionIndex = nullptr;
    /** Outside the tree. */
    ncl::CparInt* listPosition = nullptr;
    ncl::CparInt* activeId = nullptr;
    /** Outside the tree. */
    ncl::CparTrigger* playEnd = nullptr;

private:
    void receiveDataBlock(const ncl::DataBlock& block) override;
    std::shared_ptr<Listing> newestListing() const;
    void rerangeSelections(int count);

    ncl::OwnedNodes owned;
    // Guards the listing pointers and the selection marks, and the name table while a listing is published; held
    // only to take, copy, swap or mark, and no other lock is taken under it but the string lock, under which the
    // name table is rewritten (the scene list reads its names under that lock).
    mutable std::mutex listLock;
    std::shared_ptr<Listing> newest;
    // The listing before the newest stays alive, so a name the scene list handed out a moment ago can still be read.
    std::shared_ptr<Listing> previous;
    std::unique_ptr<const char*[]> nameTable;
    bool receiving = false;
    char showFolder[LibraryEntry::pathSize] = {};
};
} // namespace ce
