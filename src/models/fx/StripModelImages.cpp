// DSP images of the channel-strip and mastering models.
//
// The microcode and the initial coefficient sets of these programs are the console's own DSP data, which the editor
// does not hold: its engine driver discards every DSP write, so these images stand at their sizes, all words zero,
// until that data is filled in here. The few words whose values are known are set by the models' DSP init.
#include "models/fx/StripModelImages.h"

namespace ae::fxmodels
{
namespace fxImages
{
const uint32_t ovetaStripProgramImage[115] = {};
const uint32_t brisaStripProgramImage[128] = {};
const uint32_t vintageStripProgramImage[88] = {};
const uint32_t busStripProgramImage[79] = {};

const uint32_t masteringCoefficientImage[298] = {};
const uint32_t masteringProgramTable48[106] = {};
const uint32_t masteringProgramTable44[106] = {};
} // namespace fxImages
} // namespace ae::fxmodels
