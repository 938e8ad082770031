// The leveler laws that the VARO leveler and the compressor half of CMB share: the input-gain word and the two words
// of the COMP and LIM characteristics, fitted over their 0..100 knobs.
#pragma once

namespace ae
{
/** The mode list, and its item that selects the limiter characteristic. */
inline constexpr const char* levelerModeNames[] = {"COMP", "LIM"};
constexpr int levelerModeLimit = 1;

struct LevelerWords
{
    /** Input gain word; 0 below half a step of the gain knob. */
    float gain;
    /** The limiter's threshold word; 0 for COMP. */
    float limit;
    /** The peak reduction word. */
    float peak;
};

/** CMB's evaluation: the polynomials summed in double in two groups, each group rounded to single. */
LevelerWords comboLevelerWords(float ingain, float peak, bool limiter);

/** VARO's evaluation: the polynomials summed term by term in single precision. */
LevelerWords varoLevelerWords(float ingain, float peak, bool limiter);
} // namespace ae
