// The BLUE PLATE page.
#include "pages/fx/FxPlateReverb.h"

namespace
{
using namespace dynpages;
using namespace fxpages;
using gui_modules::Fx7Segment;
using namespace fxpanelreverb;
using P = FxPlateReverb;

// The six knobs share one size, image strip and height on the panel, so a row differs only in its
// x and its parameter.
constexpr WidgetRow knobAt(int x, int par)
{
    return knob(120, 120, "StereoKnob1_65X36Y36H72_png", knobFrames, noLabel, x, 188, par);
}

// These six parameters and the five in keyRows cover each Param value from 0 to 10 exactly once,
// and selectionRules has one rule for each. A new control needs a row or a key and also a rule
// that picks its display and number format.
constexpr WidgetRow rows[] = {
    knobAt(84, P::preDelayParam), knobAt(212, P::sizeParam),     knobAt(340, P::decayParam),
    knobAt(556, P::dampingParam), knobAt(724, P::bassMultParam), knobAt(892, P::crossoverParam),
};

/** Kilohertz parameters show "KHZ" and DECAY "s" instead of their own unit texts. */
constexpr fxselection::Rule selectionRules[] = {
    {P::decayParam, leftDisplay, Fx7Segment::twoDecimals, P::secondsUnit},
    {P::preDelayParam, leftDisplay, Fx7Segment::integer, nullptr},
    {P::sizeParam, leftDisplay, Fx7Segment::integer, nullptr},
    {P::diffusionParam, leftDisplay, Fx7Segment::integer, nullptr},
    {P::dampingParam, rightDisplay, Fx7Segment::kilo, fxselection::kiloUnit},
    {P::highCutParam, rightDisplay, Fx7Segment::kilo, fxselection::kiloUnit},
    {P::bassMultParam, rightDisplay, Fx7Segment::twoDecimals, nullptr},
    {P::crossoverParam, rightDisplay, Fx7Segment::integer, nullptr},
    {P::lowCutParam, rightDisplay, Fx7Segment::integer, nullptr},
    {P::modDepthParam, rightDisplay, Fx7Segment::integer, nullptr},
    {P::modSpeedParam, rightDisplay, Fx7Segment::integer, nullptr},
};

// The bound is keyCount, so a longer list doesn't compile.
constexpr Key keyRows[keyCount] = {
    {"PlateSwitch1X44Y28H88_png", P::diffusionParam, 360, 140},
    {"PlateSwitch2X44Y28H88_png", P::lowCutParam, 872, 20},
    {"PlateSwitch3X44Y28H88_png", P::highCutParam, 952, 20},
    {"PlateSwitch4X44Y28H88_png", P::modDepthParam, 872, 100},
    {"PlateSwitch5X44Y28H88_png", P::modSpeedParam, 952, 100},
};

/** Any alignment but the trimmed one: the unit texts keep their leading space (" ms"). */
constexpr int keptSpaces = 1;
// The last pair is what the left and the right display start on. DECAY has a leftDisplay rule and
// DAMPING a rightDisplay rule, so a replacement should come from the same side.
constexpr FxPanelReverb::Panel platePanel{
    "PlateReverbRGB_png", keyRows, 126, 70, keptSpaces, {P::decayParam, P::dampingParam}};
} // namespace

FxPlateReverb::FxPlateReverb() : FxPanelReverb(platePanel, rows, selectionRules) {}
