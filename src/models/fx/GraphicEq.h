// The two graphic equalisers: GEQ, 31 third-octave bells with an optional overlap compensation, and TAVI 560 GEQ,
// ten bands measured on an analogue unit.
#pragma once

namespace ncl
{
class Cpar;
}

struct AnalogPrototype;

namespace ae::fxmodels
{
namespace graphicEq
{
constexpr int bandCount = 31;
/** "type", the 31 bands and "TRIM". */
constexpr int paramCount = bandCount + 2;
constexpr int sectionCount = bandCount;

/** The ISO third-octave centre of band i (0 = 20 Hz ... 30 = 20 kHz). */
float centreFrequency(int band);

void defineParams(ncl::Cpar** p, int* next);
/** Section i is the bell of band i in layout 0x34021; the last one carries TRIM. */
void compute(ncl::Cpar* const* p, float* out, AnalogPrototype* prototype = nullptr);
/** "STD", every band and TRIM at 0. */
void applyDefaults(ncl::Cpar* const* p);
} // namespace graphicEq

namespace taviEq
{
/** "g" and the ten bands "31" to "16k". */
constexpr int paramCount = 11;
constexpr int sectionCount = 10;

void defineParams(ncl::Cpar** p, int* next);
/** Seven bells and three two-Q sections in layout 0x34021; amount is MIX / 100; GAIN rides on section 0. */
void compute(ncl::Cpar* const* p, float amount, float* out, AnalogPrototype* prototype = nullptr);
/** GAIN and every band at 0. */
void applyDefaults(ncl::Cpar* const* p);
} // namespace taviEq
} // namespace ae::fxmodels
