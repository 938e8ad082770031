// The four equaliser sections that the console-equaliser effects, the channel-strip effects and the equaliser models
// of the same names share: BRISA, O88, O84 and NORVO. Each is a builder that re-types a run of parameters and a
// routine that turns their values into biquad sections.
#pragma once

namespace ncl
{
class Cpar;
}

struct AnalogPrototype;

namespace ae::fxmodels
{
/**
    A section routine reads the section's parameters (in builder order from p[0]) and the driver's sample rate, and
    writes six sections of five floats in layout 0x34021 to out, or ten when tenSections is set (sections 6 to 9
    identities). amount multiplies every gain setting before any look-up: MIX / 100 of an effect or of an
    equaliser node, so 0 is flat and 1.25 exaggerates the curve beyond the knob range.
*/
namespace eqSections
{
constexpr int brisaParamCount = 12;
constexpr int o88ParamCount = 14;
constexpr int o84ParamCount = 8;
constexpr int norvoParamCount = 16;

/** Builders: define the section's parameters on p[*next], p[*next + 1], ..., advancing *next by their count. */
void defineBrisa(ncl::Cpar** p, int* next);
void defineO88(ncl::Cpar** p, int* next);
void defineO84(ncl::Cpar** p, int* next);
void defineNorvo(ncl::Cpar** p, int* next);

/** The routines; with a prototype they also record the analogue filter each section stands for. */
void computeBrisa(ncl::Cpar* const* p, float amount, bool tenSections, float* out,
                  AnalogPrototype* prototype = nullptr);
void computeO88(ncl::Cpar* const* p, float amount, bool tenSections, float* out, AnalogPrototype* prototype = nullptr);
void computeO84(ncl::Cpar* const* p, float amount, bool tenSections, float* out, AnalogPrototype* prototype = nullptr);
void computeNorvo(ncl::Cpar* const* p, float amount, bool tenSections, float* out,
                  AnalogPrototype* prototype = nullptr);

/** Default settings in the text command language, run on the node that holds the section's parameters. */
extern const char* const brisaPreset;
extern const char* const o88Preset;
extern const char* const o84Preset;
extern const char* const norvoPreset;
} // namespace eqSections
} // namespace ae::fxmodels
