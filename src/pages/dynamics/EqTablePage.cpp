// The common body of the equaliser pages built from a widget table.
#include "pages/dynamics/EqTablePage.h"

#include "resources/ImageCatalogue.h"

// Turns a table of rows into working widgets: the constructor builds them, bind hands each one the
// parameter its row's entry names, and resized and paint do the layout and the background.
EqTablePage::EqTablePage(const char* backgroundIn, int bandCountIn, const dynpages::WidgetRow* rows, int count)
    : background(backgroundIn), bandCount(bandCountIn), widgets(*this, rows, count)
{
    setSize(pageWidth, pageHeight);
}

EqTablePage::~EqTablePage()
{
    widgets.release();
}

void EqTablePage::bind(ncl::Cpar* on, ncl::Cpar* mix, ncl::Cpar** bandParams)
{
    widgets.bind(
        [&](int entry) -> ncl::Cpar*
        {
            if (entry == eqpages::onEntry)
                return on;
            if (entry == eqpages::mixEntry)
                return mix;
            // With a band count of 11, entries 0 to 10 read the array; 11, or a null array, gives
            // null.
            return entry >= 0 && entry < bandCount && bandParams != nullptr ? bandParams[entry] : nullptr;
        });
}

void EqTablePage::resized()
{
    widgets.place();
}

void EqTablePage::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
}
