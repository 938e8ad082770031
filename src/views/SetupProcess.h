// One block of the channel editor's processing chain (gate, dynamics, EQ, pre insert, post insert): its on/off key,
// and, while the process edit switch is on, a handle that drags the block to another place in the channel's order.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Built once by the home view, which places it and re-places it whenever the channel's "proc" changes; the block
    follows the selected strip ("selidx") and the process edit switch itself. A drag moves it only on screen; the
    release writes the new order (channels only) and the home view then puts every block on its row. Message
    thread only.
*/
class SetupProcess : public juce::Component
{
public:
    /** type 0..3: the block of "GDEI"[type]; 4 the post insert, which never moves. */
    SetupProcess(int width, int height, int type, ncl::Cpar& selection, ncl::Cpar& editSwitch);

    /**
        Moves this block's letter to order position target (0..3) in the selected channel's "proc"; when its place
        does not change, puts the block back on its row. Nothing for a strip that is not a channel.
    */
    void moveBlock(int type, int target);

    /** Whether a drag may move it: the home view decides by block and strip kind. */
    void setMovable(bool on) { movable = on; }
    bool isMovable() const { return movable; }
    bool isDragging() const { return dragging; }
    int getType() const { return type; }
    gui_modules::IconButton& getButton() { return button; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    /** The colour of the block's key while on. */
    static juce::Colour onColourOf(int type);

private:
    enum Tag : int
    {
        selectionTag,
        editTag
    };

    bool editing() const;
    void followSelection();
    void followEditSwitch();

    const int type;
    ncl::Cpar& editSwitch;
    gui_modules::IconButton button;
    juce::Image edge;
    juce::Image fixedMarker;
    bool movable = false;
    bool dragging = false;
    int startY = 0;
    int startMouseY = 0;

    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupProcess)
};
