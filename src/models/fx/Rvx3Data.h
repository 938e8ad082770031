// The data of the RVX3 REVERB: its room presets, the early-reflection patterns and the tables that choose them,
// the reverb structures with their gain and modulation records, and the DSP images.
//
// Rvx3Data.cpp is written by tools/make_rvx3_data.py: the records the model's description gives are kept exactly,
// the rest are derived from them there.
#pragma once

#include <cstdint>

namespace ae::fxmodels
{
namespace rvx3
{
constexpr int presetCount = 109;
constexpr int presetFields = 30;
constexpr int erTypeCount = 24;
constexpr int erSizeCount = 3;
constexpr int erPositionCount = 2;
constexpr int erLocationCount = 25;
/** ER TYPEs from this one on choose a location of the second pattern table. */
constexpr int firstLocationErType = 11;
constexpr int patternCount = 59;
constexpr int patternTaps = 56;
constexpr int colourSections = 4;
constexpr int reverbTypeCount = 6;
constexpr int reverbWidthCount = 4;
constexpr int structureCount = 21;
constexpr int structureWords = 83;
constexpr int gainRecordCount = 12;
constexpr int gainWords = 34;
constexpr int modulationTypeCount = 6;
constexpr int oscillatorCount = 14;
constexpr int programImageWords = 244;
constexpr int coefficientImageWords = 72;
constexpr int pairImageWords = 90;

/** One early reflection: delay in samples at 48 kHz, level in dB, group number and gain (its sign is used). */
struct ErTap
{
    int32_t delay;
    float levelDb;
    int32_t group;
    float gain;
};

/** One colour section: corner (Hz), shape values q and s (s: -1 low shelf, 0 bell, +1 high shelf), gain (dB). */
struct ColourSection
{
    float freq;
    float q;
    float shape;
    float gainDb;
};

struct ErPattern
{
    ErTap taps[patternTaps];
    ColourSection colour[colourSections];
    /** Corner of the colour low-pass at ER COL 0. */
    float baseFreq;
    /** Output angles in degrees. */
    int16_t angles[4];
};

/** A reverb structure (tap lengths and offsets, line lengths, gain scale) and gain record of a REV TYPE/WID. */
struct ReverbCell
{
    int8_t structure;
    int8_t gains;
};

/** A modulation record of 56 values: periods (s), tap depths, 14 values the model does not read, phases (deg). */
struct Modulation
{
    float periods[oscillatorCount];
    int32_t depths[oscillatorCount];
    int32_t unused[oscillatorCount];
    int32_t phases[oscillatorCount];
};

/** Sets of the rate-dependent records: index 0 for fs >= 46000 Hz, 1 below. */
constexpr int rateSetHigh = 0;
constexpr int rateSetLow = 1;
/** Sets of the modulation records: index 0 for a REV TYPE below X-WIDE with REV WID NARROW, 1 otherwise. */
constexpr int modulationSetNarrow = 0;
constexpr int modulationSetOther = 1;

extern const char* const presetNames[presetCount];
extern const int32_t presets[presetCount][presetFields];
extern const int16_t erPatternByType[erTypeCount][erSizeCount];
extern const int16_t erPatternByLocation[erLocationCount][erPositionCount];
extern const ErPattern erPatterns[patternCount];
extern const ReverbCell reverbCells[reverbTypeCount][reverbWidthCount];
extern const int32_t structures[2][structureCount][structureWords];
extern const float gainRecords[gainRecordCount][gainWords];
extern const Modulation modulations[2][modulationTypeCount];
extern const int32_t pairImage[pairImageWords];
extern const uint32_t programImage[programImageWords];
extern const uint32_t coefficientImage[coefficientImageWords];
} // namespace rvx3
} // namespace ae::fxmodels
