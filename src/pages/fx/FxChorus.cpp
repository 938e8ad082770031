// The STEREO CHORUS page.
#include "pages/fx/FxChorus.h"

#include "gui_modules/ZarnButton.h"
#include "shell/FxFilterReset.h"

namespace
{
using dynpages::clickable;
using dynpages::flagOn;
using dynpages::knob;
using dynpages::toggle;
using fxpages::bottomLabel;
using fxpages::insertOnEntry;
using fxpages::knobFrames;
using fxpages::noEntry;
using fxpages::topLabel;

// Strip for both toggle rows, the key that opens the filters and the insert switch; only their
// entries differ.
constexpr const char* key = "DubloSwitch1_2X24Y24H48_png";
constexpr const char* cutKnob = "StereoChorusKnob4_65X32Y32H64_png";
constexpr const char* shapeKnob = "StereoChorusKnob2_65X26Y26H52_png";
constexpr const char* timeKnob = "StereoChorusKnob3_65X32Y32H64_png";
constexpr const char* speedKnob = "StereoChorusKnob1_65X36Y36H72_png";

// The first four rows must stay in the order of the header's Row values, which are used as indexes
// here: lowCutKnob is 2 and highCutKnob is 3, the knobs at x 900 and 988. The last argument is the
// entry a row binds to, so those two edit unit parameters 0 and 1.
constexpr dynpages::WidgetRow rows[] = {
    toggle(64, 64, key, flagOn, clickable, 578, 256, insertOnEntry),
    toggle(64, 64, key, flagOn, clickable, 966, 216, noEntry),
    knob(104, 104, cutKnob, knobFrames, bottomLabel, 900, 20, 0),
    knob(104, 104, cutKnob, knobFrames, bottomLabel, 988, 20, 1),
    knob(104, 104, shapeKnob, knobFrames, bottomLabel, 100, 44, 2),
    knob(104, 104, shapeKnob, knobFrames, bottomLabel, 244, 44, 3),
    knob(96, 96, timeKnob, knobFrames, topLabel, 560, 72, 4),
    knob(104, 104, timeKnob, knobFrames, topLabel, 468, 20, 5),
    knob(104, 104, timeKnob, knobFrames, topLabel, 644, 20, 6),
    knob(104, 104, timeKnob, knobFrames, topLabel, 468, 116, 7),
    knob(104, 104, timeKnob, knobFrames, topLabel, 644, 116, 8),
    knob(104, 104, shapeKnob, knobFrames, bottomLabel, 172, 44, 9),
    knob(104, 104, speedKnob, knobFrames, bottomLabel, 12, 36, 10),
};
} // namespace

FxChorus::FxChorus() : FxTablePage("ChorusRGB_png", rows)
{
    getFilterKey().addListener(this);
}

FxChorus::~FxChorus()
{
    // The button belongs to the base's widgets and outlives this class's part of the object, so
    // the listener must go here.
    getFilterKey().removeListener(this);
}

void FxChorus::buttonClicked(juce::Button* button)
{
    if (button != &getFilterKey())
        return;
    // Looked up at each press and not stored, because a later bind can put other parameters behind
    // the same knobs.
    const auto& w = getWidgets();
    fxfilters::openFilters(w.parameterOf(lowCutKnob), w.parameterOf(highCutKnob));
}
