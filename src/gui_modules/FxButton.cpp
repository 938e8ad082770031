// The switches, lamps and selector keys of the effects pages, drawn from two-frame film strips of the page images.
#include "gui_modules/FxButton.h"

#include "ncl/Cpar.h"

namespace gui_modules
{
juce::Rectangle<int> twoFrameStripFrame(const juce::Image& strip, int frame, bool vertical)
{
    // Every frame number other than 0 counts as frame 1, so the source area stays inside the
    // strip.
    const int k = frame != 0 ? 1 : 0;
    if (vertical)
    {
        // An odd size drops its last row: a strip 41 high has frames of 20 at y 0 and 20, and row
        // 40 is not drawn.
        const int h = strip.getHeight() / 2;
        return {0, k * h, strip.getWidth(), h};
    }
    const int w = strip.getWidth() / 2;
    return {k * w, 0, w, strip.getHeight()};
}

void drawTwoFrameStrip(juce::Graphics& g, const juce::Image& strip, int frame, bool vertical, int w, int h)
{
    if (!strip.isValid())
        return;
    const auto source = twoFrameStripFrame(strip, frame, vertical);
    g.drawImage(strip, (w - source.getWidth()) / 2, (h - source.getHeight()) / 2, source.getWidth(), source.getHeight(),
                source.getX(), source.getY(), source.getWidth(), source.getHeight());
}

FxButton::FxButton(int width, int height, juce::Image stripIn, bool invertIn, bool clickableIn, bool verticalIn)
    : ZarnButton(width, height, nullptr), strip(std::move(stripIn)), invert(invertIn), vertical(verticalIn)
{
    clickable = clickableIn;
    setInterceptsMouseClicks(clickableIn, clickableIn);
}

void FxButton::listenCallback(int, ncl::Cnode* node)
{
    const auto* par = node != nullptr ? node->asPar() : nullptr;
    // The toggle state only mirrors the parameter here. Setting it without notification keeps a
    // display update from going out as a button change, as it would for a user's press.
    setToggleState(ncl::isOn(par), juce::dontSendNotification);
    repaint();
}

void FxButton::paint(juce::Graphics& g)
{
    drawTwoFrameStrip(g, strip, shownFrame(), vertical, getWidth(), getHeight());
}

FxRadioButton::FxRadioButton(int width, int height, int valueIndexIn, juce::Image stripIn, bool invertIn,
                             bool clickableIn)
    : ZarnButton(width, height, nullptr), strip(std::move(stripIn)), invert(invertIn), ownValueIndex(valueIndexIn)
{
    // The index is held twice: valueIndex can be changed later, while ownValueIndex keeps the one
    // given here. listenCallback() accepts either.
    valueIndex = valueIndexIn;
    clickable = clickableIn;
    setInterceptsMouseClicks(clickableIn, clickableIn);
}

void FxRadioButton::listenCallback(int, ncl::Cnode* node)
{
    // A null node or one that is no parameter leaves the lit state as it was and only repaints.
    if (const auto* par = node != nullptr ? node->asPar() : nullptr)
    {
        const int index = par->getIndex();
        // A key built with index 2 whose valueIndex is later set to 5 lights at both 2 and 5.
        setToggleState(index == valueIndex || index == ownValueIndex, juce::dontSendNotification);
    }
    repaint();
}

void FxRadioButton::paint(juce::Graphics& g)
{
    drawTwoFrameStrip(g, strip, shownFrame(), false, getWidth(), getHeight());
}

FxPushButton::FxPushButton(int width, int height, juce::Image imageIn, int stepIn)
    : image(std::move(imageIn)), step(stepIn)
{
    setSize(width, height);
}

// Acts when the mouse goes down, not on release. The pointer is not owned, so the parameter has to
// outlive the key or stepPar be reset to null.
void FxPushButton::mouseDown(const juce::MouseEvent&)
{
    // Writes with no force and the editor as source, and stops at the ends.
    if (stepPar != nullptr)
        stepPar->stepBy(step);
}

// The image goes to the top left corner at its own size, neither centred nor scaled, and looks the
// same while pressed.
void FxPushButton::paint(juce::Graphics& g)
{
    if (image.isValid())
        g.drawImageAt(image, 0, 0);
}
} // namespace gui_modules
