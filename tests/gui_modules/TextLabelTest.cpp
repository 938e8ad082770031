// The caption label, the counted-text helper and the glyph mapping of the segment text.
#include "gui_modules/TextLabel.h"

#include "gui_modules/Text13Segment.h"

#include <gtest/gtest.h>

using gui_modules::TextLabel;

// Builds labels directly and reads their state back through the toolkit's getters. Counted pieces
// of text then go through setLabelText, and single characters through glyphIndex with each of two
// glyph sets. The tests share no state, so they can run in any order.
TEST(TextLabelTest, OneCallBuildsTheLabelAndClicksFallThroughToTheComponentBelow)
{
    juce::Component page;
    page.setSize(200, 100);
    page.setVisible(true);
    TextLabel label(120, 30, 18.0f, juce::Colour(0xffc0c0c0), "LO CUT", juce::Justification::centredLeft,
                    juce::Font::bold);
    page.addAndMakeVisible(label);

    EXPECT_EQ(label.getText(), "LO CUT");
    EXPECT_EQ(label.getBounds(), juce::Rectangle<int>(0, 0, 120, 30));
    EXPECT_EQ(label.getFont().getHeight(), 18.0f);
    EXPECT_TRUE(label.getFont().isBold());
    EXPECT_EQ(label.getJustificationType(), juce::Justification::centredLeft);
    EXPECT_EQ(label.findColour(juce::Label::textColourId), juce::Colour(0xffc0c0c0));
    EXPECT_EQ(label.getBorderSize(), juce::BorderSize<int>(1));
    EXPECT_FALSE(label.isEditable());
    // The point lies inside the label's 120 by 30 area, so getting the page back shows that the
    // label declines the hit.
    EXPECT_EQ(page.getComponentAt(10, 10), &page);

    TextLabel tiny(40, 10, 0.0f, juce::Colours::white, {}, juce::Justification::centred, juce::Font::plain);
    EXPECT_FLOAT_EQ(tiny.getFont().getHeight(), 0.1f);
}

TEST(TextLabelTest, SetLabelTextTakesCountedCharactersAndIgnoresEmptyPieces)
{
    TextLabel label(120, 30, 18.0f, juce::Colours::white, "OLD", juce::Justification::centred, juce::Font::plain);
    // Nothing terminates this array, so the helper has to stop at the count: 3 takes D, C and A.
    const char notTerminated[] = {'D', 'C', 'A', '1', '2'};

    gui_modules::setLabelText(&label, notTerminated, 3);
    EXPECT_EQ(label.getText(), "DCA");
    // A zero count, a null pointer and a negative count must each leave the earlier DCA in place.
    gui_modules::setLabelText(&label, "MAIN", 0);
    gui_modules::setLabelText(&label, nullptr, 4);
    gui_modules::setLabelText(&label, "MAIN", -2);
    EXPECT_EQ(label.getText(), "DCA");
    gui_modules::setLabelText(nullptr, "MAIN", 4);
}

TEST(Text13SegmentTest, CharactersMapToTheirGlyphsAndOthersLeaveTheirCellEmpty)
{
    using gui_modules::Text13Segment;
    struct Case
    {
        char c;
        int full;
        int letters;
    };
    // An index of -1 means no glyph. In the full set letters start at 12, so Z is 12 + 25 = 37; in
    // the letter set A is 0 and lower case has no glyph.
    const Case cases[] = {{'.', 0, -1},  {'0', 1, -1},  {'9', 10, -1}, {' ', 11, -1}, {'A', 12, 0},
                          {'Z', 37, 25}, {'a', 12, -1}, {'z', 37, -1}, {'%', 41, -1}, {'-', -1, -1},
                          {'[', 6, 26},  {'\\', 7, 27}, {'~', -1, -1}, {'#', -1, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(Text13Segment::glyphIndex(c.c, Text13Segment::fullGlyphSet), c.full);
        EXPECT_EQ(Text13Segment::glyphIndex(c.c, Text13Segment::letterGlyphSet), c.letters);
    }
}
