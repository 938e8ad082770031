// Data blocks of the node protocol: the list a console sends for a parameter, and the receivers that take it.
#pragma once

#include <cstdint>

namespace ncl
{
class Cnode;

/**
    The item list of one received data block, bounded by the block's end.

    Items use the list-of-names layout of a description record: short-name length (1 byte), short name,
    long-name length (1 byte), long name. count is what the console announced; the items actually present may be
    fewer, so a receiver reads them with readItem (or checks against end itself) and never reads from end on.
*/
struct DataBlock
{
    struct Item
    {
        const uint8_t* shortName;
        int shortLength;
        const uint8_t* longName;
        int longLength;
    };

    /** Path hash of the parameter the block describes. */
    uint32_t hash = 0;
    /** Number of items the console announced. */
    unsigned count = 0;
    /** The first item. */
    const uint8_t* items = nullptr;
    /** One past the block's last byte. */
    const uint8_t* end = nullptr;

    /** Reads the item at `at` and moves `at` past it; false, with nothing read, when it does not lie wholly
        before end. */
    bool readItem(const uint8_t*& at, Item& item) const;
};

/** The largest data block accepted; longer ones are refused with "BUFFER OVERFLOW" and skipped unread. The
    largest list any receiver keeps (1000 entries of at most 512 bytes) fits well below it. */
constexpr uint32_t maxDataBlockLength = 1u << 20;

/** Something that stores the list a data block delivers. Called on the thread that feeds the parser. */
class DataBlockReceiver
{
public:
    virtual void receiveDataBlock(const DataBlock& block) = 0;

protected:
    ~DataBlockReceiver() = default;
};

/**
    Routes data blocks for the list parameter to receiver; when consoleLine is not null it is printed on the
    console stream after each delivery. A block reaches a receiver only when its hash is the parameter's path hash
    in the tree of the parser's base. At most 16 lists can be registered; registering a list again replaces its
    entry. Lists and receivers must outlive their registration.
*/
void registerDataBlockReceiver(const Cnode* list, DataBlockReceiver* receiver, const char* consoleLine = nullptr);

/** Ends the routing for the list. */
void unregisterDataBlockReceiver(const Cnode* list);

/**
    Hands a complete block (the description record without its 0xDF and length field) to the receiver of its
    hash in the tree of root. Blocks too short for the fixed part, the key, the label and the item count are
    dropped. Returns true when a receiver took it.
*/
bool deliverDataBlock(const Cnode* root, const uint8_t* data, uint32_t length);
} // namespace ncl
