// The effects-parameter selector of the fader-layer page.
#include "surface/pages/FxParSelect.h"

#include "console/ConsoleLayout.h"
#include "models/fx/Cfxunit.h"
#include "strips/StripNodes.h"
#include "surface/pages/FaderElement.h"
#include "views/FxSlotFrame.h"

namespace
{
namespace sel = app::selectors;

// Lays out one draggable element per effects parameter, plus one for the mix, and points them at a
// unit on request. The constructor builds the elements once; setFxSlot() then only rebinds them
// and shows or hides them. Each element remembers the unit it was last shown with.
constexpr int fieldInset = 2;
constexpr int mixNumber = 0;
/** The mix types whose mix a fader can control. */
constexpr bool mixesOnFader(int mixType)
{
    return mixType == 3 || mixType == 4;
}
} // namespace

FxParElement::FxParElement(int width, int height, int numberIn, SelectorHost& hostIn)
    : SelectorElement(hostIn, numberIn, amberMark(0)), field(width - 2 * fieldInset, height - 2 * fieldInset)
{
    // The field lets the mouse through, so a press on it starts the element's drag.
    field.setInterceptsMouseClicks(false, false);
    field.setTopLeftPosition(fieldInset, fieldInset);
    addAndMakeVisible(field);
    setSize(width, height);
}

int FxParElement::typeCode() const
{
    return app::layeredit::typeFx;
}

void FxParElement::show(ncl::Cpar* parameter, int unitIn)
{
    unit = unitIn;
    field.setParameter(parameter, unitIn);
}

FxParSelect::FxParSelect(int width, int height, SelectorHost& host) : SelectorPopup(width, height)
{
    addRuns(sel::fxParameterRuns,
            [&host](int number, int w, int h) -> std::unique_ptr<SelectorElement>
            { return std::make_unique<FxParElement>(w, h, number, host); });
    frame = std::make_unique<FxSlotFrame>(FxSlotFrame::fullWidth, 96, 0, nullptr, false, false, true, false);
    frame->setTopLeftPosition(938, 16);
    addAndMakeVisible(*frame);
}

// Defined here because the header only forward-declares FxSlotFrame, and deleting the frame needs
// the full type.
FxParSelect::~FxParSelect() = default;

void FxParSelect::setFxSlot(int unit)
{
    auto* fx = unit >= 0 && unit < sel::fxUnitCount ? strips::fxUnitAt(unit) : nullptr;
    if (fx == nullptr)
        return;
    for (int k = 0; k < console::fxParameterCount; ++k)
    {
        // Number 0 is the mix, so parameter k sits at k + 1: k 0 at 1, k 39 at 40. The run table
        // must hold each of these numbers, as parameterElement() dereferences the lookup.
        auto& e = parameterElement(k + 1);
        auto* parameter = fx->param(k);
        e.show(parameter, unit);
        e.setVisible(parameter != nullptr && parameter->isVisible());
    }
    frame->setSlot(unit, false);
    auto& mix = parameterElement(mixNumber);
    const bool mixes = mixesOnFader(fx->mixType());
    if (mixes)
        mix.show(&fx->fxMix(), unit);
    mix.setVisible(mixes);
}
