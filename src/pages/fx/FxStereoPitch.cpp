// The STEREO PITCH page.
#include "pages/fx/FxStereoPitch.h"

#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "resources/ImageCatalogue.h"

namespace
{
using dynpages::knob;
using fxpages::bottomLabel;
using fxpages::knobFrames;
using fxpages::noLabel;

constexpr const char* stepKnob = "StereoKnob2_78X44Y44H88_png";
// This strip has its own frame count, so its knobs can't use knobFrames as the plain ones do.
constexpr int stepKnobFrames = 78;
constexpr const char* plainKnob = "StereoKnob1_65X36Y36H72_png";

// The first three knobs have no label because the readouts show their values. Knob i of these
// turns parameter i, the same one readout i is bound to.
constexpr dynpages::WidgetRow rows[] = {
    knob(128, 128, stepKnob, stepKnobFrames, noLabel, 272, 184, 0),
    knob(128, 128, stepKnob, stepKnobFrames, noLabel, 488, 184, 1),
    knob(128, 128, stepKnob, stepKnobFrames, noLabel, 704, 184, 2),
    knob(128, 128, plainKnob, knobFrames, bottomLabel, 80, 184, 5),
    knob(128, 128, plainKnob, knobFrames, bottomLabel, 888, 184, 3),
    knob(128, 128, plainKnob, knobFrames, bottomLabel, 888, 24, 4),
};

// These ids also index the placement table in the constructor, so the rows there must keep this
// order.
enum Child
{
    numberChild,
    unitChild
};
// Each pair stands 216 pixels right of the one before, the same step as the three large knobs: the
// numbers start at x 212, 428 and 644.
constexpr gui_modules::Placement placements[] = {
    {numberChild, 212, 52, 120, 72, FxStereoPitch::readoutCount, 216, 0},
    {unitChild, 336, 92, 80, 24, FxStereoPitch::readoutCount, 216, 0},
};

/** The readouts show semitones, cents and delay: unit parameters 0, 1 and 2. */
constexpr const char* unitNames[FxStereoPitch::readoutCount] = {"SEMI", "CENTS", "MS"};
} // namespace

FxStereoPitch::FxStereoPitch() : FxTablePage("StereoPitchRGB_png", rows)
{
    // The widgets take their sizes from the placement rows, so a size is changed in one place.
    const auto& number = placements[numberChild];
    const auto& unit = placements[unitChild];
    for (int i = 0; i < readoutCount; ++i)
    {
        numbers[(size_t) i] = std::make_unique<gui_modules::Fx7Segment>(
            number.w, number.h, resources::getImage("Reverb_7SegmentsLarge_11X16Y28H32_png"),
            gui_modules::Fx7Segment::integer, nullptr);
        unitTexts[(size_t) i] = std::make_unique<gui_modules::Fx13Segment>(
            unit.w, unit.h, resources::getImage("Reverb_13Segments_42X7Y8H14_png"),
            gui_modules::Fx13Segment::pageSource, gui_modules::Fx13Segment::trimmedAlignment);
        unitTexts[(size_t) i]->colour = gui_modules::paletteColour(gui_modules::paletteCyan);
        addAndMakeVisible(*numbers[(size_t) i]);
        addAndMakeVisible(*unitTexts[(size_t) i]);
    }
}

// Unlike the knobs, the readouts are not in the widget table, so they are bound here after the
// base class has bound its own. unitParams must point to at least three entries, as it is read
// without a null check.
void FxStereoPitch::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOn, unitParams);
    for (int i = 0; i < readoutCount; ++i)
    {
        numbers[(size_t) i]->setParameter(unitParams[i], gui_modules::Fx7Segment::integer);
        unitTexts[(size_t) i]->setText(unitNames[i]);
    }
}

juce::Component* FxStereoPitch::childAt(int child, int n) const
{
    // Guards both arrays, so an index outside 0..2 gives null.
    if (n < 0 || n >= readoutCount)
        return nullptr;
    // Any id other than numberChild yields the unit text. The cast gives both branches a common
    // pointer type, which the two widget classes lack.
    return child == numberChild ? static_cast<juce::Component*>(numbers[(size_t) n].get())
                                : unitTexts[(size_t) n].get();
}

void FxStereoPitch::placeOthers()
{
    // Places only the readouts and their units, the children this page adds to the table's
    // widgets.
    gui_modules::place(placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}
