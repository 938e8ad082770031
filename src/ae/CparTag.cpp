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
    if (hash == 0)
        return -1;
    for (int i = 0; i < maxTags; ++i)
    {
        const auto h = hashes[i].load(std::memory_order_relaxed);
        if (h == 0)
            break;
        if (h == hash)
            return i;
    }
    return -1;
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

            uint32_t parsed[maxTags] = {};
            for (auto& t : texts)
                std::memset(t, 0, sizeof t);

            const char* s = text.getText();
            const int length = text.getLength();
            int start = 0;
            for (int slot = 0; slot < maxTags && start < length; ++slot)
            {
                int end = start;
                while (end < length && s[end] != ',')
                    ++end;
                const int n = std::min(end - start, maxLength);
                parsed[slot] = tagHash(s + start, n);
                std::memcpy(texts[slot], s + start, (size_t) n);
                start = end + 1;
            }
            for (int slot = 0; slot < maxTags; ++slot)
                hashes[slot].store(parsed[slot], std::memory_order_relaxed);
        });
}

void CparTag::setTagText(const char* text)
{
    setFromText(text, -1, ncl::noForce, ncl::editorSource);
}

void CparTag::appendSortedAndSet(const char* text, int length)
{
    Cstr<maxLength + 1> list;
    if (const auto* current = getString())
        list.assign(current->getText());
    if (!list.isEmpty())
        list.appendChar(',');
    list.append(text, length);
    list.sortItems(',');
    setTagText(list.getText());
}

void CparTag::toggleGroupTag(uint32_t groupHash, const char* groupText, bool add, bool remove)
{
    if (const int slot = findSlot(groupHash); slot >= 0)
    {
        if (remove)
            removeTagAt(slot);
        return;
    }
    if (!add || getTagCount() == maxTags)
        return;
    appendSortedAndSet(groupText, -1);
}

void CparTag::removeTagAt(int index)
{
    const auto* current = getString();
    if (current == nullptr || index < 0)
        return;
    Cstr<maxLength + 1> list;
    list.assign(current->getText());

    int pos = 0;
    for (int i = 0; i < index; ++i)
    {
        const int comma = list.indexOf(',', pos);
        if (comma < 0)
            return;
        pos = comma + 1;
    }
    if (pos >= list.getLength())
        return;

    int end = list.indexOf(',', pos);
    if (end < 0)
        end = list.getLength();
    if (pos == 0)
        list.remove(0, end < list.getLength() ? end + 1 : end);
    else
        list.remove(pos - 1, end - pos + 1);
    setTagText(list.getText());
}

void CparTag::toggleTagText(const char* text)
{
    Cstr<maxLength + 1> tag("%s", text);
    dropStrayComma(tag);
    if (tag.isEmpty())
        return;
    if (const int slot = findSlot(tagHash(tag.getText(), tag.getLength())); slot >= 0)
    {
        removeTagAt(slot);
        return;
    }
    if (getTagCount() == maxTags)
        return;
    appendSortedAndSet(text, -1);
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
    if (hash != 0 && findSlot(hash) >= 0)
        return;
    if (getTagCount() == maxTags)
        return;
    appendSortedAndSet(text, length);
}
} // namespace ae
