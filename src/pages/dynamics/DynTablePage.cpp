// The common body of the dynamics pages built from a widget table.
#include "pages/dynamics/DynTablePage.h"

#include "models/dynamics/Cdynamics.h"
#include "resources/ImageCatalogue.h"

DynTablePage::DynTablePage(const char* backgroundIn, const dynpages::WidgetRow* rows, int count)
    : background(backgroundIn), widgets(*this, rows, count)
{
}

void DynTablePage::bind(ae::Cdynamics* nodeIn)
{
    node = nodeIn;
    if (node != nullptr)
        widgets.bind(*node);
}

void DynTablePage::release()
{
    DynModelBase::release();
    widgets.release();
}

void DynTablePage::resized()
{
    widgets.place();
}

void DynTablePage::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
    paintMeters(g);
}

bool DynTablePage::dynamicsOn() const
{
    return node != nullptr && node->getOn().isOn();
}
