// The pop-ups that the top bar and the main component open in call-out boxes. Until a pop-up comes, its call-out
// box shows a panel with its title, so the click visibly lands where the pop-up will open.
#include "app/PopupLaunchers.h"

#include "app/PlaceholderPanel.h"

namespace
{
void launch(const juce::String& title, int w, int h, juce::Rectangle<int> screenArea)
{
    auto panel = std::make_unique<PlaceholderPanel>(title);
    panel->setSize(w, h);
    juce::CallOutBox::launchAsynchronously(std::move(panel), screenArea, nullptr);
}
} // namespace

void showChannelSelect(juce::Component& target)
{
    launch("CHANNEL SELECT", 420, 160, target.getScreenBounds());
}

void showNameIconColour(juce::Component& target, int)
{
    launch("NAME / ICON / COLOUR", 420, 160, target.getScreenBounds());
}

void showMadiConfig(juce::Rectangle<int> screenArea)
{
    launch("MADI CONFIGURATION", 420, 160, screenArea);
}

void showConsoleSafes(juce::Component& target)
{
    launch("SAFES", 420, 160, target.getScreenBounds());
}

void showUserChannelSelect(juce::Component& target, MainComponent&, int)
{
    launch("LAYER CHANNELS", 420, 160, target.getScreenBounds());
}
