// Base of the bound buttons: shows a parameter as its toggle state and turns presses into writes of it.
#include "gui_modules/ZarnButton.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
ZarnButton::ZarnButton(int width, int height, ncl::Cpar* par)
    : juce::Button("ZarnButton"), onColour(paletteColour(paletteAmber)), offColour(paletteColour(grey6))
{
    if (par != nullptr)
        setParameter(par);
    setTriggeredOnMouseDown(true);
    setSize(width, height);
}

ZarnButton::~ZarnButton()
{
    removeListener(this);
}

void ZarnButton::setParameter(ncl::Cpar* par)
{
    binding.bind(par);
    if (par == nullptr)
        return;

    // The toolkit ignores a second registration.
    addListener(this);
    setVisible(true);
}

void ZarnButton::setHoldProgress(bool active, int segments)
{
    holdActive = active;
    holdSegments = segments;
    repaint();
}

void ZarnButton::listenCallback(int, ncl::Cnode*)
{
    // Reads the binding, not the node argument, so that a refresh with a null node still applies the rule.
    if (auto* par = binding.getParameter())
        setToggleState(valueIndex < 0 ? par->isOn() : par->getIndex() == valueIndex, juce::dontSendNotification);
    repaint();
}

void ZarnButton::buttonClicked(juce::Button*)
{
    if (!clickable)
        return;

    auto* par = binding.getParameter();
    if (par == nullptr)
        return;

    if (momentary)
        binding.setIndex(1);
    else if (fixedIndexMode)
        binding.setIndex(fixedIndex);
    else if (valueIndex < 0)
        binding.selectNext();
    else
        binding.setIndex(par->getIndex() == valueIndex ? releaseIndex : valueIndex);

    listenCallback(ParameterBinding::mainTag, par);
}

void ZarnButton::mouseUp(const juce::MouseEvent& event)
{
    // Deliberately not gated by clickable: a hold that began while clickable must always be released.
    if (momentary)
        binding.setIndex(releaseIndex);

    // The click already fired on the press; the toolkit's release only brings the button out of its down state.
    juce::Button::mouseUp(event);
}

void ZarnButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    auto& lf = getLookAndFeel();
    const auto colourId = getToggleState() ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId;
    lf.drawButtonBackground(g, *this, findColour(colourId), highlighted, down);

    // The toolkit's text drawing wants a TextButton; draw the same centred text ourselves.
    g.setColour(findColour(getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
    g.setFont(juce::Font(juce::jmin(15.0f, (float) getHeight() * 0.6f)));
    g.drawFittedText(getButtonText(), getLocalBounds().reduced(2), juce::Justification::centred, 1);
}

void ZarnButton::paintHoldProgress(juce::Graphics& g) const
{
    if (!holdActive || holdSegments <= 0)
        return;

    const int w = getWidth();
    const int h = getHeight();
    const juce::Rectangle<int> segments[holdSegmentCount] = {
        {w / 2, 0, w / 2, 3},           {w - 3, 0, 3, h / 2},     {w - 3, h / 2, 3, h / 2},
        {(2 * w) / 3, h - 3, w / 3, 3}, {w / 3, h - 3, w / 3, 3}, {0, h - 3, w / 3, 3},
        {0, h / 2, 3, h / 2},           {0, 0, 3, h / 2},         {0, 0, w / 2, 3}};

    g.setColour(juce::Colour(holdColour));
    for (int k = 0; k < juce::jmin(holdSegments, holdSegmentCount); ++k)
        g.fillRect(segments[k]);
}
} // namespace gui_modules
