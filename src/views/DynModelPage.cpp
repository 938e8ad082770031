// The dynamics view's seam to the model pages and the stand-in it falls back on.
#include "views/DynModelPage.h"

#include "gui_modules/PlaceholderPaint.h"
#include "models/dynamics/Cdynamics.h"
#include "shell/DynViewRules.h"

ncl::Seam<DynModelPageMaker> dynModelPageSeam{"dynamics model pages"};

std::unique_ptr<DynModelPage> makeDynModelPage(int width, int height)
{
    if (auto* maker = dynModelPageSeam.get())
        return maker->make(width, height);
    return std::make_unique<PlaceholderDynModelPage>(width, height);
}

PlaceholderDynModelPage::PlaceholderDynModelPage(int width, int height)
{
    setSize(width, height);
}

void PlaceholderDynModelPage::setModel(ae::Cdynamics* nodeIn)
{
    node = nodeIn;
    const int id = node != nullptr ? node->modelId() : -1;
    constexpr int unusedModel = 32;
    const bool hasPage = id >= 0 && !dynview::isBuiltIn(id) && id != unusedModel;
    modelName = hasPage ? juce::String(ncl::textOf(&node->getModel(), true)) : juce::String();
    repaint();
}

void PlaceholderDynModelPage::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), modelName);
}
