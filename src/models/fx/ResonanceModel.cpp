// RESOBOX: its BODY control, default preset and DSP words.
#include "models/fx/ResonanceModel.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/fx/AmpModelImages.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelWords.h"

namespace ae::fxmodels
{
namespace resonanceModel
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

// One change code is enough because dspUpdate ignores its codes argument and rewrites all its
// words on each call.
constexpr uint32_t codeWords = 0x1;
constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr float butterworthQ = 0.70710677f;

// A row's index here is its index in params: dspUpdate reads BODY as params[0], while the default
// text names it by its key.
constexpr Spec specs[] = {
    linear("body", "BODY", codeWords, 0.0f, 100.0f, 1.0f, "%.0f"),
};
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    fxModelWords::loadImages(s, fxImages::resoboxProgramImage,
                             fxModelWords::isRate48kFamily() ? fxImages::resoboxCoefficientImage48
                                                             : fxImages::resoboxCoefficientImage44);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    // At BODY 0 every word is neutral; at 100 the full body: +6 dB lows, +3 dB highs and a 12 dB dip in the mids.
    const float b = params[0]->getValue() / 100.0f;
    float section[5];
    s.coefficientPair(30, 2.5f * b);
    s.coefficientPair(32, lin(3.0f * b));
    // At BODY 25, b is 0.25, so the shelves get 1.5 dB and 0.75 dB and the peak -3 dB. All three
    // designs fill the same buffer, so each section must be written out before the next design
    // runs.
    designLowShelf2(section, 119.86f, 6.0f * b, butterworthQ, layout);
    s.coefficientSectionTwice(34, section);
    designHighShelf2(section, 6088.74f, 3.0f * b, butterworthQ, layout);
    s.coefficientSectionTwice(44, section);
    designPeaking(section, 739.43f, -12.0f * b, 0.9200478f, layout);
    s.coefficientSectionTwice(54, section);
    // The range covers two pairs and three doubled five-word sections: 2 + 2 + 3 x 10 = 34 words,
    // 30 to 63.
    s.sendCoefficients(30, 63);
}

const ModelDefinition definition = modelDefinition(specs, "body=25");
} // namespace resonanceModel
} // namespace ae::fxmodels
