// The file browser's type table: names by number, and the classifier's exact, case-sensitive extensions.
#include "shell/FileTypeTable.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

// Pins both lookups over fileTypeTable: a type number to its extension or label, and a file name
// to its type number. The last loop feeds the table's own extensions back through the classifier,
// so a new row is covered without a new case.
TEST(FileTypeTable, NamesByNumberWithADotOutsideTheTable)
{
    struct Case
    {
        unsigned type;
        bool label;
        const char* text;
    };
    // Types 0 and 1 have empty texts of their own, while a number past the last row gives a single
    // dot. The cast of -1 wraps to the largest unsigned value, far beyond row 15.
    const Case cases[] = {{5, false, ".show"}, {5, true, "SHOW"},          {0, false, ""},   {1, true, ""},
                          {16, false, "."},    {(unsigned) -1, true, "."}, {15, true, "MTX"}};
    for (const auto& c : cases)
        EXPECT_STREQ(fileTypeName(c.type, c.label), c.text) << c.type << " " << c.label;
}

TEST(FileTypeTable, AFileIsClassifiedByTheExactEndOfItsNameAndAFolderByBeingOne)
{
    struct Case
    {
        const char* name;
        bool folder;
        uint32_t type;
    };
    const Case cases[] = {{"x.wav", false, FileTypeCode::audio},
                          {"x.WAV", false, FileTypeCode::other},
                          {"x.wavx", false, FileTypeCode::other},
                          {"x.show", true, FileTypeCode::folder},
                          {"x.snap.chn", false, 11},
                          {"noextension", false, FileTypeCode::other}};
    for (const auto& c : cases)
        EXPECT_EQ(classifyFileName(c.name, c.folder), c.type) << c.name;

    // Every row's extension gives its own row: none is the end of another.
    for (uint32_t type = FileTypeCode::firmware; type < (uint32_t) fileTypeCount; ++type)
        EXPECT_EQ(classifyFileName((std::string("name") + fileTypeTable[type].extension).c_str(), false), type);
}
