// The sixteen kinds of entry the library's file browser tells apart: extension, badge label and badge colour.
#pragma once

#include <cstdint>

/** One kind of entry. */
struct FileTypeRow
{
    /** The leading dot included; compared case-sensitively with the end of a file name; "" for types 0 and 1. */
    const char* extension;
    /** The badge text; "" for types 0 and 1. */
    const char* label;
    /** The badge colour (ARGB). */
    uint32_t colour;
};

/**
    The type numbers, as the browser's entry records and its type filter hold them. They are the browser's own: the
    library's nine-row table (docs/LibraryFileTypes.h) numbers its kinds differently and neither indexes the other.
*/
struct FileTypeCode
{
    enum : uint32_t
    {
        /** A file whose name ends in none of the extensions. */
        other = 0,
        folder = 1,
        firmware = 2,
        bitmap = 3,
        playerList = 4,
        show = 5,
        snapshot = 6,
        routing = 7,
        audio = 8,
        fxPreset = 9,
        snippet = 10,
        /** The channel-strip presets, 11 to 15, count as one group for the browser's dimming. */
        channelPreset = 11,
        auxPreset = 12,
        busPreset = 13,
        mainPreset = 14,
        matrixPreset = 15
    };
};

constexpr int fileTypeCount = 16;

/** Row k describes type k. */
extern const FileTypeRow fileTypeTable[fileTypeCount];

/** The row's label when label is set, else its extension; "." for a type outside 0..15 (a negative one included). */
const char* fileTypeName(unsigned type, bool label);

/** The type of a folder entry's name: 1 for a folder whatever its name, else the first of rows 2..15 whose extension
    ends the name exactly (letter case counts), else 0. */
uint32_t classifyFileName(const char* name, bool isFolder);

/** Types 11 to 15. */
constexpr bool isChannelStripPreset(uint32_t type)
{
    return type >= FileTypeCode::channelPreset && type <= FileTypeCode::matrixPreset;
}
