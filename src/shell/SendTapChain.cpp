// The send tap chain's captions and the picker's bands.
#include "shell/SendTapChain.h"

#include <algorithm>

namespace app
{
namespace
{
constexpr TapBlockCaptions fixedCaptions = {"FILT", "GATE", "COMP", "EQ", "INS 1", "FADER", "INS 2", "WIDTH"};
/** Blocks 1 to 4 follow the four letters of the order. */
constexpr int firstOrderedBlock = 1;
constexpr int orderedBlocks = 4;
} // namespace

const TapBlockCaptions& fixedTapBlockCaptions()
{
    return fixedCaptions;
}

const char* processBlockName(char letter)
{
    switch (letter)
    {
        case 'G':
            return "GATE";
        case 'D':
            return "COMP";
        case 'E':
            return "EQ";
        case 'I':
            return "INS 1";
        default:
            return nullptr;
    }
}

TapBlockCaptions tapBlockCaptions(const char* order)
{
    auto captions = fixedCaptions;
    if (order == nullptr)
        return captions;
    // An order shorter than four letters ends the loop at its terminator, so the later blocks keep
    // their fixed captions. With "EGDI", blocks 1 to 4 read "EQ", "GATE", "COMP", "INS 1".
    for (int i = 0; i < orderedBlocks && order[i] != 0; ++i)
        if (const char* name = processBlockName(order[i]))
            captions[(size_t) (firstOrderedBlock + i)] = name;
    return captions;
}

TapNeighbours tapNeighbours(int step, const char* order)
{
    // Keeps both subscripts below inside the captions.
    const int s = std::clamp(step, 0, tapPointCount - 1);
    const auto captions = tapBlockCaptions(order);
    return {s > 0 ? captions[(size_t) (s - 1)] : "", captions[(size_t) s]};
}

int tapPointAtPickerPress(int x, int y)
{
    if (y < tapPickerTop || y > tapPickerBottom || x < tapPickerBandLeft)
        return -1;
    // The division finds the band starting at or left of x, and the next test drops the gap after
    // it: x 200 gives 1 and hits 174..237, while x 110 gives 0 but lies past 109. The early test
    // for the left edge is needed because -6 / 128 also yields 0.
    const int i = (x - tapPickerBandLeft) / tapPickerPitch;
    if (i >= tapPointCount || x >= tapPickerBandLeft + tapPickerPitch * i + tapPickerBandWidth)
        return -1;
    return i;
}
} // namespace app
