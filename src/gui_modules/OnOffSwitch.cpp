// The small "ON" key of processing blocks: equaliser, dynamics, inserts and the like.
#include "gui_modules/OnOffSwitch.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
constexpr int largeFrom = 64;
constexpr juce::uint32 offFill = 0xff373737;
constexpr juce::uint32 onText = 0xff000000;
constexpr juce::uint32 dimmedText = 0xff5f5f5f;
constexpr juce::uint32 largeOffText = 0xff8e8e8e;
constexpr juce::uint32 offText = 0xffcbcbcb;
constexpr float corner = 2.0f;
constexpr float dimmedAlpha = 0.5f;
constexpr float disabledAlpha = 0.3f;
} // namespace

// Only the width picks the size class, height has no say: 64 makes a large key, 63 a small one. It
// is fixed for the key's lifetime.
OnOffSwitch::OnOffSwitch(int width, int height, ncl::Cpar* par, uint8_t offIndexIn, juce::Colour onFillIn)
    : ZarnButton(width, height, par), onFill(onFillIn), large(width >= largeFrom), offIndex(offIndexIn)
{
}

void OnOffSwitch::setDimmed(bool dimmedIn)
{
    dimmed = dimmedIn;
    repaint();
}

void OnOffSwitch::listenCallback(int, ncl::Cnode*)
{
    // An unbound key keeps its last state. The toggle is set without notification, so that showing
    // a value does not act like a click; with offIndex 0, step 2 shows as on.
    if (auto* par = binding.getParameter())
        setToggleState(par->getIndex() != offIndex, juce::dontSendNotification);
    repaint();
}

void OnOffSwitch::paintButton(juce::Graphics& g, bool, bool)
{
    const bool on = getToggleState();
    const bool enabled = isEnabled();
    // The outline is stroked half outside the box, so the one-pixel inset lets a 2-pixel border
    // end exactly at the component's edge.
    const auto box = getLocalBounds().reduced(1).toFloat();

    // Dimmed is tested before disabled: a key that is both fills at 0.5, while its caption still
    // drops to 0.3.
    const float fillAlpha = dimmed ? dimmedAlpha : enabled ? 1.0f : disabledAlpha;
    g.setColour((on ? onFill : juce::Colour(offFill)).withAlpha(fillAlpha));
    g.fillRoundedRectangle(box, corner);

    g.setColour(paletteColour(grey0));
    g.drawRoundedRectangle(box, corner, large ? 3.0f : 2.0f);

    // On is tested first, so a lit key keeps its black caption even while dimmed.
    const juce::uint32 text = on ? onText : dimmed ? dimmedText : large ? largeOffText : offText;
    g.setColour(juce::Colour(text).withAlpha(enabled ? 1.0f : disabledAlpha));
    g.setFont(arialFont(large ? 18.0f : 14.0f));
    g.drawText(caption, getLocalBounds(), juce::Justification::centred, true);
}
} // namespace gui_modules
