// Formulas and word helpers shared by the dynamics models.
#include "models/dynamics/DynFormulas.h"

#include "driver/CaudioEngineDriver.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/filters/Biquad.h"
#include "ncl/Cpar.h"

#include <cmath>
#include <cstring>

namespace ae
{
DynClock dynClock()
{
    if (audioEngineDriver == nullptr)
        return {48000.0f, 1.0f / 48000.0f, static_cast<float>(3.14159265358979323846 / 48000.0)};
    return {audioEngineDriver->sampleRate, audioEngineDriver->samplePeriod, audioEngineDriver->phaseStep};
}

float envelopeFactor(float timeMs)
{
    const float scaled = 0.125f * timeMs;
    if (scaled < 0.01f)
        return 0.0f;
    return (float) std::exp(-2200.0 * (double) dynClock().period / (double) scaled);
}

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
    if (v <= 5e-7f)
        return -127.0f;
    return 20.0f * std::log10(v);
}

void setStateInt(float* state, int word, int32_t v)
{
    std::memcpy(&state[word], &v, sizeof v);
}

int32_t getStateInt(const float* state, int word)
{
    int32_t v;
    std::memcpy(&v, &state[word], sizeof v);
    return v;
}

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

bool isAtTopStep(const ncl::Cpar& par)
{
    return par.getIndex() >= par.getSteps() - 1;
}

void runDynPreset(Cdynamics* node, const char* text)
{
    if (node != nullptr)
        static_cast<ncl::Cnode*>(node)->execText(text, -1, 0, nullptr, false);
}

float flatCurveZero(float, ncl::Cpar**)
{
    return 0.0f;
}

int meterStateNone(float, float)
{
    return 0;
}

int meterStateGainBelow075(float, float b)
{
    return b < 0.75f ? 1 : 0;
}
} // namespace ae
