// The editor's own scrolling container: fixed scroll bars, a horizontal bar over the content, drag with momentum.
#pragma once

#include "gui_modules/GesturePreferences.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace juce
{
/**
    Shows one content component through a clipping holder, with a vertical bar in a column at the right and a
    horizontal bar lying over the bottom of the content area (which keeps its full height). The bars are members
    that live as long as the viewport; the show flags only decide whether they may appear.

    It never takes keyboard focus and never scrolls from the keyboard. The wheel scrolls it only while Ctrl or Alt is
    held and the "mousewheelon" preference it is handed is on; a plain wheel turn goes to the parent. With
    drag-to-scroll on, a drag of more than 8 pixels while Ctrl or Alt is held moves the content with the pointer,
    and after the release it glides on and slows down. Subclasses hear visibleAreaChanged to lay their owner out
    again. Message thread only.
*/
class MyViewport : public Component, private ComponentListener, private ScrollBar::Listener
{
public:
    MyViewport();
    ~MyViewport() override;

    /** Replaces the content (the old one is deleted or removed as it was asked when set); null is allowed. */
    void setViewedComponent(Component* newContent, bool deleteWhenRemoved = true);
    Component* getViewedComponent() const noexcept { return content.get(); }

    /** Scrolls so that (x, y) of the content is at the top left, clamped to the content. */
    void setViewPosition(int x, int y);
    void setViewPosition(Point<int> position) { setViewPosition(position.x, position.y); }
    /** The top left of the visible area in content coordinates. */
    Point<int> getViewPosition() const noexcept { return lastVisibleArea.getPosition(); }
    /** The part of the content shown, in content coordinates. */
    Rectangle<int> getViewArea() const noexcept { return lastVisibleArea; }
    /** The area the content is shown in, in the viewport's coordinates. */
    Rectangle<int> getContentArea() const { return contentHolder.getBounds(); }

    void setScrollBarsShown(bool showVertical, bool showHorizontal, bool allowVerticalWithoutBar = false,
                            bool allowHorizontalWithoutBar = false);
    /** 0 or less: the LookAndFeel's default scroll bar width. */
    void setScrollBarThickness(int thickness);
    int getScrollBarThickness() const noexcept { return scrollBarThickness; }

    /** The wheel preference the viewport obeys (of the gesture preferences); on until handed. */
    void setGesturePreferences(const gui_modules::GesturePreferences& preferences) { gestures = preferences; }
    const gui_modules::GesturePreferences& getGesturePreferences() const { return gestures; }

    void setScrollOnDragEnabled(bool enabled);
    bool isScrollOnDragEnabled() const noexcept { return dragToScrollListener != nullptr; }

    ScrollBar& getVerticalScrollBar() noexcept { return verticalScrollBar; }
    ScrollBar& getHorizontalScrollBar() noexcept { return horizontalScrollBar; }

    /** Called whenever the visible area changed; empty here. */
    virtual void visibleAreaChanged(const Rectangle<int>& newVisibleArea);
    /** Called after the content was replaced; empty here. */
    virtual void viewedComponentChanged(Component* newContent);

    /**
        Scrolls by a wheel turn when Ctrl or Alt is held and a direction can scroll; true when the turn was used
        (also when nothing moved), false when it should go to the parent.
    */
    bool useMouseWheelMoveIfNeeded(const MouseEvent& event, const MouseWheelDetails& wheel);

    /** Pixels a wheel delta scrolls: delta x step x 14, at least one pixel, rounded. */
    static int wheelPixels(float delta, int singleStep);

    void resized() override;
    void lookAndFeelChanged() override;
    bool keyPressed(const KeyPress&) override { return false; }
    void mouseWheelMove(const MouseEvent& event, const MouseWheelDetails& wheel) override;

    class DragToScrollListener;

private:
    void componentMovedOrResized(Component&, bool wasMoved, bool wasResized) override;
    void scrollBarMoved(ScrollBar* bar, double newRangeStart) override;

    void updateVisibleArea();
    void deleteOrRemoveContent();
    /** Where the content's top left goes for a view position, clamped so that the content covers the holder. */
    Point<int> contentPositionFor(Point<int> viewPosition) const;

    WeakReference<Component> content;
    Rectangle<int> lastVisibleArea;
    int scrollBarThickness = 0;
    int singleStepX = 16;
    int singleStepY = 16;
    bool showHorizontalBar = true;
    bool showVerticalBar = true;
    bool deleteContent = true;
    bool customThickness = false;
    bool allowVerticalWithoutBar = false;
    bool allowHorizontalWithoutBar = false;
    Component contentHolder;
    ScrollBar verticalScrollBar{true};
    ScrollBar horizontalScrollBar{false};
    std::unique_ptr<DragToScrollListener> dragToScrollListener;
    gui_modules::GesturePreferences gestures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MyViewport)
};
} // namespace juce
