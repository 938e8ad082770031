// The editor's colour table: nine greys that follow the "gamma" preference and the fixed accent colours.
#pragma once

#include <cstdint>
#include <juce_graphics/juce_graphics.h>

/*
    Who calls whom: the engine start-up calls setPaletteGamma() once, as its last step and before any widget is
    built; PaletteGammaFollower (held by the main component) calls it again whenever "gamma" changes. Paint code and
    constructors read the table. All of it happens on the message thread, so the table has no lock.
*/

namespace gui_modules
{
/** Number of entries of the palette. */
constexpr int paletteSize = 34;

/** Names of the palette entries that paint code uses. */
enum PaletteEntry : int
{
    grey0 = 0,
    grey1 = 1,
    grey2 = 2,
    grey3 = 3,
    grey4 = 4,
    grey5 = 5,
    grey6 = 6,
    grey7 = 7,
    grey8 = 8,
    /** The fixed colours occupy entries 12 to 33; 9 to 11 are never written. */
    firstFixedColour = 12,
    paletteRed = 24,
    paletteGreen = 25,
    paletteBlue = 26,
    paletteYellow = 27,
    /** The on state of buttons and switches. */
    paletteAmber = 28,
    paletteCyan = 29,
    paletteOrange = 31
};

/**
    The ARGB words. All zero until the first setPaletteGamma(); from then on entries 0 to 8 are opaque greys whose
    components are multiples of 8 and entries 12 to 33 are the fixed colours.
*/
extern uint32_t palette[paletteSize];

/**
    Recomputes the greys for gamma (the "gamma" preference in real units, 0.5 to 1.5) in single precision exactly as
    the console does, and writes the fixed colours. Gamma above 1 brightens the greys, below 1 darkens them.
*/
void setPaletteGamma(float gamma);

/**
    The palette entry as a colour. An index outside the table gives the placeholder colour and one line on the
    console stream, so that a wrong index shows on screen instead of reading past the table.
*/
juce::Colour paletteColour(int index);

/** Number of strip colours. */
constexpr int channelColourCount = 18;

/** The strip colours, indexed by the step index of a strip's, source's or group's colour parameter. */
extern const uint32_t channelColours[channelColourCount];

/** The strip colour of a colour step index; out of range as paletteColour(). */
juce::Colour channelColour(int index);

/** What a bounds-checked colour lookup answers for an index it does not know: loud on purpose. */
constexpr uint32_t placeholderColour = 0xffff00ff;
} // namespace gui_modules
