// The library's file-type table and the library window's mode and tab parameters.
#include "library/FileTypes.h"

#include "ce/user/CuserControls.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
TEST(LibraryFileTypes, TableGivesLabelsExtensionsAndColours)
{
    struct Row
    {
        int type;
        const char* label;
        const char* extension;
        uint32_t colour;
    };
    const Row rows[] = {{0, "SNAP", ".snap", 0xfff3a22f},
                        {1, "WAV", ".wav", 0xff98bb71},
                        {2, "FX", ".fx", 0xffb87bba},
                        {3, "SNIP", ".snip", 0xffe0b274},
                        {4, "CHN", ".chn", 0xffe4e08a},
                        {8, "MTX", ".mtx", 0xffe4e08a},
                        {9, ".", ".", 0},
                        {-1, ".", ".", 0}};
    for (const auto& row : rows)
    {
        EXPECT_STREQ(libraryFileTypeText((unsigned) row.type, true), row.label) << row.type;
        EXPECT_STREQ(libraryFileTypeText((unsigned) row.type, false), row.extension) << row.type;
        EXPECT_EQ(libraryFileTypeColour(row.type), row.colour) << row.type;
        EXPECT_EQ(findLibraryFileType(row.label), row.colour != 0 ? row.type : -1) << row.type;
    }
    // Labels match exactly, as show files store them.
    EXPECT_EQ(findLibraryFileType("chn"), -1);
    EXPECT_EQ(findLibraryFileType("CHN "), -1);
    EXPECT_EQ(findLibraryFileType(nullptr), -1);
}

TEST(LibraryFileTypes, WindowModeIsTheOneTheUserControlsFollow)
{
    // One mode for the program: the SHOWCTL and SCENES targets must see what the library window shows.
    EXPECT_EQ(&libraryMode(), &ce::getLibraryWindowMode());
    EXPECT_EQ(libraryMode().getSteps(), 3);
    EXPECT_EQ(libraryTab().getSteps(), 7);
    EXPECT_EQ(libraryTab().getRoot(), nullptr);
}
} // namespace
