// The SHIMMER REVERB page.
#include "pages/fx/FxShimmer.h"

#include "gui_modules/Placement.h"
#include "gui_modules/ZarnButton.h"
#include "resources/ImageCatalogue.h"
#include "shell/FxFilterReset.h"

namespace
{
using dynpages::clickable;
using dynpages::flagOn;
using dynpages::knob;
using dynpages::lampOnly;
using dynpages::toggle;
using fxpages::bottomLabel;
using fxpages::insertOnEntry;
using fxpages::knobFrames;
using fxpages::noEntry;
using fxpages::topLabel;

// Used for both the knob and the readout, which keeps the two on one parameter.
constexpr int preDelayEntry = 0;
constexpr const char* switchStrip = "DubloSwitch1_2X24Y24H48_png";
constexpr const char* roomKnob = "ShimmerKnob1_65X40Y40H80_png";
constexpr const char* cutKnob = "StereoChorusKnob4_65X32Y32H64_png";
constexpr const char* shineKnob = "BBDKnob2_65X36Y36H72_png";

// The first nine rows must stay in the order of FxShimmer::Row, which finds the filter key and the
// cut knobs by position; the last two have no name there. The last number is the unit parameter
// and does not follow the row order: row 4 takes parameter 2 and row 5 parameter 1.
constexpr dynpages::WidgetRow rows[] = {
    toggle(24, 24, "ShimmerLEDYellow1_2X12Y12H24_png", flagOn, lampOnly, 116, 156, insertOnEntry),
    toggle(64, 64, switchStrip, flagOn, clickable, 96, 216, insertOnEntry),
    toggle(64, 64, switchStrip, flagOn, clickable, 964, 216, noEntry),
    knob(104, 104, "StereoChorusKnob3_65X32Y32H64_png", knobFrames, topLabel, 564, 20, preDelayEntry),
    knob(104, 104, roomKnob, knobFrames, topLabel, 348, 164, 2),
    knob(104, 104, roomKnob, knobFrames, topLabel, 492, 164, 1),
    knob(104, 104, roomKnob, knobFrames, topLabel, 636, 164, 5),
    knob(80, 112, cutKnob, knobFrames, bottomLabel, 907, 16, 3),
    knob(80, 112, cutKnob, knobFrames, bottomLabel, 995, 16, 4),
    knob(128, 128, shineKnob, knobFrames, topLabel, 8, 8, 6),
    knob(128, 128, shineKnob, knobFrames, topLabel, 122, 8, 7),
};

enum Child
{
    preDelayChild
};
// The readout ends at x 564 (364 plus 200), where the pre-delay knob begins.
constexpr gui_modules::Placement placements[] = {
    {preDelayChild, 364, 48, 200, 48},
};
} // namespace

FxShimmer::FxShimmer() : FxTablePage("ShimmerRGB_png", rows)
{
    const auto& area = placements[preDelayChild];
    preDelayDisplay = std::make_unique<gui_modules::Fx7Segment>(
        area.w, area.h, resources::getImage("VintageRoom_7Segment_11X8Y14H16_png"), gui_modules::Fx7Segment::integer,
        nullptr);
    addAndMakeVisible(*preDelayDisplay);
    // The key's row has no entry, so a press reaches the page only through this listener. The base
    // has already built the rows when this runs.
    getResetKey().addListener(this);
}

FxShimmer::~FxShimmer()
{
    // The key belongs to the base, which is destroyed after this class, so it must not keep a
    // pointer to the page.
    getResetKey().removeListener(this);
}

void FxShimmer::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOn, unitParams);
    // The readout is not one of the rows, so the base does not bind it. unitParams must not be
    // null here.
    preDelayDisplay->setParameter(unitParams[preDelayEntry], gui_modules::Fx7Segment::integer);
}

void FxShimmer::buttonClicked(juce::Button* button)
{
    // The two parameters are read from the knobs' rows at the time of the press, so they are those
    // of the latest bind.
    if (button == &getResetKey())
        fxfilters::openFilters(getWidgets().parameterOf(lowCutRow), getWidgets().parameterOf(highCutRow));
}

void FxShimmer::placeOthers()
{
    // The lambda ignores the child it is asked for, which works while the table has one placement;
    // a second one would need a choice here.
    gui_modules::place(placements, getWidth(), getHeight(), [this](int, int) { return preDelayDisplay.get(); });
}
