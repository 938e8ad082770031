// The fader of the effects pages: a cap image riding along its travel, with an optional value label.
#include "gui_modules/FxFader.h"

#include "gui_modules/CornerMarks.h"
#include "gui_modules/Palette.h"
#include "models/graphs/SliderMath.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
namespace
{
/** Narrower faders show the value without its unit, in the smaller font. */
constexpr int unitWidth = 49;
constexpr int labelHeight = 16;
// Four pixels more than the label: with no label offset, labelTop() puts the text 2 pixels into
// the bar, which leaves 2 + 16 + 2 = 20.
constexpr int labelBarHeight = 20;
/** The effects faders' top corner marks sit a pixel lower than the strip faders' do. */
constexpr int marksTopInset = 1;
} // namespace

// The orientation fixes the travel once, from the size given here; a later resize does not change
// it. The sixth argument is ignored.
FxFader::FxFader(int width, int height, juce::Image capIn, int marginIn, int orientationIn, int, int labelModeIn,
                 int labelOffsetY)
    : Fader(width, height, imageFader, nullptr, noValueBox, withMouse), orientation(orientationIn), margin(marginIn),
      labelMode(labelModeIn), highlightColour(paletteColour(grey8)), cap(std::move(capIn))
{
    // A height of 120 with a margin of 10 leaves a travel of 100, cap positions 0 to 99.
    if (orientation == verticalCap)
        capTravel = height - 2 * margin;
    else if (orientation == horizontalCap)
    {
        capTravel = width - 2 * margin;
        // Makes the slider follow sideways mouse movement, in line with the cap.
        setSliderStyle(juce::Slider::RotaryHorizontalDrag);
    }
    else
        capTravel = graphs::slider_math::imageFaderTravel;

    if (hasLabel(labelMode))
    {
        // The width limit is the one listenCallback() uses to add the unit, so the font size and
        // the length of the text change together.
        label = std::make_unique<TextLabel>(width, labelHeight, width < unitWidth ? 14.0f : 18.0f, paletteColour(grey0),
                                            "", juce::Justification::centred, juce::Font::plain);
        label->setTopLeftPosition(0, labelTop(labelMode, height, labelOffsetY));
        // Adds the label hidden; the mode then decides whether it shows from the start or waits
        // for setHighlighted().
        addChildComponent(*label);
        label->setVisible(labelAlwaysShown(labelMode));
    }
}

FxFader::~FxFader() = default;

void FxFader::listenCallback(int, ncl::Cnode*)
{
    // Without a parameter, cap, slider value and label keep their last state.
    if (auto* par = binding.getParameter())
    {
        capPositionPixels = par->getIndexScaled(capTravel);
        // Silent, because the value comes from the parameter: a notification would report it as if
        // the user had moved the fader.
        setValue(par->getIndex(), juce::dontSendNotification);
        if (label != nullptr)
        {
            Cstr<17> text;
            par->formatValue(text, getWidth() >= unitWidth, true, false);
            label->setText(juce::String::fromUTF8(text.getText(), text.getLength()), juce::dontSendNotification);
        }
    }
    repaint();
}

void FxFader::setCapImage(juce::Image image)
{
    cap = std::move(image);
    repaint();
}

// Labels that always show, and faders without one, ignore the highlight here; paint() still draws
// their marks.
void FxFader::setHighlighted(bool on)
{
    if (label != nullptr && labelFollowsHighlight(labelMode))
        label->setVisible(on);
}

void FxFader::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    if (cap.isValid())
    {
        // Centres the cap on its position, counted up from the bottom margin. With height 120,
        // margin 10 and a cap 20 high, position 0 puts its top at 120 - (10 + 0 + 10) = 100, so
        // its middle lies 10 above the bottom edge; position 99 puts the top at 1.
        if (orientation == verticalCap)
            g.drawImageAt(cap, (w - cap.getWidth()) / 2,
                          (int) ((float) h - (float) (cap.getHeight() / 2 + capPositionPixels + margin)));
        else if (orientation == horizontalCap)
            g.drawImageAt(cap, capPositionPixels, 0);
    }

    if (!highlighted)
        return;
    // The bar may be painted after the cap and still not hide the value: the label is a child
    // component, and children are drawn after their parent's paint().
    g.setColour(highlightColour);
    if (labelMode != noLabel)
        g.fillRect(0, labelMode == topWhileHighlighted ? 0 : h - labelBarHeight, w, labelBarHeight);
    paintCornerMarks(g, w, h, longCornerMarks, marksTopInset);
}
} // namespace gui_modules
