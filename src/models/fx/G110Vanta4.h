// GRAVO 110, a console equaliser with switched shelves and two bells modelled on their pot circuit, and VANTA EQ4, a
// parallel bank of six fixed filter paths whose gains follow the knobs.
#pragma once

namespace ncl
{
class Cpar;
}

struct AnalogPrototype;

namespace ae::fxmodels
{
namespace g110Eq
{
/** "peq" to "g", without the effect's MIX. */
constexpr int paramCount = 15;

void defineParams(ncl::Cpar** p, int* next);
/** Sections 0 to 4 and section 5 (identity) in layout 0x34021, and sections 6 to 9 (identities) when asked. */
void compute(ncl::Cpar* const* p, float amount, bool tenSections, float* out, AnalogPrototype* prototype = nullptr);
extern const char* const preset;
} // namespace g110Eq

namespace vanta4Eq
{
/** "sub" to "again", without the effect's MIX. */
constexpr int paramCount = 8;
constexpr int pathCount = 6;

/** Whether the path gains are held to a fixed loudness: as the AUTO parameter says, or always (the mastering chain's
    copy of the equaliser has no AUTO control and reads no parameter after AIR MODE). */
enum class AutoLevel
{
    byParameter,
    always
};

void defineParams(ncl::Cpar** p, int* next);
/**
    The six paths SUB, 40, 160, 650, 2k5 and AIR as sections in layout 0x34021, to be summed, not chained. Each
    path also passes (1 - min(1, amount)) / 6 of the dry signal, so amount 0 sums to a flat response.
*/
void compute(ncl::Cpar* const* p, float amount, float* out, AutoLevel autoLevel = AutoLevel::byParameter);
/** The linear gains of the six paths that the knobs, AIR MODE and AUTO give. */
void pathGains(ncl::Cpar* const* p, float amount, float* gains, AutoLevel autoLevel = AutoLevel::byParameter);
/** Bands and AIR at 0, AIR MODE "40k", AUTO on. */
void applyDefaults(ncl::Cpar* const* p);
} // namespace vanta4Eq
} // namespace ae::fxmodels
