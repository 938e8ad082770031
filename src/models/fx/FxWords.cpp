// Shared word encodings of the effects models and the sends of a model call's shadows.
#include "models/fx/FxWords.h"

#include "models/dspblocks/FxDspBlock.h"

#include <cmath>
#include <cstring>

// Encodes delays, frequencies and image entries as 32-bit DSP words and holds them in a unit's
// shadows until they are sent. Setters and loaders touch only the shadow, so a change reaches the
// DSP block only through a later send whose range covers it.
int32_t tapAddress(int32_t lineEnd, double samples)
{
    if (samples + 0.5 < 16.0)
        return lineEnd;
    // With lineEnd 1000 and 100 samples this is 916.5, cut to 916.
    return static_cast<int32_t>(static_cast<double>(lineEnd) - samples + 16.5);
}

float onePoleCoefficient(float freq)
{
    const float omega = 2.0f * ae::dynClock().phaseStep * freq;
    const float c = std::cos(omega);
    const float b = 2.0f - c;
    // The smaller root of z^2 - 2bz + 1, which puts the low-pass 3 dB down at freq. Since c is at
    // most 1, b is at least 1 and the root is real.
    return b - std::sqrt(b * b - 1.0f);
}

uint32_t fixedDelay14(double seconds)
{
    // One millisecond at 48000 Hz is 48 samples, giving 48 * 16384 = 786432.
    return truncatedWord(static_cast<double>(ae::dynClock().fs) * seconds * 16384.0 + 0.5);
}

uint32_t truncatedWord(double x)
{
    // Negative input is defined this way too: -1.0 becomes 0xFFFFFFFF.
    return static_cast<uint32_t>(static_cast<int64_t>(x));
}

// Keeps the pointers without copying, so the arrays must outlive this object.
FxShadows::FxShadows(ae::Cfxunit& u, uint32_t* program, uint32_t* coefficients, uint32_t* pairs, Pass pass)
    : unit(u), programWords(program), coefficientWords(coefficients), pairWords(pairs), initPass(pass == Pass::init)
{
}

void FxShadows::setPair(int i, int32_t v)
{
    if (pairWords != nullptr)
        pairWords[i] = static_cast<uint32_t>(v);
}

void FxShadows::setProgramPair(int i, float v)
{
    setProgram(i, v);
    setProgram(i + 1, v);
}

void FxShadows::setProgramWordPair(int i, uint32_t w)
{
    programWords[i] = w;
    programWords[i + 1] = w;
}

void FxShadows::setCoefficientPair(int i, float v)
{
    setCoefficient(i, v);
    setCoefficient(i + 1, v);
}

namespace
{
void loadImage(uint32_t* shadow, const ae::DynWord* image, int count)
{
    // An entry holds either a ready bit pattern or a float still to be encoded.
    for (int i = 0; i < count; ++i)
        shadow[i] = image[i].isBits ? image[i].bits : floatWord(image[i].value);
}
} // namespace

void FxShadows::loadProgram(const ae::DynWord* image, int count)
{
    loadImage(programWords, image, count);
}

void FxShadows::loadCoefficients(const ae::DynWord* image, int count)
{
    loadImage(coefficientWords, image, count);
}

void FxShadows::loadPairs(const int32_t* image, int count)
{
    if (pairWords == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        pairWords[i] = static_cast<uint32_t>(image[i]);
}

void FxShadows::sendProgram(int first, int last) const
{
    if (auto* block = unit.dspBlock())
        block->writeProgram(first, last - first + 1, programWords + first, initPass);
}

void FxShadows::sendCoefficients(int first, int last) const
{
    if (auto* block = unit.dspBlock())
        block->writeCoefficients(first, last - first + 1, coefficientWords + first, initPass);
}

void FxShadows::sendPairs(int firstWord, int lastWord) const
{
    auto* block = unit.dspBlock();
    if (block == nullptr || pairWords == nullptr)
        return;
    // Signed and unsigned views of the same words may alias, so no copy is needed.
    const auto* pairs = reinterpret_cast<const int32_t*>(pairWords);
    block->writeParamPairs(firstWord, lastWord - firstWord + 1, pairs + firstWord, initPass);
}

void FxShadows::writeDelayMap(const int32_t* map36) const
{
    if (auto* block = unit.dspBlock())
        block->writeDelayMemoryMap(map36);
}

void FxShadows::sendInit(int programCount, int coefficientCount, const int32_t* map36) const
{
    sendProgram(0, programCount - 1);
    sendCoefficients(0, coefficientCount - 1);
    writeDelayMap(map36);
    // 45 pairs of two words take indices 0 to 89.
    sendPairs(0, 89);
}
