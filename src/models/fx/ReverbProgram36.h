// The reverbs of DSP program 36 (HALL, ROOM, CHAMBER, PLATE, GATED, REVERSE, BLUE PLATE) and the encodings the
// algorithmic reverbs share: the size scale, the pre-delay addresses, delay-line and spread taps as data, and the
// modulation rate word. Their controls and presets are in ReverbPresets.h.
#pragma once

#include "models/fx/FxModelCallbacks.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/ReverbPresets.h"

namespace ae::fxmodels
{
/** min(1, fs * raw / 48000) in single precision: how far a model's taps reach into their lines. */
float reverbSizeScale(double raw);

/** The modulation rate word of a speed m (0..1): trunc(float(10 * 2^(4m) / fs) * 2^31); 447392 at 0 and 48 kHz. */
uint32_t modulationRateWord(double m);

/** Read addresses A and B of a pre-delay of `ms` on the two pre-delay lines. */
struct PreDelayTaps
{
    int32_t a;
    int32_t b;
};

PreDelayTaps preDelayTaps(float ms, int32_t lineA, int32_t lineB);

/**
    One pair word of a reverb's tap layout. A line tap of nominal length L reads the line whose end word is
    top - 16 at top - L * s; a spread tap reads a pre-delay line at A (or B) - (L * F + extra) * scale.
*/
struct ReverbTap
{
    enum class Kind : uint8_t
    {
        kept,
        fixed,
        line,
        lineMin16,
        preA,
        preB,
        spreadA,
        spreadB,
        echoL,
        echoR
    };
    Kind kind;
    /** line: the line's end word + 16; fixed: the word; pre: the offset added to A or B. */
    int32_t top;
    float length;
    float extra;
};

namespace reverbTaps
{
constexpr ReverbTap kept()
{
    return {ReverbTap::Kind::kept, 0, 0, 0};
}
constexpr ReverbTap fixed(int32_t word)
{
    return {ReverbTap::Kind::fixed, word, 0, 0};
}
constexpr ReverbTap line(int32_t top, float length)
{
    return {ReverbTap::Kind::line, top, length, 0};
}
/** A line tap that never comes closer than 16 samples to the line's end. */
constexpr ReverbTap lineMin(int32_t top, float length)
{
    return {ReverbTap::Kind::lineMin16, top, length, 0};
}
constexpr ReverbTap preA(int32_t offset)
{
    return {ReverbTap::Kind::preA, offset, 0, 0};
}
constexpr ReverbTap preB(int32_t offset)
{
    return {ReverbTap::Kind::preB, offset, 0, 0};
}
constexpr ReverbTap spreadA(float length, float extra = 0)
{
    return {ReverbTap::Kind::spreadA, 0, length, extra};
}
constexpr ReverbTap spreadB(float length, float extra = 0)
{
    return {ReverbTap::Kind::spreadB, 0, length, extra};
}
constexpr ReverbTap echoL()
{
    return {ReverbTap::Kind::echoL, 0, 0, 0};
}
constexpr ReverbTap echoR()
{
    return {ReverbTap::Kind::echoR, 0, 0, 0};
}
} // namespace reverbTaps

/** How one model evaluates its taps. */
struct ReverbTapRules
{
    enum class Line
    {
        /** top - trunc(L * s), the product in double precision. */
        exact,
        /** top - trunc(L * s), the product in single precision. */
        single,
        /** The line's end when L * s < 16, else trunc(top - L * s) in single precision. */
        floor16
    };
    Line line;
    /** Spread products in double precision (else single). */
    bool doubleSpread;
    float s;
    float spread;
    /** Factor on (L * F + extra) of a spread tap. */
    float spreadScale;
    PreDelayTaps pre;
    PreDelayTaps echo;
};

int32_t reverbTapWord(const ReverbTap& tap, const ReverbTapRules& rules);

/** Writes the pair words first, first + 1, ... of the taps; kept taps leave their word alone. */
void writeReverbTaps(fxModelWords::Shadows& w, int first, const ReverbTap* taps, int count,
                     const ReverbTapRules& rules);

/** DSP init of every program-36 reverb: its own program and coefficient templates, the shared map and pairs. */
void program36Init(fxModelWords::Shadows& w, const ae::DynWord* program, const ae::DynWord* coefficients);

namespace hallReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace hallReverb

namespace roomReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace roomReverb

namespace chamberReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace chamberReverb

namespace plateReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace plateReverb

namespace gatedReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace gatedReverb

namespace reverseReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace reverseReverb

namespace bluePlate
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace bluePlate
} // namespace ae::fxmodels
