// One tile of the dynamics model chooser.
#include "views/DynFrame.h"

#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "resources/ImageCatalogue.h"
#include "shell/DynViewRules.h"

using gui_modules::paletteColour;

// Shows one entry of a node's model list and writes that entry back on a click. The list position
// is fixed at construction, while the model id is looked up through the node each time, so setNode
// has to come first and a plain repaint is enough to move the outline.
DynFrame::DynFrame(int listIndexIn)
    : nameLabel(dynview::tileWidth, 24, 16.0f, paletteColour(gui_modules::grey6), "NAME", juce::Justification::centred,
                0),
      listIndex(listIndexIn)
{
    nameLabel.setTopLeftPosition(0, 60);
    // Clicks on the name fall through to the tile, whose mouseDown handles them.
    nameLabel.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(nameLabel);
    setSize(dynview::tileWidth, dynview::tileHeight);
}

void DynFrame::setNode(ae::Cdynamics* nodeIn)
{
    node = nodeIn;
    // The order matters: the node is tested first, then the list length, so that modelId() is
    // asked only for a position inside the list.
    if (node == nullptr || listIndex >= node->getModel().getSteps() || !dynview::hasCell(modelId()))
    {
        setVisible(false);
        return;
    }
    nameLabel.setText(juce::String::fromUTF8(node->getModel().getItemText(listIndex, false)),
                      juce::dontSendNotification);
    setVisible(true);
    repaint();
}

int DynFrame::modelId() const
{
    return node != nullptr ? node->modelId(listIndex) : -1;
}

bool DynFrame::isCurrent() const
{
    // Compares list positions, not model ids.
    return node != nullptr && node->getModel().getIndex() == listIndex;
}

void DynFrame::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey1));
    g.setColour(isCurrent() ? juce::Colour(currentColour) : juce::Colours::black);
    g.drawRect(getLocalBounds().reduced(2), 4);
    const int id = modelId();
    if (!dynview::hasCell(id))
        return;
    const auto strip = resources::getImage(filmStrip);
    // Id 5 copies the 48 rows from y = 240 of the strip, unscaled.
    g.drawImage(strip, 8, 8, frameWidth, frameHeight, 0, id * frameHeight, frameWidth, frameHeight);
}

void DynFrame::mouseDown(const juce::MouseEvent&)
{
    // The same model written again announces nothing, but the click still closes the chooser.
    if (node != nullptr)
        node->getModel().setIndex(listIndex, ncl::noForce, ncl::editorSource);
    // The tile's parent is the chooser, whose parent is the call-out box.
    if (auto* parent = getParentComponent())
        if (auto* box = parent->getParentComponent())
            box->exitModalState(0);
}
