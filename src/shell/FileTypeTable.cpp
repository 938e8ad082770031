// The browser's file-type table and the classifier that reads it.
#include "shell/FileTypeTable.h"

#include <cstring>

constexpr FileTypeRow fileTypeTable[fileTypeCount] = {
    {"", "", 0xff5f5f5f},            // other
    {"", "", 0xff5f5f5f},            // folder
    {".zarnfw", "FW", 0xfff25056},   // console firmware
    {".bmp", "BMP", 0xff8e8e8e},     // bitmap picture
    {".plist", "PLIST", 0xff4a90e2}, // player list
    {".show", "SHOW", 0xff1eacff},   // show
    {".snap", "SNAP", 0xfff3a22f},   // snapshot
    {".rout", "ROUT", 0xfff3a22f},   // routing
    {".wav", "WAV", 0xff98bb71},     // audio
    {".fx", "FX", 0xffb87bba},       // effects preset
    {".snip", "SNIP", 0xffe0b274},   // snippet
    {".chn", "CHN", 0xffe4e08a},     // channel preset
    {".aux", "AUX", 0xffe4e08a},     // aux channel preset
    {".bus", "BUS", 0xffe4e08a},     // bus preset
    {".main", "MAIN", 0xffe4e08a},   // main preset
    {".mtx", "MTX", 0xffe4e08a},     // matrix preset
};

const char* fileTypeName(unsigned type, bool label)
{
    if (type >= (unsigned) fileTypeCount)
        return ".";
    return label ? fileTypeTable[type].label : fileTypeTable[type].extension;
}

uint32_t classifyFileName(const char* name, bool isFolder)
{
    if (isFolder)
        return FileTypeCode::folder;
    if (name == nullptr)
        return FileTypeCode::other;
    const size_t length = std::strlen(name);
    for (uint32_t type = FileTypeCode::firmware; type < (uint32_t) fileTypeCount; ++type)
    {
        const char* extension = fileTypeTable[type].extension;
        const size_t n = std::strlen(extension);
        if (length >= n && std::memcmp(name + length - n, extension, n) == 0)
            return type;
    }
    return FileTypeCode::other;
}
