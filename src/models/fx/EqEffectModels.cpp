// The equaliser effects models: a MIX control (fixed at 100 where the unit has none to offer) before the
// equaliser's own parameters, and a DSP update that writes the whole coefficient block.
#include "models/fx/EqEffectModels.h"

#include "models/dspblocks/FxDspBlock.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/EqSections.h"
#include "models/fx/EqTableLookup.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/GraphicEq.h"
#include "ncl/Cpar.h"

namespace ae::fxmodels
{
namespace
{
using ncl::Cpar;

constexpr uint32_t codeParam = 1;
// MIX comes first in the models built with defineWithMix, so they pass params + 1 to their
// equaliser, which then counts its own parameters from 0.
constexpr int mixIndex = 0;

enum class Mix
{
    adjustable, // 0 to 125 %
    fixed       // a single step at 100 %
};

// A fixed MIX is still defined, with 100 as both minimum and maximum. It keeps its place in the
// array, so the indexing and the update code are the same for both kinds.
void defineMix(Cpar* p, Mix mix)
{
    const float max = mix == Mix::fixed ? 100.0f : 125.0f;
    const float min = mix == Mix::fixed ? 100.0f : 0.0f;
    p->defineLin("mix", "MIX", codeParam | ncl::unitPercent, min, max, 1.0f, "%.f", 100.0f);
}

// The percentage becomes a factor: 100 gives 1, and the top of the adjustable range, 125, gives
// 1.25.
float amount(Cpar* const* params)
{
    return params[mixIndex]->getValue() / 100.0f;
}

// Converts the float block into words in the shadow and sends them from coefficient word 0. The
// count must not exceed the size of the block or of the shadow.
void write(ae::Cfxunit& unit, const float* block, int words, uint32_t* coefficientShadow)
{
    eqLookup::toWords(block, words, coefficientShadow);
    // A unit may have no DSP block. The shadow is filled all the same and only the sending is
    // skipped.
    if (auto* dsp = unit.dspBlock())
        dsp->writeCoefficients(0, words, coefficientShadow, false);
}

/** MIX, then the equaliser's own parameters. */
template <void (*Define)(Cpar**, int*), Mix mix> void defineWithMix(Cpar** params, int* next)
{
    // MIX takes the slot at *next, and the index must move on before Define runs, or the
    // equaliser's first parameter would land in the same slot.
    defineMix(params[*next], mix);
    ++*next;
    Define(params, next);
}

/** MIX 100, then the preset text on the unit. */
void presetText(Cpar** params, ae::Cfxunit* unit, const char* text)
{
    // MIX is set through its parameter, while the equaliser's settings come as text that the unit
    // itself executes. This is why these models need the unit in applyPreset.
    params[mixIndex]->setValue(100.0f);
    unit->execText(text);
}

/** An effect that is a ten-section equaliser routine behind MIX. */
template <void (*Compute)(Cpar* const*, float, bool, float*, AnalogPrototype*)>
void updateTenSections(ae::Cfxunit& unit, Cpar** params, uint32_t* coefficientShadow)
{
    // The array starts uninitialised and is converted in full afterwards, so Compute has to fill
    // all tenSectionWords entries.
    float block[eqEffects::tenSectionWords];
    Compute(params + 1, amount(params), true, block, nullptr);
    write(unit, block, eqEffects::tenSectionWords, coefficientShadow);
}
} // namespace

namespace graphicEqEffect
{
void defineParams(Cpar** params, int* next)
{
    // This effect does not go through defineWithMix. All three of its functions hand the array
    // over unshifted, so graphicEq sees its parameters from index 0.
    graphicEq::defineParams(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    float block[eqEffects::geqWords];
    graphicEq::compute(params, block);
    write(unit, block, eqEffects::geqWords, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit*)
{
    // The defaults are set on the parameters directly, so the unit is not used.
    graphicEq::applyDefaults(params);
}
} // namespace graphicEqEffect

namespace taviEffect
{
void defineParams(Cpar** params, int* next)
{
    defineWithMix<taviEq::defineParams, Mix::adjustable>(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    float block[eqEffects::tenSectionWords];
    // This compute takes neither the flag nor the prototype pointer that updateTenSections passes,
    // so the same steps are written out here, with a block of the same size.
    taviEq::compute(params + 1, amount(params), block);
    write(unit, block, eqEffects::tenSectionWords, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit*)
{
    // MIX has to be set separately, because the equaliser's defaults start at params + 1 and do
    // not reach it.
    params[mixIndex]->setValue(100.0f);
    taviEq::applyDefaults(params + 1);
}
} // namespace taviEffect

namespace brisaEffect
{
void defineParams(Cpar** params, int* next)
{
    defineWithMix<eqSections::defineBrisa, Mix::adjustable>(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    // The equaliser routine is a template argument, so this model and the others built this way
    // differ only in the routine, the parameter definition and the preset text.
    updateTenSections<eqSections::computeBrisa>(unit, params, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit* unit)
{
    presetText(params, unit, eqSections::brisaPreset);
}
} // namespace brisaEffect

namespace o88Effect
{
void defineParams(Cpar** params, int* next)
{
    defineWithMix<eqSections::defineO88, Mix::adjustable>(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    updateTenSections<eqSections::computeO88>(unit, params, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit* unit)
{
    presetText(params, unit, eqSections::o88Preset);
}
} // namespace o88Effect

namespace o84Effect
{
void defineParams(Cpar** params, int* next)
{
    defineWithMix<eqSections::defineO84, Mix::adjustable>(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    updateTenSections<eqSections::computeO84>(unit, params, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit* unit)
{
    presetText(params, unit, eqSections::o84Preset);
}
} // namespace o84Effect

namespace g110Effect
{
void defineParams(Cpar** params, int* next)
{
    defineWithMix<g110Eq::defineParams, Mix::adjustable>(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    updateTenSections<g110Eq::compute>(unit, params, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit* unit)
{
    presetText(params, unit, g110Eq::preset);
}
} // namespace g110Effect

namespace norvoEffect
{
void defineParams(Cpar** params, int* next)
{
    // MIX is fixed here, so amount() gives 1 in the update and the preset's value of 100 is the
    // only one in range.
    defineWithMix<eqSections::defineNorvo, Mix::fixed>(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    updateTenSections<eqSections::computeNorvo>(unit, params, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit* unit)
{
    presetText(params, unit, eqSections::norvoPreset);
}
} // namespace norvoEffect

namespace vanta4Effect
{
void defineParams(Cpar** params, int* next)
{
    defineWithMix<vanta4Eq::defineParams, Mix::fixed>(params, next);
}

void dspUpdate(ae::Cfxunit& unit, Cpar** params, uint32_t, uint32_t*, uint32_t* coefficientShadow, uint32_t*)
{
    // The block has its own size, and the same constant must be given to write, so that exactly
    // the computed words are converted and sent.
    float block[eqEffects::vanta4Words];
    vanta4Eq::compute(params + 1, amount(params), block);
    write(unit, block, eqEffects::vanta4Words, coefficientShadow);
}

void applyPreset(Cpar** params, ae::Cfxunit*)
{
    params[mixIndex]->setValue(100.0f);
    vanta4Eq::applyDefaults(params + 1);
}
} // namespace vanta4Effect
} // namespace ae::fxmodels
