// Formulas and word helpers shared by the dynamics models: detector time constants, key pole, dB of a level, and
// the loading and writing of a model's words.
#pragma once

#include "models/dynamics/DynModelInfo.h"
#include "ncl/Cpar.h"

#include <cstdint>

namespace ae
{
/** The driver's clock as the dynamics models read it at each call. */
struct DynClock
{
    float fs;
    /** 1 / fs as the driver keeps it. */
    float period;
    /** pi / fs as the driver keeps it. */
    float phaseStep;
};

DynClock dynClock();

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
/** The bit pattern of a state float as an integer word. */
int32_t getStateInt(const float* state, int word);

/**
    Loads a model program: the identity key section into floats 0..4, the initial words into floats first..,
    then writes those words to the slot's coefficient area with the load flag.
*/
void loadDynProgram(const DynSlot& slot, float* state, int first, const DynWord* words, int count);

/** Writes state floats first .. first + count - 1 to the same words of the slot's coefficient area (update). */
void writeDynWords(const DynSlot& slot, const float* state, int first, int count);

/** True for the slot types that sit on an input channel's block. */
inline bool isChannelSlot(int slotType)
{
    return slotType == dynSlotGate || slotType == dynSlotChannel;
}

/** True when a range parameter stands at its last step ("oo"). */
bool isAtTopStep(const ncl::Cpar& par);

/** Runs a model's default preset text on the node (whole text, source 0, no reply). */
void runDynPreset(Cdynamics* node, const char* text);

/** The next generic parameter for a model's definition: params[*next], counting *next on. */
inline ncl::Cpar& nextParam(ncl::Cpar** params, int* next)
{
    return *params[(*next)++];
}

/** Meter callbacks and the flat curve shared by several models. */
int meterStateNone(float a, float b);
/** 1 while the gain value b is below 0.75. */
int meterStateGainBelow075(float a, float b);
/** The static curve of the models that draw none: 0 dB at every input. */
float flatCurveZero(float inputDb, ncl::Cpar** params);
} // namespace ae
