// The talkback overlay.
#include "routing/TalkOverlay.h"

#include "gui_modules/Fonts.h"
#include "resources/ImageCatalogue.h"

// Paints a half-transparent black veil with an icon and a two-line caption. Each line's box is 24
// high but they start 20 apart, so the boxes overlap by four pixels while the centred text stays
// clear.
TalkOverlay::TalkOverlay()
{
    setInterceptsMouseClicks(false, false);
}

void TalkOverlay::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(0.5f));
    g.setColour(juce::Colour(textColour));
    g.drawImage(resources::getImage("infoX12Y12_png"), juce::Rectangle<float>(38.0f, 244.0f, 24.0f, 24.0f),
                juce::RectanglePlacement::stretchToFit, true);
    g.setFont(gui_modules::arialFont(18.0f));
    g.drawText("TALKBACK", 62, 234, 100, 24, juce::Justification::centred, false);
    g.drawText("DISABLED", 62, 254, 100, 24, juce::Justification::centred, false);
}
