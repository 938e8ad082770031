// The equaliser models that emulate analogue equalisers (BRISA ANALOGUE, OVETA 88 FORMANT, OVETA 84, GRAVO 110,
// NORVO, VANTA EQ4, TAVI 560 GEQ), each as the five callbacks of an equaliser model row. They compute exactly the
// sections of the effects models of the same names, with the node's MIX as the amount.
#pragma once

namespace ncl
{
class Cpar;
}

namespace ae
{
class Cequalizer;
}

namespace ae::eqmodels
{
namespace brandedEq
{
/** Chained sections: six on a channel or aux, ten on a bus, main or matrix. */
float cascadeResponseDb(const ae::Cequalizer& eq, float freqHz, int eqType);
/** VANTA EQ4's six paths, summed. */
float parallelResponseDb(const ae::Cequalizer& eq, float freqHz, int eqType);
/** These models have no band filter to listen to: the listen path carries the whole signal at -6 dB, whatever the
    band. */
void bandSolo(ae::Cequalizer& eq, ncl::Cpar** bands, int band, int eqType);

// Each model: defineParams, computeCoefficients and loadDefaults (which resets the whole model, whatever band is
// asked).
namespace brisa
{
void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
} // namespace brisa

namespace o88
{
void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
} // namespace o88

namespace o84
{
void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
} // namespace o84

namespace g110
{
void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
} // namespace g110

namespace norvo
{
void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
} // namespace norvo

namespace vanta4
{
void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
} // namespace vanta4

namespace tavi
{
void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
} // namespace tavi
} // namespace brandedEq
} // namespace ae::eqmodels
