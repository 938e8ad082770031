// The text hash over part of a string view.
#include "ncl/Cstrref.h"
#include "ncl/TextHash.h"

#include <algorithm>

uint32_t Cstrref::hash(int start, int count, bool foldCase, uint32_t seed) const
{
    if (count <= 0 || start < 0 || start >= length)
        return 0;
    const int end = std::min(length, start + std::min(count, length));
    return ncl::hashText(buffer + start, end - start, foldCase, seed);
}
