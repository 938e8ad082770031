// The numbering of "mfdr" (MAIN FADER) of the console mirror's "cfg": which strip or DCA each of its 93 entries
// names, and back.
#pragma once

#include "console/ConsoleLayout.h"

namespace ce
{
/*
    "mfdr" step indices: 0 "OFF", 1..4 mains 1-4, 5..12 matrices 1-8, 13..28 DCAs 1-16, 29..68 channels 1-40,
    69..76 aux 1-8, 77..92 buses 1-16. Strips are numbered 0..75 as in the audio engine (channels 0..39, aux
    40..47, buses 48..63, mains 64..67, matrices 68..75).
*/
constexpr int mainFaderOff = 0;
constexpr int firstMainFaderDca = 1 + console::strips::mains.count + console::strips::matrices.count;
constexpr int lastMainFaderDca = firstMainFaderDca + console::dcaCount - 1;
constexpr int lastMainFaderEntry = lastMainFaderDca + console::strips::buses.end();

/** What an "mfdr" entry shows: a strip 0..75 or a DCA 0..15. "OFF" and anything outside show main 1. */
struct MainFaderTarget
{
    bool dca;
    int index;
};
MainFaderTarget mainFaderTarget(int entry);

/** The entry that names strip 0..75 (channel, aux, bus: strip + 29; main, matrix: strip - 63); 0 outside. */
int mainFaderOfStrip(int strip);

/** The entry that names DCA 0..15 (13 + dca); 0 outside. */
int mainFaderOfDca(int dca);
} // namespace ce
