// Buffer-backed byte stream; every access is checked against the buffer's bounds.
#include "ncl/Cbinbuf.h"

#include <algorithm>
#include <cstring>

// Keeps pos within 0 to size and size within 0 to capacity, so one comparison guards each byte
// access. Because size is declared before capacity, capacity copies the already limited value.
Cbinbuf::Cbinbuf(uint8_t* d, int n) : size(std::max(n, 0)), data(d), capacity(size) {}

Cbinbuf::Cbinbuf(InputMark, uint8_t* d, int n) : Cbinbuf(d, n)
{
    inputMark = true;
}

void Cbinbuf::clear()
{
    if (size > 0)
        std::memset(data, 0, static_cast<size_t>(size));

    pos = 0;
}

void Cbinbuf::put(uint8_t b)
{
    if (pos < size)
        data[pos++] = b;
}

bool Cbinbuf::get(uint8_t& b)
{
    if (pos >= size)
        return false;

    b = data[pos++];
    return true;
}

bool Cbinbuf::atEnd()
{
    return pos >= size;
}

void Cbinbuf::seek(int p)
{
    pos = std::clamp(p, 0, size);
}

void Cbinbuf::setSize(int n)
{
    size = std::clamp(n, 0, capacity);
    // Shrinking below the position would otherwise make getPos exceed getSize.
    pos = std::min(pos, size);
}
