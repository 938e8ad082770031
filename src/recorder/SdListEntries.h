// Reading an SD card's status lists by index without reading past what the console sent.
#pragma once

#include "ae/Cstringlist.h"

/** Entry index of the list, or "" at or beyond its count (and below 0). */
inline const char* sdListEntry(const ae::Cstringlist& list, int index)
{
    return index >= 0 && (unsigned) index < list.getCount() ? list.getItem((unsigned) index) : "";
}
