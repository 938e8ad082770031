// One tile of the EQ model selector.
#include "views/EqFrame.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;

namespace
{
ncl::Cpar* modelOf(int strip)
{
    auto* node = strips::stripAt(strip);
    return node != nullptr && node->eq != nullptr ? node->eq->modelParam() : nullptr;
}
} // namespace

EqFrame::EqFrame(int imageIndexIn)
    : nameLabel(width, 24, 16.0f, paletteColour(gui_modules::grey6), "NAME", juce::Justification::centred, 0),
      imageIndex(imageIndexIn)
{
    nameLabel.setTopLeftPosition(0, 60);
    addAndMakeVisible(nameLabel);
    setSize(width, height);
}

void EqFrame::setStrip(int stripIn)
{
    strip = stripIn;
    // The names come from a reference list: channel 1's for channels, bus 1's (whose row 6 the aux list lacks)
    // for every other strip.
    const auto* node = strips::stripAt(strip);
    const bool channel = node != nullptr && node->kind == 0;
    const auto* reference = modelOf(channel ? console::strips::channels.first : console::strips::buses.first);
    const int row = std::abs(modelRow);
    const char* name = reference != nullptr && row < reference->getSteps() ? reference->getItemText(row, false) : "";
    nameLabel.setText(juce::String::fromUTF8(name != nullptr ? name : ""), juce::dontSendNotification);
    repaint();
}

void EqFrame::setModelRow(int row)
{
    modelRow = row;
    nameLabel.setColour(juce::Label::textColourId, paletteColour(row >= 0 ? gui_modules::grey6 : gui_modules::grey4));
    repaint();
}

bool EqFrame::isCurrent() const
{
    const auto* model = modelOf(strip);
    return model != nullptr && modelRow == model->getIndex();
}

void EqFrame::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds();
    g.fillAll(paletteColour(gui_modules::grey1));
    const bool current = isCurrent();
    if (current)
    {
        // The chosen tile is also tinted, lightly, so it reads at a glance.
        g.setColour(juce::Colour(currentColour).withAlpha(0.12f));
        g.fillRect(bounds.reduced(2));
    }
    g.setColour(current ? juce::Colour(currentColour) : paletteColour(gui_modules::grey0));
    g.drawRect(bounds.reduced(2), 4);

    const auto strip = resources::getImage(filmStrip);
    g.drawImage(strip, 8, 8, frameWidth, frameHeight, 0, imageIndex * frameHeight, frameWidth, frameHeight);

    if (modelRow < 0)
    {
        g.setColour(paletteColour(gui_modules::grey0).withAlpha(0.5f));
        g.fillRect(bounds);
    }
}

void EqFrame::mouseDown(const juce::MouseEvent&)
{
    if (modelRow < 0)
        return;
    if (auto* model = modelOf(strip))
        model->setIndex(modelRow, ncl::noForce, ncl::editorSource);
    // The tile's parent is the selector, whose parent is the call-out box.
    if (auto* parent = getParentComponent())
        if (auto* box = parent->getParentComponent())
            box->exitModalState(0);
}
