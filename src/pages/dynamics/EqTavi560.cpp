// The TAVI 560 GEQ equaliser page.
#include "pages/dynamics/EqTavi560.h"

#include "gui_modules/FxFader.h"
#include "ncl/Cpar.h"

namespace
{
using namespace dynpages;
using namespace eqpages;

constexpr const char* cap = "TaviKnob1_1X24Y32H48_png";
constexpr int capMargin = 46;

/** Band fader f (0 to 9) binds band entry f + 1. */
constexpr WidgetRow bandFader(int f)
{
    return fader(64, 254, cap, capMargin, topLabel, 159 + 80 * f, 41, f + 1);
}

constexpr WidgetRow rows[] = {
    toggle(64, 64, "TaviSwitch1_2X24Y24H48_png", flagOff, clickable, 960, 216, onEntry),
    toggle(24, 24, "KelmLED1_2X12Y12H24_png", flagOn, lampOnly, 1028, 236, onEntry),
    bandFader(0),
    bandFader(1),
    bandFader(2),
    bandFader(3),
    bandFader(4),
    bandFader(5),
    bandFader(6),
    bandFader(7),
    bandFader(8),
    bandFader(9),
    knob(128, 128, "TaviKnob2_65X32Y32H64_png", 65, bottomLabel, 952, 24, 0),
    // Later than the gain knob: it lies above it where their squares overlap (y 104 to 152) and takes those presses.
    knob(128, 128, "TaviKnob3_65X32Y32H64_png", 65, bottomLabel, 952, 104, mixEntry),
};
static_assert(std::size(rows) == EqTavi560::mixKnob + 1, "the rows follow the Row names");
} // namespace

EqTavi560::EqTavi560() : EqTablePage("Tavi560RGB_png", bandCount, rows) {}

void EqTavi560::bind(ncl::Cpar* on, ncl::Cpar* mix, ncl::Cpar** bandParams)
{
    EqTablePage::bind(on, mix, bandParams);
    // From the parameter bound now: the step count decides which step is the flat one (241 / 2 = 120, 0.0 dB).
    for (int row = firstFader; row <= lastFader; ++row)
        if (auto* band = getWidgets().faderAt(row))
            if (auto* par = band->getParameter())
                band->setDoubleClickReturnValue(true, (double) (par->getSteps() / 2), juce::ModifierKeys::altModifier);
}
