// The strip-move overlay: laid over the fader section while the user drags strips of the main window's fader layer
// into a new order.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A translucent cover over the whole fader section. A press picks the slot under the pointer, a drag marks the side
    of the slot where the strip will land, and the release moves that fader entry there, shifting the entries in
    between by one. While it exists the strips underneath get no mouse input. Made by the main component when its
    "Move" key goes on, deleted when it goes off. Message thread only.
*/
class MousePad : public juce::Component
{
public:
    /** layer: the editor fader layer (0..10) whose entries move. */
    explicit MousePad(int layer);
    /** Clears the strip-move flag. */
    ~MousePad() override;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    /** Keeps covering the whole section when its width follows a new strip count. */
    void parentSizeChanged() override;

    int getLayer() const { return layer; }
    int getSource() const { return source; }
    int getTarget() const { return target; }

    /** The lock that each entry's copy holds: one for the process, shared with any code that rewrites entries. */
    static juce::CriticalSection& entryLock();

private:
    const int layer;
    int source = -1;
    int target = -1;
    int pressX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MousePad)
};

/**
    Moves the fader entry at slot source of editor layer 0..10 to slot target, shifting those between by one; each
    entry's three step indices ("type", "i", "dst") are copied under MousePad::entryLock, one entry at a time. Then
    the layer's strip count is recounted and announced, so the fader section lays out again also when it stayed.
    Nothing moves unless both slots lie below the strip count and differ; false then.
*/
bool moveEditLayerEntry(int layer, int source, int target);
