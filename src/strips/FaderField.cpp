// The fader field of the editor strip.
#include "strips/FaderField.h"

#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "strips/StripNodes.h"

namespace
{
constexpr juce::uint32 levelBlue = 0xff4a90e2;
constexpr juce::uint32 muteWash = 0x80f25056;
// Left edge of the bar in pixels. unityX already includes it (2 + 45 = 47), so the two must change
// together.
constexpr int barLeft = 2;
/** Position 45 of 61 is 0 dB on a level fader. */
constexpr int unityX = 47;
} // namespace

FaderField::FaderField(int width, int height) : strip(strips::stripAt(0))
{
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

FaderField::~FaderField() = default;

// Moves all three bindings to the new strip; a strip that isn't found binds null, which paint
// draws as zero levels. The quiet binds are followed by one repaint for the whole change.
void FaderField::setChannel(int index)
{
    strip = strips::stripAt(index);
    faderBinding.bindQuietly(strip != nullptr ? strip->fdr : nullptr);
    levelBinding.bindQuietly(strip != nullptr ? strip->effectiveFdr : nullptr);
    muteBinding.bindQuietly(strip != nullptr ? strip->effectiveMute : nullptr);
    repaint();
    setVisible(true);
}

void FaderField::listenCallback(int, ncl::Cnode*)
{
    repaint();
}

void FaderField::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    const auto* fader = faderBinding.getParameter();
    const auto* level = levelBinding.getParameter();
    const int a = fader != nullptr ? fader->getIndexScaled(barSteps) : 0;
    const int b = level != nullptr ? level->getIndexScaled(barSteps) : 0;

    g.fillAll(paletteColour(gui_modules::grey2));
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRect(barLeft, 4, barSteps - 1, 2);
    if (a > 0)
    {
        g.setColour(paletteColour(gui_modules::grey5));
        g.fillRect(barLeft, 2, a, 6);
    }
    // Drawn over the grey bar, so grey shows only where the fader stands above the effective
    // level: with a = 45 and b = 30, x 2 to 31 is blue and 32 to 46 stays grey.
    if (b > 0)
    {
        g.setColour(juce::Colour(levelBlue));
        g.fillRect(barLeft, 2, b, 6);
    }
    // Comes after both bars so that neither covers the 0 dB mark.
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRect(unityX, 3, 1, 4);
    if (ncl::isOn(muteBinding.getParameter()))
        g.fillAll(juce::Colour(muteWash));
}
