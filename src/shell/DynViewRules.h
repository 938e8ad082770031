// What the dynamics, crossover and key filter views show for a strip and its model, and where the dynamics model
// chooser puts each model's tile: plain data and functions, tested without a display.
#pragma once

#include <cstdint>

namespace dynview
{
/** The built-in models the dynamics view edits itself; every other model brings its own page. */
enum BuiltInModel : int
{
    gateModel = 0,
    duckerModel = 1,
    compressorModel = 13,
    expanderModel = 14
};

/** What a dynamics node derives from its model. */
struct ModelFlags
{
    /** The model takes a key signal: key source and key solo are offered. */
    bool usesKey = true;
    /** The model lets the key filter shape its key. */
    bool offersKeyFilter = true;
    /** A gate or gate-like model: no mix and gain, no crossover, the deeper dB scale. */
    bool gateLike = false;
};

/** The six encoders of the view's own editor, by place: 0..2 the lower row, 3..5 the upper one. */
constexpr int encoderCount = 6;
/** The generic parameter an encoder binds, or none (the encoder hides). */
constexpr int noParameter = -1;
/** An encoder that keeps its display mode, or its colour. */
constexpr int keepDisplayMode = -1;
constexpr uint32_t keepColour = 0;

struct EncoderBinding
{
    int parameter = noParameter;
    int displayMode = keepDisplayMode;
    uint32_t colour = keepColour;
};

constexpr const char* keySoloCaption = "KEY   SOLO";
constexpr const char* bandSoloCaption = "BAND  SOLO";

/** The dynamics view after a full refresh: which controls show, what the encoders bind, the captions. */
struct DynViewState
{
    bool crossoverButtons = false;
    bool keySource = false;
    bool keySolo = false;
    bool keyFilter = false;
    bool mixAndGain = false;
    bool accent = false;
    /** The detector and auto switches with their labels: the compressor and the expander. */
    bool detectorAndAuto = false;
    /** The transfer graph, its dB scale and the time curve. */
    bool ownGraphs = false;
    bool modelPage = false;
    /** The dB scale runs to -80 dB instead of -60 dB. */
    bool deepScale = false;
    const char* keySoloText = keySoloCaption;
    /** Bound only for a built-in model; noParameter everywhere else. */
    EncoderBinding encoders[encoderCount];
};

bool isBuiltIn(int modelId);
bool isGateOrDucker(int modelId);
bool isCompressorOrExpander(int modelId);

/** The full refresh of the dynamics view for a model on a strip kind (0 channel, 1 aux, 2 bus, 3 main, 4 matrix). */
DynViewState dynViewState(int modelId, const ModelFlags& flags, int stripKind, bool hasCrossover);

/** The envelope switch and its label: the compressor or expander with AUTO off. */
bool envelopeShown(int modelId, bool autoOn);

/** The key tap: a side chain whose source is not SELF (step 0), for a model that takes a key. */
bool keyTapShown(bool hasSideChain, int sourceIndex, bool usesKey);

/** Pages of the channel editor these views lead to and back from. */
enum Page : int
{
    gatePage = 2,
    dynamicsPage = 3,
    gateKeyFilterPage = 9,
    dynamicsKeyFilterPage = 10,
    crossoverPage = 11
};

/** Where a selection change sends the crossover page: back to the dynamics page for an aux shown there, else -1. */
int crossoverPageAfterSelection(int stripKind, int page);

/**
    Where a selection change sends the key filter pages: the gate variant leaves its own page for the gate page when
    the strip has no gate; page 10 belongs to the dynamics variant and stays. -1: the page stays.
*/
int keyFilterPageAfterSelection(bool gateVariant, int stripKind, int page);

/** The crossover's depth encoder: the shelf slopes and the peak ("S6", "S12", "PEAK"). */
bool crossoverDepthShown(int type);
/** The crossover's Q encoder: the peak only. */
bool crossoverQShown(int type);
/** The key filter's Q encoder: band-pass and notch. */
bool keyFilterQShown(int type);

/** The model chooser: one cell per model id in a 6 x 6 grid, the same place whatever slot it serves. */
constexpr int modelIdCount = 33;
constexpr int chooserWidth = 1088;
constexpr int chooserHeight = 616;
constexpr int tileWidth = 172;
constexpr int tileHeight = 92;

struct Cell
{
    int column;
    int row;
};

/** The cell of each model id 0..32. */
extern const Cell modelCells[modelIdCount];

/** Top-left corner of a cell's tile: rows 2 to 5 stand 8 pixels lower. */
struct TilePosition
{
    int x = 0;
    int y = 0;
};
constexpr TilePosition cellPosition(Cell cell)
{
    return {180 * cell.column + 8, 100 * cell.row + 8 + (cell.row >= 2 ? 8 : 0)};
}

/** Whether a model id has a cell (and a film-strip frame); any other id hides its tile. */
constexpr bool hasCell(int modelId)
{
    return modelId >= 0 && modelId < modelIdCount;
}
} // namespace dynview
