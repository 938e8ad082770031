// List-of-names parameter whose items are strings the console fills at run time.
#pragma once

#include "ncl/Cpar.h"
#include "ncl/DataBlock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ae
{
/**
    A list of names whose steps are the items received from the console. The parameter's number of steps is the
    current item count.

    Threads: setItemsFromBinary runs on the thread that decodes the console's data (the link's reader, holding the
    tree's lock), the other changes on the message thread. Every change builds a new list aside and publishes it
    whole under a short lock of its own, with the definition that counts its items; no other lock is taken under it
    but the tree spin lock of the definition and the string lock, under which the parameter's table of names is
    pointed at the new list (the parameter reads its names under that lock). A reader on any thread takes the
    newest list whole with items() and reads only that, so it never sees a list being written; getItem copies one
    item out of it.
*/
class Cstringlist : public ncl::Cpar, public ncl::DataBlockReceiver
{
public:
    /** One whole list: items 0 .. count - 1 are current; every item of the capacity keeps the text it last had. */
    class Items
    {
    public:
        Items(unsigned capacity, unsigned maximumLength);

        unsigned count = 0;
        /** Item i's text, or the empty text beyond the capacity. */
        const char* text(unsigned i) const;

    private:
        friend class Cstringlist;
        /** Copies text (cut to the maximum length) into item i. */
        void write(unsigned i, const char* text, size_t length);

        unsigned capacity;
        unsigned maximumLength;
        std::vector<char> storage;
    };

    Cstringlist(ncl::Cnode* parent, const char* key, uint32_t flags, unsigned capacity, unsigned maximumLength);

    unsigned getCapacity() const { return capacity; }
    unsigned getMaximumLength() const { return maximumLength; }
    /** The newest list, whole; it is never written again, so the holder reads it without a lock. */
    std::shared_ptr<const Items> items() const;
    /** The current number of items. */
    unsigned getCount() const;
    /** A copy of item i of the newest list, or the empty text beyond the capacity. */
    std::string getItem(unsigned index) const;

    /** Copies text (cut to the maximum length) into item index; no redefinition, no notification. */
    void setItem(unsigned index, const char* text);
    /** Redefines the list with min(capacity, n) items and notifies. */
    void setCount(unsigned n);
    /** Removes item index when it exists, moving the later items down. */
    void removeItem(unsigned index);
    /** Inserts text at index, or appends it when index is at or beyond the count; a full list ignores the call. */
    void insertItem(unsigned index, const char* text);
    /** Asks the console to describe this parameter, which brings its item list. */
    void requestItems();
    /**
        Takes the items of a data block: per entry one length byte L, L text bytes and one more byte. Reads at most
        count entries and never past size bytes; only complete entries are taken, each cut to the maximum length.
    */
    void setItemsFromBinary(unsigned count, const uint8_t* data, size_t size);
    /** A data block the node protocol routed to this list (its owner registers it): its items up to its end. */
    void receiveDataBlock(const ncl::DataBlock& block) override;

private:
    /** Runs edit on a copy of the newest list and publishes the copy, unless edit refuses (returns false). With
        redefine, the list is redefined with the new count and its listeners are notified. */
    template <typename Edit> void change(Edit&& edit, bool redefine);

    unsigned capacity;
    unsigned maximumLength;
    // The list's names, one per item of the capacity, pointing into the newest list.
    std::unique_ptr<const char*[]> table;
    // Guards the two list pointers and the names; a change holds it from its copy to its definition.
    mutable std::mutex listLock;
    std::shared_ptr<const Items> newest;
    // The list before the newest stays alive, so a name handed out a moment ago can still be read.
    std::shared_ptr<const Items> previous;
};
} // namespace ae
