// The send-tap handle of the channel editor: a marker beside the editor strip at the selected channel's tap point,
// which the user drags to another row while the process edit switch is on.
#pragma once

#include "gui_modules/BindingSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Built once by the home view at (38, 0), behind the editor strip; it follows "selidx", the process edit switch
    and the selected channel's "ptap" itself. Drawn and active only while the switch is on and a channel is
    selected. A drag moves it on screen; the release writes "ptap" and the handle returns to the rest row of the
    (new) tap point. Message thread only.
*/
class SetupSendTap : public juce::Component
{
public:
    static constexpr int width = 126;
    static constexpr int height = 32;

    SetupSendTap(ncl::Cpar& selection, ncl::Cpar& editSwitch);

    bool isActive() const { return active; }
    /** The top where the handle rests for the current tap point. */
    int getRestY() const { return restY; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    enum Tag : int
    {
        selectionTag,
        editTag,
        tapTag
    };

    void follow(bool selectionChanged);

    ncl::Cpar& editSwitch;
    juce::Image handle;
    bool active = false;
    int restY = 0;
    int startY = 0;
    int startMouseY = 0;

    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupSendTap)
};
