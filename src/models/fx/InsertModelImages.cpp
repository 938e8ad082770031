// DSP images of the dynamics, multiband, enhancer, speaker and tape insert models.
//
// The microcode and the initial coefficient sets of these programs are the console's own DSP data, which the editor
// does not hold: its engine driver discards every DSP write, so these images stand at their sizes, all words zero,
// until that data is filled in here.
#include "models/fx/InsertModelImages.h"

namespace ae::fxmodels
{
namespace fxImages
{
const uint32_t limiterProgramImage48[82] = {};
const uint32_t limiterProgramImage44[82] = {};

const uint32_t deesserProgramImage48[68] = {};
const uint32_t deesserProgramImage44[68] = {};
const uint32_t deesserCoefficientImage48[80] = {};
const uint32_t deesserCoefficientImage44[80] = {};

const uint32_t tripleDeqProgramImage[168] = {};

const uint32_t combinatorProgramImage[132] = {};

const uint32_t enhancerProgramImage48[24] = {};
const uint32_t enhancerProgramImage44[24] = {};
const uint32_t enhancerCoefficientImage[76] = {};

const uint32_t exciterProgramImage48[56] = {};
const uint32_t exciterProgramImage44[56] = {};

const uint32_t psychoBassProgramImage[54] = {};

const uint32_t subMonsterCoefficientImage[226] = {};

const uint32_t imagerProgramImage48[192] = {};
const uint32_t imagerProgramImage44[192] = {};

const uint32_t speakerProgramImage48[118] = {};
const uint32_t speakerProgramImage44[118] = {};

const uint32_t tapeCoefficientImage[182] = {};
} // namespace fxImages
} // namespace ae::fxmodels
