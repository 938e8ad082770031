// Formulas and word helpers shared by the dynamics models.
#include "models/dynamics/DynFormulas.h"

#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/filters/Biquad.h"
#include "ncl/Cpar.h"

#include <cmath>
#include <cstring>

namespace ae
{
// A 10-to-90 % rise takes about 2.2 time constants, hence 2200 for milliseconds. At 48 kHz, 10 ms
// gives exp(-0.0367) = 0.964.
float envelopeFactor(float timeMs)
{
    const float scaled = 0.125f * timeMs;
    // Times below 0.08 ms act at once, which also keeps 0 out of the division.
    if (scaled < 0.01f)
        return 0.0f;
    return (float) std::exp(-2200.0 * (double) dynClock().period / (double) scaled);
}

// The time must be above 0, as nothing here guards the division. At 48 kHz, 20 ms gives 0.00833,
// or 120 updates to reach 1.
float holdStep(float timeMs)
{
    return 8.0f * 1000.0f * dynClock().period / timeMs;
}

float keyPole()
{
    const float t = std::tan(40.0f * dynClock().phaseStep);
    return (1.0f - t) / (1.0f + t);
}

float dBv(float v)
{
    // Keeps log10 away from 0; 5e-7 is already about -126 dB.
    if (v <= 5e-7f)
        return -127.0f;
    return 20.0f * std::log10(v);
}

void setStateInt(float* state, int word, int32_t v)
{
    // Copies the bits unchanged; an assignment would convert the integer to a float value.
    std::memcpy(&state[word], &v, sizeof v);
}

void setStateBits(float* state, int word, uint32_t bits)
{
    std::memcpy(&state[word], &bits, sizeof bits);
}

// The state is filled even without a block. Only words from first onwards are sent, so with first
// = 5 the identity section stays in the state.
void loadDynProgram(const DynSlot& slot, float* state, int first, const DynWord* words, int count)
{
    biquadSetIdentity(state, layoutA1A2B1B0B2);
    for (int i = 0; i < count; ++i)
    {
        if (words[i].isBits)
            std::memcpy(&state[first + i], &words[i].bits, sizeof(uint32_t));
        else
            state[first + i] = words[i].value;
    }
    if (slot.block != nullptr)
        slot.block->writeDynamicsWords(slot.slotType, state, false, first, count, true);
}

void writeDynWords(const DynSlot& slot, const float* state, int first, int count)
{
    if (slot.block != nullptr)
        slot.block->writeDynamicsWords(slot.slotType, state, false, first, count, false);
}

void writeDynCrossoverWords(const DynSlot& slot, const float* sections, int first, int count)
{
    // An aux strip has no crossover area.
    if (slot.block != nullptr && slot.slotType != dynSlotAux)
        slot.block->writeDynamicsWords(slot.slotType, sections, true, first, count, false);
}

bool isAtTopStep(const ncl::Cpar& par)
{
    return par.getIndex() >= par.getSteps() - 1;
}

float ePow(double x)
{
    return (float) std::pow(2.718281828, x);
}

// 300 and 10000 ohms give about 291.3.
double parallel(double a, double b)
{
    return 1.0 / (1.0 / a + 1.0 / b);
}

// Later texts override earlier ones and their status; a null node or an empty list returns 0.
int applyRowPreset(Cdynamics* node, int row)
{
    if (node == nullptr)
        return 0;
    int status = 0;
    for (const char* const* text = dynModelInfo(row).presets; text != nullptr && *text != nullptr; ++text)
        status = static_cast<ncl::Cnode*>(node)->execText(*text, -1, ncl::editorSource, nullptr, false);
    return status;
}

float flatCurveZero(float, ncl::Cpar**)
{
    return 0.0f;
}

float flatCurveOne(float, ncl::Cpar**)
{
    return 1.0f;
}

int meterStateNone(float, float)
{
    return 0;
}

int meterStateGainBelow075(float, float b)
{
    return b < 0.75f ? 1 : 0;
}

int meterStateGainBelow0944(float, float b)
{
    return b < 0.944f ? 2 : 0;
}

float gainReductionScale20(float, float b)
{
    // A gain of 0.5 is -6.02 dB and reads 0.30; a gain above 1 reads negative.
    const float db = dBv(b);
    return db < -20.0f ? 1.0f : db / -20.0f;
}

float bipolarScale15(float p)
{
    if (p <= 5e-7f)
        return -1.0f;
    const float db = 20.0f * std::log10(p);
    return db < -15.0f ? -1.0f : (db > 15.0f ? 1.0f : db / 15.0f);
}

float gainReductionScaleTwoBands(float a, float b)
{
    // Gains are offsets from unity: two zeros give a product of 1, 0 dB and a centred needle.
    return bipolarScale15((1.0f + a) * (1.0f + b));
}
} // namespace ae
