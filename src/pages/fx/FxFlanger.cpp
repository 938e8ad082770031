// The STEREO FLANGER page.
#include "pages/fx/FxFlanger.h"

#include "gui_modules/ZarnButton.h"
#include "shell/FxFilterReset.h"

namespace
{
using dynpages::clickable;
using dynpages::flagOn;
using dynpages::knob;
using dynpages::toggle;
using fxpages::bottomLabel;
using fxpages::knobFrames;
using fxpages::noEntry;
using fxpages::topLabel;

constexpr const char* resetKey = "DubloSwitch1_2X24Y24H48_png";
constexpr const char* cutKnob = "StereoChorusKnob4_65X32Y32H64_png";
constexpr const char* feedbackKnob = "FlangerKnob1_65X40Y40H80_png";
constexpr const char* timeKnob = "AurelKnob1_65X50Y50H100_png";

// The leading rows stand in the order of the Row enum, which the two keys use to find their knobs,
// so a row put in or moved there must be matched in the enum. Knobs take parameters 0 to 11 in
// table order, two behind their row: row 4, the low cut of the feedback pair, works parameter 2.
constexpr dynpages::WidgetRow rows[] = {
    toggle(64, 64, resetKey, flagOn, clickable, 128, 264, noEntry),
    toggle(64, 64, resetKey, flagOn, clickable, 896, 224, noEntry),
    knob(104, 104, cutKnob, knobFrames, bottomLabel, 828, 24, 0),
    knob(104, 104, cutKnob, knobFrames, bottomLabel, 918, 24, 1),
    knob(104, 104, feedbackKnob, knobFrames, bottomLabel, 54, 40, 2),
    knob(104, 104, feedbackKnob, knobFrames, bottomLabel, 154, 40, 3),
    knob(104, 104, cutKnob, knobFrames, topLabel, 434, 118, 4),
    knob(104, 104, timeKnob, knobFrames, topLabel, 378, 18, 5),
    knob(104, 104, timeKnob, knobFrames, topLabel, 378, 192, 6),
    knob(104, 104, timeKnob, knobFrames, topLabel, 500, 18, 7),
    knob(104, 104, timeKnob, knobFrames, topLabel, 500, 192, 8),
    knob(104, 104, timeKnob, knobFrames, topLabel, 622, 192, 9),
    knob(104, 104, timeKnob, knobFrames, topLabel, 622, 18, 10),
    knob(104, 104, feedbackKnob, knobFrames, bottomLabel, 108, 158, 11),
};
} // namespace

FxFlanger::FxFlanger() : FxTablePage("FlangerRGB_png", rows)
{
    // The keys carry no parameter, so a press has an effect on the unit only through this
    // listener. The base constructor has already built the widgets from the table, which is why
    // the keys can be reached here.
    getResetKey(feedbackResetRow).addListener(this);
    getResetKey(inputResetRow).addListener(this);
}

FxFlanger::~FxFlanger()
{
    // This body runs before the base part goes, so the keys still exist and drop their pointer to
    // this page first.
    getResetKey(feedbackResetRow).removeListener(this);
    getResetKey(inputResetRow).removeListener(this);
}

void FxFlanger::buttonClicked(juce::Button* button)
{
    // The parameters are looked up at each press rather than kept, so a bind to another unit
    // leaves no stale pointers here.
    const auto& w = getWidgets();
    if (button == w.buttonAt(feedbackResetRow))
        fxfilters::openFilters(w.parameterOf(feedbackLowCutRow), w.parameterOf(feedbackHighCutRow));
    else if (button == w.buttonAt(inputResetRow))
        fxfilters::openFilters(w.parameterOf(lowCutRow), w.parameterOf(highCutRow));
}
