// The container of the dynamics model pages.
#include "views/DynModel.h"

#include "gui_modules/PlaceholderPaint.h"
#include "models/dynamics/Cdynamics.h"
#include "shell/DynViewRules.h"

// Names the node's model on a placeholder panel; the name is copied in setModel, so a model change
// needs another call.
DynModel::DynModel(int width, int height)
{
    setSize(width, height);
}

void DynModel::setModel(ae::Cdynamics* nodeIn)
{
    node = nodeIn;
    const int id = node != nullptr ? node->modelId() : -1;
    constexpr int unusedModel = 32;
    // Without a node the id is -1, which fails here and keeps the next line off the null pointer.
    const bool hasPage = id >= 0 && !dynview::isBuiltIn(id) && id != unusedModel;
    modelName = hasPage ? juce::String(ncl::textOf(&node->getModel(), true)) : juce::String();
    repaint();
}

void DynModel::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), modelName);
}
