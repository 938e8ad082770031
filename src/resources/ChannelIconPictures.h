// The pictures of the channel-icon catalogue: 125 one-colour cells in 7 categories, each drawn from its keyword entry,
// and the picture of each category.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace resources
{
/** Categories of the catalogue: 0 GENERAL, 1 VOCALS AND MICS, 2 DRUMS AND PERCUSSION, 3 STRINGS AND WINDS, 4 KEYS,
    5 SPEAKERS, 6 SPECIALS. */
constexpr int iconCategoryCount = 7;
/** How many icons each category holds; the picture strips are that many cells wide. */
constexpr int iconCategorySizes[iconCategoryCount] = {15, 15, 25, 20, 10, 25, 15};
constexpr int channelIconCount = 125;

/** The simple shapes a cell may show; cells without one show letters. */
enum class IconGlyph
{
    none,
    face,
    person,
    handheldMic,
    studioMic,
    headphones,
    drum,
    cymbal,
    triangle,
    acousticGuitar,
    electricGuitar,
    piano,
    synth,
    speaker,
    combo,
    cabinet,
    sub,
    stack,
    wall,
    hanging,
    onStand,
    lineArray,
    wedge,
    xlr,
    star
};

/**
    One cell: icon category * 100 + index. keywords is the entry that documents what the picture shows, colon
    separated ("KICK:BD:SUBKICK"); glyph the shape drawn for it, or none for letters.
*/
struct ChannelIconEntry
{
    int category;
    int index;
    const char* keywords;
    IconGlyph glyph;
};

/** The whole catalogue in category and index order. */
struct ChannelIconCatalogue
{
    const ChannelIconEntry* rows;
    int size;

    const ChannelIconEntry* begin() const { return rows; }
    const ChannelIconEntry* end() const { return rows + size; }
};
ChannelIconCatalogue getChannelIconCatalogue();

/** The entry of a cell, or null outside the catalogue. */
const ChannelIconEntry* findChannelIconEntry(int category, int index);

/**
    What a cell shows besides its glyph: the letters (the initials of the first keyword, or the keyword itself when
    it has at most three letters; a glyph shows none when the keyword is its own word, "MIC" on a microphone), and
    how many earlier cells of the category show the same glyph and letters, drawn as that many dots so that no two
    cells look alike.
*/
struct IconMarks
{
    juce::String letters;
    int variant = 0;
};
IconMarks iconMarksOf(int category, int index);

/** Draws cell index of category into cell, in the current colour; icon 0 stays empty. */
void drawChannelIconCell(juce::Graphics& g, juce::Rectangle<float> cell, int category, int index);

/** Draws one glyph alone, centred in cell with a margin, in the current colour. */
void drawIconGlyph(juce::Graphics& g, juce::Rectangle<float> cell, IconGlyph glyph);

/** Draws the picture of a category (the category buttons of the icon selector) in the current colour. */
void drawIconCategoryPicture(juce::Graphics& g, juce::Rectangle<float> cell, int category);
} // namespace resources
