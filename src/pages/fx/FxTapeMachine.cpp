// The TAPE MACHINE page.
#include "pages/fx/FxTapeMachine.h"

#include "gui_modules/FxRotary.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

#include <algorithm>

namespace
{
using namespace dynpages;
using namespace fxpages;
using graphs::dynmeters::fixedColour;
using graphs::dynmeters::paletteGrey;

// Shows switches, lamps and knobs from a table, plus an input needle and two turning reels. Reel
// steps come from the meter tick or, while the editor is not connected, from a timer, and both go
// through advanceReels. Bind and insert changes run the timer callback directly, so the reels and
// the dimming follow at once. Painting uses only the kept reel frame and needle position, with the
// insert's state deciding the dimming.
constexpr const char* switchStrip = "TapeMachineSwitch1_2X23Y30H46_png";
constexpr const char* lampStrip = "TapeMachineLED1_2X15Y15H30_png";
constexpr const char* knobStrip = "TapeMachine_Knob_65X25Y25H50_png";
constexpr int onTag = 0;

// The drive and speed knobs are looked up by row number, so this order must match the header's Row
// enum.
constexpr WidgetRow rows[] = {
    toggle(64, 64, switchStrip, flagOn, clickable, 256, 208, 2),
    toggle(64, 64, switchStrip, flagOn, clickable, 358, 208, 3),
    toggle(24, 24, lampStrip, flagOff, lampOnly, 272, 193, 2),
    toggle(24, 24, lampStrip, flagOff, lampOnly, 374, 193, 3),
    knob(104, 104, knobStrip, knobFrames, topLabel, 94, 193, 4),
    knob(104, 104, knobStrip, knobFrames, topLabel, 715, 193, 0),
    knob(104, 104, knobStrip, knobFrames, topLabel, 923, 193, 1),
};

constexpr const char* reelStrips[2] = {"TapeMachine_LTape_11X185Y75H370_png", "TapeMachine_RTape_11X185Y75H370_png"};

// Filled in this order, so the grey lies over the fixed colour.
constexpr graphs::dynmeters::MeterColour dimming[] = {fixedColour(0xffc06a1f, 0.5f), paletteGrey(0, 0.5f)};

float valueOf(const gui_modules::FxRotary* knobWidget)
{
    // A missing knob or an unbound one counts as 0, which lets a tick arrive before the first
    // bind.
    const auto* par = knobWidget != nullptr ? knobWidget->getParameter() : nullptr;
    return par != nullptr ? par->getValue() : 0.0f;
}
} // namespace

// The pivot lies below the window.
const graphs::dynmeters::NeedleMeter FxTapeMachine::needle = {
    438, 201, 216, 79, 546, 324, 108, 668, 2040, {paletteGrey(6), paletteGrey(4)}, {}, 0, {}};

FxTapeMachine::FxTapeMachine() : FxTablePage("TapeMachineRGB_png", rows)
{
    listenToMeterTick();
}

FxTapeMachine::~FxTapeMachine()
{
    // Timer and bindings both call back into this page, so they stop before its members go.
    stopTimer();
    bindings.unbindAll();
}

void FxTapeMachine::bind(ncl::Cpar* insertOnIn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOnIn, unitParams);
    // Set before the callback runs, since timerCallback reads it through insertRuns. The quiet
    // binding leaves the explicit call below to make the one immediate step.
    insertOn = insertOnIn;
    bindings.bindQuietly(onTag, insertOn, [this] { timerCallback(); });
    timerCallback();
}

bool FxTapeMachine::insertRuns() const
{
    return insertOn != nullptr && insertOn->getIndex() != 0;
}

bool FxTapeMachine::isDimmed() const
{
    // With no insert bound this is false, and so is insertRuns: the reels stand still but the
    // window is not dimmed.
    return insertOn != nullptr && !insertOn->isOn();
}

void FxTapeMachine::advanceReels()
{
    reels.advance(valueOf(pageWidgets().rotaryAt(speedKnob)));
}

void FxTapeMachine::timerCallback()
{
    // While the editor is connected the meter tick turns the reels, so stepping here as well would
    // run them too fast.
    if (!ncl::isEditorConnected() && insertRuns())
    {
        advanceReels();
        startTimer(reelStepMs);
    }
    repaint();
}

void FxTapeMachine::onMeterTick(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getInputMeters(&left, &right);
    // One needle serves both channels: the louder one counts, together with the drive knob's
    // value.
    const int target =
        graphs::fxneedles::tapeMachineNeedle(std::max(left, right), valueOf(pageWidgets().rotaryAt(driveKnob)));
    held = graphs::fxneedles::heldNeedle(held, target);
    position = static_cast<int>(held);
    if (insertRuns())
    {
        advanceReels();
        repaint(reelArea(0));
        repaint(reelArea(1));
    }
    repaint(windowOf(needle));
}

void FxTapeMachine::paintOver(juce::Graphics& g)
{
    // Frame 0 shows the strip's last frame: the reels run through the strip backwards.
    const auto left = resources::getImage(reelStrips[0]);
    // Size and source offset are taken from the left strip and reused for the right, so both
    // strips need the same dimensions and frame count.
    const int w = left.getWidth() / graphs::fxneedles::Reels::frames;
    const int h = left.getHeight();
    const int sourceX = w * (graphs::fxneedles::Reels::frames - 1 - reels.frame);
    for (int side = 0; side < 2; ++side)
    {
        const auto at = reelArea(side).getPosition();
        g.drawImage(side == 0 ? left : resources::getImage(reelStrips[1]), at.x, at.y, w, h, sourceX, 0, w, h);
    }
    drawNeedleMeter(g, needle, position, true);
    // While the insert is off the window is dimmed over the needle, which keeps moving beneath.
    if (isDimmed())
        for (const auto& dim : dimming)
        {
            g.setColour(colourOf(dim));
            g.fillRect(windowOf(needle));
        }
}
