// The branded equaliser models: the effects models' equaliser designs on an equaliser node's band slots.
#include "models/eq/BrandedEq.h"

#include "models/eq/Cequalizer.h"
#include "models/filters/Biquad.h"
#include "models/filters/ResponseEvaluation.h"
#include "models/fx/EqSectionBlock.h"
#include "models/fx/EqSections.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/GraphicEq.h"

namespace ae::eqmodels
{
namespace brandedEq
{
namespace
{
using ncl::Cpar;

// Both response functions read the sections in this order and bandSolo writes the listen sections
// in it, so it has to agree with the order in which the compute routines store their words.
constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr float listenLevelDb = -6.0f;

/** Bus equalisers have ten sections; the routines add identities 6 to 9 when asked. */
bool tenSections(int eqType)
{
    return eqType == eqTypeBus;
}

// The preset text goes through the node's own text interpreter, which takes it out of the band
// array's hands. A null node is accepted and nothing is loaded.
void runPreset(ae::Cequalizer* node, const char* text)
{
    if (node != nullptr)
        node->execText(text);
}

// The model's routine is a template argument, so one body serves the models that share this
// signature. The equaliser type shrinks to the ten-section flag here, and the null last argument
// means that no AnalogPrototype is passed.
template <void (*Compute)(Cpar* const*, float, bool, float*, AnalogPrototype*)>
void compute(Cpar** bands, float amount, int eqType, float* coefficients)
{
    Compute(bands, amount, tenSections(eqType), coefficients, nullptr);
}
} // namespace

// The curve comes from the stored coefficients, not from the parameters, so it shows the last
// computed state. The leading :: is needed: the function of the same name in this namespace would
// otherwise hide the global one.
float cascadeResponseDb(const ae::Cequalizer& eq, float freqHz, int)
{
    return ::cascadeResponseDb(freqHz, eq.coefficientArea(), eq.sectionCount(), layout);
}

// The count is the model's own path count, not the node's section count: these sections are
// summed, so a further section of a bus equaliser would wrongly be added to the curve.
float parallelResponseDb(const ae::Cequalizer& eq, float freqHz, int)
{
    return ::parallelResponseDb(freqHz, eq.coefficientArea(), fxmodels::vanta4Eq::pathCount, layout);
}

void bandSolo(ae::Cequalizer& eq, Cpar**, int, int)
{
    float* listen = eq.listenSections();
    // Not every target has listen sections; without them there is no listen path to set.
    if (listen == nullptr)
        return;
    // The gain must be in the listen sections before writeListenFilter sends them on. At -6 dB the
    // signal passes at about half its amplitude.
    biquadSetGainDb(listen, listenLevelDb, layout);
    eq.writeListenFilter();
}

namespace brisa
{
void defineParams(Cpar** bands, int* next, int)
{
    fxmodels::eqSections::defineBrisa(bands, next);
}

// The change codes are ignored, so a change to one band recomputes the whole model. The amount is
// MIX divided by 100 and reaches 1.25 at the top of its range.
void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<fxmodels::eqSections::computeBrisa>(bands, amount, eqType, coefficients);
}

// The preset text covers the model as a whole, so the requested band is ignored and a reset of one
// band also resets the others.
void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, fxmodels::eqSections::brisaPreset);
}
} // namespace brisa

namespace o88
{
void defineParams(Cpar** bands, int* next, int)
{
    fxmodels::eqSections::defineO88(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<fxmodels::eqSections::computeO88>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, fxmodels::eqSections::o88Preset);
}
} // namespace o88

namespace o84
{
void defineParams(Cpar** bands, int* next, int)
{
    fxmodels::eqSections::defineO84(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<fxmodels::eqSections::computeO84>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, fxmodels::eqSections::o84Preset);
}
} // namespace o84

namespace g110
{
void defineParams(Cpar** bands, int* next, int)
{
    fxmodels::g110Eq::defineParams(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<fxmodels::g110Eq::compute>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, fxmodels::g110Eq::preset);
}
} // namespace g110

namespace norvo
{
void defineParams(Cpar** bands, int* next, int)
{
    fxmodels::eqSections::defineNorvo(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<fxmodels::eqSections::computeNorvo>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, fxmodels::eqSections::norvoPreset);
}
} // namespace norvo

namespace vanta4
{
void defineParams(Cpar** bands, int* next, int)
{
    fxmodels::vanta4Eq::defineParams(bands, next);
}

// The type is dropped because this routine takes no ten-section flag: a bus gets the same paths as
// a channel.
void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int, float* coefficients)
{
    fxmodels::vanta4Eq::compute(bands, amount, coefficients);
}

// Here the defaults are written straight into the band slots, not run as preset text, so the node
// is not used. The slots must already be typed for this model.
void loadDefaults(Cpar** bands, ae::Cequalizer*, int, int)
{
    fxmodels::vanta4Eq::applyDefaults(bands);
}
} // namespace vanta4

namespace tavi
{
void defineParams(Cpar** bands, int* next, int)
{
    fxmodels::taviEq::defineParams(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int, float* coefficients)
{
    fxmodels::taviEq::compute(bands, amount, coefficients);
}

void loadDefaults(Cpar** bands, ae::Cequalizer*, int, int)
{
    fxmodels::taviEq::applyDefaults(bands);
}
} // namespace tavi
} // namespace brandedEq
} // namespace ae::eqmodels
