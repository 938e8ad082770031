// The vertical scroll bar beside the editor's lists: arrows that step the list's position and a bar to drag.
#include "gui_modules/ZarnScrollBar.h"

#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

namespace
{
constexpr juce::uint32 barColour = 0xff8e8e8e;
constexpr juce::uint32 activeArrowColour = 0xff8e8e8e;
constexpr juce::uint32 idleArrowColour = 0xff000000;
constexpr float cornerSize = 3.0f;
/** The track is the bar's height less both arrow zones and these pixels. */
constexpr int trackMargin = 10;
constexpr int arrowWidth = 32;
constexpr int arrowTop = 10;
constexpr int arrowBottomGap = 26;
} // namespace

// The bar starts at full track length and at the top inset, the state in which paint draws
// nothing, so it stays hidden until placeBar finds something to scroll.
DragBar::DragBar(const gui_modules::ParameterBinding& positionIn, int width, int height, int trackLengthIn)
    : trackLength(trackLengthIn), barLength(trackLengthIn), position(positionIn)
{
    setSize(width, height);
}

void DragBar::updateMaxPosition()
{
    // A list of no steps, or one that fits, has nowhere to scroll; a step of no items would divide by zero.
    const int perStep = juce::jmax(1, itemsPerStep);
    // Rounds up so that a partly filled last step counts: 10 items at 4 per step make (10 + 3) / 4
    // = 3 steps, and with 2 visible the highest position is 1.
    const int steps = (itemCount + perStep - 1) / perStep;
    maxPosition = juce::jmax(0, steps - visibleSteps);
}

// With 20 items, 1 per step, 5 visible and a track of 200, the visible share is 0.25, the bar 50
// long and the travel 150. At position 10 with 5 below, the top is 150 x 10 / 15 + 5 = 105.
bool DragBar::placeBar(int below)
{
    const float visible = itemCount != 0 ? (float) (itemsPerStep * visibleSteps) / (float) itemCount : 1.0f;
    if (itemCount != 0 && visible < 1.0f)
    {
        barLength = (int) (visible * (float) trackLength);
        travel = (1.0f - visible) * (float) trackLength;
        // Length and travel are refreshed during a drag too, but the top belongs to the mouse
        // until it is released.
        if (dragging)
            return false;

        const auto* par = getPositionParameter();
        const int p = ncl::indexOf(par);
        const int total = below + p;
        barTop = total > 0 ? (int) (travel * (float) p / (float) total + (float) topInset) : topInset;
        repaint();
        return true;
    }

    // Zero travel marks a list that fits; mouseDrag then writes no position.
    barLength = trackLength;
    travel = 0.0f;
    barTop = topInset;
    repaint();
    return false;
}

float DragBar::positionForBarTop(int top) const
{
    if (travel <= 0.0f)
        return 0.0f;
    // Inverse of the placement in placeBar: top 105 with travel 150 and highest position 15 gives
    // 15 x 100 / 150 = 10.
    return (float) maxPosition * juce::jmin(1.0f, (float) (top - topInset) / travel);
}

void DragBar::mouseDown(const juce::MouseEvent&)
{
    dragStartTop = barTop;
    dragging = true;
}

void DragBar::mouseDrag(const juce::MouseEvent& event)
{
    // The inner maximum keeps the upper limit from falling below the lower one, which jlimit
    // requires.
    barTop = juce::jlimit(topInset, juce::jmax(topInset, trackLength - barLength + topInset),
                          dragStartTop + event.getDistanceFromDragStartY());
    if (travel > 0.0f)
        position.setValue(positionForBarTop(barTop));
    repaint();
}

void DragBar::mouseUp(const juce::MouseEvent&)
{
    // The owner's next report puts the bar on the step that was reached.
    dragging = false;
}

void DragBar::paint(juce::Graphics& g)
{
    if (barLength >= trackLength && barTop <= topInset)
        return;
    g.setColour(juce::Colour(barColour));
    g.fillRoundedRectangle(juce::Rectangle<int>(5, barTop, getWidth() - 10, barLength).toFloat(), cornerSize);
}

