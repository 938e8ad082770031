// The editor's own scrolling container: fixed scroll bars, a horizontal bar over the content, drag with momentum.
// GCC takes the toolkit's listener-list iterator, which unlinks itself before it goes, for a dangling pointer once
// the animated positions' timer is inlined here. Set before the includes to cover the inlined toolkit code; it only
// applies to this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif

#include "gui_modules/MyViewport.h"

namespace juce
{
namespace
{
/** A Ctrl- or Alt-drag must move this far before the content follows. */
constexpr float dragThreshold = 8.0f;
/** Pixels per wheel unit and single step. */
constexpr float wheelScale = 14.0f;
/** Layout passes: moving the content can change which bars are needed, twice at most. */
constexpr int layoutPasses = 3;

bool scrollModifierHeld(const ModifierKeys& mods)
{
    return mods.isCtrlDown() || mods.isAltDown();
}
} // namespace

/**
    Watches every press and drag inside the content holder without taking them from the widgets there. Two
    animated positions carry the drag's offset and, after the release, glide on with the release speed.
*/
class MyViewport::DragToScrollListener
    : private MouseListener,
      private AnimatedPosition<AnimatedPositionBehaviours::ContinuousWithMomentum>::Listener
{
public:
    explicit DragToScrollListener(MyViewport& viewportIn) : viewport(viewportIn)
    {
        // The true asks for events of nested children too, so a press on a widget deep in the
        // content also arrives here.
        viewport.contentHolder.addMouseListener(this, true);
        offsetX.addListener(this);
        offsetY.addListener(this);
    }

    ~DragToScrollListener() override { viewport.contentHolder.removeMouseListener(this); }

private:
    using Position = AnimatedPosition<AnimatedPositionBehaviours::ContinuousWithMomentum>;

    // Serves both axes, during the drag and the glide. Dragging 30 pixels to the right from view x
    // 100 gives 70, so the content follows the pointer. setViewPosition clamps the result, so an
    // offset may run past the edge while the content stays there.
    void positionChanged(Position&, double) override
    {
        viewport.setViewPosition(startViewPosition -
                                 Point<int>((int) offsetX.getPosition(), (int) offsetY.getPosition()));
    }

    // Counts presses still held, since several fingers can be down at once; mouseDrag follows only
    // while exactly one is.
    void mouseDown(const MouseEvent&) override { ++pressed; }

    void mouseDrag(const MouseEvent& e) override
    {
        // Letting go of the modifier during a drag pauses the movement but leaves dragging set, so
        // holding it again resumes from the same start position.
        if (!scrollModifierHeld(e.mods) || pressed != 1)
            return;

        const auto offset = e.getOffsetFromDragStart();
        // The distance is the straight line from the press and must exceed the threshold: (8, 0)
        // does not start a drag, (6, 6) with about 8.5 does. Once started, the threshold no longer
        // applies.
        if (!dragging && offset.toFloat().getDistanceFromOrigin() > dragThreshold)
        {
            dragging = true;
            // Taken before the offsets are reset, because setPosition can call positionChanged,
            // which reads startViewPosition; a stale start would make the view jump.
            startViewPosition = viewport.getViewPosition();
            offsetX.setPosition(0.0);
            offsetX.beginDrag();
            offsetY.setPosition(0.0);
            offsetY.beginDrag();
        }

        if (dragging)
        {
            offsetX.drag(offset.x);
            offsetY.drag(offset.y);
        }
    }

    void mouseUp(const MouseEvent&) override
    {
        // Scrolling by drag can be enabled while a button is already down; the test keeps that
        // unmatched release from taking the count below zero.
        if (pressed > 0 && --pressed == 0)
        {
            offsetX.endDrag();
            offsetY.endDrag();
            dragging = false;
        }
    }

    MyViewport& viewport;
    Position offsetX;
    Position offsetY;
    Point<int> startViewPosition;
    int pressed = 0;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DragToScrollListener)
};

MyViewport::MyViewport()
{
    // The holder itself lets clicks through and only its children receive them; the viewport is
    // set up the same way below.
    contentHolder.setInterceptsMouseClicks(false, true);
    addAndMakeVisible(contentHolder);

    scrollBarThickness = getLookAndFeel().getDefaultScrollbarWidth();
    for (auto* bar : {&verticalScrollBar, &horizontalScrollBar})
    {
        // Added hidden; updateVisibleArea decides when a bar appears.
        addChildComponent(*bar);
        bar->addListener(this);
    }

    setInterceptsMouseClicks(false, true);
    setWantsKeyboardFocus(false);
}

