// The control of the RVX3 parameter screen.
#include "pages/fx/FxRvx3Rotary.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"
#include "resources/ImageCatalogue.h"

namespace
{
constexpr const char* arrows = "Rvx3_Arrows_2X15Y8H30_png";
constexpr int arrowWidth = 30;
constexpr int arrowHeight = 15;
// The strip holds the lower arrow as frame 0 and the upper as frame 1, so the frame order runs
// against the order on screen.
constexpr int upArrowFrame = 1;
constexpr int downArrowFrame = 0;
// Both arrows lie inside the press zones of mouseDown: at 15 pixels high the upper one covers y 36
// to 50 (back up to 64) and the lower one 92 to 106 (forward from 82). Moving an arrow means
// checking stepBackY and stepForwardY too.
constexpr int upArrowY = 36;
constexpr int downArrowY = 92;
constexpr int labelHeight = 24;
constexpr float labelFont = 18.0f;
constexpr int titleY = 4;
/** The stepper's value sits between its arrows, and its brackets around them. */
constexpr int stepperValueY = 60;
// The middle of the stepper's value label: 60 plus half of its height of 24.
constexpr int stepperCentreY = 72;
constexpr float ringRadius = 22.0f;
constexpr float ringLine = 8.0f;
constexpr float arcLine = 6.0f;
constexpr float bodyCorner = 8.0f;

/** The corner brackets: e the outer reach, t and k where the right and lower bars begin. */
struct Brackets
{
    // Each bar is 24 long and 3 thick, so t must be e - 24 and k must be e - 3 for the right and
    // lower bars to end at the outer reach: 40 gives 16 and 37, 32 gives 8 and 29.
    int e, t, k;
};
constexpr Brackets stepperBrackets{40, 16, 37};
constexpr Brackets knobBrackets{32, 8, 29};

float radians(int degrees)
{
    return (float) degrees * juce::MathConstants<float>::pi / 180.0f;
}
} // namespace

FxRvx3Rotary::FxRvx3Rotary(int width, int height)
    : ControlElement(width, height, nullptr, verticalKnob, withValuePopup), centre(width / 2, height / 2),
      title(width, labelHeight, labelFont, juce::Colour(fxrvx3::arcColour), "Text", juce::Justification::centred,
            juce::Font::plain),
      valueText(width, labelHeight, labelFont, gui_modules::paletteColour(gui_modules::grey0), "Text",
                juce::Justification::centred, juce::Font::plain)
{
    title.setTopLeftPosition(0, titleY);
    // Leaves 4 pixels under the label: in a control 120 high it covers y 92 to 115. A list stepper
    // moves it between the arrows in setParameter.
    valueText.setTopLeftPosition(0, height - 28);
    addAndMakeVisible(title);
    addAndMakeVisible(valueText);
}

FxRvx3Rotary::~FxRvx3Rotary() = default;

// The style and the stepper's layout are settled before the parameter is bound, because binding
// leads to listenCallback, which picks the arc by displayStyle.
void FxRvx3Rotary::setParameter(ncl::Cpar* par, int style)
{
    displayStyle = style;
    if (par != nullptr)
    {
        const char* name = par->getLabel() != nullptr ? par->getLabel() : par->getName();
        title.setText(name != nullptr ? juce::String::fromUTF8(name) : juce::String("?"), juce::dontSendNotification);
    }
    if (style == rvx3rules::listStepper)
    {
        valueText.setTopLeftPosition(0, stepperValueY);
        centre.y = stepperCentreY;
    }
    bindParameter(par);
}

void FxRvx3Rotary::listenCallback(int, ncl::Cnode*)
{
    auto* par = binding.getParameter();
    if (par == nullptr)
        return;
    // Without a notification, so that showing the parameter's index does not come back as an edit
    // of it.
    setValue(par->getIndex(), juce::dontSendNotification);
    // The previous arc goes in as well, so the new one can depend on what was shown before; keep
    // the assignment to the same member.
    arc = rvx3rules::arcFor(displayStyle, par->getIndexScaled(rvx3rules::arcPositions), arc);
    Cstr<16> text;
    par->formatValue(text, true, true, false);
    valueText.setText(juce::String::fromUTF8(text.getText(), text.getLength()), juce::dontSendNotification);
    repaint();
}

void FxRvx3Rotary::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    const int w = getWidth();
    const int h = getHeight();
    const bool selected = getSelectedElement() == this;
    g.setColour(paletteColour(gui_modules::grey5));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) w, (float) h, bodyCorner);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(3.0f, 4.0f, (float) (w - 6), (float) labelHeight, bodyCorner);

    if (displayStyle == rvx3rules::listStepper)
    {
        const int x = w / 2 - arrowWidth / 2;
        g.drawImageAt(resources::getFrame(arrows, upArrowFrame), x, upArrowY);
        g.drawImageAt(resources::getFrame(arrows, downArrowFrame), x, downArrowY);
    }
    else
    {
        g.setColour(paletteColour(gui_modules::grey2));
        // The ring's line is 2 pixels wider than the arc's and both run at radius 22, so the ring
        // covers radii 18 to 26 and shows 1 pixel on either side of the arc, which covers 19 to
        // 25.
        g.drawEllipse((float) w / 2 - ringRadius, (float) h / 2 - ringRadius, 2 * ringRadius, 2 * ringRadius, ringLine);
        // Rotated by pi: 0 degrees points straight down and angles grow clockwise, so the scale opens at the bottom.
        juce::Path path;
        path.addCentredArc((float) centre.x, (float) centre.y, ringRadius, ringRadius, juce::MathConstants<float>::pi,
                           radians(arc.start), radians(arc.end), true);
        g.setColour(selected ? paletteColour(gui_modules::grey8) : juce::Colour(fxrvx3::arcColour));
        g.strokePath(path, juce::PathStrokeType(arcLine));
    }

    if (!selected)
        return;
    const auto b = displayStyle == rvx3rules::listStepper ? stepperBrackets : knobBrackets;
    const int cx = centre.x;
    const int cy = centre.y;
    // Two bars per corner, one lying and one standing. For a knob centred at (52, 60) the left
    // bars start at x 20, the upper right lying bar runs from 60 to 84 and the standing one from
    // 81 to 84, so both end 32 from the centre.
    const juce::Rectangle<int> bars[] = {
        {cx - b.e, cy - b.e, 24, 3}, {cx - b.e, cy - b.e, 3, 24}, {cx + b.t, cy - b.e, 24, 3},
        {cx + b.k, cy - b.e, 3, 24}, {cx - b.e, cy + b.k, 24, 3}, {cx - b.e, cy + b.t, 3, 24},
        {cx + b.t, cy + b.k, 24, 3}, {cx + b.k, cy + b.t, 3, 24},
    };
    g.setColour(paletteColour(gui_modules::grey8));
    for (const auto& bar : bars)
        g.fillRoundedRectangle(bar.toFloat(), 2.0f);
}

void FxRvx3Rotary::mouseDown(const juce::MouseEvent& e)
{
    if (displayStyle == rvx3rules::listStepper)
    {
        const int y = e.getPosition().y;
        // A press at y 64 steps back and one at 82 steps forward, both returning before the base
        // class sees them, so no drag starts there; 65 to 81 falls through to the base like a
        // press on a knob.
        if (y <= stepBackY || y >= stepForwardY)
        {
            binding.stepBy(y <= stepBackY ? -1 : 1);
            return;
        }
    }
    ControlElement::mouseDown(e);
}
