// Formulas and word helpers shared by the dynamics models: detector time constants, key pole, dB of a level, and
// the loading and writing of a model's words.
#pragma once

#include "models/dynamics/DynModelInfo.h"
#include "models/filters/FilterMath.h"
#include "ncl/Cpar.h"

#include <cstddef>
#include <cstdint>

namespace ae
{
/** The driver's clock as the dynamics models read it at each call. */
using DynClock = ::SampleClock;

inline DynClock dynClock()
{
    return currentSampleClock();
}

/** Per-update factor (detectors run every 8 samples) of an envelope whose 10-to-90 % time is t ms. */
float envelopeFactor(float timeMs);
/** Per-update step of a hold or a linear release lasting t ms. */
float holdStep(float timeMs);
/** Pole of the key signal's 40 Hz smoothing. */
float keyPole();
/** 20 log10(v), or -127 at or below 5e-7. */
float dBv(float v);

/** One initial word of a model: a float, or an integer or raw word carried as its bit pattern. */
struct DynWord
{
    bool isBits;
    float value;
    uint32_t bits;
};

constexpr DynWord fw(float v)
{
    return {false, v, 0u};
}

constexpr DynWord iw(int32_t v)
{
    return {true, 0.0f, (uint32_t) v};
}

constexpr DynWord rw(uint32_t v)
{
    return {true, 0.0f, v};
}

/** Stores an integer word's bit pattern in a state float. */
void setStateInt(float* state, int word, int32_t v);
/** Stores a 32-bit word (an address, a raw pattern) in a state float. */
void setStateBits(float* state, int word, uint32_t bits);

/**
    Loads a model program: the identity key section into floats 0..4, the initial words into floats first..,
    then writes those words to the slot's coefficient area with the load flag.
*/
void loadDynProgram(const DynSlot& slot, float* state, int first, const DynWord* words, int count);

template <size_t n> void loadDynProgram(const DynSlot& slot, float* state, int first, const DynWord (&words)[n])
{
    loadDynProgram(slot, state, first, words, (int) n);
}

/** Writes state floats first .. first + count - 1 to the same words of the slot's coefficient area (update). */
void writeDynWords(const DynSlot& slot, const float* state, int first, int count);

/** Writes the words of a run first..last, both included. */
inline void writeDynRun(const DynSlot& slot, const float* state, int first, int last)
{
    writeDynWords(slot, state, first, last - first + 1);
}

/** Writes count floats of sections to words first.. of the slot's crossover area (update); nothing on an aux strip. */
void writeDynCrossoverWords(const DynSlot& slot, const float* sections, int first, int count);

/** True for the slot types that sit on an input channel's block. */
inline bool isChannelSlot(int slotType)
{
    return slotType == dynSlotGate || slotType == dynSlotChannel;
}

/** True when a range parameter stands at its last step ("oo"). */
bool isAtTopStep(const ncl::Cpar& par);

/** 2.718281828^x, the constant the console's formulas use for e, in double and rounded. */
float ePow(double x);

/** The parallel value of two resistances, 1 / (1/a + 1/b). */
double parallel(double a, double b);

/**
    The preset runner of every row: runs the texts of row's model record on the node one after the other (whole
    text, source 0, no reply) and returns the status word of the last.
*/
int applyRowPreset(Cdynamics* node, int row);

/** applyRowPreset as a row's applyPreset callback: the row is its own, whatever model the node holds. */
template <int row> int applyPresetOfRow(Cdynamics* node)
{
    return applyRowPreset(node, row);
}

/** Meter callbacks and the flat curves shared by several models. */
int meterStateNone(float a, float b);
/** 1 while the gain value b is below 0.75. */
int meterStateGainBelow075(float a, float b);
/** 2 while the gain value b is below 0.944 (about half a dB of reduction). */
int meterStateGainBelow0944(float a, float b);
/** 1 below -20 dB of gain b, else dBv(b) / -20. */
float gainReductionScale20(float a, float b);
/** A cut or boost product p as -1 (15 dB or more of cut) to +1 (15 dB or more of boost). */
float bipolarScale15(float p);
/** Two band gains a and b as one needle: bipolarScale15 of (1 + a)(1 + b). */
float gainReductionScaleTwoBands(float a, float b);
/** The static curve of the models that draw none: 0 dB at every input. */
float flatCurveZero(float inputDb, ncl::Cpar** params);
/** The same with the constant 1. */
float flatCurveOne(float inputDb, ncl::Cpar** params);
} // namespace ae
