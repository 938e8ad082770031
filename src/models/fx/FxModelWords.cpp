// Word encodings of the effects models and the copying of shadow ranges to the unit's DSP block.
#include "models/fx/FxModelWords.h"

#include "models/dspblocks/DspPort.h"
#include "models/dspblocks/FxDspBlock.h"
#include "models/dynamics/DynFormulas.h"
#include "models/fx/Cfxunit.h"

#include <cmath>
#include <cstring>

namespace ae::fxmodels
{
namespace fxModelWords
{
namespace
{
constexpr double twoTo31 = 2147483648.0;
constexpr int shortestTap = 16;
} // namespace

bool isRate48kFamily()
{
    // The leading :: is needed: the function of the same name in this namespace takes no argument
    // and would hide the global one.
    return ::isRate48kFamily(clock().fs);
}

float onePoleCoefficient(float f)
{
    const float w = 2.0f * clock().phaseStep * f;
    const float c = std::cos(w);
    // The cosine lies between -1 and 1, so b lies between 1 and 3 and the root below never gets a
    // negative number. At f = 0, b is 1 and the pole is 1.
    const float b = 2.0f - c;
    return b - std::sqrt(b * b - 1.0f);
}

int32_t tapAddress(int32_t lineEnd, double n)
{
    if (n + 0.5 < shortestTap)
        return lineEnd;
    // A longer delay gives a lower address, and the extra 0.5 rounds. With lineEnd 1000, n = 100
    // gives 916.5, so 916; n = 10 takes the branch above and gives 1000.
    return static_cast<int32_t>(std::trunc(lineEnd - n + (shortestTap + 0.5)));
}

int32_t fixedDelay16FromMsSamples(float msTimesFs)
{
    // 65.536 is 65536 / 1000: milliseconds to seconds and 16 fraction bits in one factor. 1 ms at
    // 48000 gives 3145728, which is 48 * 65536. The result must fit a signed word, so the delay
    // has to stay below 32768 samples.
    return static_cast<int32_t>(std::trunc(static_cast<double>(msTimesFs) * 65.536 + 0.5));
}

int32_t fixedDelay16(float ms)
{
    return fixedDelay16FromMsSamples(ms * clock().fs);
}

uint32_t fixedDelay14(double seconds)
{
    // 0.01 s at 48000 is 480 samples, so the word is 480 * 16384 = 7864320. The count wraps at
    // 262144 samples, where 32 bits run out.
    return truncatedWord(static_cast<double>(clock().fs) * seconds * 16384.0 + 0.5);
}

float lfoRateWord(float rate)
{
    // Twice 2^31 makes the full cycle of 2^32. 1 Hz at 48000 gives about 89478.5, kept as a float
    // with its fraction.
    return static_cast<float>(static_cast<double>(rate) * 2.0 * static_cast<double>(clock().period) * twoTo31);
}

uint32_t truncatedWord(double value)
{
    const double whole = std::trunc(value);
    // The conversion to int64_t is defined only in this range, and its low 32 bits are the word:
    // -1 becomes 0xFFFFFFFF.
    if (whole >= -0x1p63 && whole < 0x1p63)
        return static_cast<uint32_t>(static_cast<int64_t>(whole));
    // Beyond 64 bits (a parameter still holding another model's value while its unit changes model) the word is
    // the low 32 bits all the same; fmod takes them exactly, where a conversion would be undefined.
    if (!std::isfinite(whole))
        return 0;
    // fmod keeps the sign of its argument, so a negative remainder is lifted by 2^32 to match
    // two's complement: -(2^64 + 4096) leaves -4096 and becomes 4294963296.
    const double low = std::fmod(whole, 0x1p32);
    return static_cast<uint32_t>(low < 0.0 ? low + 0x1p32 : low);
}

uint32_t phaseWord(float degrees)
{
    // Angles wrap with the word: 90 degrees is 0x40000000, -90 is 0xC0000000 and 360 is 0.
    return truncatedWord(static_cast<double>(degrees) * twoTo31 / 180.0);
}

float loopDecay(double k, double size, double decaySeconds)
{
    return static_cast<float>(std::pow(10.0, -k * size / decaySeconds));
}

float envelopeCoefficient(float timeMs)
{
    if (timeMs < 0.01f)
        return 0.0f;
    // A 10 to 90 % rise lasts about 2.2 time constants, and the other factor of 1000 turns
    // milliseconds into seconds. 10 ms at 48000 gives an exponent near -0.00458 and a coefficient
    // near 0.9954.
    const double exponent = static_cast<double>(clock().period) * -2200.0 / static_cast<double>(timeMs);
    return static_cast<float>(std::pow(2.718281828, exponent));
}

float holdStepWord(float timeMs)
{
    // 10 ms at 48000 gives 1 / 480, so the count reaches 1 after 480 samples. timeMs must be above
    // zero, as it is the divisor.
    return clock().period * 1000.0f / timeMs;
}

void Shadows::programFloat(int word, float value)
{
    programWords[word] = floatWord(value);
}

void Shadows::programInt(int word, int32_t value)
{
    programWords[word] = static_cast<uint32_t>(value);
}

void Shadows::programBits(int word, uint32_t value)
{
    programWords[word] = value;
}

void Shadows::coefficientFloat(int word, float value)
{
    coefficientWords[word] = floatWord(value);
}

void Shadows::coefficientPair(int word, float value)
{
    coefficientFloat(word, value);
    coefficientFloat(word + 1, value);
}

void Shadows::coefficientSectionTwice(int first, const float (&section)[5])
{
    // Fills ten words: with first = 10, section[0] goes to 10 and 11 and section[4] to 18 and 19.
    for (int i = 0; i < 5; ++i)
        coefficientPair(first + 2 * i, section[i]);
}

void Shadows::coefficientEveryOther(int first, const float* values, int count)
{
    // The words in between keep their values, so a second call from first + 1 can fill them.
    for (int i = 0; i < count; ++i)
        coefficientFloat(first + 2 * i, values[i]);
}

void Shadows::programIntPair(int word, int32_t value)
{
    programInt(word, value);
    programInt(word + 1, value);
}

void Shadows::programBitsPair(int word, uint32_t value)
{
    programBits(word, value);
    programBits(word + 1, value);
}

void Shadows::programFloatPair(int word, float value)
{
    programFloat(word, value);
    programFloat(word + 1, value);
}

void Shadows::pairWord(int k, int32_t value)
{
    // Without a pair shadow the write is dropped, so a model can run the same code on units 9 to
    // 16.
    if (pairWords != nullptr)
        pairWords[k] = static_cast<uint32_t>(value);
}

float Shadows::programAsFloat(int word) const
{
    return wordFloat(programWords[word]);
}

void Shadows::loadProgram(int first, const uint32_t* image, int count)
{
    // Nothing checks the range: first + count must stay inside the shadow. The block sees the
    // words only after a send.
    std::memcpy(programWords + first, image, sizeof(uint32_t) * static_cast<size_t>(count));
}

void Shadows::loadCoefficients(int first, const uint32_t* image, int count)
{
    std::memcpy(coefficientWords + first, image, sizeof(uint32_t) * static_cast<size_t>(count));
}

void Shadows::loadCoefficientFloats(int first, const float* image, int count)
{
    for (int i = 0; i < count; ++i)
        coefficientFloat(first + i, image[i]);
}

namespace
{
void loadWords(uint32_t* shadow, const ae::DynWord* image, int count)
{
    for (int i = 0; i < count; ++i)
        shadow[i] = image[i].isBits ? image[i].bits : floatWord(image[i].value);
}
} // namespace

void Shadows::loadProgram(int first, const ae::DynWord* image, int count)
{
    loadWords(programWords + first, image, count);
}

void Shadows::loadCoefficients(int first, const ae::DynWord* image, int count)
{
    loadWords(coefficientWords + first, image, count);
}

void Shadows::loadPairs(const int32_t* image, int count)
{
    if (pairWords != nullptr)
        std::memcpy(pairWords, image, sizeof(int32_t) * 2 * static_cast<size_t>(count));
}

void Shadows::sendProgram(int first, int last, bool load)
{
    // The range is inclusive, hence the + 1: words 0 to 41 are 42 words.
    if (auto* block = unit.dspBlock())
        block->writeProgram(first, last - first + 1, programWords + first, load);
}

void Shadows::sendCoefficients(int first, int last, bool load)
{
    if (auto* block = unit.dspBlock())
        block->writeCoefficients(first, last - first + 1, coefficientWords + first, load);
}

void Shadows::sendPairs(int first, int last, bool load)
{
    auto* block = unit.dspBlock();
    if (block == nullptr || pairWords == nullptr)
        return;
    // The pair shadow holds each word's bit pattern; the block reads the same bits as signed addresses.
    const auto* pairs = reinterpret_cast<const int32_t*>(pairWords);
    // first and last count pairs while the block takes words, so both are doubled: pairs 3 to 5
    // are six words from word 6.
    block->writeParamPairs(2 * first, 2 * (last - first + 1), pairs + 2 * first, load);
}

void Shadows::writeDelayMemoryMap(const int32_t (&map)[36])
{
    if (auto* block = unit.dspBlock(); block != nullptr && pairWords != nullptr)
        block->writeDelayMemoryMap(map);
}

void Shadows::sendInit(int programCount, int coefficientCount, const int32_t (&map)[36])
{
    sendProgram(0, programCount - 1, true);
    sendCoefficients(0, coefficientCount - 1, true);
    writeDelayMemoryMap(map);
    // Pairs 0 to 44 are sent whatever the two counts are, so the pair shadow must hold 90 valid
    // words before this call.
    sendPairs(0, 44, true);
}
} // namespace fxModelWords
} // namespace ae::fxmodels
