// Sample clock, dB conversion and interpolation helpers shared by the filter designs.
//
// Every design reads the engine driver's clock at each call, so coefficients follow a sample-rate change at once.
#pragma once

/** The driver's sample clock as the designs and the models see it. */
struct SampleClock
{
    float fs;
    /** 1 / fs, as the driver stores it. */
    float period;
    /** pi / fs, as the driver stores it. */
    float phaseStep;
};

/** The driver's current clock, or the driver's start-up clock (48 kHz) when no driver exists yet. */
SampleClock currentSampleClock();

/** True for the 48 kHz family of correction tables (fs >= 46000), false for the 44.1 kHz family. */
bool isRate48kFamily(float fs);

/** The highest frequency a design is handed: just below Nyquist, where the prewarp tangent stays finite. */
float limitBelowNyquist(float freq, const SampleClock& clock);

/** Prewarped frequency tan(f * pi / fs), with f limited below Nyquist. */
float prewarp(float freq, const SampleClock& clock);

/** dB to linear through e^(dB * 0.115129255) in double precision; exactly 0 at -98 dB or below. */
float lin(float gainDb);

/** Same conversion kept in double precision. */
double linDouble(double gainDb);

/** Linear map of x from x0..x1 onto y0..y1, held at the ends; x1 may lie below x0. */
float mapLinear(float x, float x0, float x1, float y0, float y1);

/** Piecewise-linear map of x from x0..x1 through three equally spaced values. */
float mapLinear3(float x, float x0, float x1, float y0, float y1, float y2);

/** Piecewise-linear map of x from x0..x1 through five equally spaced values. */
float mapLinear5(float x, float x0, float x1, float y0, float y1, float y2, float y3, float y4);
