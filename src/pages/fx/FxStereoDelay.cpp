// The STEREO DELAY page.
#include "pages/fx/FxStereoDelay.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/FxLevelNeedles.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using namespace fxpages;

constexpr const char* bigKnob = "StereoDelayKnob1_65X80Y80H160_png";
constexpr const char* smallKnob = "StereoDelayKnob2_65X36Y36H72_png";
constexpr int timeParam = 0;
// Shared by the three mode keys and the mode picture, so the picture follows the chosen key.
constexpr int modeParam = 1;

// The keys differ only in value, image strip and x; one parameter behind all three makes them a
// single choice.
constexpr WidgetRow modeKey(int value, const char* strip, int x)
{
    return radio(80, 80, value, strip, flagOff, clickable, value, x, 36, modeParam);
}

// The rows stand in the order of the header's Row enum, so a row added or moved here must be moved
// there too. Row and parameter numbers differ: feedbackKnob is row 6 but turns parameter 5.
constexpr WidgetRow rows[] = {
    toggle(48, 48, "StereoDelayLED1_2X32Y32H64_png", flagOn, lampOnly, 892, 24, insertOnEntry),
    modeKey(0, "StereoDelaySwitch1_2X40Y40H80_png", 412),
    modeKey(1, "StereoDelaySwitch2_2X40Y40H80_png", 480),
    modeKey(2, "StereoDelaySwitch3_2X40Y40H80_png", 548),
    knob(240, 160, "StereoDelayMode1_3X108Y72H216_png", 3, noLabel, 400, 112, modeParam),
    knob(184, 184, bigKnob, knobFrames, bottomLabel, 188, 26, timeParam),
    knob(184, 184, bigKnob, knobFrames, bottomLabel, 674, 26, 5),
    knob(128, 128, smallKnob, knobFrames, bottomLabel, 32, 200, 2),
    knob(128, 128, smallKnob, knobFrames, bottomLabel, 160, 200, 3),
    knob(128, 128, smallKnob, knobFrames, bottomLabel, 288, 200, 4),
    knob(128, 128, smallKnob, knobFrames, bottomLabel, 632, 200, 6),
    knob(128, 128, smallKnob, knobFrames, bottomLabel, 760, 200, 7),
    knob(128, 128, smallKnob, knobFrames, bottomLabel, 944, 200, 8),
    knob(128, 128, smallKnob, knobFrames, bottomLabel, 944, 40, 9),
};

constexpr const char* pointerImages[2] = {"StereoDelayNeedle1_1X8Y12_png", "StereoDelayNeedle2_1X8Y12_png"};
constexpr int pointerX[2] = {900, 920};
} // namespace

FxStereoDelay::FxStereoDelay() : FxTablePage("StereoDelayRGB_png", rows)
{
    listenToMeterTick();
}

void FxStereoDelay::onMeterTick(ae::Cfxunit& unit)
{
    int raw[2] = {};
    unit.getOutputMeters(&raw[0], &raw[1]);
    for (int i = 0; i < 2; ++i)
    {
        // The previous held value goes back in with the new reading, so each side keeps its own
        // state between ticks.
        held[i] = graphs::fxneedles::heldNeedle(held[i], graphs::fxneedles::stereoDelayPointer(raw[i]));
        // Only the drawn rise is cut to whole pixels, 10.9 to 10; held keeps the fraction for the
        // next tick.
        pointers[i] = static_cast<int>(held[i]);
    }
    repaint(pointerStrip());
}

void FxStereoDelay::paintOver(juce::Graphics& g)
{
    juce::Graphics::ScopedSaveState saved(g);
    // The strip ends at y 74 + 198 = 272, which is pointerBase, so a pointer of rise 5 shows just
    // its top five pixel rows. The saved state restores the clip afterwards.
    g.reduceClipRegion(pointerStrip());
    // A pointer at rise 0 stands just below the strip, out of sight.
    for (int i = 0; i < 2; ++i)
        g.drawImageAt(resources::getImage(pointerImages[i]), pointerX[i], pointerBase - pointers[i]);
}