MyViewport::~MyViewport()
{
    // Goes first, so that no drag or glide can move the content while it is being taken down.
    dragToScrollListener.reset();
    deleteOrRemoveContent();
}

void MyViewport::visibleAreaChanged(const Rectangle<int>&) {}

void MyViewport::viewedComponentChanged(Component*) {}

void MyViewport::deleteOrRemoveContent()
{
    // The reference is weak: content that was deleted elsewhere reads as null here and nothing is
    // left to do.
    if (auto* old = content.get())
    {
        // Unregistered before the removal, so that nothing that happens to the old content
        // triggers a new layout.
        old->removeComponentListener(this);
        if (deleteContent)
        {
            // Cleared first, so that the viewport does not look at a component while it is being deleted.
            content = nullptr;
            delete old;
        }
        else
        {
            // content keeps pointing to the old component in this branch; setViewedComponent
            // overwrites it right after the call.
            contentHolder.removeChildComponent(old);
        }
    }
}

void MyViewport::setViewedComponent(Component* newContent, bool deleteWhenRemoved)
{
    // Setting the same component again changes nothing, not even the deleteWhenRemoved choice made
    // the first time.
    if (content.get() == newContent)
        return;

    deleteOrRemoveContent();
    content = newContent;
    deleteContent = deleteWhenRemoved;

    if (newContent != nullptr)
    {
        contentHolder.addAndMakeVisible(newContent);
        // Positioned before the listener is added, so the move causes no layout of its own; the
        // call at the end does it once.
        newContent->setTopLeftPosition(0, 0);
        newContent->addComponentListener(this);
    }

    // Called before the layout, so getViewArea still describes the earlier state inside this
    // callback.
    viewedComponentChanged(newContent);
    updateVisibleArea();
}

// Content positions are negated view positions. With a holder 200 wide and content 500 wide, view
// x 400 gives max(-400, -300) = -300, the right end. Content 150 wide gives max(-400, 0) = 0:
// smaller content stays at the top left.
Point<int> MyViewport::contentPositionFor(Point<int> viewPosition) const
{
    const auto* c = content.get();
    if (c == nullptr)
        return {};
    return {jmax(jmin(0, -viewPosition.x), jmin(0, contentHolder.getWidth() - c->getWidth())),
            jmax(jmin(0, -viewPosition.y), jmin(0, contentHolder.getHeight() - c->getHeight()))};
}

// Only moves the content. The bars and lastVisibleArea follow through componentMovedOrResized, so
// an unchanged position has no effect.
void MyViewport::setViewPosition(int x, int y)
{
    if (auto* c = content.get())
        c->setTopLeftPosition(contentPositionFor({x, y}));
}

void MyViewport::setScrollBarsShown(bool showVertical, bool showHorizontal, bool allowVertical, bool allowHorizontal)
{
    // These two flags matter only to the wheel, so changing them alone needs no layout.
    allowVerticalWithoutBar = allowVertical;
    allowHorizontalWithoutBar = allowHorizontal;
    if (showVerticalBar != showVertical || showHorizontalBar != showHorizontal)
    {
        showVerticalBar = showVertical;
        showHorizontalBar = showHorizontal;
        updateVisibleArea();
    }
}

void MyViewport::setScrollBarThickness(int thickness)
{
    // Remembered so that lookAndFeelChanged leaves an explicitly chosen thickness alone.
    customThickness = thickness > 0;
    const int wanted = customThickness ? thickness : getLookAndFeel().getDefaultScrollbarWidth();
    if (wanted != scrollBarThickness)
    {
        scrollBarThickness = wanted;
        updateVisibleArea();
    }
}

void MyViewport::setScrollOnDragEnabled(bool enabled)
{
    if (enabled == isScrollOnDragEnabled())
        return;
    // Deleting the listener also ends a glide still running.
    dragToScrollListener = enabled ? std::make_unique<DragToScrollListener>(*this) : nullptr;
}

void MyViewport::resized()
{
    updateVisibleArea();
}

