// List-of-names parameter over run-time strings: item edits, redefinition and the console's data blocks.
#include "ae/Cstringlist.h"

#include "link/Link.h"

#include <algorithm>
#include <cstring>

namespace ae
{
// Keeps a run-time list of names by replacing whole lists instead of editing the current one. Each
// edit goes through change(), which copies the newest list, lets the edit work on the copy, points
// the name table at it and swaps it in, all under the list lock. Readers take a shared pointer to
// the newest list and need no lock after that. A list is one zero-filled block of fixed-size
// slots, so an unwritten item reads as empty text. Console data arrives in receiveDataBlock and
// ends up in the same change() path.
Cstringlist::Items::Items(unsigned capacityIn, unsigned maximumLengthIn)
    : capacity(capacityIn), maximumLength(maximumLengthIn),
      storage((size_t) (maximumLengthIn + 1) * std::max(capacityIn, 1u), 0)
{
}

const char* Cstringlist::Items::text(unsigned i) const
{
    return i < capacity ? storage.data() + (size_t) (maximumLength + 1) * i : "";
}

void Cstringlist::Items::write(unsigned i, const char* text, size_t length)
{
    // The index is not checked here, so callers keep it below the capacity. With a maximum length
    // of 8 a slot takes 9 bytes, and item 2 starts at byte 18.
    char* item = storage.data() + (size_t) (maximumLength + 1) * i;
    const size_t n = std::min(length, (size_t) maximumLength);
    std::memcpy(item, text, n);
    item[n] = 0;
}

Cstringlist::Cstringlist(ncl::Cnode* parent, const char* key, uint32_t flags, unsigned capacityIn,
                         unsigned maximumLengthIn)
    : ncl::Cpar(parent), capacity(capacityIn), maximumLength(maximumLengthIn),
      table(std::make_unique<const char*[]>(std::max(capacityIn, 1u))),
      newest(std::make_shared<Items>(capacityIn, maximumLengthIn))
{
    for (unsigned i = 0; i < capacity; ++i)
        table[i] = newest->text(i);
    // The definition starts with 0 steps but gets the full table, whose address stays the same for
    // the life of the object; later changes only rewrite its entries.
    defineEnum(key, nullptr, flags, 0, table.get(), false);
}

std::shared_ptr<const Cstringlist::Items> Cstringlist::items() const
{
    const std::lock_guard<std::mutex> hold(listLock);
    return newest;
}

unsigned Cstringlist::getCount() const
{
    return items()->count;
}

std::string Cstringlist::getItem(unsigned index) const
{
    // The temporary shared pointer lives until the string has been built, so the text cannot be
    // freed during the copy.
    return items()->text(index);
}

template <typename Edit> void Cstringlist::change(Edit&& edit, bool redefine)
{
    {
        const std::lock_guard<std::mutex> hold(listLock);
        auto next = std::make_shared<Items>(*newest);
        // A refused edit leaves through here: the copy is dropped, nothing is published and no
        // listener hears of it.
        if (!edit(*next))
            return;
        changeItems(
            [&]
            {
                for (unsigned i = 0; i < capacity; ++i)
                    table[i] = next->text(i);
            });
        // Drops the list from two changes ago, unless a reader still holds it through items().
        previous = std::move(newest);
        newest = std::move(next);
        // Under the list's lock, so the definitions of two changes never land in the other order.
        if (redefine)
            defineEnum(getName(), nullptr, getFlags(), (int) newest->count, table.get(), false);
    }
    // Called after the lock is released, because a listener that calls getCount or getItem takes
    // the same non-recursive mutex and would deadlock.
    if (redefine)
        notifyChange();
}

void Cstringlist::setItem(unsigned index, const char* text)
{
    // The limit is the capacity, not the count, so items can be filled first and made current by
    // setCount afterwards.
    if (index >= capacity || text == nullptr)
        return;
    change(
        [&](Items& list)
        {
            list.write(index, text, std::strlen(text));
            return true;
        },
        false);
}

void Cstringlist::setCount(unsigned n)
{
    change(
        [&](Items& list)
        {
            list.count = std::min(capacity, n);
            return true;
        },
        true);
}

void Cstringlist::removeItem(unsigned index)
{
    change(
        [&](Items& list)
        {
            // Also covers the empty list, where lowering the unsigned count would wrap around.
            if (index >= list.count)
                return false;
            // Goes upwards so each item is read before it is overwritten: with 4 items, removing
            // item 1 copies 2 to 1 and 3 to 2.
            for (unsigned i = index; i + 1 < list.count; ++i)
                list.write(i, list.text(i + 1), std::strlen(list.text(i + 1)));
            --list.count;
            return true;
        },
        true);
}

void Cstringlist::insertItem(unsigned index, const char* text)
{
    change(
        [&](Items& list)
        {
            if (list.count >= capacity)
                return false;
            const unsigned at = std::min(index, list.count);
            // Goes downwards for the same reason: with 3 items, inserting at 1 copies 2 to 3 and 1
            // to 2, which frees slot 1.
            for (unsigned i = list.count; i > at; --i)
                list.write(i, list.text(i - 1), std::strlen(list.text(i - 1)));
            if (text != nullptr)
                list.write(at, text, std::strlen(text));
            ++list.count;
            return true;
        },
        true);
}

void Cstringlist::requestItems()
{
    linkDescribeNode(this);
}

void Cstringlist::setItemsFromBinary(unsigned count, const uint8_t* data, size_t size)
{
    change(
        [&](Items& list)
        {
            const unsigned wanted = std::min(count, capacity);
            unsigned taken = 0;
            size_t offset = 0;
            while (taken < wanted && data != nullptr && offset < size)
            {
                const size_t length = data[offset];
                // An entry is taken only when its text and closing byte lie inside the block.
                if (offset + length + 2 > size)
                    break;
                list.write(taken++, reinterpret_cast<const char*>(data + offset + 1), length);
                // Advances by the length in the data, even when write cut the text, so the next
                // entry is still found.
                offset += length + 2;
            }
            list.count = taken;
            return true;
        },
        true);
}

void Cstringlist::receiveDataBlock(const ncl::DataBlock& block)
{
    // An end before the start would turn into a huge unsigned size; an end equal to the start
    // passes and empties the list.
    if (block.items == nullptr || block.end < block.items)
        return;
    setItemsFromBinary(block.count, block.items, (size_t) (block.end - block.items));
}
} // namespace ae
