// Word encodings and shadow access shared by the effects models.
//
// Every encoding reads the engine driver's clock at each call, so the words follow a sample-rate change at the next
// update. The models run on the unit's hook threads and touch only the unit's shadows; nothing here takes a lock.
#pragma once

#include "models/dspblocks/PanLaw.h"
#include "models/filters/FilterMath.h"

#include <cstdint>

namespace ae
{
class Cfxunit;
struct DynWord;
} // namespace ae

namespace ae::fxmodels
{
namespace fxModelWords
{
/** The driver's clock as the effects models read it at each call. */
using Clock = ::SampleClock;

/** The driver's current clock, or its start-up clock (48 kHz) when there is no driver. */
inline Clock clock()
{
    return currentSampleClock();
}

/** True when the 48 kHz family of DSP images applies (fs >= 46000). */
bool isRate48kFamily();

/** Pole of a one-pole filter at f Hz: 0 at fs / 2, towards 1 as f falls. */
float onePoleCoefficient(float f);

/** Read address of a tap n samples behind the write position of the delay line ending at word lineEnd; the shortest
    tap is 16 samples, which reads the end word itself. */
int32_t tapAddress(int32_t lineEnd, double n);

/** A delay in samples with 16 fraction bits from the product of milliseconds and fs (taken in single precision). */
int32_t fixedDelay16FromMsSamples(float msTimesFs);

/** fixedDelay16FromMsSamples(ms * fs). */
int32_t fixedDelay16(float ms);

/** A delay of `seconds` as a sample count with 14 fraction bits, rounded. */
uint32_t fixedDelay14(double seconds);

/** The oscillator's phase increment per sample for rate Hz; a full cycle is 2^32. */
float lfoRateWord(float rate);

/** The low 32 bits of the value truncated to a whole number, for any value; 0 for one that is not finite. */
uint32_t truncatedWord(double value);

/** The oscillator's phase offset: 180 degrees is 2^31, the top bit alone. */
uint32_t phaseWord(float degrees);

/** The wet and dry gains of a MIX of x %, as the unit's own mix words take them. */
using ::WetDry;
using ::wetDry;

/** Gain per pass of a reverb loop whose length scales with size, for a decay time in seconds: 10^(-k size / decay),
    taken in double precision and rounded to single. */
float loopDecay(double k, double size, double decaySeconds);

/** Coefficient of an envelope follower rising from 10 to 90 % in t ms; 0 below 0.01 ms. */
float envelopeCoefficient(float timeMs);

/** Per-sample step that counts a hold of t ms from 0 to 1. */
float holdStepWord(float timeMs);

/**
    One model call's view of its unit: the three shadows and the unit's DSP block. Setters change only the shadow;
    the sends copy a range of it to the block (none when the unit has no block, pairs only for units with a pair
    shadow). Word ranges are inclusive.
*/
class Shadows
{
public:
    Shadows(ae::Cfxunit& unit, uint32_t* program, uint32_t* coefficients, uint32_t* pairs)
        : unit(unit), programWords(program), coefficientWords(coefficients), pairWords(pairs)
    {
    }

    void programFloat(int word, float value);
    void programInt(int word, int32_t value);
    void programBits(int word, uint32_t value);
    void coefficientFloat(int word, float value);
    /** The same float in two neighbouring coefficient words (left, right). */
    void coefficientPair(int word, float value);
    /** A section's five floats, each in two neighbouring coefficient words from first: s0, s0, s1, s1, ... s4. */
    void coefficientSectionTwice(int first, const float (&section)[5]);
    /** count floats into every other coefficient word from first: first, first + 2, ... */
    void coefficientEveryOther(int first, const float* values, int count);
    /** The same integer in two neighbouring program words. */
    void programIntPair(int word, int32_t value);
    void programBitsPair(int word, uint32_t value);
    void programFloatPair(int word, float value);
    /** Pair word k of the interleaved pair array (pair k / 2, left when k is even). */
    void pairWord(int k, int32_t value);

    uint32_t program(int word) const { return programWords[word]; }
    uint32_t coefficient(int word) const { return coefficientWords[word]; }
    /** The float a program word carries. */
    float programAsFloat(int word) const;
    bool hasPairs() const { return pairWords != nullptr; }

    /** Copies count words of an image into the program shadow from word first. */
    void loadProgram(int first, const uint32_t* image, int count);
    void loadCoefficients(int first, const uint32_t* image, int count);
    void loadCoefficientFloats(int first, const float* image, int count);
    /** Copies count words of an image given as floats and integers. */
    void loadProgram(int first, const ae::DynWord* image, int count);
    void loadCoefficients(int first, const ae::DynWord* image, int count);
    /** Copies count pairs (2 * count words) into the pair shadow from pair 0. */
    void loadPairs(const int32_t* image, int count);

    /** Sends program words first..last: flag 1 for a load, 0 for an update. */
    void sendProgram(int first, int last, bool load = false);
    /** Sends coefficient words first..last; a load also goes to the mirrored copy. */
    void sendCoefficients(int first, int last, bool load = false);
    /** Sends pairs first..last of the pair shadow. */
    void sendPairs(int first, int last, bool load = false);
    /** Writes the 18-pair delay memory map (first member of each pair on the left). */
    void writeDelayMemoryMap(const int32_t (&map)[36]);
    /** What the DSP init of a program with a delay memory sends once its shadows are loaded, in this order: program
        words 0 to programWords - 1 and coefficient words 0 to coefficientWords - 1 as a load, the delay memory
        map, and all 45 pairs as a load. */
    void sendInit(int programWords, int coefficientWords, const int32_t (&map)[36]);

private:
    ae::Cfxunit& unit;
    uint32_t* programWords;
    uint32_t* coefficientWords;
    uint32_t* pairWords;
};

/** The DSP init of a model whose program and coefficients start from images: loads both from word 0 and writes them
    (program load, mirrored coefficients). */
template <int P, int C> void loadImages(Shadows& s, const uint32_t (&program)[P], const uint32_t (&coefficients)[C])
{
    s.loadProgram(0, program, P);
    s.loadCoefficients(0, coefficients, C);
    s.sendProgram(0, P - 1, true);
    s.sendCoefficients(0, C - 1, true);
}

/** The DSP init of a model whose program starts from an image and whose coefficients start from given values: loads
    both from word 0 and writes them (program load, mirrored coefficients). */
template <int P, int C> void loadImages(Shadows& s, const uint32_t (&program)[P], const float (&coefficients)[C])
{
    s.loadProgram(0, program, P);
    s.loadCoefficientFloats(0, coefficients, C);
    s.sendProgram(0, P - 1, true);
    s.sendCoefficients(0, C - 1, true);
}
} // namespace fxModelWords
} // namespace ae::fxmodels
