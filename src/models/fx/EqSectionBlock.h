// The block of biquad sections an equaliser routine fills, and the analogue prototype those sections follow.
#pragma once

#include <array>

/** The analogue filter one section stands for. */
struct AnalogSection
{
    enum class Kind
    {
        identity,
        bell,          // gain at freq; poleQ is the Q of the poles for a boost and of the zeros for a cut
        lowShelf1,     // gain at DC
        highShelf1,    // gain at high frequencies
        lowShelfTwoQ,  // gain at DC, separate pole and zero Q
        highShelfTwoQ, // gain at high frequencies, separate pole and zero Q
        network        // gain * (n0 + n1 s + n2 s^2) / (d0 + d1 s + d2 s^2), s in rad/s
    };

    Kind kind = Kind::identity;
    float freq = 1000.0f;
    float gainDb = 0.0f;
    float poleQ = 1.0f;
    float zeroQ = 1.0f;
    /** A flat gain riding on the section (biquadScaleDb), in dB. */
    float scaleDb = 0.0f;
    float gain = 1.0f;
    float num[3] = {1.0f, 0.0f, 0.0f};
    float den[3] = {1.0f, 0.0f, 0.0f};

    /** Magnitude in dB at freqHz. */
    double responseDb(double freqHz) const;
};

/** The analogue prototypes of a block's sections, chained or summed as the block is. */
struct AnalogPrototype
{
    static constexpr int maxSections = 31;
    std::array<AnalogSection, maxSections> sections{};
    int count = 0;

    /** Magnitude in dB of the chain at freqHz. */
    double cascadeResponseDb(double freqHz) const;
};

/**
    The output of an equaliser routine: each design writes section k of out in layout 0x34021 and, when a prototype
    is given, records the analogue filter the section stands for.
*/
class SectionBlock
{
public:
    explicit SectionBlock(float* out, AnalogPrototype* prototype = nullptr) : out(out), prototype(prototype) {}

    float* section(int k) const { return out + 5 * k; }

    void identity(int k);
    /** designPeakingMatched. */
    void matchedBell(int k, float freq, float gainDb, float q);
    /** designPeaking: the bilinear bell, not matched near Nyquist. */
    void bell(int k, float freq, float gainDb, float q);
    void lowShelf1(int k, float freq, float gainDb);
    void highShelf1(int k, float freq, float gainDb);
    void twoQShelf(int k, bool high, float freq, float gainDb, float poleQ, float zeroQ);
    /** analogToBiquad at the driver's rate. */
    void network(int k, bool secondOrder, float gain, const float (&num)[3], const float (&den)[3]);
    /** biquadScaleDb on a section already designed. */
    void scaleDb(int k, float gainDb);
    /** Records a network as the prototype of section k, which was designed otherwise (a bell that follows it). */
    void recordNetwork(int k, float gain, const float (&num)[3], const float (&den)[3]);

private:
    void record(int k, const AnalogSection& section);

    float* out;
    AnalogPrototype* prototype;
};
