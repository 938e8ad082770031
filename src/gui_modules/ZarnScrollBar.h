// The vertical scroll bar beside the editor's lists: arrows that step the list's position and a bar to drag.
#pragma once

#include "gui_modules/GesturePreferences.h"
#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/*
    Who calls whom: a page draws its list as a fixed number of rows whose first item is the position parameter (an
    integer, usually parentless). It owns one ZarnScrollBar, calls setContent whenever the list's content or rows
    change and setPosition when only the position changed; the bar's length and place follow from those reports,
    never from the parameter's notices. The scroll bar writes the position: the arrows and the wheel step it, a
    drag of the bar sets it in proportion. Message thread only.
*/

/** Geometry and place of the movable bar; positions count steps of itemsPerStep items. */
class DragBar : public juce::Component
{
public:
    /** The highest bar top is trackLength - barLength + this; the lowest is this. */
    static constexpr int topInset = 5;

    /** position is the scroll bar's binding to the list's position; it must outlive the bar. */
    DragBar(const gui_modules::ParameterBinding& position, int width, int height, int trackLength);

    /** ceil(itemCount / itemsPerStep) - visibleSteps, not below 0. */
    void updateMaxPosition();

    /**
        Places the bar for the current position with below steps after the visible ones. True when the list needs
        scrolling and the bar was placed; false when everything fits or a drag holds the bar.
    */
    bool placeBar(int below);

    /** The position a bar top stands for: maxPosition x min(1, (barTop - 5) / travel), unrounded. */
    float positionForBarTop(int top) const;

    ncl::Cpar* getPositionParameter() const { return position.getParameter(); }

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int itemCount = 0;
    int itemsPerStep = 1;
    int visibleSteps = 1;
    int maxPosition = 0;
    int trackLength;
    float travel = 0.0f;
    int barLength;
    int barTop = topInset;
    int dragStartTop = topInset;
    bool dragging = false;

private:
    const gui_modules::ParameterBinding& position;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DragBar)
};

/**
    The frame of the scroll bar: the black track with an arrow zone of 36 pixels at each end, and the DragBar between
    them. The arrows are grey while there is somewhere to scroll, black otherwise.
*/
class ZarnScrollBar : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** Height of each arrow zone. */
    static constexpr int arrowZone = 36;

    /** Binds positionPar (no refresh yet); the owner then calls setContent or setPosition. */
    ZarnScrollBar(int width, int height, ncl::Cpar* positionPar, int itemCount, int itemsPerStep, int visibleSteps);
    ~ZarnScrollBar() override;

    /**
        The owner's report after filling its rows: itemCount items, itemsBelow of them after the last visible row.
        True when the list needs scrolling and the bar was placed.
    */
    bool setContent(int itemCount, int itemsBelow);
    /** The owner's report when only the position changed (the position parameter's step index). */
    bool setPosition(int position);
    /** Stores the item count and the highest position; the bar stays. */
    void setItemCount(int itemCount);
    int getMaxPosition() const { return dragBar->maxPosition; }

    /** The wheel preference the bar obeys (of the gesture preferences); on until handed. */
    void setGesturePreferences(const gui_modules::GesturePreferences& preferences) { gestures = preferences; }
    const gui_modules::GesturePreferences& getGesturePreferences() const { return gestures; }

    /** Pulls a position beyond the highest useful one back; the bar moves only through the owner's reports. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    void mouseDown(const juce::MouseEvent& event) override;
    /** Steps the position while "mousewheelon" is on; otherwise the wheel is swallowed. */
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

    std::unique_ptr<DragBar> dragBar;
    bool arrowsActive = false;

private:
    int currentPosition() const;

    gui_modules::GesturePreferences gestures;

    gui_modules::ParameterBinding listener{*this, gui_modules::ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZarnScrollBar)
};
