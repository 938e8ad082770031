// The 2-BAND DEESSER page.
#include "pages/fx/FxDeEsser.h"

#include "gui_modules/ZarnButton.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/FxLampLevels.h"
#include "resources/ImageCatalogue.h"

namespace
{
using dynpages::clickable;
using dynpages::flagOff;
using dynpages::flagOn;
using dynpages::knob;
using dynpages::toggle;
using fxpages::bottomLabel;

constexpr const char* bandKnob = "DualDeEsserKnob1_50X70Y70H140_png";
constexpr const char* sideKnob = "DualDeEsserKnob2_50X48Y48H96_png";
// These strips have 50 frames, so the file uses its own count and does not bring in the one from
// fxpages.
constexpr int knobFrames = 50;
constexpr int gender = 4;
constexpr int female = 0;
constexpr int male = 1;
constexpr int lampSize = 24;

// Must keep the order of the header's Row values, since the constructor finds the gender keys by
// row. Both keys bind to the same parameter with opposite flags, so one shows its first frame
// while the other shows its second.
constexpr dynpages::WidgetRow rows[] = {
    knob(160, 160, bandKnob, knobFrames, bottomLabel, 106, 80, 0),
    knob(160, 160, bandKnob, knobFrames, bottomLabel, 394, 80, 1),
    knob(140, 140, sideKnob, knobFrames, bottomLabel, 716, 114, 2),
    knob(140, 140, sideKnob, knobFrames, bottomLabel, 868, 114, 3),
    toggle(64, 64, "DualDeEsserSwitchyellow2_2X20Y20H40_png", flagOff, clickable, 296, 96, gender),
    toggle(64, 64, "DualDeEsserSwitchBlue2_2X20Y20H40_png", flagOn, clickable, 296, 160, gender),
    toggle(88, 88, "DualDeEsserSwitch1_2X36Y36H72_png", flagOn, clickable, 588, 84, 5),
};
} // namespace

FxDeEsser::FxDeEsser() : FxTablePage("DualDeEsserRGB_png", rows)
{
    for (auto [row, step] : {std::pair{femaleKey, female}, std::pair{maleKey, male}})
    {
        auto& key = *pageWidgets().buttonAt(row);
        // Each key sends a fixed step, 0 or 1. Pressing the key of the current gender therefore
        // sets the step it already has and does not switch to the other.
        key.fixedIndexMode = true;
        key.fixedIndex = step;
    }
    listenToMeterTick();
}

void FxDeEsser::onMeterTick(ae::Cfxunit& unit)
{
    // Reading the extra words does not ask for them; reading the levels does, so the lamps never freeze while
    // nothing else on screen shows this unit.
    int left = 0;
    int right = 0;
    unit.getOutputMeters(&left, &right);
    for (int i = 0; i < lampCount; ++i)
    {
        // Lamp i follows extra meter i, and only its own 24 x 24 pixels are repainted.
        levels[(size_t) i] = graphs::fxlamps::deEsserLampLevel(unit.getExtraMeter(i));
        repaint(juce::Rectangle<int>(lampSize, lampSize).withPosition(lampPlaces[i]));
    }
}

void FxDeEsser::paintOver(juce::Graphics& g)
{
    const auto strip = resources::getImage(lampStrip);
    // The strip holds the lit frame first and the dark one second.
    constexpr int litX = 0;
    constexpr int darkX = lampSize;
    for (int i = 0; i < lampCount; ++i)
    {
        const auto at = lampPlaces[i];
        // The lamp's share of full level, used as the opacity of the lit frame. At a quarter of
        // full level the dark frame is drawn at 0.75 and the lit one over it at 0.25.
        const float brightness = (float) levels[(size_t) i] / (float) graphs::fxlamps::lampLevelFull;
        g.setOpacity(1.0f - brightness);
        g.drawImage(strip, at.x, at.y, lampSize, lampSize, darkX, 0, lampSize, lampSize);
        g.setOpacity(brightness);
        g.drawImage(strip, at.x, at.y, lampSize, lampSize, litX, 0, lampSize, lampSize);
    }
    // Restored so that later drawing with this context is not faded by the last lamp's brightness.
    g.setOpacity(1.0f);
}
