// An icon key with a caption below, lit in one of two colours by a second "scope" switch; no page creates one yet.
#include "gui_modules/ScopeSwitch.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
constexpr juce::uint32 scopedColour = 0xffff5f5f;
constexpr juce::uint32 unscopedColour = 0xff4a90e2;
constexpr float captionPoints = 14.0f;
/** The icon's centre sits this far above the key's middle. */
constexpr int iconLift = 8;
} // namespace

ScopeSwitch::ScopeSwitch(int width, int height, const char* text, juce::Image iconIn, ncl::Cpar* par,
                         ncl::Cpar* scopePar)
    : ZarnButton(width, height, nullptr), icon(std::move(iconIn))
{
    caption.setBorderSize({});
    caption.setFont(arialFont(captionPoints));
    caption.setJustificationType(juce::Justification::centred);
    caption.setColour(juce::Label::textColourId, paletteColour(grey5));
    if (text != nullptr)
        caption.setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    caption.setInterceptsMouseClicks(false, false);
    caption.setBounds(0, height - 20, width, 16);
    addAndMakeVisible(caption);

    scopeBinding.bindQuietly(scopePar);
    setParameter(par);
}

juce::Colour ScopeSwitch::litColour() const
{
    const auto* scope = scopeBinding.getParameter();
    return juce::Colour(ncl::isOn(scope) ? scopedColour : unscopedColour);
}

void ScopeSwitch::listenCallback(int tag, ncl::Cnode* node)
{
    ZarnButton::listenCallback(tag, node);
    caption.setColour(juce::Label::textColourId, getToggleState() ? litColour() : paletteColour(grey5));
}

void ScopeSwitch::paintButton(juce::Graphics& g, bool, bool)
{
    if (!icon.isValid())
        return;
    g.setColour(getToggleState() ? litColour() : paletteColour(grey4));
    g.drawImageAt(icon, (getWidth() - icon.getWidth()) / 2, (getHeight() - icon.getHeight()) / 2 - iconLift, true);
}
} // namespace gui_modules
