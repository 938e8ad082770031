// The VELVET IMAGER page.
#include "pages/fx/FxVelvetImg.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/InsertFxMeters.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using namespace fxpages;
namespace meters = graphs::insertmeters;

constexpr const char* knobStrip = "OvetaKnob2_65X36Y36H72_png";

// The rows stand in the order of the header's Row enum, so a row's index is also its Row value;
// the last number of each row is its unit parameter.
constexpr WidgetRow rows[] = {
    knob(96, 128, knobStrip, knobFrames, bottomLabel, 191, 89, 0),
    knob(96, 128, knobStrip, knobFrames, bottomLabel, 322, 89, 1),
    knob(96, 128, knobStrip, knobFrames, bottomLabel, 671, 89, 2),
    toggle(68, 76, "Velvet_Switch_ModeX36Y40H74_png", flagOff, clickable, 805, 83, 3),
    toggle(68, 56, "Velvet_Button_DeepX34Y20H67_png", flagOff, clickable, 805, 190, 4),
};

constexpr juce::uint32 scopeColour = 0xffe69b10;
constexpr juce::Point<int> scopeAt{474, 86};
constexpr bool untitled = false;

constexpr const char* ledImage = "VelvetLedMeterX11Y6_png";
constexpr const char* correlationImage = "VelvetLedCorrX6Y11_png";
/** The lowest LED's top; each next one lies this far higher. */
constexpr int lowestLedTop = 243;
// LED i has its top at 243 - 11 * i, so LED 3 lies at 210.
constexpr int ledPitch = 11;
// Indexed by Count from inputLeft to extraRight, so the order must follow that enum. Each pair of
// columns lies inside its own repaint area: 60 and 84 fall within inputArea, which spans x 56 to
// 109.
constexpr int columnX[] = {60, 84, 926, 950, 990, 1014};
} // namespace

// The scope is placed here because a base constructor cannot reach this class's placeOthers. The
// counts start at zero, so until the first tick no LED is lit and the lamp rests at its left end.
FxVelvetImg::FxVelvetImg() : FxTablePage("VelvetImagerRGB_png", rows), scope(scopeColour, untitled)
{
    addAndMakeVisible(scope);
    placeOthers();
    listenToMeterTick();
}

// The right value goes to the slot after first, so first must be the left member of a pair.
// Passing correlation would index one past the end of counts.
void FxVelvetImg::updatePair(Count first, int left, int right, juce::Rectangle<int> area)
{
    auto& l = counts[(size_t) first];
    auto& r = counts[(size_t) first + 1];
    if (l == left && r == right)
        return;
    l = left;
    r = right;
    repaint(area);
}

void FxVelvetImg::onMeterTick(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getInputMeters(&left, &right);
    updatePair(inputLeft, meters::levelLeds(left), meters::levelLeds(right), inputArea);
    unit.getOutputMeters(&left, &right);
    updatePair(outputLeft, meters::levelLeds(left), meters::levelLeds(right), outputArea);
    updatePair(extraLeft, meters::extraLeds(unit.getExtraMeter(firstExtraMeter)),
               meters::extraLeds(unit.getExtraMeter(firstExtraMeter + 1)), extraArea);
    // This is a step along the lamp's track, not a number of lit LEDs, and has no partner, so it
    // is compared and stored on its own instead of through updatePair.
    const int position = meters::correlationPosition(unit.getExtraMeter(correlationMeter));
    if (position != counts[(size_t) correlation])
    {
        counts[(size_t) correlation] = position;
        repaint(correlationArea);
    }
}

// A column with count n shows LEDs 0 to n - 1: a count of 3 draws tops 243, 232 and 221. The lamp
// is a single image moved by its step, so step 5 puts it at x 289 + 11 * 5 = 344.
void FxVelvetImg::paintOver(juce::Graphics& g)
{
    const auto led = resources::getImage(ledImage);
    for (int i = 0; i < meters::ledSteps; ++i)
        for (int c = inputLeft; c <= extraRight; ++c)
            if (counts[(size_t) c] > i)
                g.drawImageAt(led, columnX[c], lowestLedTop - ledPitch * i);
    g.drawImageAt(resources::getImage(correlationImage),
                  correlationAt.x + correlationPitch * counts[(size_t) correlation], correlationAt.y);
}

void FxVelvetImg::placeOthers()
{
    scope.setTopLeftPosition(scopeAt);
}
