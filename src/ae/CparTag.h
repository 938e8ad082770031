// Tag-list parameter "tags": up to 8 comma-separated tags with their hashes, and the group tags "#D%d" and "#M%d".
#pragma once

#include "ncl/Cpar.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace ae
{
/**
    A string parameter of at most 80 characters holding a comma-separated list of tags. After every change the text
    is split into 8 slots, each with its text and case-folded hash, so membership tests compare integers. A slot
    whose hash is 0 is free, and every scan stops at the first free slot.

    Threads: the slots are rebuilt on the writer's thread by onChange, under the string lock, because two threads
    can write one list (a stereo source's partner copy runs on the update thread). The hashes are atomic, so the
    update thread reads whole values; it may see a list half-way through a rebuild, as it may see any parameter
    mid-change, and the change that caused the rebuild queues it again. The texts are for the writer's thread only.
    An edit (toggle, add, remove) decides from the text itself and writes it back in the same hold of the string
    lock, so that edits made at once on two threads both land.
*/
class CparTag : public ncl::Cpar
{
public:
    static constexpr int maxTags = 8;
    static constexpr int maxLength = 80;

    /** Builds "tags" ("TAGS") under owner with the owner's change code. */
    CparTag(ncl::Cnode* owner, uint16_t code);

    /** False for 0; otherwise true when a slot before the first free one has this hash. */
    bool hasTag(uint32_t hash) const;
    /** Hash of slot i; 0 when i is beyond the slots. */
    uint32_t getTagHash(unsigned i) const;
    /** Text of slot i; the empty text when i is beyond the slots. For the writer's thread only. */
    const char* getTagText(unsigned i) const;
    /** Text of slot i copied whole, for a thread that does not write the list (the tag boxes while the console link's
        reader rewrites it); empty beyond the slots. */
    std::string copiedTagText(unsigned i) const;
    /** Number of slots in use (those before the first free one). */
    int getTagCount() const;

    /** Re-parses the text into the slots; does not pass the change on to the parent. */
    void onChange(uint16_t code) override;

    /**
        The group tag with this hash and text (such as "#D3"): removed when present and remove is set; added and the
        list sorted when absent, add is set and a slot is free.
    */
    void toggleGroupTag(uint32_t groupHash, const char* groupText, bool add, bool remove);
    /** Removes the index-th tag (0-based) of the text; nothing when there is no such tag. */
    void removeTagAt(int index);
    /** Removes the tag when present, otherwise adds it and sorts the list (when a slot is free). */
    void toggleTagText(const char* text);
    /** Adds each tag of a comma-separated list that is not yet present; blanks around items are dropped. length < 0:
        the whole list. */
    void addTags(const char* list, int length);

    /** The tag hash of length characters of text: case-folded, seeded like string parameters. */
    static uint32_t tagHash(const char* text, int length);
    /** Formats of the group tags, printed with the group number 1..16 (DCA) or 1..8 (mute group). */
    static constexpr const char* dcaTagFormat = "#D%d";
    static constexpr const char* muteGroupTagFormat = "#M%d";

private:
    void addOneTag(const char* text, int length);
    int findSlot(uint32_t hash) const;

    std::atomic<uint32_t> hashes[maxTags] = {};
    char texts[maxTags][maxLength + 1] = {};
};
} // namespace ae
