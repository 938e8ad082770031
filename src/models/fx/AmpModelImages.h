// The DSP images that the amplifier and resonance models load at their DSP init, one set per rate family where the
// program has two (48: fs >= 46000, 44: below).
#pragma once

#include <cstdint>

namespace ae::fxmodels
{
namespace fxImages
{
extern const uint32_t rackAmpProgramImage48[188];
extern const uint32_t rackAmpProgramImage44[188];
extern const uint32_t rackAmpCoefficientImage[58];

extern const uint32_t harrowProgramImage48[208];
extern const uint32_t harrowProgramImage44[208];
extern const uint32_t harrowCoefficientImage48[286];
extern const uint32_t harrowCoefficientImage44[286];

extern const uint32_t cirraProgramImage48[200];
extern const uint32_t cirraProgramImage44[200];
extern const uint32_t cirraCoefficientImage48[306];
extern const uint32_t cirraCoefficientImage44[306];

extern const uint32_t tamberProgramImage48[108];
extern const uint32_t tamberProgramImage44[108];
extern const uint32_t tamberCoefficientImage48[186];
extern const uint32_t tamberCoefficientImage44[186];

extern const uint32_t corvinProgramImage48[154];
extern const uint32_t corvinProgramImage44[154];
extern const uint32_t corvinCoefficientImage48[244];
extern const uint32_t corvinCoefficientImage44[244];

extern const uint32_t resoboxProgramImage[52];
extern const uint32_t resoboxCoefficientImage48[98];
extern const uint32_t resoboxCoefficientImage44[98];
} // namespace fxImages
} // namespace ae::fxmodels
