// The DSP images that the channel-strip and mastering models load at their DSP init, one set per rate family where
// the program has two (48: fs >= 46000, 44: below).
#pragma once

#include <cstdint>

namespace ae::fxmodels
{
namespace fxImages
{
/** The strips' program memories, loaded whole. */
extern const uint32_t ovetaStripProgramImage[115];
extern const uint32_t brisaStripProgramImage[128];
extern const uint32_t vintageStripProgramImage[88];
extern const uint32_t busStripProgramImage[79];

/** MASTERING: its coefficient memory, and its program memory from word 14 on. */
extern const uint32_t masteringCoefficientImage[298];
extern const uint32_t masteringProgramTable48[106];
extern const uint32_t masteringProgramTable44[106];
} // namespace fxImages
} // namespace ae::fxmodels