void MyViewport::componentMovedOrResized(Component&, bool, bool)
{
    updateVisibleArea();
}

void MyViewport::lookAndFeelChanged()
{
    if (!customThickness)
    {
        scrollBarThickness = getLookAndFeel().getDefaultScrollbarWidth();
        resized();
    }
}

// The other axis keeps its present value. A bar reporting the position already shown moves
// nothing, which ends the exchange between bar and content.
void MyViewport::scrollBarMoved(ScrollBar* bar, double newRangeStart)
{
    const int n = roundToInt(newRangeStart);
    const auto view = getViewPosition();
    if (bar == &horizontalScrollBar)
        setViewPosition(n, view.y);
    else if (bar == &verticalScrollBar)
        setViewPosition(view.x, n);
}

// Chooses the bars and sizes the holder, then feeds the bars from the content's position, corrects
// that position and reports a changed visible area. Resizing and each move of the content lead
// here, so it can be entered again from within its own setBounds and setTopLeftPosition calls.
void MyViewport::updateVisibleArea()
{
    const int t = scrollBarThickness;
    const int w = getWidth();
    const int h = getHeight();
    const bool barsFit = w > t && h > t;
    const bool canShowH = showHorizontalBar && barsFit;
    const bool canShowV = showVerticalBar && barsFit;

    bool hVisible = false;
    bool vVisible = false;
    Rectangle<int> area;
    for (int pass = 0; pass < layoutPasses; ++pass)
    {
        // A bar that does not hide itself counts as needed from the start, provided it may be
        // shown at all.
        hVisible = canShowH && !horizontalScrollBar.autoHides();
        vVisible = canShowV && !verticalScrollBar.autoHides();
        area = getLocalBounds();

        auto* c = content.get();
        if (c != nullptr && !area.contains(c->getBounds()))
        {
            hVisible = canShowH && (hVisible || c->getX() < 0 || c->getRight() > area.getWidth());
            vVisible = canShowV && (vVisible || c->getY() < 0 || c->getBottom() > area.getHeight());
            if (vVisible)
                area.setWidth(w - t);
            if (!area.contains(c->getBounds()))
            {
                // Checked again because the vertical bar has taken width. In a 100 by 100 viewport
                // with 10-pixel bars, content of 95 by 300 fits in width at first, but not in the
                // remaining 90, so it needs both bars.
                hVisible = canShowH && (hVisible || c->getRight() > area.getWidth());
                vVisible = canShowV && (vVisible || c->getBottom() > area.getHeight());
            }
        }
        // The horizontal bar lies over the content: it never takes height from the area.
        if (vVisible)
            area.setWidth(w - t);

        if (c == nullptr)
        {
            contentHolder.setBounds(area);
            break;
        }
        // Content that adapts to its parent's size can change its bounds during setBounds; another
        // pass then checks the bars against the new size. Unchanged bounds mean the layout has
        // settled.
        const auto before = c->getBounds();
        contentHolder.setBounds(area);
        if (before == c->getBounds())
            break;
    }

    auto* c = content.get();
    const auto contentBounds = c != nullptr ? c->getBounds() : Rectangle<int>();
    auto origin = -contentBounds.getPosition();

    horizontalScrollBar.setBounds(0, area.getHeight() - t, area.getWidth(), t);
    // The limits come before the current range, because the bar constrains the current range to
    // them.
    horizontalScrollBar.setRangeLimits(0.0, contentBounds.getWidth(), sendNotificationAsync);
    horizontalScrollBar.setCurrentRange(origin.x, area.getWidth(), sendNotificationAsync);
    horizontalScrollBar.setSingleStepSize(singleStepX);
    // The values just set came from the content; without the cancel the bar would report them back
    // to scrollBarMoved as if the user had scrolled.
    horizontalScrollBar.cancelPendingUpdate();
    // A bar that may appear but is not needed means the content fits, so its scroll offset is
    // dropped. Where the bar is not allowed the offset stays, which keeps positions set by
    // setViewPosition.
    if (canShowH && !hVisible)
        origin.setX(0);

    verticalScrollBar.setBounds(area.getWidth(), 0, t, area.getHeight());
    verticalScrollBar.setRangeLimits(0.0, contentBounds.getHeight(), sendNotificationAsync);
    verticalScrollBar.setCurrentRange(origin.y, area.getHeight(), sendNotificationAsync);
    verticalScrollBar.setSingleStepSize(singleStepY);
    verticalScrollBar.cancelPendingUpdate();
    if (canShowV && !vVisible)
        origin.setY(0);

    horizontalScrollBar.setVisible(hVisible);
    verticalScrollBar.setVisible(vVisible);

    if (c != nullptr)
    {
        const auto wanted = contentPositionFor(origin);
        if (c->getPosition() != wanted)
        {
            // The move comes back here through componentMovedOrResized.
            c->setTopLeftPosition(wanted);
            // The nested call has already stored and reported the visible area; going on would use
            // the outdated contentBounds and origin.
            return;
        }
    }

    // Limited by what the content can fill: content 150 wide in an area of 200 gives a width of
    // 150, and no content gives an empty rectangle.
    const Rectangle<int> visible(origin.x, origin.y, jmin(contentBounds.getWidth() - origin.x, area.getWidth()),
                                 jmin(contentBounds.getHeight() - origin.y, area.getHeight()));
    if (lastVisibleArea != visible)
    {
        // Stored before the callback, so that getViewArea is current inside it and a nested layout
        // compares with the new value.
        lastVisibleArea = visible;
        visibleAreaChanged(visible);
    }

    // Delivers at once a change the bars picked up after the cancels above, for example from
    // within visibleAreaChanged.
    horizontalScrollBar.handleUpdateNowIfNeeded();
    verticalScrollBar.handleUpdateNowIfNeeded();
}

