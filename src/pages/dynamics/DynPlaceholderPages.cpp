// The dynamics pages still to come: background only.
#include "pages/dynamics/DynPlaceholderPages.h"

#include "resources/ImageCatalogue.h"

DynPlaceholderPage::DynPlaceholderPage(const char* backgroundIn) : background(backgroundIn) {}

void DynPlaceholderPage::bind(ae::Cdynamics* nodeIn)
{
    node = nodeIn;
}

void DynPlaceholderPage::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
}
