// The meters of the stereo imager, pitch correction and sub-bass pages as plain arithmetic: the 14-step LED ladder,
// the correlation lamp's position, the detected note with its cents arcs, the band frequencies and the bar heights.
// The guards keep values from the console away from log10 and out of range.
#pragma once

#include <array>

namespace graphs::insertmeters
{
/** Linear meters at or below this part of unity count as silence. */
constexpr double silence = 5e-7;

constexpr int ledSteps = 14;
/** LEDs lit for a level in dB, 0..14; every threshold is passed only strictly above. */
int ladderLeds(double dB);
/** LEDs lit for an input or output meter word in 1/256 dB. */
int levelLeds(int raw);
/** LEDs lit for an extra meter word (linear, 2048 = unity), read 6 dB lower; 0 at or below silence. */
int extraLeds(int raw);

constexpr int correlationSteps = 46;
/** The correlation lamp's step for extra meter 4 (0..1 in units of 1/2048), rounded and clamped to 0..46. */
int correlationPosition(int raw);

/** The arcs around the AMOUNT knob in degrees: the deviation before (a1) and after (a2) correction. */
struct PitchArcs
{
    int before = 0;
    int after = 0;
    bool operator==(const PitchArcs& o) const { return before == o.before && after == o.after; }
};
constexpr int arcLimit = 135;
constexpr int degreesPerCent = 3;

/** The deviation in cents (-49..50) of pitch ratio r (a positive number) from its nearest semitone. */
int centsFromSemitone(double r);
/**
    The arcs for a detected period in samples, the correction's pitch ratio and the reference ratio (sample clock /
    A4); both 0 unless all three are above 0.
*/
PitchArcs pitchArcs(double period, double ratio, double reference);
/** The reference ratio; 1 while a4 is not above 0. */
double referenceRatio(double sampleRate, double a4);
/** The detected note 0 (C) .. 11 (B) that extra meter word e1 carries, or -1: only for a period above 0. */
int detectedNote(int e1, double period);

constexpr int bandCount = 5;
/** The five bands' frequencies around f, a factor of 1.5 apart, f in the middle. */
std::array<double, bandCount> bandFrequencies(double f);
constexpr int barFullHeight = 182;
constexpr double barRangeDb = 72.0;
/** A level bar's height for a linear level v (1 = 0 dB, full height): 72 dB over 182 pixels, 0 at silence. */
int barHeight(double v);
} // namespace graphs::insertmeters
