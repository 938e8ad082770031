// The library's file-type table.
#include "docs/LibraryFileTypes.h"

#include <cstring>
#include <iterator>

namespace
{
// A row's position is its type number, so rows must keep the order of LibraryFileType; the
// static_assert checks only their count.
struct FileTypeRow
{
    const char* extension;
    const char* label;
    uint32_t colour;
};

// clang-format off
constexpr FileTypeRow fileTypes[] = {
    {".snap", "SNAP", 0xfff3a22f},
    {".wav",  "WAV",  0xff98bb71},
    {".fx",   "FX",   0xffb87bba},
    {".snip", "SNIP", 0xffe0b274},
    {".chn",  "CHN",  0xffe4e08a},
    {".aux",  "AUX",  0xffe4e08a},
    {".bus",  "BUS",  0xffe4e08a},
    {".main", "MAIN", 0xffe4e08a},
    {".mtx",  "MTX",  0xffe4e08a},
};
// clang-format on
static_assert(std::size(fileTypes) == libraryFileTypeCount, "one row per file type");
} // namespace

const char* libraryFileTypeText(unsigned type, bool label)
{
    // A negative number passed in wraps to a huge unsigned one (-1 becomes 4294967295), so this
    // single test covers both ends.
    if (type >= (unsigned) libraryFileTypeCount)
        return ".";
    return label ? fileTypes[type].label : fileTypes[type].extension;
}

uint32_t libraryFileTypeColour(int type)
{
    return type >= 0 && type < libraryFileTypeCount ? fileTypes[type].colour : 0;
}

int findLibraryFileType(const char* label)
{
    // A null label ends the loop before strcmp could read it. Case and dot count: "CHN" gives 4,
    // ".chn" gives -1.
    for (int type = 0; label != nullptr && type < libraryFileTypeCount; ++type)
        if (std::strcmp(fileTypes[type].label, label) == 0)
            return type;
    return -1;
}
