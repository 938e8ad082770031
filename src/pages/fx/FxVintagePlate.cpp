// The VINTAGE PLATE page.
#include "pages/fx/FxVintagePlate.h"

#include "gui_modules/Placement.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/FxLevelNeedles.h"

#include <algorithm>

namespace
{
using namespace dynpages;
using namespace fxpages;
using graphs::dynmeters::paletteGrey;

// Named because each of the two is used by a fader, a small needle and a pair of step keys, which
// must all agree.
constexpr int preDelayParam = 0;
constexpr int decayParam = 1;
constexpr const char* faderCap = "VintagePlateKnob1_1X12Y16_png";
constexpr const char* needleCap = "VintagePlateNeedle1_1X8Y2_png";

// The rows follow the header's Row enum. The small needles are faders too, bound to the same
// parameter as the large fader beside them, so both show one value.
constexpr WidgetRow rows[] = {
    // The insert switch's frames lie one above the other.
    {WidgetKind::button, 92, 64, "VintagePlateSwitch2_2X44Y24V48_png", 2, flagOn, clickable, true, 0, 0, 0, 0, 438, 212,
     insertOnEntry},
    fader(54, 220, faderCap, 18, topLabel, 51, 64, 2),
    fader(54, 220, faderCap, 18, topLabel, 147, 64, decayParam),
    fader(54, 220, faderCap, 18, topLabel, 262, 64, preDelayParam),
    knob(188, 188, "VintagePlateKnob2_41X68Y68H136_png", 41, bottomLabel, 587, 90, 3),
    fader(16, 86, needleCap, 2, noLabel, 234, 88, decayParam),
    fader(16, 86, needleCap, 2, noLabel, 350, 88, preDelayParam),
};

/** Each key's step and parameter, in Key order. */
struct KeyRow
{
    int step;
    int par;
};
// Entry 2, preDelayUp, moves parameter 0 by 2 steps, while the decay keys move parameter 1 by 1.
constexpr KeyRow keyRows[FxVintagePlate::keyCount] = {
    {1, decayParam}, {-1, decayParam}, {2, preDelayParam}, {-2, preDelayParam}};

// The keys of a pair overlap: the upper covers y 180 to 243, the lower starts at 230. As each key
// is sent to the back in turn, the upper one stays in front there.
constexpr gui_modules::Placement placements[] = {
    {FxVintagePlate::decayUp, 192, 180, 64, 64},
    {FxVintagePlate::decayDown, 192, 230, 64, 64},
    {FxVintagePlate::preDelayUp, 308, 180, 64, 64},
    {FxVintagePlate::preDelayDown, 308, 230, 64, 64},
};
} // namespace

// The pivot lies below the window, so only the needle's upper part shows.
const graphs::dynmeters::NeedleMeter FxVintagePlate::needle = {
    824, 130, 232, 64, 940, 206, 72, 668, 2040, {paletteGrey(6), paletteGrey(4)}, {}, 0, {}};

FxVintagePlate::FxVintagePlate() : FxTablePage("VintagePlateRGB_png", rows)
{
    for (int k = 0; k < keyCount; ++k)
    {
        // No image is given, since the background already shows the keys.
        keys[(size_t) k] = std::make_unique<gui_modules::FxPushButton>(64, 64, juce::Image(), keyRows[k].step);
        addAndMakeVisible(*keys[(size_t) k]);
        // Built before the faders on the console's page: where a key and a fader overlap, the fader takes the press.
        keys[(size_t) k]->toBack();
    }
    listenToMeterTick();
}

void FxVintagePlate::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    // The base binds the table rows; the keys are not rows, so their parameters are set here on
    // every bind.
    FxTablePage::bind(insertOn, unitParams);
    for (int k = 0; k < keyCount; ++k)
        keys[(size_t) k]->stepPar = unitParams[keyRows[k].par];
}

// The child number of a placement indexes keys directly, so the placements must use Key values.
void FxVintagePlate::placeOthers()
{
    gui_modules::place(placements, getWidth(), getHeight(),
                       [this](int child, int) -> juce::Component* { return keys[(size_t) child].get(); });
}

void FxVintagePlate::onMeterTick(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getInputMeters(&left, &right);
    // One needle serves both channels and follows the louder. The held value stays a float so that
    // fractions carry over from tick to tick; only the drawn position is cut to a whole number,
    // 3.9 to 3.
    held = graphs::fxneedles::heldNeedle(held, graphs::fxneedles::vintagePlateNeedle(std::max(left, right)));
    position = static_cast<int>(held);
    repaint(windowOf(needle));
}

void FxVintagePlate::paintOver(juce::Graphics& g)
{
    // The needle has no off state: it is always drawn lit, which is why its dimmed colour sets are
    // left empty.
    drawNeedleMeter(g, needle, position, true);
}
