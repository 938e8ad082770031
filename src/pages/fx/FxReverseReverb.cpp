// The REVERSE REVERB page.
#include "pages/fx/FxReverseReverb.h"

#include "models/graphs/ReverbLampMeter.h"

namespace
{
using dynpages::knob;
using fxpages::knobFrames;
using fxpages::noLabel;
using gui_modules::Fx7Segment;

constexpr const char* bigKnob = "ManytapKnob6_65X44Y44H88_png";
constexpr const char* smallKnob = "GatedKnob2_65X40Y40H80_png";

// The order must match Row: the three upper knobs first, then the five lower ones from left to
// right. The last argument is the unit's parameter number, which never equals the row index here.
// RISE, for example, is row 5 but parameter 1, so one can't stand in for the other.
constexpr dynpages::WidgetRow rows[] = {
    knob(128, 128, bigKnob, knobFrames, noLabel, 640, 40, 5),
    knob(104, 104, smallKnob, knobFrames, noLabel, 812, 60, 6),
    knob(104, 104, smallKnob, knobFrames, noLabel, 972, 60, 7),
    knob(128, 128, bigKnob, knobFrames, noLabel, 80, 200, 0),
    knob(128, 128, bigKnob, knobFrames, noLabel, 240, 200, 2),
    knob(128, 128, bigKnob, knobFrames, noLabel, 400, 200, 1),
    knob(128, 128, bigKnob, knobFrames, noLabel, 720, 200, 4),
    knob(128, 128, bigKnob, knobFrames, noLabel, 880, 200, 3),
};

// Parameter numbers of the unit, not Row values.
constexpr int riseParam = 1;
constexpr int decayParam = 2;
constexpr int highFreqParam = 6;

/** HI FREQ in kilohertz, DECAY with two decimals, every other knob of the page as a whole number. */
constexpr fxselection::Rule rules[] = {
    {highFreqParam, 0, Fx7Segment::kilo, fxselection::kiloUnit},
    {decayParam, 0, Fx7Segment::twoDecimals, nullptr},
    {0, 0, Fx7Segment::integer, nullptr},
    {riseParam, 0, Fx7Segment::integer, nullptr},
    {3, 0, Fx7Segment::integer, nullptr},
    {4, 0, Fx7Segment::integer, nullptr},
    {5, 0, Fx7Segment::integer, nullptr},
    {7, 0, Fx7Segment::integer, nullptr},
};

// riseParam selects the knob whose value is shown after a bind, and it needs an entry in rules to
// have a format. reverseLevel is the level function handed to the shared page for its lamps.
constexpr FxLampReverbPage::Look reverseLook{"ReverseReverbRGB_png",           "REVERSE REVERB", 240, 15, riseParam,
                                             graphs::reverblamps::reverseLevel};
} // namespace

FxReverseReverb::FxReverseReverb() : FxLampReverbPage(reverseLook, rows, rules) {}
