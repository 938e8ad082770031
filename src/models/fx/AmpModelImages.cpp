// DSP images of the amplifier and resonance models.
//
// The microcode and the initial coefficient sets of these programs are the console's own DSP data, which the editor
// does not hold: its engine driver discards every DSP write, so these images stand at their sizes, all words zero,
// until that data is filled in here.
#include "models/fx/AmpModelImages.h"

namespace ae::fxmodels
{
namespace fxImages
{
const uint32_t rackAmpProgramImage48[188] = {};
const uint32_t rackAmpProgramImage44[188] = {};
const uint32_t rackAmpCoefficientImage[58] = {};

const uint32_t harrowProgramImage48[208] = {};
const uint32_t harrowProgramImage44[208] = {};
const uint32_t harrowCoefficientImage48[286] = {};
const uint32_t harrowCoefficientImage44[286] = {};

const uint32_t cirraProgramImage48[200] = {};
const uint32_t cirraProgramImage44[200] = {};
const uint32_t cirraCoefficientImage48[306] = {};
const uint32_t cirraCoefficientImage44[306] = {};

const uint32_t tamberProgramImage48[108] = {};
const uint32_t tamberProgramImage44[108] = {};
const uint32_t tamberCoefficientImage48[186] = {};
const uint32_t tamberCoefficientImage44[186] = {};

const uint32_t corvinProgramImage48[154] = {};
const uint32_t corvinProgramImage44[154] = {};
const uint32_t corvinCoefficientImage48[244] = {};
const uint32_t corvinCoefficientImage44[244] = {};

const uint32_t resoboxProgramImage[52] = {};
const uint32_t resoboxCoefficientImage48[98] = {};
const uint32_t resoboxCoefficientImage44[98] = {};
} // namespace fxImages
} // namespace ae::fxmodels
