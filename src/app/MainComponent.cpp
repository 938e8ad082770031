// The main window's content: starts the state engine and will hold the mixer sections.
#include "app/MainComponent.h"

#include "ae/EngineStart.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "gui_modules/PaletteGammaFollower.h"

MainComponent::MainComponent(juce::DocumentWindow&)
{
    EngineStartOptions options;
    options.setPaletteGamma = &gui_modules::setPaletteGamma;
    startEngine(options);

    if (auto* local = CcontrolEngine::getLocal(); local != nullptr && local->localPrefs != nullptr)
        gammaFollower = std::make_unique<gui_modules::PaletteGammaFollower>(*this, local->localPrefs->gamma);

    setOpaque(true);
    setSize(defaultWidth, defaultHeight);
}

MainComponent::~MainComponent() = default;

void MainComponent::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
}
