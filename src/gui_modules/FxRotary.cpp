// The effects pages' knob: a film strip with one frame per position, or an image that slides up as the value rises.
#include "gui_modules/FxRotary.h"

#include "gui_modules/CornerMarks.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
constexpr int labelHeight = 16;
// Holds the 16 pixel label with 2 pixels above and below when the label offset is 0.
constexpr int highlightBarHeight = 20;
} // namespace

// A frameCount of 0 selects the sliding image: only then does slideRange get a travel, and
// listenCallback() and paint() branch on the same count.
FxRotary::FxRotary(int width, int height, juce::Image strip, int frameCountIn, ncl::Cpar* par, int labelModeIn,
                   int labelOffsetY)
    : ControlElement(width, height, par, verticalKnob, labelModeIn != noLabel), image(std::move(strip)),
      labelMode(labelModeIn), smallLabel(labelAlwaysShown(labelModeIn)), frameCount(frameCountIn),
      slideRange(frameCountIn == 0 ? defaultSlideRange : 0), highlightColour(paletteColour(grey8))
{
    if (!hasLabel(labelMode))
        return;

    valueLabel.setFont(arialFont(smallLabel ? 14.0f : 20.0f));
    valueLabel.setJustificationType(juce::Justification::centred);
    valueLabel.setColour(juce::Label::textColourId, paletteColour(smallLabel ? grey6 : grey0));
    // Lets presses on the text reach the knob beneath it.
    valueLabel.setInterceptsMouseClicks(false, false);
    valueLabel.setBounds(0, labelTop(labelMode, height, labelOffsetY), width, labelHeight);
    addChildComponent(valueLabel);
    // The small label is the one that always shows; the large one starts hidden and waits for
    // setHighlighted().
    valueLabel.setVisible(smallLabel);
}

// The order matters. The quiet binding holds back listenCallback() until the slider fits the new
// parameter, the range comes before the value because the slider clamps a value to its current
// range, and refresh() at the end updates the picture and text. A null par keeps the old binding.
void FxRotary::setParameter(ncl::Cpar* par)
{
    if (par == nullptr)
        return;
    binding.bindQuietly(par);
    attachParameter(par);
    // One beyond the last step, so the top of the travel is reachable; the parameter clamps it.
    setRange(0.0, juce::jmax(1, par->getSteps()), 1.0);
    // With 128 steps the range is 0 to 128 while the index set here ends at 127. The lower limit
    // of 1 above keeps the range from being empty for a parameter without steps.
    setValue(par->getIndex(), juce::dontSendNotification);
    binding.refresh();
}

void FxRotary::listenCallback(int, ncl::Cnode*)
{
    const auto* par = binding.getParameter();
    if (par == nullptr)
        return;

    // Only the position for the current drawing style is updated: a frame number for a strip, or a
    // distance in pixels for a sliding image.
    if (frameCount > 0)
        frame = par->getIndexScaled(frameCount);
    else
        slideOffset = par->getIndexScaled(slideRange);
    setValue(par->getIndex(), juce::dontSendNotification);
    // A topText replaces the value at the last step only: with 128 steps, at index 127. At the
    // other steps, or when topText is null, the parameter's own text shows.
    if (labelMode != noLabel)
        valueLabel.setText(topText != nullptr && par->getIndex() == par->getSteps() - 1 ? juce::String(topText)
                                                                                        : shownValue(*par),
                           juce::dontSendNotification);
    repaint();
}

// Only the modes tied to the highlight change here, so a label that always shows is not hidden
// when the highlight goes.
void FxRotary::setHighlighted(bool on)
{
    if (labelFollowsHighlight(labelMode))
        valueLabel.setVisible(on);
}

void FxRotary::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    if (image.isValid())
    {
        // The lower limit of 1 prevents a division by zero for a sliding image, which then counts
        // as one frame of full width.
        const int fw = image.getWidth() / juce::jmax(frameCount, 1);
        const int fh = image.getHeight();
        // A sliding image has its middle at the lower end of a defaultSlideRange high stretch
        // centred in the knob when slideOffset is 0, and moves up one pixel for each step of the
        // offset.
        if (frameCount > 0)
            g.drawImage(image, (w - fw) / 2, (h - fh) / 2, fw, fh, frame * fw, 0, fw, fh);
        else
            g.drawImageAt(image, (w - fw) / 2, (h - defaultSlideRange) / 2 + defaultSlideRange - fh / 2 - slideOffset);
    }

    if (!highlighted)
        return;
    // Painted before the child label, so the text lies on top of the bar. Modes whose label always
    // shows, or that have none, get the corner marks without a bar.
    g.setColour(highlightColour);
    if (labelMode == topWhileHighlighted)
        g.fillRect(0, 0, w, highlightBarHeight);
    else if (labelMode == bottomWhileHighlighted)
        g.fillRect(0, h - highlightBarHeight, w, highlightBarHeight);
    paintCornerMarks(g, w, h, longCornerMarks);
}
} // namespace gui_modules
