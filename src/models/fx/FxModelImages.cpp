// DSP images of the modulation, pitch, filter and combined-reverb models.
//
// The delay memory map of program 32 is the console's layout of its ten delay lines. The microcode and the initial
// coefficient sets of the programs are the console's own DSP data, which the editor does not hold: its engine
// driver discards every DSP write, so these images stand at their sizes, all words zero, until that data is filled
// in here.
#include "models/fx/FxModelImages.h"

namespace ae::fxmodels
{
namespace fxImages
{
const int32_t program32PairImage[2 * program32Pairs] = {};
const uint32_t program32ProgramImage[80] = {};
const uint32_t program32CoefficientImage[54] = {};
// clang-format off
const int32_t program32DelayMap[36] = {
    336000, 672000, 674000, 676000, 678000, 680000, 742000, 792000, 796000, 800000,
    820000, 840000, 852000, 864000, 884000, 904000, 916000, 928000, 948000, 968000,
};
// clang-format on

const uint32_t program40ProgramImage[program40ProgramWords] = {};
const uint32_t program40CoefficientImage48[program40CoefficientWords] = {};
const uint32_t program40CoefficientImage44[program40CoefficientWords] = {};
const int32_t program40DelayMap[36] = {480000, 960000};

const uint32_t pitchProgramImage48[73] = {};
const uint32_t pitchProgramImage44[73] = {};

const uint32_t doubleVocalProgramImage48[126] = {};
const uint32_t doubleVocalProgramImage44[126] = {};

const uint32_t pitchFixProgramImage[96] = {};

const uint32_t subOctaverProgramImage48[16] = {};
const uint32_t subOctaverProgramImage44[16] = {};
const uint32_t subOctaverCoefficientImage48[90] = {};
const uint32_t subOctaverCoefficientImage44[90] = {};

const uint32_t shimmerProgramImage48[82] = {};
const uint32_t shimmerProgramImage44[82] = {};

const uint32_t springProgramImage[90] = {};
const uint32_t springCoefficientImage48[292] = {};
const uint32_t springCoefficientImage44[292] = {};

const uint32_t phaserProgramImage[42] = {};
const uint32_t pannerProgramImage[40] = {};
const uint32_t moodProgramImage48[96] = {};
const uint32_t moodProgramImage44[96] = {};
const uint32_t rotaryProgramImage48[210] = {};
const uint32_t rotaryProgramImage44[210] = {};
} // namespace fxImages
} // namespace ae::fxmodels
