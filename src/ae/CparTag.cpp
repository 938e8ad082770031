// Tag-list parameter: parsing the text into slots and the add, remove and toggle operations.
#include "ae/CparTag.h"

#include "ncl/Cstr.h"
#include "ncl/TextHash.h"

#include <algorithm>
#include <cstring>

namespace ae
{
namespace
{
/**
    Deletes the first stray comma: one that starts or ends the text or is followed by another comma. Only that one
    goes, so "A,,B,,C" keeps its second double comma (an empty slot that ends every scan).
*/
void dropStrayComma(Cstrref& text)
{
    const char* s = text.getText();
    const int last = text.getLength() - 1;
    for (int i = 0; i <= last; ++i)
    {
        if (s[i] != ',')
            continue;
        if (i == 0 || i == last || s[i + 1] == ',')
        {
            text.remove(i, 1);
            return;
        }
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

/** The hashes the slots of a list text take (0 for a free slot); texts, when given, receive the slots' texts. */
void parseSlots(const Cstrref& text, uint32_t (&hashes)[CparTag::maxTags],
                char (*texts)[CparTag::maxLength + 1] = nullptr)
{
    const char* s = text.getText();
    const int length = text.getLength();
    int start = 0;
    for (int slot = 0; slot < CparTag::maxTags; ++slot)
    {
        hashes[slot] = 0;
        if (start >= length)
            continue;
        int end = start;
        while (end < length && s[end] != ',')
            ++end;
        const int n = std::min(end - start, CparTag::maxLength);
        hashes[slot] = CparTag::tagHash(s + start, n);
        if (texts != nullptr)
            std::memcpy(texts[slot], s + start, (size_t) n);
        start = end + 1;
    }
}

/** The slot with this hash before the first free one, or -1; -1 for 0. */
int findIn(const uint32_t (&hashes)[CparTag::maxTags], uint32_t hash)
{
    if (hash == 0)
        return -1;
    for (int i = 0; i < CparTag::maxTags && hashes[i] != 0; ++i)
        if (hashes[i] == hash)
            return i;
    return -1;
}

int countIn(const uint32_t (&hashes)[CparTag::maxTags])
{
    int n = 0;
    while (n < CparTag::maxTags && hashes[n] != 0)
        ++n;
    return n;
}

/** The slots of the list text, for the decisions of one edit. */
struct Slots
{
    explicit Slots(const Cstrref& text) { parseSlots(text, hashes); }
    int find(uint32_t hash) const { return findIn(hashes, hash); }
    bool full() const { return countIn(hashes) == CparTag::maxTags; }

    uint32_t hashes[CparTag::maxTags];
};

/** Removes the index-th tag (0-based) of the list; false when there is no such tag. */
bool removeItem(Cstrref& list, int index)
{
    if (index < 0)
        return false;
    int pos = 0;
    for (int i = 0; i < index; ++i)
    {
        const int comma = list.indexOf(',', pos);
        if (comma < 0)
            return false;
        pos = comma + 1;
    }
    if (pos >= list.getLength())
        return false;

    int end = list.indexOf(',', pos);
    if (end < 0)
        end = list.getLength();
    if (pos == 0)
        list.remove(0, end < list.getLength() ? end + 1 : end);
    else
        list.remove(pos - 1, end - pos + 1);
    return true;
}

/** Adds length characters of text (length < 0: all of it) as a tag and sorts the list. */
bool appendSorted(Cstrref& list, const char* text, int length)
{
    if (!list.isEmpty())
        list.appendChar(',');
    list.append(text, length);
    list.sortItems(',');
    return true;
}
} // namespace

CparTag::CparTag(ncl::Cnode* owner, uint16_t code) : ncl::Cpar(owner)
{
    defineString("tags", "TAGS", code, maxLength);
}

uint32_t CparTag::tagHash(const char* text, int length)
{
    return ncl::hashText(text, length, true, ncl::stringHashSeed);
}

int CparTag::findSlot(uint32_t hash) const
{
    uint32_t current[maxTags];
    for (int i = 0; i < maxTags; ++i)
        current[i] = hashes[i].load(std::memory_order_relaxed);
    return findIn(current, hash);
}

bool CparTag::hasTag(uint32_t hash) const
{
    return findSlot(hash) >= 0;
}

uint32_t CparTag::getTagHash(unsigned i) const
{
    return i < (unsigned) maxTags ? hashes[i].load(std::memory_order_relaxed) : 0u;
}

const char* CparTag::getTagText(unsigned i) const
{
    return i < (unsigned) maxTags ? texts[i] : "";
}

std::string CparTag::copiedTagText(unsigned i) const
{
    // The slots are rebuilt under the string lock.
    return readItems([this, i] { return std::string(getTagText(i)); });
}

int CparTag::getTagCount() const
{
    int n = 0;
    while (n < maxTags && hashes[n].load(std::memory_order_relaxed) != 0)
        ++n;
    return n;
}

void CparTag::onChange(uint16_t)
{
    // A stereo source's partner copy rewrites this text on the update thread while the message thread may be
    // parsing it, so the text is read and the slots rebuilt under the string lock. The stray comma goes without a
    // new notification: this hook is already the answer to one.
    editString(
        [this](Cstrref& text)
        {
            dropStrayComma(text);
            uint32_t parsed[maxTags];
            for (auto& t : texts)
                std::memset(t, 0, sizeof t);
            parseSlots(text, parsed, texts);
            for (int slot = 0; slot < maxTags; ++slot)
                hashes[slot].store(parsed[slot], std::memory_order_relaxed);
        });
}

// Each edit reads the list, decides and writes it back in one step under the string lock: the tag editor and the
// console link's reader may change one list at the same moment, and neither may write over the other's tag.

void CparTag::toggleGroupTag(uint32_t groupHash, const char* groupText, bool add, bool remove)
{
    rewriteString(
        [&](Cstrref& list)
        {
            const Slots slots(list);
            if (const int slot = slots.find(groupHash); slot >= 0)
                return remove && removeItem(list, slot);
            return add && !slots.full() && appendSorted(list, groupText, -1);
        });
}

void CparTag::removeTagAt(int index)
{
    rewriteString([index](Cstrref& list) { return removeItem(list, index); });
}

void CparTag::toggleTagText(const char* text)
{
    Cstr<maxLength + 1> tag("%s", text);
    dropStrayComma(tag);
    if (tag.isEmpty())
        return;
    const uint32_t hash = tagHash(tag.getText(), tag.getLength());
    rewriteString(
        [&](Cstrref& list)
        {
            const Slots slots(list);
            if (const int slot = slots.find(hash); slot >= 0)
                return removeItem(list, slot);
            return !slots.full() && appendSorted(list, text, -1);
        });
}

void CparTag::addTags(const char* list, int length)
{
    if (list == nullptr)
        return;
    const int available = (int) std::strlen(list);
    const int n = length < 0 ? available : std::min(length, available);

    int start = 0;
    int end = n;
    while (start < end && isBlank(list[start]))
        ++start;
    while (end > start && isBlank(list[end - 1]))
        --end;
    if (start == end)
        return;

    const char* items = list + start;
    const int count = end - start;
    const auto* comma = static_cast<const char*>(std::memchr(items, ',', (size_t) count));
    if (comma == nullptr)
    {
        addOneTag(items, count);
        return;
    }
    const int i = (int) (comma - items);
    if (i > 0)
        addTags(items, i);
    if (i < count - 1)
        addTags(items + i + 1, count - i - 1);
}

void CparTag::addOneTag(const char* text, int length)
{
    const uint32_t hash = tagHash(text, length);
    rewriteString(
        [&](Cstrref& list)
        {
            const Slots slots(list);
            if (hash != 0 && slots.find(hash) >= 0)
                return false;
            return !slots.full() && appendSorted(list, text, length);
        });
}
} // namespace ae
