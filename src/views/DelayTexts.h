// The delay block's texts shared by the input and main sends views: the four unit lines under the unit switch and
// the labels beside the delay fader.
#pragma once

#include <array>
#include <string>

namespace delaytexts
{
/** The units in the order of a delay's unit list ("M", "FT", "MS", "SMP"). */
constexpr int unitCount = 4;
constexpr int scaleLabelCount = 6;

/** The fader's labels, top to bottom, per unit: the top of each range in steps down to its least value. */
constexpr const char* scaleLabels[unitCount][scaleLabelCount] = {
    {"150", "120", "90", "60", "30", "0.1 m"},
    {"500", "400", "300", "200", "100", "0.5 ft"},
    {"500", "400", "300", "200", "100", "0.5 ms"},
    {"500", "400", "300", "200", "100", "16"},
};

/**
    The delay v given in unit (0 metres .. 3 samples) at sample rate fs, as metres, feet, milliseconds and samples.
    The samples line rounds to the nearest whole sample; only in metres is it held at 16 or more, the least delay
    the console runs. A unit outside 0..3 gives four empty lines.
*/
std::array<std::string, unitCount> unitLines(int unit, double v, double fs);

/** The six fader labels of unit; those of metres for a unit outside 0..3. */
const char* const* scaleLabelsOf(int unit);
} // namespace delaytexts
