// The DSP images that the modulation, delay, pitch, filter and combined-reverb models load at their DSP init: program,
// coefficient and pair words as the console's DSP programs expect them, one set per rate family where the program
// has two (48: fs >= 46000, 44: below).
#pragma once

#include <cstdint>

namespace ae::fxmodels
{
namespace fxImages
{
/** Program 32, shared by STEREO CHORUS, STEREO FLANGER and DELAY/REVERB. */
constexpr int program32Pairs = 27;
extern const int32_t program32PairImage[2 * program32Pairs];
extern const uint32_t program32ProgramImage[80];
extern const uint32_t program32CoefficientImage[54];
extern const int32_t program32DelayMap[36];

/** Program 40, shared by DIMENSION CRS and the tape, tin-pot and bucket-brigade delays. */
constexpr int program40ProgramWords = 174;
constexpr int program40CoefficientWords = 208;
extern const uint32_t program40ProgramImage[program40ProgramWords];
extern const uint32_t program40CoefficientImage48[program40CoefficientWords];
extern const uint32_t program40CoefficientImage44[program40CoefficientWords];
extern const int32_t program40DelayMap[36];

/** STEREO PITCH and DUAL PITCH on program 39. */
extern const uint32_t pitchProgramImage48[73];
extern const uint32_t pitchProgramImage44[73];

extern const uint32_t doubleVocalProgramImage48[126];
extern const uint32_t doubleVocalProgramImage44[126];

/** PITCH FIX: program words 30 to 125. */
extern const uint32_t pitchFixProgramImage[96];

extern const uint32_t subOctaverProgramImage48[16];
extern const uint32_t subOctaverProgramImage44[16];
extern const uint32_t subOctaverCoefficientImage48[90];
extern const uint32_t subOctaverCoefficientImage44[90];

extern const uint32_t shimmerProgramImage48[82];
extern const uint32_t shimmerProgramImage44[82];

extern const uint32_t springProgramImage[90];
extern const uint32_t springCoefficientImage48[292];
extern const uint32_t springCoefficientImage44[292];

extern const uint32_t phaserProgramImage[42];
extern const uint32_t pannerProgramImage[40];
extern const uint32_t moodProgramImage48[96];
extern const uint32_t moodProgramImage44[96];
extern const uint32_t rotaryProgramImage48[210];
extern const uint32_t rotaryProgramImage44[210];
} // namespace fxImages
} // namespace ae::fxmodels
