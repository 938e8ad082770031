// The TAPE DELAY page.
#include "pages/fx/FxTapeDelay.h"

#include "gui_modules/ZarnButton.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/FxLevelNeedles.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using namespace fxpages;
using graphs::dynmeters::paletteGrey;

// Shows four knobs, the insert's switch and lamp, a running tape and two output needles. The table
// covers the widgets; the meter tick drives the rest, moving the tape counter and needle positions
// that painting later reads.
constexpr const char* knobStrip = "TinpotKnob1_65X44Y44H88_png";

// The order must match the header's Row enum, because the meter tick finds the insert switch by
// its row number.
constexpr WidgetRow rows[] = {
    toggle(24, 24, "BBDLEDred1_2X12Y12H24_png", flagOn, lampOnly, 420, 218, insertOnEntry),
    toggle(64, 64, "TapeEchoSwitch1_2X24Y24H48_png", flagOn, clickable, 624, 200, insertOnEntry),
    knob(140, 140, knobStrip, knobFrames, bottomLabel, 74, 130, 0),
    knob(140, 140, knobStrip, knobFrames, bottomLabel, 234, 130, 1),
    knob(140, 140, knobStrip, knobFrames, bottomLabel, 723, 130, 2),
    knob(140, 140, knobStrip, knobFrames, bottomLabel, 883, 130, 3),
};

// Both needles share one window; their pivots lie at its bottom edge, 152 apart.
constexpr graphs::dynmeters::NeedleMeter needle(int pivotX)
{
    // The first four numbers repeat needleWindow(), so the repaint on a tick covers both needles.
    return {402, 113, 284, 52, pivotX, 177, 72, 668, 2040, {paletteGrey(6), paletteGrey(4)}, {}, 0, {}};
}

constexpr const char* tapes[] = {"TapeEchoTape1_png", "TapeEchoTape2_png", "TapeEchoTape3_png", "TapeEchoTape4_png",
                                 "TapeEchoTape5_png"};
} // namespace

const graphs::dynmeters::NeedleMeter FxTapeDelay::needles[2] = {needle(468), needle(468 + 152)};

const char* FxTapeDelay::tapePicture(int counter)
{
    // Clamps first, so an out-of-range counter still picks a valid picture. Halving gives each
    // picture two steps: 0 and 1 show the first, 8 and 9 the fifth.
    return tapes[juce::jlimit(0, tapeSteps - 1, counter) / 2];
}

FxTapeDelay::FxTapeDelay() : FxTablePage("TapeDelayRGB_png", rows)
{
    listenToMeterTick();
}

void FxTapeDelay::onMeterTick(ae::Cfxunit& unit)
{
    // The tape runs on the switch's parameter: a page shown without an insert keeps it standing.
    const auto* on = pageWidgets().buttonAt(insertSwitch)->getParameter();
    if (on != nullptr && on->getIndex() != 0)
    {
        // Wraps from 9 back to 0.
        tapeCounter = tapeCounter < tapeSteps - 1 ? tapeCounter + 1 : 0;
        repaint(tapeArea());
    }
    int raw[2] = {};
    unit.getOutputMeters(&raw[0], &raw[1]);
    for (int i = 0; i < 2; ++i)
    {
        // The new level is combined with the previous held value. That value stays a float so
        // fractions carry over between ticks; only the painted position is truncated.
        held[i] = graphs::fxneedles::heldNeedle(held[i], graphs::fxneedles::tapeDelayNeedle(raw[i]));
        positions[i] = static_cast<int>(held[i]);
    }
    repaint(needleWindow());
}

void FxTapeDelay::paintOver(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(tapePicture(tapeCounter)), 462, 183);
    for (int i = 0; i < 2; ++i)
        drawNeedleMeter(g, needles[i], positions[i], true);
}
