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
// clang-format off
constexpr FxModelInfo fullRows[fxFullTableSize] = {
    {"NONE", "NONE", 0, 0, nullptr, nullptr, nullptr, nullptr, 0, -1, -1},
    {"EXT", "EXTERNAL", 1, 4, externalLoop::defineParams, externalLoop::dspInit, externalLoop::dspUpdate,
     externalLoop::applyPreset, 0, -1, -1},
    {"HALL", "HALL REVERB", 2, 3, hallReverb::defineParams, hallReverb::dspInit, hallReverb::dspUpdate,
     runPresetText<hallReverb::presetText>, 36, 2, 4},
    {"ROOM", "ROOM REVERB", 3, 3, roomReverb::defineParams, roomReverb::dspInit, roomReverb::dspUpdate,
     runPresetText<roomReverb::presetText>, 36, 2, 4},
    {"CHAMBER", "CHAMBER REVERB", 4, 3, chamberReverb::defineParams, chamberReverb::dspInit, chamberReverb::dspUpdate,
     runPresetText<chamberReverb::presetText>, 36, 2, 4},
    {"PLATE", "PLATE REVERB", 5, 3, plateReverb::defineParams, plateReverb::dspInit, plateReverb::dspUpdate,
     runPresetText<plateReverb::presetText>, 36, 2, 4},
    {"CONCERT", "CONCERT REVERB", 6, 3, concertReverb::defineParams, concertReverb::dspInit, concertReverb::dspUpdate,
     runPresetText<concertReverb::presetText>, 41, 2, 4},
    {"AMBI", "AMBIENCE", 7, 3, ambience::defineParams, ambience::dspInit, ambience::dspUpdate,
     runPresetText<ambience::presetText>, 35, 2, 4},
    {"V-ROOM", "VINTAGE ROOM", 8, 3, vintageRoom::defineParams, vintageRoom::dspInit, vintageRoom::dspUpdate,
     runPresetText<vintageRoom::presetText>, 37, 2, 6},
    {"V-REV", "VINTAGE REVERB", 9, 3, vintageReverb::defineParams, vintageReverb::dspInit, vintageReverb::dspUpdate,
     runPresetText<vintageReverb::presetText>, 38, 1, 3},
    {"V-PLATE", "VINTAGE PLATE", 10, 3, vintagePlate::defineParams, vintagePlate::dspInit, vintagePlate::dspUpdate,
     runPresetText<vintagePlate::presetText>, 45, 1, 3},
    {"GATED", "GATED REVERB", 11, 3, gatedReverb::defineParams, gatedReverb::dspInit, gatedReverb::dspUpdate,
     runPresetText<gatedReverb::presetText>, 36, 2, 1},
    {"REVERSE", "REVERSE REVERB", 12, 3, reverseReverb::defineParams, reverseReverb::dspInit, reverseReverb::dspUpdate,
     runPresetText<reverseReverb::presetText>, 36, 1, 2},
    fxModelRow("DEL/REV", "DELAY/REVERB", 23, 3, combinedReverbModels::delayReverbModel, 32, 0, 7),
    fxModelRow("SHIMMER", "SHIMMER REVERB", 13, 3, combinedReverbModels::shimmerModel, 48, 2, 6),
    fxModelRow("SPRING", "SPRING REVERB", 14, 3, combinedReverbModels::springModel, 43, 0, 1),
    fxModelRow("DIMCRS", "DIMENSION CRS", 17, 2, modulationModels::dimensionModel, 40, -1, -1),
    fxModelRow("CHORUS", "STEREO CHORUS", 15, 2, modulationModels::chorusModel, 32, 10, -1),
    fxModelRow("FLANGER", "STEREO FLANGER", 16, 2, modulationModels::flangerModel, 32, 10, 11),
    {"ST-DL", "STEREO DELAY", 18, 3, stereoDelay::defineParams, stereoDelay::dspInit, stereoDelay::dspUpdate,
     runPresetText<stereoDelay::presetText>, 34, 0, 5},
    {"TAP-DL", "MANYTAP DELAY", 19, 3, manytapDelay::defineParams, manytapDelay::dspInit, manytapDelay::dspUpdate,
     runPresetText<manytapDelay::presetText>, 47, 0, 1},
    {"TAPE-DL", "TAPE DELAY", 20, 3, tapeDelay::defineParams, program40Delay::dspInit, tapeDelay::dspUpdate,
     runPresetText<tapeDelay::presetText>, 40, 0, 1},
    {"TINPOT", "TINPOT DELAY", 21, 3, tinpotDelay::defineParams, program40Delay::dspInit, tinpotDelay::dspUpdate,
     runPresetText<tinpotDelay::presetText>, 40, 0, 1},
    {"BBD-DL", "BBD DELAY", 22, 3, bbdDelay::defineParams, program40Delay::dspInit, bbdDelay::dspUpdate,
     runPresetText<bbdDelay::presetText>, 40, 0, 1},
    fxModelRow("PITCH", "STEREO PITCH", 24, 2, pitchModels::stereoPitchModel, 39, 1, 0),
    fxModelRow("D-PITCH", "DUAL PITCH", 25, 3, pitchModels::dualPitchModel, 39, 1, 6),
    {"RVX3", "RVX3 REVERB", 26, 3, rvx3::defineParams, rvx3::dspInit, rvx3::dspUpdate, rvx3::applyPreset, 44, 13,
     20},
    {"BPLATE", "BLUE PLATE", 27, 3, bluePlate::defineParams, bluePlate::dspInit, bluePlate::dspUpdate,
     runPresetText<bluePlate::presetText>, 36, 2, 4},
    {"GEQ", "GRAPHIC EQ", 37, 2, graphicEqEffect::defineParams, nullptr, graphicEqEffect::dspUpdate,
     graphicEqEffect::applyPreset, 15, -1, -1},
    {"TAVI", "TAVI 560 GEQ", 59, 2, taviEffect::defineParams, nullptr, taviEffect::dspUpdate, taviEffect::applyPreset,
     16, 0, -1},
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
    {"BRISA", "BRISA ANALOGUE", 53, 2, brisaEffect::defineParams, nullptr, brisaEffect::dspUpdate,
     brisaEffect::applyPreset, 16, 0, -1},
    {"O88", "OVETA 88 FORMANT", 54, 2, o88Effect::defineParams, nullptr, o88Effect::dspUpdate, o88Effect::applyPreset,
     16, 0, -1},
    {"O84", "OVETA 84", 55, 2, o84Effect::defineParams, nullptr, o84Effect::dspUpdate, o84Effect::applyPreset, 16,
     0, -1},
    {"G110", "GRAVO 110", 56, 2, g110Effect::defineParams, nullptr, g110Effect::dspUpdate, g110Effect::applyPreset,
     16, 0, -1},
    {"NORVO", "NORVO", 57, 2, norvoEffect::defineParams, nullptr, norvoEffect::dspUpdate, norvoEffect::applyPreset,
     16, -1, -1},
    {"VANTA4", "VANTA EQ4", 58, 2, vanta4Effect::defineParams, nullptr, vanta4Effect::dspUpdate,
     vanta4Effect::applyPreset, 17, -1, -1},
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
    int n = 0;
    for (const auto& row : fullRows)
        if (row.dspProgram <= fxLastStandardProgram)
            ++n;
    return n;
}

static_assert(countStandardRows() == fxReducedTableSize, "the reduced table holds every standard-program row");

struct ReducedRows
{
    FxModelInfo rows[fxReducedTableSize];
};

constexpr ReducedRows makeReducedRows()
{
    ReducedRows reduced{};
    int n = 0;
    for (const auto& row : fullRows)
        if (row.dspProgram <= fxLastStandardProgram)
            reduced.rows[n++] = row;
    return reduced;
}

constexpr ReducedRows reducedRows = makeReducedRows();

template <int N> struct NameList
{
    const char* names[2 * N];
};

template <int N> constexpr NameList<N> makeNames(const FxModelInfo (&rows)[N])
{
    NameList<N> list{};
    for (int i = 0; i < N; ++i)
    {
        list.names[i] = rows[i].shortName;
        list.names[N + i] = rows[i].longName;
    }
    return list;
}

constexpr auto fxNameListFull = makeNames(fullRows);
constexpr auto fxNameListReduced = makeNames(reducedRows.rows);
} // namespace

FxModelTable fxModelTable(bool full)
{
    if (full)
        return {fullRows, fxFullTableSize, fxNameListFull.names};
    return {reducedRows.rows, fxReducedTableSize, fxNameListReduced.names};
}
