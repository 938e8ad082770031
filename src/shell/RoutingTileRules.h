// What the routing tiles decide without a display: the connector texts and colours of the source and output tiles,
// when a source is in use, and the group chooser's types, frames and tile grid.
#pragma once

#include <cstdint>
#include <string>

namespace tiles
{
// ---- sources ----------------------------------------------------------------------------------------------------

/** A source's "mode" step index. */
enum SourceMode : int
{
    mono = 0,
    stereo = 1,
    midSide = 2
};

/** What the tiles read of a source, gathered by the tile from the source node. */
struct SourceFacts
{
    /** 0..18: 0 the no-source source, 14..18 the fixed pairs. */
    int group = 0;
    /** Index within the group, 0-based. */
    int position = 0;
    int mode = mono;
    /** One side of a stereo bus, main, matrix, effects send or monitor output (and the no-source source). */
    bool fixedPair = false;
    /** The console model chosen in the preferences has the source. */
    bool available = true;
    /** "$ha" step index above 0. */
    bool headamp = false;
};

/** Connector colours by mode, as shown, and as shown for what the console model lacks. */
inline constexpr uint32_t monoConnector = 0xff4175c8;
inline constexpr uint32_t stereoConnector = 0xff829900;
inline constexpr uint32_t midSideConnector = 0xffbd631a;
inline constexpr uint32_t monoConnectorUnavailable = 0xff203a64;
inline constexpr uint32_t stereoConnectorUnavailable = 0xff414c00;
inline constexpr uint32_t midSideConnectorUnavailable = 0xff5e310d;

/** The pills and texts the tiles share. */
inline constexpr uint32_t alertRed = 0xfff25056;
inline constexpr uint32_t polarityAmber = 0xfffac536;
inline constexpr uint32_t unavailableText = 0xff5f5f5f;
inline constexpr uint32_t gainInUse = 0xff8e8e8e;

/** The short key a tile shows for group 0..18 ("OFF", "LCL", ... "MON"); "" outside. */
const char* groupKey(int group);

/** A text and the colour to draw it in. */
struct TileText
{
    std::string text;
    uint32_t colour = monoConnector;
};

/** The large tile's connector of an input source: "LCL 5" mono, "LCL 5/6" for either side of a pair. */
TileText sourceBoxConnector(const SourceFacts& source);

/** A fixed pair's number: the pair within its group, 1-based ("2"), and with withSide its side when not mono ("2L"). */
std::string fixedPairNumber(const SourceFacts& source, bool withSide);

/**
    The small tile's connector of an input source: "LCL 5", "LCL 5/L", "AUX 2/S"; a compact tile of a source with a
    head amp shows the number alone and its side without the slash ("5", "5L"). Dimmed colours when not available.
*/
TileText smallTileConnector(const SourceFacts& source, bool compact);

/** Whether the small tile writes the connector in the narrow form beside the gain. */
constexpr bool narrowConnector(const SourceFacts& source, bool compact)
{
    return compact && source.headamp;
}

/** The output tile's text of the source routed to it ("LCL 3L", "BUS 3R"); its colours follow the output's state. */
TileText outputConnector(const SourceFacts& routed, bool outputAvailable);

/** A user signal is in use when its "grp" is set; every other input source when its "usage" is on. */
constexpr bool isInUse(bool userSignal, int userGroupStep, bool usage)
{
    return userSignal ? userGroupStep > 0 : usage;
}

/** Phantom state: 0 no head amp, 1 head amp with phantom power off, 2 with it on. */
constexpr int phantomState(int headampStep, bool phantomOn)
{
    return headampStep <= 0 ? 0 : 1 + (phantomOn ? 1 : 0);
}

/** The small tile's gain text colour. */
uint32_t smallTileGainColour(bool inUse, bool available, bool compact, bool phantomOn);

/** The small tile's mute pill letter: "P" while only the polarity is inverted, "M" otherwise. */
constexpr const char* mutePillLetter(bool muteOn, bool polarityOn)
{
    return !muteOn && polarityOn ? "P" : "M";
}

/** Source list entries and output list positions that come from the console are used only inside their lists. */
bool isSourceEntry(int entry);
bool isOutputPosition(int position);

// ---- group chooser ----------------------------------------------------------------------------------------------

/** One type of the group chooser: the groups it offers (1..groupCount), its frame and whether they are outputs. */
struct ChooserType
{
    int groupCount;
    int frameWidth;
    int frameHeight;
    bool outputs;
};

constexpr int chooserTypeCount = 8;
/** The type of the output routing page. */
constexpr int outputChooserType = 7;
constexpr int chooserTileSize = 88;
/** The frame's corner inside the chooser, and the margin around it. */
constexpr int chooserFrameOrigin = 8;
/** The source group of the expansion card and of the module (1-based, as the chooser numbers them). */
constexpr int cardChooserGroup = 8;
constexpr int moduleChooserGroup = 9;

/** The type's row; any type outside 0..7 offers no groups in a 377 x 377 frame. */
ChooserType chooserType(int type);

/** Where the tile of a group sits in the chooser: its top-left corner. */
struct TilePosition
{
    int x;
    int y;
};

/** Column and row of the tile of group k (1..18), by k - 1. */
struct GridCell
{
    int column;
    int row;
};
inline constexpr GridCell chooserGrid[18] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2},
                                             {3, 2}, {2, 0}, {3, 3}, {3, 0}, {0, 3}, {1, 3}, {2, 3}, {1, 4}, {0, 4}};

/** Column or row n's offset: 91 apart, 4 inside the frame, the fourth column and row 8 further apart. */
constexpr int chooserOffset(int n)
{
    return chooserFrameOrigin + 91 * n + 4 + (n >= 3 ? 8 : 0);
}

/** The corner of group 1..18's tile; (0, 0) outside. */
constexpr TilePosition chooserTilePosition(int group)
{
    if (group < 1 || group > 18)
        return {0, 0};
    const auto& cell = chooserGrid[group - 1];
    return {chooserOffset(cell.column), chooserOffset(cell.row)};
}
} // namespace tiles
