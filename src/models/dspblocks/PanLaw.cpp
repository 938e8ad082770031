// The pan law and the pan/width matrix shared by the channel, bus-side, send and monitor words, and the wet/dry law
// of an effects mix.
#include "models/dspblocks/PanLaw.h"

namespace
{
// The near side's rise per unit of pan: sqrt(2) - 1, so a hard side gives 1.414213562.
constexpr float nearSideRise = 0.414213562f;
} // namespace

PanGains panLaw(float pan)
{
    if (pan >= 0.0f)
        return {1.0f - pan, 1.0f + nearSideRise * pan};
    return {1.0f - nearSideRise * pan, 1.0f + pan};
}

void panWidthWords(float pan, float width, float out[4])
{
    const auto g = panLaw(pan);
    const float wide = 0.5f * (1.0f + width);
    const float narrow = 0.5f * (1.0f - width);
    out[0] = wide * g.left;
    out[1] = wide * g.right;
    out[2] = narrow * g.left;
    out[3] = narrow * g.right;
}

WetDry wetDry(float x)
{
    return {1.0f - (100.0f - x) * (100.0f - x) / 10000.0f, 1.0f - x * x / 10000.0f};
}
