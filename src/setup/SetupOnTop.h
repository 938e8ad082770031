// "SET ALWAYS ON TOP": which kinds of floating window stay above the other windows of the desktop.
#pragma once

#include "gui_modules/Placement.h"
#include "setup/SetupPageStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Clocalprefs;

namespace gui_modules
{
class OnOffSwitch;
}

/**
    Made for each click on the general page's SETUP button and owned by its call-out box. It edits the children of
    "_guiprefs" "winontop" of the editor-local control engine; the floating windows apply them, an open one at once.
    Child 1 has no window and is never shown. The custom-control and effects windows share one "ALL" switch each,
    which holds no parameter: it opens on when every window of its group is on top, and a click writes its new state
    into the whole group.
*/
class SetupOnTop : public juce::Component, public juce::Button::Listener
{
public:
    /** The page's children as its placement table names them. */
    struct Layout
    {
        enum Child : int
        {
            title,
            surfaceLabels,
            recorderLabels,
            customControlLabel,
            effectsLabel,
            dorvikLabel,
            surfaceSwitches,
            recorderSwitches,
            customControlSwitch,
            effectsSwitch,
            dorvikSwitch,
            childCount
        };
        /** The switches keep their distance from the right edge and the title its width less 48. */
        static const gui_modules::Placement placements[childCount];
    };

    SetupOnTop(int width, int height);
    ~SetupOnTop() override;

    void resized() override;
    void paint(juce::Graphics&) override;
    void buttonClicked(juce::Button*) override;

    juce::Component* childAt(int child, int n = 0) const { return children.at(child, n); }
    gui_modules::OnOffSwitch& getCustomControlSwitch() { return *customControlSwitch; }
    gui_modules::OnOffSwitch& getEffectsSwitch() { return *effectsSwitch; }
    /** The switch of "winontop" child 2..10 or 31; null for others. */
    gui_modules::OnOffSwitch* switchOfChild(int child) const;

private:
    setup::PageChildren children{*this, Layout::childCount};
    Clocalprefs* prefs;
    gui_modules::OnOffSwitch* customControlSwitch = nullptr;
    gui_modules::OnOffSwitch* effectsSwitch = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupOnTop)
};
