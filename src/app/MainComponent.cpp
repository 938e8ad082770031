// The main window's content: starts the state engine and will hold the mixer sections.
#include "app/MainComponent.h"

#include "engine/EngineStart.h"

MainComponent::MainComponent(juce::DocumentWindow&)
{
    startEngine();
    setOpaque(true);
    setSize(defaultWidth, defaultHeight);
}

MainComponent::~MainComponent() = default;

void MainComponent::paint(juce::Graphics& g)
{
    // Palette grey0.
    g.fillAll(juce::Colour(0xff000000));
}
