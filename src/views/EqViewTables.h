// What the four equaliser-like views (EQ, tap EQ, filter and monitor EQ) share: the equaliser kinds and their band
// counts, the band-type texts, the band labels, the RTA layout by "eqdisp", which band keys a cut filter hides, the
// filter-mode captions and the tool types of the input filter. Plain data and functions, no widgets.
#pragma once

#include "models/eq/EqModelInfo.h"

#include <cstdint>

namespace eqviews
{
/** Bands of each equaliser kind (EqType: channel, bus/main/matrix, pre EQ, aux, monitor). */
constexpr int bandCounts[] = {6, 8, 3, 6, 8};
constexpr int maxBands = 8;
constexpr int kindCount = (int) (sizeof bandCounts / sizeof bandCounts[0]);

constexpr int bandCountOf(int eqKind)
{
    return eqKind >= 0 && eqKind < kindCount ? bandCounts[eqKind] : 0;
}

/** The main equaliser's kind of a strip kind (0 channel, 1 aux, 2 bus, 3 main, 4 matrix). */
constexpr int mainEqKindOf(int stripKind)
{
    return stripKind == 0 ? eqTypeChannel : stripKind == 1 ? eqTypeAux : eqTypeBus;
}

/** The generic slot of the high band's type ("heq"): 19 on channels and aux, 25 on buses, mains and matrices. */
constexpr int highBandTypeSlot(int eqKind)
{
    return eqKind == eqTypeBus ? 25 : 19;
}
/** The low band's type ("leq") is slot 3 on every kind that has one. */
constexpr int lowBandTypeSlot = 3;

/** Band-type codes as bits 8 to 11 of a band's gain parameter hold them; 3 and above are cut filters. */
constexpr const char* bandTypeTexts[] = {"PEQ",  "SHV",  "CUT",  "BW6",  "BW12", "BS12", "LR12",
                                         "BW18", "BW24", "BS24", "LR24", "BW48", "LR48"};
constexpr int bandTypeCount = (int) (sizeof bandTypeTexts / sizeof bandTypeTexts[0]);
enum BandType : unsigned
{
    parametric = 0,
    shelf = 1,
    cut = 2,
    firstSlope = 3
};

constexpr const char* bandTypeText(unsigned code)
{
    return code < (unsigned) bandTypeCount ? bandTypeTexts[code] : "";
}

/** Handle and key captions: "L" for the lowest band, "H" for the last, the band's digit between. */
constexpr const char* bandLabels[] = {"L", "1", "2", "3", "4", "5", "6", "7", "8", "H"};

constexpr const char* bandLabel(int band, int bandCount)
{
    if (band < 0 || band >= bandCount)
        return "";
    return band == 0 ? bandLabels[0] : band == bandCount - 1 ? bandLabels[9] : bandLabels[band];
}

struct Bounds
{
    int x, y, w, h;
};

/** Where the curve graphs (EQ and filter alike) and the RTA graph go for one "eqdisp" step. */
struct RtaLayoutRow
{
    Bounds graphs;
    Bounds rta;
    bool rtaShown;
};

/** "OFF", "1/4", "1/3", "1/2", "OVL/3", "OVL": the RTA shares the graph area or lies over it. */
constexpr RtaLayoutRow rtaLayoutTable[] = {
    {{4, 56, 840, 364}, {4, 56, 840, 364}, false}, {{4, 147, 840, 273}, {4, 56, 840, 91}, true},
    {{4, 177, 840, 242}, {4, 56, 840, 121}, true}, {{4, 238, 840, 182}, {4, 56, 840, 182}, true},
    {{4, 56, 840, 364}, {4, 283, 840, 136}, true}, {{4, 56, 840, 364}, {4, 147, 840, 273}, true},
};
constexpr int rtaLayoutCount = (int) (sizeof rtaLayoutTable / sizeof rtaLayoutTable[0]);

/** The row of an "eqdisp" step; null for any other value, which leaves the graphs where they are. */
constexpr const RtaLayoutRow* rtaLayoutFor(int eqDisplay)
{
    return eqDisplay >= 0 && eqDisplay < rtaLayoutCount ? &rtaLayoutTable[eqDisplay] : nullptr;
}

/** Under a model of its own the EQ view keeps the RTA as a strip above the model page (shown unless "OFF"). */
constexpr Bounds modelRtaStrip{68, 54, 960, 44};

/**
    Whether band b's key and handle show: every band below the count while the standard model runs (or the
    equaliser has no model), but a cut filter on the lowest band, or on band 7 of an 8-band equaliser, takes the
    places of as many neighbours as its slope needs sections, less one (BW48 on the low band hides bands 1 and 2).
*/
bool bandShown(int band, int bandCount, bool standardModel, unsigned lowBandType, unsigned highBandType);

/** The EQ view's FILTER caption by the input filter's tool type, whether or not the tool filter is on. */
const char* filterModeCaption(int toolType);

/** The input filter's tool types ("mdl" TILT, MAX, AP1, AP2) as the filter view shows them. */
struct ToolTypeRow
{
    uint32_t colour;
    /** Resource name of the tool key's icon. */
    const char* icon;
    /** Display modes of the two tool encoders; -1: the encoder is hidden. */
    int firstMode;
    int secondMode;
    /** Label of the filter graph's third handle. */
    const char* handleLabel;
};
constexpr ToolTypeRow toolTypes[] = {
    {0xff4cf0fa, "eqTiltX16Y16_png", 2, -1, ""},
    {0xfffac536, "eqMaxerX16Y16_png", 0, 0, ""},
    {0xffe7d600, "eqAllPass90X16Y16_png", 6, -1, "AP"},
    {0xffe7d600, "eqAllPass180X16Y16_png", 6, 4, "AP"},
};
constexpr int toolTypeCount = (int) (sizeof toolTypes / sizeof toolTypes[0]);

constexpr const ToolTypeRow* toolTypeOf(int toolType)
{
    return toolType >= 0 && toolType < toolTypeCount ? &toolTypes[toolType] : nullptr;
}

/** The EQ model selector's tile groups: channel, aux, bus-side strips. */
enum TileGroup : int
{
    channelTiles = 0,
    auxTiles = 1,
    busTiles = 2
};
constexpr int modelTileCount = 8;
struct ModelTile
{
    int column, row, modelRow;
    bool shown;
};
/** Tile i shows film-strip frame i; model row 6 is "VANTA EQ4" for channels and "TAVI 560 GEQ" for the bus side. */
constexpr ModelTile modelTiles[3][modelTileCount] = {
    {{0, 0, 0, true},
     {0, 1, 1, true},
     {1, 1, 2, true},
     {2, 1, 3, true},
     {0, 2, 4, true},
     {1, 2, 5, true},
     {2, 2, 6, true},
     {0, 3, -1, false}},
    {{0, 0, 0, true},
     {0, 1, 1, true},
     {1, 1, 2, true},
     {2, 1, 3, true},
     {0, 2, 4, true},
     {1, 2, 5, true},
     {2, 2, 6, false},
     {0, 3, -1, false}},
    {{0, 0, 0, true},
     {0, 1, 1, true},
     {1, 1, 2, true},
     {2, 1, 3, true},
     {0, 2, 4, true},
     {1, 2, 5, true},
     {2, 2, 6, false},
     {0, 3, 6, true}},
};

constexpr int tileGroupOf(int stripKind)
{
    return stripKind == 0 ? channelTiles : stripKind == 1 ? auxTiles : busTiles;
}
} // namespace eqviews
