// Data blocks of the node protocol: bounded item reading and the routing of blocks to their receivers.
#include "ncl/DataBlock.h"

#include "ncl/Cnode.h"
#include "ncl/Console.h"
#include "ncl/Croot.h"
#include "ncl/Ctextstream.h"

#include <mutex>

namespace ncl
{
namespace
{
// An entry is free while its list is null, which is the default state and the one unregistering
// restores.
struct Route
{
    const Cnode* list = nullptr;
    DataBlockReceiver* receiver = nullptr;
    const char* consoleLine = nullptr;
};

constexpr int maxRoutes = 16;

struct Routes
{
    std::mutex lock;
    Route entries[maxRoutes];
};

// The table is built on the first call, so a registration made during static initialisation finds
// it ready.
Routes& routes()
{
    static Routes table;
    return table;
}

uint32_t readU32BE(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
} // namespace

bool DataBlock::readItem(const uint8_t*& at, Item& item) const
{
    if (at == nullptr || at >= end)
        return false;
    const uint8_t* p = at;
    const int shortLength = *p++;
    // The extra 1 covers the long-name length byte read below: a short name of 4 bytes needs 5
    // more bytes before end.
    if (end - p < shortLength + 1)
        return false;
    const uint8_t* shortName = p;
    p += shortLength;
    const int longLength = *p++;
    if (end - p < longLength)
        return false;
    item = {shortName, shortLength, p, longLength};
    // The position moves only after both bounds checks, so a failed read leaves it and item as
    // they were.
    at = p + longLength;
    return true;
}

void registerDataBlockReceiver(const Cnode* list, DataBlockReceiver* receiver, const char* consoleLine)
{
    if (list == nullptr || receiver == nullptr)
        return;
    auto& table = routes();
    std::lock_guard<std::mutex> hold(table.lock);
    // The whole table is searched before a free entry is used, because the list's own entry may
    // stand behind a gap left by an unregistration.
    Route* freeEntry = nullptr;
    for (auto& r : table.entries)
    {
        if (r.list == list)
        {
            r = {list, receiver, consoleLine};
            return;
        }
        if (r.list == nullptr && freeEntry == nullptr)
            freeEntry = &r;
    }
    if (freeEntry != nullptr)
        *freeEntry = {list, receiver, consoleLine};
}

void unregisterDataBlockReceiver(const Cnode* list)
{
    auto& table = routes();
    std::lock_guard<std::mutex> hold(table.lock);
    for (auto& r : table.entries)
        if (r.list == list)
            r = {};
}

bool deliverDataBlock(const Cnode* root, const uint8_t* data, uint32_t length)
{
    // Fixed part: parent hash, hash, index, key length; then key, label length, label, flags, item count.
    if (root == nullptr || data == nullptr || length < 11)
        return false;
    const uint32_t keyLength = data[10];
    if (length < 12 + keyLength)
        return false;
    const uint32_t labelLength = data[11 + keyLength];
    // Offset of the item count. With a key of 3 and a label of 5 bytes it is 11 + 3 + 1 + 5 + 2 =
    // 22.
    const uint32_t kindPart = 14 + keyLength + labelLength;
    if (length < kindPart + 2)
        return false;

    DataBlock block;
    block.hash = readU32BE(data + 4);
    block.count = (unsigned(data[kindPart]) << 8) | data[kindPart + 1];
    block.items = data + kindPart + 2;
    block.end = data + length;

    // The route is copied so that the receiver runs with the lock released; the mutex is not
    // recursive, and a receiver that registers or unregisters a list would otherwise block on it.
    Route route;
    {
        auto& table = routes();
        std::lock_guard<std::mutex> hold(table.lock);
        for (const auto& r : table.entries)
            if (r.list != nullptr && r.list->getPathHash() == block.hash &&
                static_cast<const Cnode*>(r.list->getRoot()) == root)
                route = r;
    }
    if (route.receiver == nullptr)
        return false;
    route.receiver->receiveDataBlock(block);
    // The line goes through "%s", so a percent sign in it is printed as it is.
    if (route.consoleLine != nullptr && consoleStream != nullptr)
        consoleStream->printf("%s", route.consoleLine);
    return true;
}
} // namespace ncl
