// The GRAPHIC EQ page.
#include "pages/fx/FxGEQ.h"

#include "gui_modules/FxFader.h"
#include "ncl/Cpar.h"
#include "strips/RtaSources.h"

#include <array>

namespace
{
using namespace dynpages;

constexpr int faderPitch = 31;

// The empty braces give all 33 rows a value first, which a constexpr function needs before C++20.
constexpr std::array<WidgetRow, 1 + FxGEQ::faderCount> makeRows()
{
    std::array<WidgetRow, 1 + FxGEQ::faderCount> rows{};
    // The type switch's two frames lie one above the other.
    rows[FxGEQ::typeSwitch] = {WidgetKind::button,
                               88,
                               48,
                               "VintagePlateSwitch2_2X44Y24V48_png",
                               2,
                               flagOn,
                               clickable,
                               true,
                               0,
                               0,
                               0,
                               0,
                               956,
                               18,
                               0};
    // Row n works parameter n throughout, with the type switch as row 0 and parameter 0. Fader i
    // sits at x 51 + 31 x i, so the last one, i = 31, stands at 1012 and works parameter 32.
    for (int i = 0; i < FxGEQ::faderCount; ++i)
        rows[(size_t) (FxGEQ::firstFader + i)] =
            fader(32, 224, "GEQKnob_1X17Y27_png", 21, 1, 51 + faderPitch * i, 55, i + 1);
    return rows;
}
constexpr auto rows = makeRows();

// The analyser's bars in the page's yellow, drawn opaque over the panel.
constexpr int barColour = 0xe7d600;
constexpr int barAlpha = 100;
constexpr bool messageAtBottom = true;
} // namespace

// The base gets a bare pointer into the table, which is a constant of static storage and so
// outlives the page.
FxGEQ::FxGEQ() : FxTablePage("GEQRGB_png", rows.data(), (int) rows.size())
{
    analyser = std::make_unique<gui_modules::RtaGraph>(analyserBounds.getWidth(), analyserBounds.getHeight(), barColour,
                                                       barAlpha, messageAtBottom, strips::programRtaSources());
    addAndMakeVisible(*analyser);
}

FxGEQ::~FxGEQ() = default;

void FxGEQ::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    // The rows must be bound first, because the loop below asks them for the new unit's
    // parameters.
    FxTablePage::bind(insertOn, unitParams);
    // A fader whose row has no parameter keeps the return value it had. The halving is done in
    // whole numbers, so 61 steps would give 30.
    for (int i = 0; i < faderCount; ++i)
        if (auto* par = getWidgets().parameterOf(firstFader + i))
            getFader(i).setDoubleClickReturnValue(true, (double) (par->getSteps() / 2),
                                                  juce::ModifierKeys::altModifier);
}

void FxGEQ::setSlot(int fxSlot)
{
    FxTablePage::setSlot(fxSlot);
    analyser->fxUnit = fxSlot;
}

void FxGEQ::resized()
{
    FxTablePage::resized();
    analyser->setBounds(analyserBounds);
}