// With a step of 16, a delta of 0.1 gives 22.4 and so 22 pixels; 0.001 gives 0.224, which is
// raised to 1 so that slow turns still move.
int MyViewport::wheelPixels(float delta, int singleStep)
{
    if (delta == 0.0f)
        return 0;
    auto pixels = delta * ((float) singleStep * wheelScale);
    if (pixels < 0.0f && pixels > -1.0f)
        pixels = -1.0f;
    else if (pixels > 0.0f && pixels < 1.0f)
        pixels = 1.0f;
    return roundToInt(pixels);
}

bool MyViewport::useMouseWheelMoveIfNeeded(const MouseEvent& e, const MouseWheelDetails& wheel)
{
    if (!scrollModifierHeld(e.mods))
        return false;

    // A direction can scroll when its bar is showing or when its owner allowed it without one in
    // setScrollBarsShown.
    const bool canScrollV = allowVerticalWithoutBar || verticalScrollBar.isVisible();
    const bool canScrollH = allowHorizontalWithoutBar || horizontalScrollBar.isVisible();
    if (!canScrollV && !canScrollH)
        return true;

    const int dx = wheelPixels(wheel.deltaX, singleStepX);
    const int dy = wheelPixels(wheel.deltaY, singleStepY);
    auto p = getViewPosition();
    if (dx != 0 && dy != 0 && canScrollH && canScrollV)
    {
        p.x -= dx;
        p.y -= dy;
    }
    else if (!canScrollH)
    {
        // Only the vertical direction can move here, so a sideways delta is dropped.
        if (canScrollV)
            p.y -= dy;
    }
    else if (dx != 0)
    {
        // The sideways delta wins here; a vertical one that comes with it is dropped, since
        // vertical scrolling is not possible in that case.
        p.x -= dx;
    }
    else if (!e.mods.isShiftDown() && canScrollV)
    {
        // Holding Shift skips this branch, so a vertical turn then scrolls sideways even where the
        // content could move vertically.
        p.y -= dy;
    }
    else
    {
        // A vertical turn scrolls sideways where only the horizontal direction can move.
        p.x -= dy;
    }

    // p is not clamped yet. At an edge it differs from the present position, but setViewPosition
    // leaves the content in place and the turn still counts as used.
    if (p != getViewPosition())
        setViewPosition(p);
    return true;
}

void MyViewport::mouseWheelMove(const MouseEvent& e, const MouseWheelDetails& wheel)
{
    // With the wheel switched off the turn is neither used nor passed on.
    if (!gestures.mouseWheelEnabled())
        return;
    if (!useMouseWheelMoveIfNeeded(e, wheel))
        Component::mouseWheelMove(e, wheel);
}
} // namespace juce
