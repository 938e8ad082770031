// The common body of the dynamics pages built from a widget table.
#include "pages/dynamics/DynTablePage.h"

#include "ae/Cchannel.h"
#include "models/dynamics/Cdynamics.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

// Runs a page from its table: the constructor hands the rows to widgets, bind connects them to a
// node, resized places them and paint draws the background before the derived page's meters. A
// null bind clears node but leaves the widgets attached until release. bindKnobsTo does not touch
// node, so dynamicsOn ignores a slot shown that way. Only the pointer to the background name is
// kept, so the name must outlive the page.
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

void DynTablePage::bindKnobsTo(ae::Cdynamics* slot)
{
    if (slot == nullptr)
        return;
    for (int i = 0; i < widgets.size(); ++i)
        if (widgets.rowAt(i).kind == dynpages::WidgetKind::rotary)
            widgets.bindRow(i, dynpages::parameterAt(*slot, widgets.rowAt(i).par));
}

ae::Cdynamics* DynTablePage::channelOneGate()
{
    auto* channel = strips::stripAt(console::strips::channels.first);
    return channel != nullptr ? channel->gate : nullptr;
}

ae::Cdynamics* DynTablePage::channelOneDynamics()
{
    auto* channel = strips::stripAt(console::strips::channels.first);
    return channel != nullptr ? channel->dynamics : nullptr;
}
