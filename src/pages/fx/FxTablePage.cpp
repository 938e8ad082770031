// The common body of the effects pages built from a widget table.
#include "pages/fx/FxTablePage.h"

#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

FxTablePage::FxTablePage(const char* backgroundIn, const dynpages::WidgetRow* rows, int count)
    : background(backgroundIn), widgets(*this, rows, count)
{
    setSize(pageWidth, pageHeight);
}

FxTablePage::~FxTablePage()
{
    meterListener.bind(nullptr);
}

void FxTablePage::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    params = unitParams;
    widgets.bind(
        [&](int entry) -> ncl::Cpar*
        {
            if (entry == insertOnEntry)
                return insertOn;
            return unitParams != nullptr && entry >= 0 ? unitParams[entry] : nullptr;
        });
}

void FxTablePage::resized()
{
    widgets.place();
}

void FxTablePage::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
    paintMeters(g);
}

void FxTablePage::listenCallback(int tag, ncl::Cnode*)
{
    if (tag != meterTickTag)
    {
        onListen(tag);
        return;
    }
    if (auto* unit = meterUnit(slot))
        onMeterTick(*unit);
}

void FxTablePage::listenToMeterTick()
{
    // Quietly: the first tick comes from the console, not from the binding.
    meterListener.bindQuietly(strips::meterTick());
}