ZarnScrollBar::ZarnScrollBar(int width, int height, ncl::Cpar* positionPar, int itemCount, int itemsPerStep,
                             int visibleSteps)
{
    // A height of 300 leaves 300 - 72 - 10 = 218 pixels of track inside a DragBar 228 high, so the
    // bar keeps 5 pixels free above and below.
    const int track = height - 2 * arrowZone - trackMargin;
    dragBar = std::make_unique<DragBar>(listener, width, height - 2 * arrowZone, track);
    dragBar->setTopLeftPosition(0, arrowZone);
    addAndMakeVisible(*dragBar);

    dragBar->itemCount = itemCount;
    dragBar->itemsPerStep = itemsPerStep;
    dragBar->visibleSteps = visibleSteps;
    dragBar->updateMaxPosition();

    listener.bindQuietly(positionPar);
    setSize(width, height);
}

ZarnScrollBar::~ZarnScrollBar() = default;

int ZarnScrollBar::currentPosition() const
{
    const auto* par = listener.getParameter();
    return ncl::indexOf(par);
}

bool ZarnScrollBar::setContent(int itemCount, int itemsBelow)
{
    arrowsActive = itemsBelow > 0 || currentPosition() > 0;
    repaint();
    dragBar->itemCount = itemCount;
    dragBar->updateMaxPosition();
    // The owner reports items, while placeBar counts steps; a remainder smaller than one step is
    // dropped.
    return dragBar->placeBar(itemsBelow / juce::jmax(1, dragBar->itemsPerStep));
}

bool ZarnScrollBar::setPosition(int position)
{
    auto& bar = *dragBar;
    arrowsActive = position > 0 || bar.itemCount - (bar.visibleSteps + position) > 0;
    repaint();
    bar.updateMaxPosition();
    // Derives what lies below from the stored count: with 20 items, 5 visible, 1 per step and
    // position 10, 5 remain.
    return bar.placeBar((bar.itemCount - position - bar.visibleSteps) / juce::jmax(1, bar.itemsPerStep));
}

void ZarnScrollBar::setItemCount(int itemCount)
{
    dragBar->itemCount = itemCount;
    dragBar->updateMaxPosition();
}

void ZarnScrollBar::listenCallback(int, ncl::Cnode*)
{
    // Writes just when the position is too high. The corrected value no longer meets the
    // condition, so a notice of this write does not lead to another.
    if (currentPosition() > getMaxPosition())
        listener.setIndex(getMaxPosition());
}

void ZarnScrollBar::mouseDown(const juce::MouseEvent& event)
{
    const int y = event.getPosition().y;
    // The top zone is y 0 to 35; in a bar 300 high the bottom zone is y 265 to 299. The highest
    // position is checked here before stepping down.
    if (y <= arrowZone - 1)
        listener.stepBy(-1);
    else if (y > getHeight() - arrowZone && currentPosition() < getMaxPosition())
        listener.stepBy(1);
}

void ZarnScrollBar::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A turn with no vertical part steps back, as the console's editor does.
    if (gestures.mouseWheelEnabled())
        listener.stepBy(wheel.deltaY < 0.0f ? 1 : -1);
}

void ZarnScrollBar::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(juce::Colours::black);
    g.fillRoundedRectangle(juce::Rectangle<int>(0, arrowZone, w, h - 2 * arrowZone).toFloat(), cornerSize);

    g.setColour(juce::Colour(arrowsActive ? activeArrowColour : idleArrowColour));
    // The last argument makes the image's alpha channel a mask filled with the current colour,
    // which is how one picture serves both arrow states.
    g.drawImageAt(resources::getImage("barArrowUpX16Y8_png"), (w - arrowWidth) / 2, arrowTop, true);
    g.drawImageAt(resources::getImage("barArrowDownX16Y8_png"), (w - arrowWidth) / 2, h - arrowBottomGap, true);
}
