// The common body of the effects pages built from a widget table.
#include "pages/fx/FxTablePage.h"

#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"

FxTablePage::FxTablePage(const char* backgroundIn, const dynpages::WidgetRow* rows, int count)
    : background(backgroundIn), widgets(*this, rows, count)
{
    setSize(pageWidth, pageHeight);
}

FxTablePage::~FxTablePage()
{
    widgets.release();
}

void FxTablePage::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    widgets.bind(
        [&](int entry) -> ncl::Cpar*
        {
            if (entry == fxpages::insertEntry)
                return insertOn;
            return entry >= 0 && entry < ae::Cfxunit::paramCount && unitParams != nullptr ? unitParams[entry] : nullptr;
        });
}

void FxTablePage::resized()
{
    widgets.place();
    placeOthers();
}

void FxTablePage::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
    paintOver(g);
}
