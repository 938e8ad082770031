// The effects model tables as constant data: the 65 rows of units 1 to 8, and the 39 rows of units 9 to 16 drawn
// from them by DSP program.
#include "models/fx/AmpModels.h"
#include "models/fx/ChannelStripModels.h"
#include "models/fx/CombinedReverbModels.h"
#include "models/fx/ConcertAmbience.h"
#include "models/fx/DelayModels.h"
#include "models/fx/DynamicsInsertModels.h"
#include "models/fx/EnhancerModels.h"
#include "models/fx/EqEffectModels.h"
#include "models/fx/ExternalLoop.h"
#include "models/fx/FilterModulationModels.h"
#include "models/fx/FxModelCallbacks.h"
#include "models/fx/FxModelInfo.h"
#include "models/fx/MasteringModel.h"
#include "models/fx/ModulationModels.h"
#include "models/fx/MultibandCompressorModel.h"
#include "models/fx/PitchModels.h"
#include "models/fx/ResonanceModel.h"
#include "models/fx/Rvx3Reverb.h"
#include "models/fx/SpeakerTapeModels.h"
#include "models/fx/VintageReverbs.h"

namespace
{
// The rows name each model by its own namespace; the roof over them all would only lengthen them.
using namespace ae::fxmodels;

// clang-format off
constexpr FxModelInfo fullRows[fxFullTableSize] = {
    {"NONE", "NONE", 0, 0, nullptr, nullptr, nullptr, nullptr, 0, -1, -1},
    fxModelRow("EXT", "EXTERNAL", 1, 4, externalLoop::model, 0, -1, -1),
    fxModelRow("HALL", "HALL REVERB", 2, 3, hallReverb::model, 36, 2, 4),
    fxModelRow("ROOM", "ROOM REVERB", 3, 3, roomReverb::model, 36, 2, 4),
    fxModelRow("CHAMBER", "CHAMBER REVERB", 4, 3, chamberReverb::model, 36, 2, 4),
    fxModelRow("PLATE", "PLATE REVERB", 5, 3, plateReverb::model, 36, 2, 4),
    fxModelRow("CONCERT", "CONCERT REVERB", 6, 3, concertReverb::model, 41, 2, 4),
    fxModelRow("AMBI", "AMBIENCE", 7, 3, ambience::model, 35, 2, 4),
    fxModelRow("V-ROOM", "VINTAGE ROOM", 8, 3, vintageRoom::model, 37, 2, 6),
    fxModelRow("V-REV", "VINTAGE REVERB", 9, 3, vintageReverb::model, 38, 1, 3),
    fxModelRow("V-PLATE", "VINTAGE PLATE", 10, 3, vintagePlate::model, 45, 1, 3),
    fxModelRow("GATED", "GATED REVERB", 11, 3, gatedReverb::model, 36, 2, 1),
    fxModelRow("REVERSE", "REVERSE REVERB", 12, 3, reverseReverb::model, 36, 1, 2),
    fxModelRow("DEL/REV", "DELAY/REVERB", 23, 3, combinedReverbModels::delayReverbModel, 32, 0, 7),
    fxModelRow("SHIMMER", "SHIMMER REVERB", 13, 3, combinedReverbModels::shimmerModel, 48, 2, 6),
    fxModelRow("SPRING", "SPRING REVERB", 14, 3, combinedReverbModels::springModel, 43, 0, 1),
    fxModelRow("DIMCRS", "DIMENSION CRS", 17, 2, modulationModels::dimensionModel, 40, -1, -1),
    fxModelRow("CHORUS", "STEREO CHORUS", 15, 2, modulationModels::chorusModel, 32, 10, -1),
    fxModelRow("FLANGER", "STEREO FLANGER", 16, 2, modulationModels::flangerModel, 32, 10, 11),
    fxModelRow("ST-DL", "STEREO DELAY", 18, 3, stereoDelay::model, 34, 0, 5),
    fxModelRow("TAP-DL", "MANYTAP DELAY", 19, 3, manytapDelay::model, 47, 0, 1),
    fxModelRow("TAPE-DL", "TAPE DELAY", 20, 3, tapeDelay::model, 40, 0, 1),
    fxModelRow("TINPOT", "TINPOT DELAY", 21, 3, tinpotDelay::model, 40, 0, 1),
    fxModelRow("BBD-DL", "BBD DELAY", 22, 3, bbdDelay::model, 40, 0, 1),
    fxModelRow("PITCH", "STEREO PITCH", 24, 2, pitchModels::stereoPitchModel, 39, 1, 0),
    fxModelRow("D-PITCH", "DUAL PITCH", 25, 3, pitchModels::dualPitchModel, 39, 1, 6),
    fxModelRow("RVX3", "RVX3 REVERB", 26, 3, rvx3::model, 44, 13, 20),
    fxModelRow("BPLATE", "BLUE PLATE", 27, 3, bluePlate::model, 36, 2, 4),
    fxModelRow("GEQ", "GRAPHIC EQ", 37, 2, graphicEqEffect::model, 15, -1, -1),
    fxModelRow("TAVI", "TAVI 560 GEQ", 59, 2, taviEffect::model, 16, 0, -1),
    fxModelRow("DOUBLE", "DOUBLE VOCAL", 38, 2, pitchModels::doubleVocalModel, 24, 0, 1),
    fxModelRow("PCORR", "PITCH FIX", 39, 2, pitchModels::pitchFixModel, 24, 1, 0),
    fxModelRow("LIMITER", "PRECISION LIMITER", 28, 2, dynamicsInsertModels::limiterModel, 2, 2, 5),
    fxModelRow("DE-S2", "2-BAND DEESSER", 29, 2, dynamicsInsertModels::deesserModel, 13, 1, 0),
    fxModelRow("ENHANCE", "ULTRA ENHANCER", 31, 2, enhancerModels::enhancerModel, 12, 0, 2),
    fxModelRow("EXCITER", "EXCITER", 32, 2, enhancerModels::exciterModel, 3, 5, 0),
    fxModelRow("P-BASS", "PSYCHO BASS", 30, 2, enhancerModels::psychoBassModel, 14, 0, 1),
    fxModelRow("ROTARY", "ROTARY SPEAKER", 33, 2, filterModulationModels::rotaryModel, 4, 0, 4),
    fxModelRow("PHASER", "PHASER", 34, 2, filterModulationModels::phaserModel, 11, 0, 11),
    fxModelRow("PANNER", "TREMOLO/PANNER", 35, 2, filterModulationModels::pannerModel, 10, 5, 8),
    fxModelRow("TAPE", "TAPE MACHINE", 40, 2, speakerTapeModels::tapeModel, 18, 0, 1),
    fxModelRow("MOOD", "MOOD FILTER", 45, 2, filterModulationModels::moodModel, 6, 0, 3),
    fxModelRow("SUB", "SUB OCTAVER", 46, 3, pitchModels::subOctaverModel, 7, 1, 2),
    fxModelRow("RACKAMP", "RACK AMP", 36, 2, ampModels::rackModel, 5, 0, 4),
    fxModelRow("HARROW", "HARROW AMP", 41, 2, ampModels::harrowModel, 20, 0, 5),
    fxModelRow("CIRRA", "CIRRA AMP", 42, 2, ampModels::cirraModel, 21, 0, 5),
    fxModelRow("TAMBC", "TAMBER CLEAN AMP", 43, 2, ampModels::tamberModel, 22, 0, 4),
    fxModelRow("CORVIN", "CORVIN AMP", 44, 2, ampModels::corvinModel, 23, 0, 3),
    fxModelRow("RESO", "RESOBOX", 48, 2, resonanceModel::model, 25, 0, -1),
    fxModelRow("BRISA", "BRISA ANALOGUE", 53, 2, brisaEffect::model, 16, 0, -1),
    fxModelRow("O88", "OVETA 88 FORMANT", 54, 2, o88Effect::model, 16, 0, -1),
    fxModelRow("O84", "OVETA 84", 55, 2, o84Effect::model, 16, 0, -1),
    fxModelRow("G110", "GRAVO 110", 56, 2, g110Effect::model, 16, 0, -1),
    fxModelRow("NORVO", "NORVO", 57, 2, norvoEffect::model, 16, -1, -1),
    fxModelRow("VANTA4", "VANTA EQ4", 58, 2, vanta4Effect::model, 17, -1, -1),
    fxModelRow("C5-CMB", "COMBINATOR", 47, 2, multibandCompressorModel::combinatorModel, 8, 0, 2),
    fxModelRow("SUB-M", "SUB MONSTER", 49, 2, enhancerModels::subMonsterModel, 26, 0, 1),
    fxModelRow("V-IMG", "VELVET IMAGER", 50, 2, enhancerModels::imagerModel, 27, 0, 1),
    fxModelRow("SPKMAN", "SPEAKER MANAGER", 51, 2, speakerTapeModels::speakerModel, 19, 4, 5),
    fxModelRow("DEQ3", "TRIPLE DEQ", 52, 2, dynamicsInsertModels::tripleDeqModel, 28, -1, -1),
    fxModelRow("*OVETA*", "OVETA CHANNEL", 60, 2, channelStripModels::ovetaModel, 29, 0, 28),
    fxModelRow("*BRISA*", "BRISA CHANNEL", 61, 2, channelStripModels::brisaModel, 29, 0, 22),
    fxModelRow("*VINTAGE*", "VINTAGE CHANNEL", 62, 2, channelStripModels::vintageModel, 29, 0, 23),
    fxModelRow("*BUS*", "BUS CHANNEL", 63, 2, channelStripModels::busModel, 30, 0, 15),
    fxModelRow("*MASTER*", "MASTERING", 64, 2, masteringModel::model, 31, 0, 27),
};
// clang-format on

constexpr int countStandardRows()
{
    // The test is on the DSP program, not on the row's place or model id. NONE and EXT (program 0)
    // count, the 26 rows from HALL to BPLATE (programs 32 and up) do not, and the 37 rows from GEQ
    // on do, which gives 39.
    int n = 0;
    for (const auto& row : fullRows)
        if (row.dspProgram <= fxLastStandardProgram)
            ++n;
    return n;
}

// A row added, removed or moved to another program class has to be matched in fxReducedTableSize.
// With too large a size, makeReducedRows would leave zeroed rows with null names at the end of the
// table.
static_assert(countStandardRows() == fxReducedTableSize, "the reduced table holds every standard-program row");

// A function can't return a bare array, so the struct carries the rows out of makeReducedRows by
// value.
struct ReducedRows
{
    FxModelInfo rows[fxReducedTableSize];
};

constexpr ReducedRows makeReducedRows()
{
    // The braces zero every row first. A constexpr function may need its locals initialised, and
    // the loop then overwrites the rows one by one.
    ReducedRows reduced{};
    int n = 0;
    // The condition must stay the same as in countStandardRows, since the assertion above vouches
    // for this loop only while both select the same rows. Order is kept but indices shift: GEQ is
    // row 28 of the full table and row 2 here.
    for (const auto& row : fullRows)
        if (row.dspProgram <= fxLastStandardProgram)
            reduced.rows[n++] = row;
    return reduced;
}

// Built at compile time with static storage, so fxModelTable can hand out pointers into it that
// stay valid for the whole run.
constexpr ReducedRows reducedRows = makeReducedRows();

// One flat array of 2 * N pointers, because FxModelTable describes its names by a single pointer
// and finds the long names count places after the short ones.
template <int N> struct NameList
{
    const char* names[2 * N];
};

// N is deduced from the array reference, so the list always matches its table: 130 pointers for
// the 65 full rows and 78 for the 39 reduced ones.
template <int N> constexpr NameList<N> makeNames(const FxModelInfo (&rows)[N])
{
    NameList<N> list{};
    for (int i = 0; i < N; ++i)
    {
        // Row i fills entries i and N + i. ROTARY is row 37 of the full table, so its names stand
        // at 37 and 102; in the reduced table it is row 11, with names at 11 and 50.
        list.names[i] = rows[i].shortName;
        list.names[N + i] = rows[i].longName;
    }
    return list;
}

// Only pointers are copied; the text stays in the string literals that the rows name.
constexpr auto fxNameListFull = makeNames(fullRows);
constexpr auto fxNameListReduced = makeNames(reducedRows.rows);
} // namespace

// Returns pointers into constant data, so the caller owns nothing and need not free or copy it.
// Rows, count and names must be used together, as the long names are found by this table's own
// count.
FxModelTable fxModelTable(bool full)
{
    if (full)
        return {fullRows, fxFullTableSize, fxNameListFull.names};
    // An index into this table is neither a model id nor a row of the full table; the row's
    // modelId is what links the two.
    return {reducedRows.rows, fxReducedTableSize, fxNameListReduced.names};
}

// Searches instead of indexing because the rows are not in id order: DELAY/REVERB has id 23 but is
// row 13, while id 13, SHIMMER REVERB, is row 14. Ids are unique, so the first match is the only
// one.
const FxModelInfo* fxModelOfId(int modelId)
{
    for (const auto& row : fullRows)
        if (row.modelId == modelId)
            return &row;
    // Reached for a negative id or one above 64, so a caller with an unchecked number must test
    // for null.
    return nullptr;
}
