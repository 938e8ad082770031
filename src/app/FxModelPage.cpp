// The stand-in of the effects model pages.
#include "app/FxModelPage.h"

#include "ae/CaudioEngine.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

// Shows the name of a unit's model in the place of its page: showSlot reads the text from the
// audio engine and asks for a repaint, and paint draws it centred.
PlaceholderFxModelPage::PlaceholderFxModelPage()
{
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

int PlaceholderFxModelPage::showSlot(ncl::Cpar*, int unit)
{
    // Cleared first, so a missing engine or a unit outside 0 to fxUnitCount - 1 gives an empty
    // page instead of the last model's name.
    model = {};
    if (audioEngine != nullptr && audioEngine->fx != nullptr && unit >= 0 && unit < CaudioEngine::fxUnitCount)
        model = audioEngine->fx->unit(unit).model().getText(true);
    repaint();
    return pageHeight;
}

void PlaceholderFxModelPage::paint(juce::Graphics& g)
{
    const auto page = getLocalBounds().withHeight(pageHeight);
    g.setColour(gui_modules::paletteColour(gui_modules::grey1));
    g.fillRect(page);
    g.setColour(gui_modules::paletteColour(gui_modules::grey5));
    g.setFont(gui_modules::arialFont(28.0f));
    g.drawText(model, page, juce::Justification::centred, false);
}
