// The busy screen: a dark translucent cover with an hourglass over the page area while a long action runs.
#include "popups/BusyScreen.h"

#include "resources/ImageCatalogue.h"

// Long actions that overlap share one translucent cover: a counter rises with each begin and falls
// with each matching end, and the cover is hidden when the counter is back at 0.
BusyScreen* busyScreen = nullptr;

namespace
{
int busyCount = 0;

const juce::Colour coverColour = juce::Colours::black.withAlpha(0.75f);
const juce::Colour hourglassColour{0xff4a90e2};
} // namespace

BusyScreen::BusyScreen()
{
    setVisible(false);
}

juce::Point<int> BusyScreen::hourglassOrigin(int width, int height)
{
    return {width / 2 - 45, height / 2 - 80};
}

void BusyScreen::paint(juce::Graphics& g)
{
    g.fillAll(coverColour);
    g.setColour(hourglassColour);
    const auto origin = hourglassOrigin(getWidth(), getHeight());
    g.drawImageAt(resources::getImage(hourglassImage), origin.x, origin.y);
}

void beginBusy(BusyDisplay display)
{
    // Counted before the display test, so a begin that shows nothing still pairs with its end.
    ++busyCount;
    if (display == BusyDisplay::show && busyScreen != nullptr)
    {
        busyScreen->setVisible(true);
        busyScreen->toFront(true);
    }
}

void endBusy()
{
    if (busyCount <= 0)
        return;
    // With a countOnly begin around a showing one, the inner end leaves 1 and the cover stays up.
    if (--busyCount == 0 && busyScreen != nullptr)
        busyScreen->setVisible(false);
}

int getBusyCount()
{
    return busyCount;
}
