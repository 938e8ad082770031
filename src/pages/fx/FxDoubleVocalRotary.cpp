// The double-vocal page's arc knob.
#include "pages/fx/FxDoubleVocalRotary.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "ncl/Cpar.h"

namespace
{
using gui_modules::paletteColour;

// Draws a parameter as a pointer, with an arc behind it in arc style, and writes the value in a
// label underneath. A parameter notice reaches listenCallback, which stores new pointer geometry
// and label text and asks for a repaint. paint works from that stored state and never reads the
// parameter itself.
constexpr float arcInset = 11.0f;
constexpr float arcWidth = 4.4f;
constexpr float pointerWidth = 7.0f;
constexpr float labelFont = 20.0f;
constexpr juce::uint32 labelColour = 0xfff0f0f0;
// Rotating the ellipse by half a turn puts angle 0 straight down, where the knob counts from.
constexpr float halfTurn = 3.1415927f;

constexpr int bracketLength = 24;
constexpr int bracketWidth = 3;
constexpr float bracketCorner = 2.0f;

float radians(int degrees)
{
    return juce::degreesToRadians((float) degrees);
}
} // namespace

// The base gets a null parameter, so the knob starts unbound. Half the size gives the centre: 200
// x 140 puts it at (100, 70), with the label on the bottom 24 pixels from y 116.
FxDoubleVocalRotary::FxDoubleVocalRotary(int width, int height, bool arcStyleIn)
    : ControlElement(width, height, nullptr, verticalKnob, withValuePopup), arc(arcStyleIn),
      startAngle(arcStyleIn ? graphs::fxlamps::arcStartAngle : graphs::fxlamps::sweepStartAngle),
      centre(width / 2, height / 2), bracketColour(paletteColour(gui_modules::grey8))
{
    // A starting angle only; the first notice replaces the whole pointer.
    pointer.angle = arc ? 330 : 300;
    valueLabel.setFont(gui_modules::arialFont(labelFont));
    valueLabel.setJustificationType(juce::Justification::centred);
    valueLabel.setColour(juce::Label::textColourId, juce::Colour(labelColour));
    // The label covers the foot of the knob, so without this a press there would go to the label
    // instead of starting a drag.
    valueLabel.setInterceptsMouseClicks(false, false);
    valueLabel.setBounds(0, height - labelHeight, width, labelHeight);
    addAndMakeVisible(valueLabel);
}

FxDoubleVocalRotary::~FxDoubleVocalRotary() = default;

void FxDoubleVocalRotary::setParameter(ncl::Cpar* par)
{
    bindParameter(par);
}

void FxDoubleVocalRotary::listenCallback(int, ncl::Cnode*)
{
    // Null once detached; returning here leaves the last drawing in place.
    const auto* par = binding.getParameter();
    if (par == nullptr)
        return;
    pointer = graphs::fxlamps::arcPointer(*par, arc, centre.y);
    valueLabel.setText(gui_modules::shownValue(*par), juce::dontSendNotification);
    repaint();
}

juce::Colour FxDoubleVocalRotary::arcColour() const
{
    return paletteColour(highlighted ? gui_modules::grey8 : gui_modules::paletteAmber);
}

void FxDoubleVocalRotary::paint(juce::Graphics& g)
{
    const auto cx = (float) centre.x;
    const auto cy = (float) centre.y;
    if (arc)
    {
        // The radius comes from the half height: 70 - 11 = 59 for a knob 140 high.
        const float r = cy - arcInset;
        juce::Path path;
        // Both angles count from straight down, so an arc from 30 to 330 degrees leaves a 60
        // degree gap centred on the bottom. The last argument starts a new sub-path.
        path.addCentredArc(cx, cy, r, r, halfTurn, radians(startAngle), radians(pointer.angle), true);
        g.setColour(arcColour());
        g.strokePath(path, juce::PathStrokeType(arcWidth));
    }
    g.setColour(paletteColour(arc ? gui_modules::grey8 : gui_modules::paletteAmber));
    g.drawLine(cx, cy, cx + (float) pointer.dx, cy + (float) pointer.dy, pointerWidth);
    if (!highlighted)
        return;
    const int w = getWidth();
    const int h = getHeight();
    // Two bars for each corner, 24 long and 3 thick. At a width of 200 the right-hand bars start
    // at x 176 and x 197.
    const juce::Rectangle<int> brackets[] = {
        {0, 0, bracketLength, bracketWidth},
        {0, 0, bracketWidth, bracketLength},
        {w - bracketLength, 0, bracketLength, bracketWidth},
        {w - bracketWidth, 0, bracketWidth, bracketLength},
        {0, h - bracketWidth, bracketLength, bracketWidth},
        {0, h - bracketLength, bracketWidth, bracketLength},
        {w - bracketLength, h - bracketWidth, bracketLength, bracketWidth},
        {w - bracketWidth, h - bracketLength, bracketWidth, bracketLength},
    };
    g.setColour(bracketColour);
    for (const auto& b : brackets)
        g.fillRoundedRectangle(b.toFloat(), bracketCorner);
}
