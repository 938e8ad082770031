// Reading an SD card's status lists by index without reading past what the console sent.
#pragma once

#include "ae/Cstringlist.h"

#include <string>

/** A copy of entry index of the list's newest whole list, or "" at or beyond its count (and below 0). */
inline std::string sdListEntry(const ae::Cstringlist& list, int index)
{
    const auto items = list.items();
    return index >= 0 && (unsigned) index < items->count ? items->text((unsigned) index) : "";
}
