// The console's own parametric equaliser "STD": the channel form (channel and aux tables) and the bus form (buses,
// mains and matrices), each as the five callbacks of an equaliser model row.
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
/** Channel form: low band, four bells, high band in six sections; 20 band parameters. */
namespace standardEqChannel
{
constexpr int paramCount = 20;
constexpr int sectionCount = 6;

void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
float responseDb(const ae::Cequalizer& eq, float freqHz, int eqType);
void bandSolo(ae::Cequalizer& eq, ncl::Cpar** bands, int band, int eqType);
} // namespace standardEqChannel

/** Bus form: low band, six bells, high band and tilt in ten sections; steep cuts borrow the neighbouring bells'
    sections. 27 band parameters. */
namespace standardEqBus
{
constexpr int paramCount = 27;
constexpr int sectionCount = 10;

void defineParams(ncl::Cpar** bands, int* next, int eqType);
void computeCoefficients(ae::Cequalizer& eq, ncl::Cpar** bands, float amount, unsigned codes, int eqType,
                         float* coefficients);
void loadDefaults(ncl::Cpar** bands, ae::Cequalizer* node, int eqType, int band);
float responseDb(const ae::Cequalizer& eq, float freqHz, int eqType);
void bandSolo(ae::Cequalizer& eq, ncl::Cpar** bands, int band, int eqType);

/** Tilt shelf frequency for a tilt of t dB: 650 Hz flat, 780 Hz at 3 dB, 925 Hz at 6 dB. */
float tiltFrequency(float tiltDb);
} // namespace standardEqBus
} // namespace ae::eqmodels
