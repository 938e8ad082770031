// The EQ mode's layouts as data: the bands of each EQ type, the strips' colours and the model-specific V-pots.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sfc::dorvik
{
/** No generic parameter on that V-pot. */
constexpr int noParameter = -1;

/** The bands of an EQ type: the generic parameter numbers of each band's gain, Q and frequency. */
struct BandLayout
{
    int bands;
    std::array<int, 8> gain;
    std::array<int, 8> q;
    std::array<int, 8> frequency;
};

/** By EQ type: 0 channel, 1 bus, 2 pre-EQ, 3, 4 monitor. */
constexpr BandLayout bandLayouts[] = {
    {6, {0, 4, 7, 10, 13, 16}, {2, 6, 9, 12, 15, 18}, {1, 5, 8, 11, 14, 17}},
    {8, {0, 4, 7, 10, 13, 16, 19, 22}, {2, 6, 9, 12, 15, 18, 21, 24}, {1, 5, 8, 11, 14, 17, 20, 23}},
    {3, {0, 3, 6}, {2, 5, 8}, {1, 4, 7}},
    {6, {0, 4, 7, 10, 13, 16}, {2, 6, 9, 12, 15, 18}, {1, 5, 8, 11, 14, 17}},
    {8, {0, 2, 5, 8, 11, 14, 17, 20}, {noParameter, 4, 7, 10, 13, 16, 19, noParameter}, {1, 3, 6, 9, 12, 15, 18, 21}},
};
constexpr int eqTypeCount = 5;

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

/** Three-letter names of the band filter types (bits 8 to 11 of a band parameter's flags). */
constexpr const char* filterTypeNames[] = {"PEQ",  "SHV",  "CUT",  "BW6",  "BW12", "BS12", "LR12",
                                           "BW18", "BW24", "BS24", "LR24", "BW48", "LR48"};
} // namespace sfc::dorvik
