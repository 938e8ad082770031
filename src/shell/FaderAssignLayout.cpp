// The fader-layer page's scroll rules.
#include "shell/FaderAssignLayout.h"

#include <algorithm>

namespace app::layerpage
{
namespace
{
/** A row's pitch on the scroll track, and half of it: a release snaps to the nearer row. */
constexpr int rowPitch = 88;
constexpr int halfRow = 44;

/** Areas each model lacks, by area bit: L 0, C 1, R 2, CMP 3, RCK 4, EXT 5, VRT 6. */
constexpr unsigned missingAreas[] = {
    (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6), // FULL: CMP, RCK, EXT, VRT
    (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3), // RACK: L, C, R, CMP
    (1u << 0) | (1u << 1) | (1u << 2) | (1u << 4), // COMPACT: L, C, R, RCK
};
} // namespace

int rowAtTrackX(int trackX, int faders, int strips)
{
    const int row = (trackX + halfRow) / rowPitch;
    return std::max(0, std::min(row, faders / fadersPerRow - strips / fadersPerRow));
}

int shownLayerOf(int remembered, int layersInTree)
{
    return std::max(0, std::min(remembered, layersInTree - 1));
}

bool areaMissingOnModel(int area, int model)
{
    if (model < 0 || model >= (int) (sizeof missingAreas / sizeof missingAreas[0]) || area < 0 || area >= 32)
        return false;
    return (missingAreas[model] >> area) & 1u;
}
} // namespace app::layerpage
