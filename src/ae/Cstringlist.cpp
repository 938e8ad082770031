// List-of-names parameter over run-time strings: item edits, redefinition and the console's data blocks.
#include "ae/Cstringlist.h"

#include "link/Link.h"

#include <algorithm>
#include <cstring>

namespace ae
{
Cstringlist::Cstringlist(ncl::Cnode* parent, const char* key, uint32_t flags, unsigned capacityIn,
                         unsigned maximumLengthIn)
    : ncl::Cpar(parent), capacity(capacityIn), maximumLength(maximumLengthIn),
      table(std::make_unique<const char*[]>(std::max(capacityIn, 1u))),
      storage(std::make_unique<char[]>((size_t) (maximumLengthIn + 1) * std::max(capacityIn, 1u)))
{
    for (unsigned i = 0; i < capacity; ++i)
        table[i] = item(i);
    defineEnum(key, nullptr, flags, 0, table.get(), false);
}

const char* Cstringlist::getItem(unsigned index) const
{
    return index < capacity ? table[index] : "";
}

void Cstringlist::setItem(unsigned index, const char* text)
{
    if (index >= capacity || text == nullptr)
        return;
    const size_t n = std::min(std::strlen(text), (size_t) maximumLength);
    std::memcpy(item(index), text, n);
    item(index)[n] = 0;
}

void Cstringlist::redefine(unsigned n)
{
    defineEnum(getName(), nullptr, getFlags(), (int) std::min(capacity, n), table.get(), false);
    notifyChange();
}

void Cstringlist::setCount(unsigned n)
{
    redefine(n);
}

void Cstringlist::removeItem(unsigned index)
{
    const unsigned count = getCount();
    if (index >= count)
        return;
    for (unsigned i = index; i + 1 < count; ++i)
        std::memcpy(item(i), item(i + 1), (size_t) maximumLength + 1);
    redefine(count - 1);
}

void Cstringlist::insertItem(unsigned index, const char* text)
{
    const unsigned count = getCount();
    if (count >= capacity)
        return;
    if (index < count)
    {
        for (unsigned i = count; i > index; --i)
            std::memcpy(item(i), item(i - 1), (size_t) maximumLength + 1);
        setItem(index, text);
    }
    else
    {
        setItem(count, text);
    }
    redefine(count + 1);
}

void Cstringlist::requestItems()
{
    linkDescribeNode(this);
}

void Cstringlist::setItemsFromBinary(unsigned count, const uint8_t* data, size_t size)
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
        const size_t n = std::min(length, (size_t) maximumLength);
        std::memcpy(item(taken), data + offset + 1, n);
        item(taken)[n] = 0;
        ++taken;
        offset += length + 2;
    }
    redefine(taken);
}

void Cstringlist::receiveDataBlock(const ncl::DataBlock& block)
{
    if (block.items == nullptr || block.end < block.items)
        return;
    setItemsFromBinary(block.count, block.items, (size_t) (block.end - block.items));
}
} // namespace ae
