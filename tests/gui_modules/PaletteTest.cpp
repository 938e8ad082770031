// The palette: greys computed from the gamma preference exactly as the console does, and the fixed colours.
#include "gui_modules/Palette.h"

#include "support/ConsoleLines.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::palette;
using gui_modules::setPaletteGamma;

// Entry k of the palette is compared with element k - 12 here, so the order matters and the table
// must hold at least paletteSize - 12 values. The amber 0xfffac536, at element 16, is therefore
// expected at entry 28.
const uint32_t fixedColours[] = {0xff4175c8, 0xff00a5ff, 0xff4700ff, 0xff00d0d4, 0xff00bf3f, 0xff829900,
                                 0xffe7d600, 0xffbd631a, 0xffe50041, 0xffff5f5f, 0xffff00fd, 0xff9e00ff,
                                 0xfff25056, 0xff1ed760, 0xff4a90e2, 0xffe7d600, 0xfffac536, 0xff4cf0fa,
                                 0xff68101c, 0xffe0a040, 0xff2d3c53, 0xff3d4c80};
} // namespace

TEST(PaletteTest, GreysAtThreeGammasMatchTheConsoleExactly)
{
    struct Case
    {
        float gamma;
        uint32_t greys[9];
    };
    // Black and the lightest grey are the same at all three gammas; the greys between them rise
    // with it, as entry 1 does from 0x00 through 0x10 to 0x30.
    const Case cases[] = {
        {0.5f,
         {0xff000000, 0xff000000, 0xff000000, 0xff080808, 0xff101010, 0xff303030, 0xff909090, 0xffb0b0b0, 0xfff8f8f8}},
        {1.0f,
         {0xff000000, 0xff101010, 0xff202020, 0xff303030, 0xff484848, 0xff707070, 0xffc0c0c0, 0xffd8d8d8, 0xfff8f8f8}},
        {1.5f,
         {0xff000000, 0xff303030, 0xff404040, 0xff505050, 0xff686868, 0xff989898, 0xffd0d0d0, 0xffe0e0e0, 0xfff8f8f8}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.gamma);
        // Whatever ran before, the result depends on the gamma alone; a second call changes nothing.
        for (int call = 0; call < 2; ++call)
        {
            setPaletteGamma(c.gamma);
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(palette[k], c.greys[k]) << "grey" << k;
            // Entries 9 to 11 lie between the greys and the fixed colours and must stay zero,
            // alpha included.
            for (int k = 9; k < 12; ++k)
                EXPECT_EQ(palette[k], 0u) << "entry " << k;
            for (int k = 12; k < gui_modules::paletteSize; ++k)
                EXPECT_EQ(palette[k], fixedColours[k - 12]) << "entry " << k;
        }
    }
}

TEST(PaletteTest, LookupsOutsideTheTablesAnswerThePlaceholderAndSayItOnce)
{
    setPaletteGamma(1.0f);
    zarn::test::ConsoleLines console;

    // Valid lookups come first, while the captured text is still empty, to show that they print
    // nothing. Index 17 is the last strip colour, as 18 already misses.
    EXPECT_EQ(gui_modules::paletteColour(gui_modules::paletteAmber), juce::Colour(0xfffac536));
    EXPECT_EQ(gui_modules::channelColour(17), juce::Colour(0xffe0e0e0));
    EXPECT_TRUE(console.text().empty());

    // Nine misses in three rounds must leave three lines, one for each bad index, in the order
    // they were first asked for.
    for (int repaint = 0; repaint < 3; ++repaint)
    {
        EXPECT_EQ(gui_modules::paletteColour(34), juce::Colour(gui_modules::placeholderColour));
        EXPECT_EQ(gui_modules::paletteColour(-1), juce::Colour(gui_modules::placeholderColour));
        EXPECT_EQ(gui_modules::channelColour(18), juce::Colour(gui_modules::placeholderColour));
    }
    EXPECT_EQ(console.text(), "GUI: no palette colour 34\nGUI: no palette colour -1\nGUI: no strip colour 18\n");
}
