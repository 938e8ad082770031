// String operations and stream slots of the fixed-capacity string view.
#include "ncl/Cstrref.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
// Shared by every view that has no usable storage; never written because such views are read-only.
char emptyText[1] = {0};

// The limit is tested before the byte is read, so text[limit] is never touched and a text of limit
// characters needs no terminating zero. A limit of 0 or less gives 0.
int boundedLength(const char* text, int limit)
{
    int n = 0;
    while (n < limit && text[n] != 0)
        ++n;
    return n;
}

int textLength(const char* text)
{
    return text == nullptr ? 0 : static_cast<int>(std::strlen(text));
}

// Only a to z change; bytes outside that range, accented letters among them, pass through as they
// are.
char foldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameChars(const char* a, const char* b, int n, bool ignoreCase)
{
    for (int i = 0; i < n; ++i)
    {
        if (ignoreCase ? foldCase(a[i]) != foldCase(b[i]) : a[i] != b[i])
            return false;
    }
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares two digit runs by value without converting, so runs of any length compare exactly.
int compareDigitRuns(const char* a, int la, const char* b, int lb)
{
    // One digit is always kept, so "000" shrinks to "0" and not to an empty run. With the zeros
    // gone the longer run is the larger number: "007" against "12" becomes one digit against two
    // and gives -1.
    while (la > 1 && *a == '0')
        ++a, --la;
    while (lb > 1 && *b == '0')
        ++b, --lb;
    if (la != lb)
        return la < lb ? -1 : 1;
    for (int i = 0; i < la; ++i)
    {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}
} // namespace

Cstrref::Cstrref(char* buf, int cap, bool clearIt)
{
    if (buf == nullptr || cap <= 0)
    {
        buffer = emptyText;
        readOnly = true;
        // A positive cap becomes 1, the real size of emptyText, whatever the caller passed.
        capacity = cap > 0 ? 1 : 0;
        return;
    }
    buffer = buf;
    capacity = cap;
    if (clearIt)
    {
        // Only the first byte is zeroed here, while clear() wipes the whole capacity.
        buffer[0] = 0;
        return;
    }
    length = boundedLength(buffer, capacity);
    // A buffer without a zero byte keeps what fits and gets its terminator, so the invariant holds.
    if (length == capacity)
    {
        // With capacity 4 and "abcd" in the buffer, the length becomes 3 and the 'd' gives way to
        // the zero byte.
        length = capacity - 1;
        terminate();
    }
}

// Counting the zero byte in the capacity leaves no room to grow: the text can be changed or
// shortened, and appending works only after something was removed.
Cstrref::Cstrref(char* text) : Cstrref(text, text == nullptr ? 0 : textLength(text) + 1, false) {}

Cstrref::Cstrref(const char* text, int len)
{
    // The cast drops const only to share the buffer member; readOnly makes canWrite() false, which
    // is what keeps the writing methods off this text.
    buffer = text == nullptr ? emptyText : const_cast<char*>(text);
    readOnly = true;
    // The capacity is len itself, without a place for a zero, so length may equal capacity here.
    // Writable views always keep length at capacity - 1 or less.
    capacity = text == nullptr ? 0 : std::max(len, 0);
    length = boundedLength(buffer, capacity);
}

Cstrref::Cstrref(const char* text) : Cstrref(text, text == nullptr ? 0 : textLength(text) + 1) {}

// No characters are copied. ownBuffer must offer other.capacity bytes and hold the text with its
// zero, because later writes rely on these numbers alone. The result is writable even when other
// was read-only.
void Cstrref::copyStateFrom(const Cstrref& other, char* ownBuffer)
{
    buffer = ownBuffer;
    cursor = other.cursor;
    length = other.length;
    capacity = other.capacity;
    readOnly = false;
}

bool Cstrref::get(char& c)
{
    if (atEnd())
        return false;
    c = buffer[cursor++];
    return true;
}

void Cstrref::put(char c)
{
    // The last byte is reserved for the zero: with capacity 4, the last character accepted goes to
    // position 2 and its terminator to 3.
    if (!canWrite() || cursor >= capacity - 1)
        return;
    buffer[cursor] = c;
    buffer[cursor + 1] = 0;
    ++cursor;
    length = cursor;
}

void Cstrref::write(const char* text, int len)
{
    // The count stops short of the terminator's place; a negative len or a full buffer gives n <=
    // 0 and writes nothing.
    const int n = std::min(len, capacity - 1 - cursor);
    if (!canWrite() || n <= 0)
        return;
    // Put by put, a text lying in this buffer at or behind the cursor would read characters and terminators written
    // before it; only a text elsewhere can be copied whole.
    const auto from = reinterpret_cast<std::uintptr_t>(text);
    const auto written = reinterpret_cast<std::uintptr_t>(buffer + cursor);
    const auto bufferEnd = reinterpret_cast<std::uintptr_t>(buffer + capacity);
    // With "abcd" and the cursor at 1, writing the buffer's own first three characters gives
    // "aaaa" put by put, where a block copy would give "aabc". The addresses are compared as
    // integers because ordering pointers into unrelated arrays is not defined.
    if (from + static_cast<std::uintptr_t>(n) > written && from < bufferEnd)
    {
        Ctextstream::write(text, len);
        return;
    }
    std::memcpy(buffer + cursor, text, static_cast<size_t>(n));
    cursor += n;
    buffer[cursor] = 0;
    length = cursor;
}

bool Cstrref::peek(char& c)
{
    if (atEnd())
        return false;
    c = buffer[cursor];
    return true;
}

bool Cstrref::atEnd()
{
    // The length test comes first, so a view without a terminator is not read past its end. The
    // second test stops reading at a zero stored inside the text, as setCharAt can do.
    return cursor >= length || buffer[cursor] == 0;
}

void Cstrref::clear()
{
    if (!canWrite())
        return;
    std::memset(buffer, 0, static_cast<size_t>(capacity));
    length = 0;
    cursor = 0;
}

void Cstrref::assign(const char* text, int maxLen)
{
    if (!canWrite())
        return;
    if (text == nullptr)
    {
        clear();
        return;
    }
    int limit = capacity - 1;
    if (maxLen >= 0)
        limit = std::min(limit, maxLen);
    // Reading ends at the limit, so with maxLen given the text needs no zero within reach. The
    // length is taken before anything is written, since text may point into this buffer; memmove
    // is used for the same reason.
    const int n = boundedLength(text, limit);
    std::memmove(buffer, text, static_cast<size_t>(n));
    length = n;
    terminate();
    cursor = length;
}

void Cstrref::append(const char* text, int maxLen)
{
    if (!canWrite() || text == nullptr)
        return;
    int limit = room();
    if (maxLen >= 0)
        limit = std::min(limit, maxLen);
    // Measuring first matters when a view's own text is appended: the copy overwrites the old
    // zero, yet "ab" still becomes "abab" and does not run on.
    const int n = boundedLength(text, limit);
    std::memmove(buffer + length, text, static_cast<size_t>(n));
    length += n;
    terminate();
    cursor = length;
}

void Cstrref::appendChar(char c)
{
    if (!canWrite())
        return;
    if (room() > 0)
    {
        buffer[length++] = c;
        terminate();
    }
    // The cursor goes to the end even when the buffer was full and c was dropped.
    cursor = length;
}

void Cstrref::prepend(const char* text)
{
    insert(text, 0);
}

void Cstrref::prependChar(char c)
{
    if (!canWrite() || room() <= 0)
        return;
    openGap(0, 1);
    buffer[0] = c;
}

void Cstrref::insert(const char* text, int pos)
{
    if (!canWrite() || text == nullptr)
        return;
    // The length must be known before the gap opens, because moving the tail can carry the text's
    // own zero away.
    const int n = boundedLength(text, room());
    pos = std::clamp(pos, 0, length);
    // The text may live in this buffer; once the tail has moved, its characters behind pos sit n places later.
    const auto address = reinterpret_cast<std::uintptr_t>(text);
    const auto gapStart = reinterpret_cast<std::uintptr_t>(buffer + pos);
    const auto bufferEnd = reinterpret_cast<std::uintptr_t>(buffer + capacity);
    // Inserting buffer + 2 at position 1 of "abcd" gives n = 2; the tail move leaves the wanted
    // "cd" two places later, and the result is "acdbcd". A text that starts before pos needs no
    // shift: it ends before pos + n, where the moved tail begins.
    const std::ptrdiff_t shift = (address >= gapStart && address < bufferEnd) ? n : 0;
    openGap(pos, n);
    std::memmove(buffer + pos, text + shift, static_cast<size_t>(n));
}

void Cstrref::insertChar(char c, int pos)
{
    if (!canWrite() || room() <= 0)
        return;
    pos = std::clamp(pos, 0, length);
    openGap(pos, 1);
    buffer[pos] = c;
    if (cursor >= pos)
        ++cursor;
}

// The caller must have checked that n fits in room(). The extra byte moved is the terminator, so
// no terminate() is needed; the gap keeps its old bytes until the caller fills it, and the cursor
// is left alone.
void Cstrref::openGap(int pos, int n)
{
    std::memmove(buffer + pos + n, buffer + pos, static_cast<size_t>(length - pos + 1));
    length += n;
}

void Cstrref::setCharAt(int pos, char c)
{
    if (!canWrite() || pos < 0 || pos >= capacity - 1)
        return;
    // On "ab", setting position 4 to 'x' puts spaces at 2 and 3, makes the length 5 and then
    // stores the 'x'. At pos == length no space is needed and the call appends.
    if (pos >= length)
    {
        std::memset(buffer + length, ' ', static_cast<size_t>(pos - length));
        length = pos + 1;
        terminate();
    }
    buffer[pos] = c;
}

void Cstrref::remove(int pos, int count)
{
    if (!canWrite() || count == 0)
        return;
    pos = std::clamp(pos, 0, length);
    int from = pos;
    int k = 0;
    if (count > 0)
        k = static_cast<int>(std::min<long long>(count, length - pos));
    else
    {
        // Negating in long long keeps the smallest int from overflowing. On "abcdef", remove(4,
        // -3) gives k = 3 and from = 1 and leaves "aef"; a cursor at 5 goes to 2, one at 2 goes to
        // 1.
        k = static_cast<int>(std::min<long long>(-static_cast<long long>(count), pos));
        from = pos - k;
    }
    if (k == 0)
        return;
    std::memmove(buffer + from, buffer + from + k, static_cast<size_t>(length - from - k + 1));
    length -= k;
    if (cursor >= from + k)
        cursor -= k;
    else if (cursor > from)
        cursor = from;
}

// Counts beyond the length empty the text; on "abcd", cut(-2) becomes truncate(2).
void Cstrref::cut(int n)
{
    if (n > 0)
        remove(0, n);
    else if (n < 0)
        truncate(length - static_cast<int>(std::min<long long>(-static_cast<long long>(n), length)));
}

void Cstrref::truncate(int n)
{
    if (!canWrite() || length < n)
        return;
    length = std::max(n, 0);
    terminate();
    cursor = std::min(cursor, length);
}

void Cstrref::trim(char c)
{
    if (!canWrite())
        return;
    // Trailing characters go first, so a text made only of c is already empty when the leading
    // ones are counted.
    while (length > 0 && buffer[length - 1] == c)
        --length;
    terminate();
    cursor = std::min(cursor, length);
    int lead = 0;
    while (lead < length && buffer[lead] == c)
        ++lead;
    if (lead > 0)
    {
        std::memmove(buffer, buffer + lead, static_cast<size_t>(length - lead + 1));
        length -= lead;
        // A cursor that stood among the removed leading characters would go negative, so it stops
        // at 0.
        cursor = std::max(cursor - lead, 0);
    }
}

void Cstrref::toUpper()
{
    if (!canWrite())
        return;
    for (int i = 0; i < length; ++i)
        buffer[i] = foldCase(buffer[i]);
}

void Cstrref::toLower()
{
    if (!canWrite())
        return;
    for (int i = 0; i < length; ++i)
    {
        if (buffer[i] >= 'A' && buffer[i] <= 'Z')
            buffer[i] = static_cast<char>(buffer[i] - 'A' + 'a');
    }
}

int Cstrref::indexOf(char c, int from) const
{
    for (int i = std::max(from, 0); i < length; ++i)
    {
        if (buffer[i] == c)
            return i;
    }
    return -1;
}

int Cstrref::lastIndexOf(char c, int from) const
{
    // sortItems relies on this when the first item is empty: its a0 of 1 asks from -1, and the
    // returned -1 plus 1 is the start of the text.
    if (from < 0)
        return from;
    for (int i = std::min(from, length - 1); i >= 0; --i)
    {
        if (buffer[i] == c)
            return i;
    }
    return -1;
}

int Cstrref::lastIndexOf(char c) const
{
    return lastIndexOf(c, length - 1);
}

int Cstrref::find(const char* text, int count, bool ignoreCase) const
{
    if (text == nullptr)
        return -1;
    const int textLen = textLength(text);
    const int n = count < 0 ? textLen : std::min(count, textLen);
    // An empty search text is never found here, whereas startsWith and endsWith accept one.
    if (n == 0 || n > length)
        return -1;
    for (int i = 0; i + n <= length; ++i)
    {
        if (sameChars(buffer + i, text, n, ignoreCase))
            return i;
    }
    return -1;
}

bool Cstrref::equals(const char* s, bool ignoreCase, bool fromStart) const
{
    if (s == nullptr)
        return false;
    const int from = fromStart ? 0 : std::min(cursor, length);
    const int n = length - from;
    // Looking one character past n is enough to tell that s is longer, so a long s is not scanned
    // to its end.
    return boundedLength(s, n + 1) == n && sameChars(buffer + from, s, n, ignoreCase);
}

bool Cstrref::startsWith(const char* s, bool ignoreCase) const
{
    if (s == nullptr)
        return false;
    const int n = boundedLength(s, length + 1);
    return n <= length && sameChars(buffer, s, n, ignoreCase);
}

bool Cstrref::endsWith(const char* s, bool ignoreCase) const
{
    if (s == nullptr)
        return false;
    // For the text "ab" and a longer s this gives 3, which fails the length test before a position
    // in front of the buffer could be formed.
    const int n = boundedLength(s, length + 1);
    return n <= length && sameChars(buffer + length - n, s, n, ignoreCase);
}

bool Cstrref::startsWithChar(char c) const
{
    return length > 0 && buffer[0] == c;
}

bool Cstrref::endsWithChar(char c) const
{
    return length > 0 && buffer[length - 1] == c;
}

void Cstrref::seek(int pos)
{
    cursor = std::clamp(pos, 0, length);
}

bool Cstrref::itemsOutOfOrder(int a0, int la, int b0, int lb) const
{
    for (int i = 0;; ++i)
    {
        // An item that is equal to the next one or a prefix of it counts as in order. Equal items
        // are therefore never exchanged, which the walk in sortItems needs to come to an end.
        if (i >= la)
            return false;
        if (i >= lb)
            return true;
        const char a = buffer[a0 + i];
        const char b = buffer[b0 + i];
        if (isDigit(a) && isDigit(b))
        {
            int ra = i;
            while (ra < la && isDigit(buffer[a0 + ra]))
                ++ra;
            int rb = b0 + i;
            while (rb < length && isDigit(buffer[rb]))
                ++rb;
            return compareDigitRuns(buffer + b0 + i, rb - b0 - i, buffer + a0 + i, ra - i) < 0;
        }
        // Compared as signed values, bytes from 0x80 up sort before the ASCII characters on every
        // platform.
        if (static_cast<signed char>(b) != static_cast<signed char>(a))
            return static_cast<signed char>(b) < static_cast<signed char>(a);
    }
}

void Cstrref::moveItemBehindNext(int a0, int la, int lb)
{
    // The move is one rotation of "A,B" into "B,A"; the cursor follows it as the single-character removals and
    // insertions of the move would carry it.
    const int sep = a0 + la;
    int c = cursor;
    auto removedAt = [&c](int p)
    {
        if (c >= p + 1)
            --c;
    };
    auto insertedAt = [&c](int q)
    {
        if (c >= q)
            ++c;
    };
    removedAt(sep);
    insertedAt(a0 + la + lb);
    for (int i = 0; i < la; ++i)
    {
        removedAt(a0);
        insertedAt(a0 + la + lb);
    }
    char* const start = buffer + a0;
    // For "10,9" the first rotation gives ",910" and the second turns the leading ",9" into "9,",
    // which leaves "9,10". The length does not change, so the terminator stays in place.
    std::rotate(start, start + la, start + la + 1 + lb);
    std::rotate(start, start + 1, start + 1 + lb);
    cursor = c;
}

void Cstrref::sortItems(char separator)
{
    if (!canWrite())
        return;
    int items = 1;
    for (int i = 0; i < length; ++i)
        items += buffer[i] == separator ? 1 : 0;
    // An ordered list never needs more moves than it has pairs; the bound only guards against a comparison that is
    // not a consistent order (a digit used as the separator) keeping the walk going forever.
    long long movesLeft = static_cast<long long>(items) * items;

    int a0 = 0;
    // Neighbours are compared and exchanged until the walk reaches the last item: "10,9,1" becomes
    // "9,10,1", then "9,1,10", then, after stepping back one item, "1,9,10".
    while (movesLeft > 0)
    {
        const int sep = indexOf(separator, a0);
        if (sep < 0)
            return;
        const int b0 = sep + 1;
        const int nextSep = indexOf(separator, b0);
        const int lb = (nextSep < 0 ? length : nextSep) - b0;
        const int la = sep - a0;
        if (!itemsOutOfOrder(a0, la, b0, lb))
        {
            a0 = b0;
            continue;
        }
        moveItemBehindNext(a0, la, lb);
        --movesLeft;
        // Every pair before the moved one was in order and is unchanged, so a fresh walk from the first item would
        // find its first disorder no earlier than at the item before; start there.
        a0 = a0 == 0 ? 0 : lastIndexOf(separator, a0 - 2) + 1;
    }
}
