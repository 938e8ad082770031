// The pan law and the pan/width matrix shared by the channel, bus-side, send and monitor words, and the wet/dry law
// of an effects mix.
#pragma once

/** Left and right gain of a pan position. */
struct PanGains
{
    float left;
    float right;
};

/** Pan p in -1..1: the far side falls linearly to 0, the near side rises to 1.414213562 at the hard side. */
PanGains panLaw(float pan);

/** The four pan and width words: (1 + w)·L/2, (1 + w)·R/2, (1 - w)·L/2, (1 - w)·R/2. */
void panWidthWords(float pan, float width, float out[4]);

/** The wet and dry gains of an effects mix. */
struct WetDry
{
    float wet;
    float dry;
};

/** A MIX of x %: wet 1 - (100 - x)^2 / 10000, dry 1 - x^2 / 10000. */
WetDry wetDry(float mixPercent);
