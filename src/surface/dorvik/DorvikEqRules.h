// The EQ mode's layouts as data: the strips' colours, the model-specific V-pots and the band selector's steps (the
// bands of each EQ type are the equaliser's own, graphs::eqBandLayout).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace sfc::dorvik
{
/** No generic parameter on that V-pot. */
constexpr int noParameter = -1;

/** The standard layout's strip colours (#RRGGBB), and strip 5's while a band gain is parked at 0 dB. */
constexpr std::array<uint32_t, 8> standardColours = {0xE7E600, 0x4A90E2, 0x4A90E2, 0x4A90E2,
                                                     0xFAC536, 0x1EE760, 0x4A90E2, 0x4A90E2};
constexpr uint32_t parkedGainColour = 0xF25056;

/** One V-pot of a model-specific layout: a generic parameter and its colour. */
struct ModelVpot
{
    int parameter;
    uint32_t colour;
};

/** Layout kinds 1..6: V-pots 2 to 8 (kind 7 pages through its parameters, modelPagedVpot()). */
constexpr ModelVpot modelLayouts[6][7] = {
    {{1, 0xC0C0C0}, {5, 0x2020FF}, {2, 0x2020FF}, {9, 0x309D30}, {6, 0x309D30}, {11, 0x905CB4}, {noParameter, 0}},
    {{0, 0x606060}, {1, 0x606060}, {5, 0x00FFFF}, {8, 0x00B0FF}, {11, 0x009D00}, {10, 0x009D00}, {noParameter, 0}},
    {{1, 0xC0C0C0}, {2, 0x00FFFF}, {3, 0xC0C0C0}, {4, 0x00FFFF}, {6, 0xC0C0C0}, {7, 0x00FFFF}, {0, 0xF25056}},
    {{2, 0xE0E0E0}, {1, 0xFFFF60}, {6, 0xE0E0E0}, {5, 0xFFFF60}, {11, 0xE0E0E0}, {13, 0xE0E0E0}, {14, 0xFFFF60}},
    {{10, 0x606060}, {12, 0x606060}, {14, 0x606060}, {2, 0x606060}, {1, 0x606060}, {5, 0x606060}, {7, 0x606060}},
    {{0, 0x606060}, {1, 0x20B0FF}, {2, 0x208D20}, {3, 0xF25056}, {4, 0xF86030}, {5, 0xFFFF80}, {6, 0x20B0FF}},
};
constexpr int firstModelKind = 1;
constexpr int pagedModelKind = 7;

/** Kind 7: V-pot v (2..8) at page offset 0 or 4. */
constexpr ModelVpot modelPagedVpot(int vpot, int offset)
{
    return vpot == 8 ? ModelVpot{0, 0x808080} : ModelVpot{vpot - 1 + offset, 0x00A5FF};
}

/** V-pot v (2..8) of layout kind 1..7. */
constexpr ModelVpot modelVpot(int kind, int vpot, int offset)
{
    if (kind == pagedModelKind)
        return modelPagedVpot(vpot, offset);
    if (kind < firstModelKind || kind > pagedModelKind || vpot < 2 || vpot > 8)
        return {noParameter, 0};
    return modelLayouts[kind - firstModelKind][vpot - 2];
}

/** The display name of band b of bands: "L", "1".."8" in the middle, "H" for the last. */
inline std::string bandName(int band, int bands)
{
    if (band <= 0)
        return "L";
    if (band >= bands - 1)
        return "H";
    return std::to_string(band);
}

/** The layout kind of an equaliser model: each model with its own table is laid out by its id (1..7), the standard
    model (0) by its bands. */
constexpr int layoutKindOfModel(int modelId)
{
    return modelId >= firstModelKind && modelId <= pagedModelKind ? modelId : 0;
}

/**
    The band selector's step for a turn of delta from band, where code is the filter type of the band's gain and
    sections(type) a crossover type's section count: a steep cut on the lowest or the highest band of eight takes
    the places of the bands next to it, so the selector jumps over them; otherwise one band in the turn's direction.
*/
template <typename SectionCount> int bandSelectorStep(int band, int delta, unsigned code, SectionCount sections)
{
    constexpr unsigned firstCrossoverCode = 3;
    constexpr int highestBand = 7;
    if (delta > 0 && band == 0 && code >= firstCrossoverCode)
        return std::max(1, sections(code - 2) - 1);
    if (delta < 0 && band == highestBand && code >= firstCrossoverCode)
        return -std::max(1, sections(code - 2));
    return delta > 0 ? 1 : delta < 0 ? -1 : 0;
}

/** Three-letter names of the band filter types (bits 8 to 11 of a band parameter's flags). */
constexpr const char* filterTypeNames[] = {"PEQ",  "SHV",  "CUT",  "BW6",  "BW12", "BS12", "LR12",
                                           "BW18", "BW24", "BS24", "LR24", "BW48", "LR48"};
} // namespace sfc::dorvik
