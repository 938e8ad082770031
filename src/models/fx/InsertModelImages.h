// The DSP images that the dynamics, multiband, enhancer, speaker and tape insert models load at their DSP init, one
// set per rate family where the program has two (48: fs >= 46000, 44: below).
#pragma once

#include <cstdint>

namespace ae::fxmodels
{
namespace fxImages
{
extern const uint32_t limiterProgramImage48[82];
extern const uint32_t limiterProgramImage44[82];

extern const uint32_t deesserProgramImage48[68];
extern const uint32_t deesserProgramImage44[68];
extern const uint32_t deesserCoefficientImage48[80];
extern const uint32_t deesserCoefficientImage44[80];

/** TRIPLE DEQ, the same at every rate. */
extern const uint32_t tripleDeqProgramImage[168];

/** COMBINATOR on program 8, the same at every rate. */
extern const uint32_t combinatorProgramImage[132];

extern const uint32_t enhancerProgramImage48[24];
extern const uint32_t enhancerProgramImage44[24];
extern const uint32_t enhancerCoefficientImage[76];

extern const uint32_t exciterProgramImage48[56];
extern const uint32_t exciterProgramImage44[56];

extern const uint32_t psychoBassProgramImage[54];

extern const uint32_t subMonsterCoefficientImage[226];

extern const uint32_t imagerProgramImage48[192];
extern const uint32_t imagerProgramImage44[192];

extern const uint32_t speakerProgramImage48[118];
extern const uint32_t speakerProgramImage44[118];

extern const uint32_t tapeCoefficientImage[182];
} // namespace fxImages
} // namespace ae::fxmodels
