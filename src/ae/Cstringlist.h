// List-of-names parameter whose items are strings the console fills at run time.
#pragma once

#include "ncl/Cpar.h"
#include "ncl/DataBlock.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ae
{
/**
    A list of names whose steps are the items received from the console. The item table and storage are allocated
    once by the constructor; the parameter's number of steps is the current item count.

    Threads: setItemsFromBinary runs on the thread that decodes the console's data, the other operations on the
    message thread; no lock is taken, and the GUI reads the items after the notification.
*/
class Cstringlist : public ncl::Cpar, public ncl::DataBlockReceiver
{
public:
    Cstringlist(ncl::Cnode* parent, const char* key, uint32_t flags, unsigned capacity, unsigned maximumLength);

    unsigned getCapacity() const { return capacity; }
    unsigned getMaximumLength() const { return maximumLength; }
    /** The current number of items. */
    unsigned getCount() const { return (unsigned) getSteps(); }
    /** Item i, or the empty text beyond the capacity. */
    const char* getItem(unsigned index) const;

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
    void redefine(unsigned n);
    char* item(unsigned index) const { return storage.get() + (size_t) (maximumLength + 1) * index; }

    unsigned capacity;
    unsigned maximumLength;
    std::unique_ptr<const char*[]> table;
    std::unique_ptr<char[]> storage;
};
} // namespace ae
