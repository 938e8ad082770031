// The DELAY/REVERB page.
#include "pages/fx/FxDelayReverb.h"

namespace
{
using namespace dynpages;
using namespace fxpages;
using gui_modules::Fx7Segment;
using namespace fxpanelreverb;

// Indexes into the unit's parameters, shared by the knob rows, the selection rules and the keys
// below. Each of the eleven is edited by exactly one control, six by knobs and five by keys, and
// each has one selection rule.
enum Param
{
    timeParam = 0,
    feedParam = 1,
    feedHighCutParam = 2,
    delayLevelParam = 3,
    delayToReverbParam = 4,
    preDelayParam = 5,
    sizeParam = 6,
    decayParam = 7,
    dampingParam = 8,
    reverbLowCutParam = 9,
    inputToReverbParam = 10
};

constexpr const char* knobStrip = "StereoKnob1_65X36Y36H72_png";

// All knobs share one strip, size and height on the page, so a row gives only its x and its
// parameter. They carry no label, as the displays show the value.
constexpr WidgetRow knobAt(int x, int par)
{
    return knob(120, 120, knobStrip, 65, noLabel, x, 188, par);
}

// Holds the knobs alone; the keys reach the base through the panel below.
constexpr WidgetRow rows[] = {
    knobAt(84, timeParam),           knobAt(212, feedParam),          knobAt(340, delayLevelParam),
    knobAt(556, delayToReverbParam), knobAt(724, inputToReverbParam), knobAt(892, decayParam),
};

/** The first match decides: a kilohertz parameter shows "KHZ" instead of its unit. */
constexpr fxselection::Rule selectionRules[] = {
    {feedHighCutParam, leftDisplay, Fx7Segment::kilo, fxselection::kiloUnit},
    {timeParam, leftDisplay, Fx7Segment::integer, nullptr},
    {feedParam, leftDisplay, Fx7Segment::integer, nullptr},
    {delayLevelParam, leftDisplay, Fx7Segment::integer, nullptr},
    {dampingParam, rightDisplay, Fx7Segment::kilo, fxselection::kiloUnit},
    {decayParam, rightDisplay, Fx7Segment::twoDecimals, nullptr},
    {delayToReverbParam, rightDisplay, Fx7Segment::integer, nullptr},
    {inputToReverbParam, rightDisplay, Fx7Segment::integer, nullptr},
    {preDelayParam, rightDisplay, Fx7Segment::integer, nullptr},
    {reverbLowCutParam, rightDisplay, Fx7Segment::integer, nullptr},
    {sizeParam, rightDisplay, Fx7Segment::integer, nullptr},
};

/** The keys in the order the page builds them. */
constexpr Key keyRows[keyCount] = {
    {"DelaySwitch1_2X44Y28H88_png", feedHighCutParam, 232, 140},
    {"DelaySwitch3_2X44Y28H88_png", sizeParam, 872, 20},
    {"DelaySwitch4_2X44Y28H88_png", preDelayParam, 952, 20},
    {"DelaySwitch5_2X44Y28H88_png", dampingParam, 872, 100},
    {"DelaySwitch6_2X44Y28H88_png", reverbLowCutParam, 952, 100},
};

// The last pair gives the parameters the left and right displays start on. Each should have a rule
// for its own side: timeParam has one for leftDisplay and delayToReverbParam one for rightDisplay.
constexpr FxPanelReverb::Panel delayReverbPanel{
    "DelayReverbRGB_png",           keyRows, 136, 80, gui_modules::Fx13Segment::trimmedAlignment,
    {timeParam, delayToReverbParam}};
} // namespace

// All three tables are constants with static storage, so they outlive any page built from them.
FxDelayReverb::FxDelayReverb() : FxPanelReverb(delayReverbPanel, rows, selectionRules) {}
