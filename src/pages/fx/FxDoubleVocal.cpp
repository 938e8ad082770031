// The DOUBLE VOCAL page.
#include "pages/fx/FxDoubleVocal.h"

namespace
{
constexpr int mixEntry = 1;
constexpr int spreadEntry = 2;

// Five modes on five frames; no value label, so no value pop-up either.
constexpr dynpages::WidgetRow rows[] = {
    dynpages::knob(140, 140, "DoubleVocal_Knob_05X71Y71H142_png", 5, fxpages::noLabel, 126, 140, 0),
};
} // namespace

FxDoubleVocal::FxDoubleVocal() : FxTablePage("DoubleVocalRGB_png", rows)
{
    addAndMakeVisible(mix);
    addAndMakeVisible(spread);
}

void FxDoubleVocal::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOn, unitParams);
    mix.setParameter(unitParams[mixEntry]);
    spread.setParameter(unitParams[spreadEntry]);
}

void FxDoubleVocal::placeOthers()
{
    mix.setTopLeftPosition(mixPosition);
    spread.setTopLeftPosition(spreadPosition);
}
