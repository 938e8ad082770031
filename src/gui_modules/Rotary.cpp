// A knob drawn as an arc of up to 300 degrees, with a title and a value beside it.
#include "gui_modules/Rotary.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Turns a parameter's position into an arc and its value into text. The constructor prepares the
// labels and then binds through setParameter; from there listenCallback stores the arc's end angle
// and the value text, and paint strokes the arc from arcStart to that angle. resized and paint
// must agree on where the knob sits: in the left square of the control, or across its width when
// centred.
constexpr float arcThickness = 8.0f;
constexpr juce::uint32 valueTextColour = 0xfff0f0f0;
} // namespace

Rotary::Rotary(int width, int height, ncl::Cpar* par, const char* title, int arcStyleIn, bool valuePopupIn,
               bool centredIn)
    : ControlElement(width, height, par, arcStyleIn == bareVerticalArc ? verticalKnob : horizontalKnob, valuePopupIn),
      centred(centredIn), arcColour(paletteColour(grey6)), backgroundColour(paletteColour(grey1)), arcStyle(arcStyleIn)
{
    // Styles are compared as numbers, so one numbered above lastLabelledArc gets no visible
    // labels, although their texts are still set.
    if (arcStyle <= lastLabelledArc)
    {
        const auto justification = centred ? juce::Justification::centred : juce::Justification::centredLeft;
        titleLabel.setFont(arialFont(20.0f));
        valueLabel.setFont(arialFont(centred ? 20.0f : 28.0f));
        titleLabel.setJustificationType(justification);
        valueLabel.setJustificationType(justification);
        titleLabel.setColour(juce::Label::textColourId, paletteColour(grey6));
        valueLabel.setColour(juce::Label::textColourId, juce::Colour(valueTextColour));
        titleLabel.setInterceptsMouseClicks(false, false);
        valueLabel.setInterceptsMouseClicks(false, false);
        if (title != nullptr)
            titleLabel.setText(juce::String::fromUTF8(title), juce::dontSendNotification);
        addAndMakeVisible(titleLabel);
        addAndMakeVisible(valueLabel);
    }
    // The base class constructor cannot reach this override, so the labels are laid out here.
    resized();

    // Binding comes last, when labels and colours are ready. It replaces the title given above
    // with the parameter's own name, so that title lasts only while no parameter is bound.
    if (par != nullptr)
        setParameter(par);
}

// A null parameter leaves the last title standing.
void Rotary::setParameter(ncl::Cpar* par)
{
    if (par != nullptr)
        titleLabel.setText(parameterName(*par), juce::dontSendNotification);
    bindParameter(par);
}

void Rotary::listenCallback(int, ncl::Cnode*)
{
    if (const auto* par = binding.getParameter())
    {
        // The position is set without a change notification, since it only mirrors what the
        // parameter already holds.
        setValue(par->getIndex(), juce::dontSendNotification);
        arcEnd = par->getIndexScaled(arcSpan) + firstAngle;
        valueLabel.setText(shownValue(*par), juce::dontSendNotification);
    }
    repaint();
}

void Rotary::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    if (centred)
    {
        titleLabel.setBounds(0, 0, w, 32);
        valueLabel.setBounds(0, h - 28, w, 32);
    }
    else
    {
        // The labels start 5 pixels right of the knob's square: at x 85 for a height of 80.
        titleLabel.setBounds(h + 5, 0, w - h, 32);
        valueLabel.setBounds(h + 5, h - 36, w - h, h / 2);
    }
}

void Rotary::paint(juce::Graphics& g)
{
    if (backgroundColour.getARGB() != noBackground)
        g.fillAll(backgroundColour);
    // An end angle at or before the start leaves nothing to stroke, so only the background shows.
    if (arcStyle == bareVerticalArc || arcEnd <= arcStart)
        return;

    const int r = (centred ? getWidth() : getHeight()) / 2;
    // The 8 pixel stroke reaches 4 beyond this radius: a height of 80 gives r 40, radius 32 and an
    // outer edge at 36, 4 pixels inside the square.
    const float radius = (float) r - 8.0f;
    // Turned by half a turn so that angle 0 is at the bottom; angles grow clockwise.
    juce::Path arc;
    arc.addCentredArc((float) r, (float) r, radius, radius, juce::MathConstants<float>::pi,
                      juce::degreesToRadians((float) arcStart), juce::degreesToRadians((float) arcEnd), true);
    g.setColour(arcColour);
    g.strokePath(arc, juce::PathStrokeType(arcThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
} // namespace gui_modules
