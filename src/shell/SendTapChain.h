// The chain a channel's pre-fader sends tap: eight tap points, each followed by a processing block, named from the
// channel's processing order; and where the picker of the sends view hits a tap point.
#pragma once

#include "shell/ProcessRows.h"

#include <array>
#include <cstdint>

namespace app
{
/*
    Left to right: tap point 0, block 0, tap point 1, block 1, ... tap point 7, block 7, then the output. Tap point i
    is the channel's "ptap" step i; block i is what follows it. Blocks 1 to 4 stand where the channel's "proc" puts
    the gate, dynamics, EQ and first insert; the others are fixed.
*/

/** The captions of the eight blocks, block i after tap point i. */
using TapBlockCaptions = std::array<const char*, tapPointCount>;

/** The captions before any order relabels them: "FILT", "GATE", "COMP", "EQ", "INS 1", "FADER", "INS 2", "WIDTH". */
const TapBlockCaptions& fixedTapBlockCaptions();

/** The block a letter of a "proc" text names: 'G' "GATE", 'D' "COMP", 'E' "EQ", 'I' "INS 1"; null for others. */
const char* processBlockName(char letter);

/** The captions with blocks 1 to 4 named from the first four letters of order (null: none); a letter that names no
    block leaves its fixed caption. */
TapBlockCaptions tapBlockCaptions(const char* order);

/** The blocks on either side of tap point step (held within 0..7) for order; before is empty at step 0. */
struct TapNeighbours
{
    const char* before;
    const char* after;
};
TapNeighbours tapNeighbours(int step, const char* order);

/** Tap points 6 and 7 ("AFL", "POST") lie after the fader. */
constexpr int lastPreFaderTapPoint = 5;
constexpr bool isPostFaderTap(int step)
{
    return step > lastPreFaderTapPoint;
}
/** The blocks drawn with a half-transparent green fill: the fader and the width. */
constexpr bool isTintedTapBlock(int block)
{
    return block == 5 || block == 7;
}
/** The colour of a tap point before and after the fader. */
constexpr uint32_t preFaderTapPointColour = 0xffff4343;
constexpr uint32_t postFaderTapPointColour = 0xff00bf3f;
constexpr uint32_t tapPointColour(int step)
{
    return isPostFaderTap(step) ? postFaderTapPointColour : preFaderTapPointColour;
}

// The picker: tap point i is a band 64 wide from x = 46 + 128 i, between y = 28 and 159.
constexpr int tapPickerPitch = 128;
constexpr int tapPickerBandLeft = 46;
constexpr int tapPickerBandWidth = 64;
constexpr int tapPickerTop = 28;
constexpr int tapPickerBottom = 159;

/** The tap point a press at (x, y) in the picker picks, or -1 between and outside the bands. */
int tapPointAtPickerPress(int x, int y);
} // namespace app
