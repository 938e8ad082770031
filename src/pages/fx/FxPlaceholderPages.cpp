// The stand-in effects pages.
#include "pages/fx/FxPlaceholderPages.h"

#include "gui_modules/PlaceholderPaint.h"
#include "models/fx/FxModelInfo.h"

// An unknown model number leaves the name empty, and the page still gets its full size.
FxPlaceholderPage::FxPlaceholderPage(int model)
{
    if (const auto* info = fxModelOfId(model))
        modelName = info->longName;
    setSize(pageWidth, pageHeight);
}

// Keeps neither pointer, so the destructor has no binding to end.
void FxPlaceholderPage::bind(ncl::Cpar*, ncl::Cpar**) {}

void FxPlaceholderPage::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), modelName);
}
