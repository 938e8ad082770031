// The kinds of library file a show scene can name: their extensions, labels and colours.
#pragma once

#include <cstdint>

/** Library file types, as a scene record stores them. */
enum LibraryFileType : int
{
    fileTypeSnapshot = 0,
    fileTypeAudio = 1,
    fileTypeFx = 2,
    fileTypeSnippet = 3,
    fileTypeChannel = 4,
    fileTypeAux = 5,
    fileTypeBus = 6,
    fileTypeMain = 7,
    fileTypeMatrix = 8
};

constexpr int libraryFileTypeCount = 9;

/** The label ("CHN") when label is set, else the extension (".chn"); "." for a type above 8. */
const char* libraryFileTypeText(unsigned type, bool label);

/** The type's ARGB colour; 0 outside 0..8. */
uint32_t libraryFileTypeColour(int type);

/** The type whose label is exactly label; -1 for none (and for null). */
int findLibraryFileType(const char* label);

/** Types 4..8 are channel presets, one per strip kind (channel, aux, bus, main, matrix). */
inline bool isChannelPresetType(int type)
{
    return type >= fileTypeChannel && type <= fileTypeMatrix;
}
