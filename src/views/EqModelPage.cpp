// The EQ view's seam to the model pages and the stand-in it falls back on.
#include "views/EqModelPage.h"

#include "ae/Cchannel.h"
#include "gui_modules/PlaceholderPaint.h"
#include "models/eq/Cequalizer.h"
#include "views/EqViewParts.h"

ncl::Seam<EqModelPageMaker> eqModelPageSeam{"equaliser model pages"};

std::unique_ptr<EqModelPage> makeEqModelPage(int width, int height)
{
    if (auto* maker = eqModelPageSeam.get())
        return maker->make(width, height);
    return std::make_unique<PlaceholderEqModelPage>(width, height);
}

PlaceholderEqModelPage::PlaceholderEqModelPage(int width, int height)
{
    setSize(width, height);
}

void PlaceholderEqModelPage::update()
{
    auto* strip = eqviews::selectedStrip();
    auto* eq = strip != nullptr ? strip->eq : nullptr;
    auto* model = eq != nullptr ? eq->modelParam() : nullptr;
    modelName = model != nullptr && eq->modelId() != 0 ? juce::String(ncl::textOf(model, true)) : juce::String();
    repaint();
}

void PlaceholderEqModelPage::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), modelName);
}
