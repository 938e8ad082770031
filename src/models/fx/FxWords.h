// Word encodings the effects models share (delay-line taps, one-pole and fixed-point delay words, words past 2^31),
// and the unit's three shadows as one model call sees them.
//
// The models' callbacks run on the thread of the unit's hook (Cfxunit.h): they read the driver's clock and write
// only the unit's own shadows and DSP block, so nothing here takes a lock.
#pragma once

#include "models/dspblocks/DspPort.h"
#include "models/dynamics/DynFormulas.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelCallbacks.h"

#include <cstdint>

/** Read address of a tap `samples` behind the write position of the delay line whose end word is lineEnd: the
    end word itself below 15.5 samples (the 16-sample minimum), else trunc(lineEnd - samples + 16.5). */
int32_t tapAddress(int32_t lineEnd, double samples);

/** Pole of a one-pole low-pass with corner freq at the driver's rate: 0 at fs/2, towards 1 as freq falls. */
float onePoleCoefficient(float freq);

/** A delay of `seconds` as a sample count with 14 fraction bits, rounded. */
uint32_t fixedDelay14(double seconds);

/** x truncated toward zero as a 32-bit DSP word. Computed in 64 bits: a value past 2^31 keeps its low 32 bits
    (the DSP reads them unsigned) instead of overflowing. */
uint32_t truncatedWord(double x);

/**
    The three shadows of a unit during one model call, and the sends of the write path (FxDspBlock). An init pass
    sends with the load flag and mirrors its coefficient words; an update pass sends neither. Ranges are inclusive
    word indices of the shadow concerned; pair ranges count words of the interleaved pair shadow. A unit without a
    DSP block (or without a pair shadow) computes its words and sends nothing.
*/
class FxShadows
{
public:
    enum class Pass
    {
        init,
        update
    };

    FxShadows(ae::Cfxunit& unit, uint32_t* program, uint32_t* coefficients, uint32_t* pairs, Pass pass);

    void setProgram(int i, float v) { programWords[i] = floatWord(v); }
    void setProgramWord(int i, uint32_t w) { programWords[i] = w; }
    void setCoefficient(int i, float v) { coefficientWords[i] = floatWord(v); }
    void setPair(int i, int32_t v);
    /** Both words of a left/right pair. */
    void setProgramPair(int i, float v);
    void setProgramWordPair(int i, uint32_t w);
    void setCoefficientPair(int i, float v);

    /** Copies an image into the shadow from word 0. */
    void loadProgram(const ae::DynWord* image, int count);
    void loadCoefficients(const ae::DynWord* image, int count);
    void loadPairs(const int32_t* image, int count);

    void sendProgram(int first, int last) const;
    void sendCoefficients(int first, int last) const;
    void sendPairs(int firstWord, int lastWord) const;
    /** The 18 pairs of a program's delay-memory map (premium slots only; the block ignores it elsewhere). */
    void writeDelayMap(const int32_t* map36) const;
    /** What every DSP init sends once its images are loaded, in this order: program words 0 to programWords - 1,
        coefficient words 0 to coefficientWords - 1, the delay-memory map and all 45 pairs. */
    void sendInit(int programWords, int coefficientWords, const int32_t* map36) const;

    ae::Cfxunit& unit;

private:
    uint32_t* programWords;
    uint32_t* coefficientWords;
    uint32_t* pairWords;
    bool initPass;
};
