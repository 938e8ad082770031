// The branded equaliser models: the effects models' equaliser designs on an equaliser node's band slots.
#include "models/eq/BrandedEq.h"

#include "models/eq/Cequalizer.h"
#include "models/filters/Biquad.h"
#include "models/filters/ResponseEvaluation.h"
#include "models/fx/EqSectionBlock.h"
#include "models/fx/EqSections.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/GraphicEq.h"

namespace brandedEq
{
namespace
{
using ncl::Cpar;

constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr float listenLevelDb = -6.0f;

/** Bus equalisers have ten sections; the routines add identities 6 to 9 when asked. */
bool tenSections(int eqType)
{
    return eqType == eqTypeBus;
}

void runPreset(ae::Cequalizer* node, const char* text)
{
    if (node != nullptr)
        node->execText(text);
}

template <void (*Compute)(Cpar* const*, float, bool, float*, AnalogPrototype*)>
void compute(Cpar** bands, float amount, int eqType, float* coefficients)
{
    Compute(bands, amount, tenSections(eqType), coefficients, nullptr);
}
} // namespace

float cascadeResponseDb(const ae::Cequalizer& eq, float freqHz, int)
{
    return ::cascadeResponseDb(freqHz, eq.coefficientArea(), eq.sectionCount(), layout);
}

float parallelResponseDb(const ae::Cequalizer& eq, float freqHz, int)
{
    return ::parallelResponseDb(freqHz, eq.coefficientArea(), vanta4Eq::pathCount, layout);
}

void bandSolo(ae::Cequalizer& eq, Cpar**, int, int)
{
    float* listen = eq.listenSections();
    if (listen == nullptr)
        return;
    biquadSetGainDb(listen, listenLevelDb, layout);
    eq.writeListenFilter();
}

namespace brisa
{
void defineParams(Cpar** bands, int* next, int)
{
    eqSections::defineBrisa(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<eqSections::computeBrisa>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, eqSections::brisaPreset);
}
} // namespace brisa

namespace o88
{
void defineParams(Cpar** bands, int* next, int)
{
    eqSections::defineO88(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<eqSections::computeO88>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, eqSections::o88Preset);
}
} // namespace o88

namespace o84
{
void defineParams(Cpar** bands, int* next, int)
{
    eqSections::defineO84(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<eqSections::computeO84>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, eqSections::o84Preset);
}
} // namespace o84

namespace g110
{
void defineParams(Cpar** bands, int* next, int)
{
    g110Eq::defineParams(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<g110Eq::compute>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, g110Eq::preset);
}
} // namespace g110

namespace norvo
{
void defineParams(Cpar** bands, int* next, int)
{
    eqSections::defineNorvo(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int eqType, float* coefficients)
{
    compute<eqSections::computeNorvo>(bands, amount, eqType, coefficients);
}

void loadDefaults(Cpar**, ae::Cequalizer* node, int, int)
{
    runPreset(node, eqSections::norvoPreset);
}
} // namespace norvo

namespace vanta4
{
void defineParams(Cpar** bands, int* next, int)
{
    vanta4Eq::defineParams(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int, float* coefficients)
{
    vanta4Eq::compute(bands, amount, coefficients);
}

void loadDefaults(Cpar** bands, ae::Cequalizer*, int, int)
{
    vanta4Eq::applyDefaults(bands);
}
} // namespace vanta4

namespace tavi
{
void defineParams(Cpar** bands, int* next, int)
{
    taviEq::defineParams(bands, next);
}

void computeCoefficients(ae::Cequalizer&, Cpar** bands, float amount, unsigned, int, float* coefficients)
{
    taviEq::compute(bands, amount, coefficients);
}

void loadDefaults(Cpar** bands, ae::Cequalizer*, int, int)
{
    taviEq::applyDefaults(bands);
}
} // namespace tavi
} // namespace brandedEq
