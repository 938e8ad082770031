// The container of the equaliser model pages.
#include "views/EqModel.h"

#include "ae/Cchannel.h"
#include "gui_modules/PlaceholderPaint.h"
#include "models/eq/Cequalizer.h"
#include "views/EqViewParts.h"

EqModel::EqModel(int width, int height)
{
    setSize(width, height);
}

// A missing strip, equaliser or model parameter, like model id 0, leaves the name empty. Paint
// draws only this stored name, so update must run again after the strip or its model changes.
void EqModel::update()
{
    auto* strip = eqviews::selectedStrip();
    auto* eq = strip != nullptr ? strip->eq : nullptr;
    auto* model = eq != nullptr ? eq->modelParam() : nullptr;
    modelName = model != nullptr && eq->modelId() != 0 ? juce::String(ncl::textOf(model, true)) : juce::String();
    repaint();
}

void EqModel::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), modelName);
}
