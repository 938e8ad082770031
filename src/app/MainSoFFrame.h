// The status header over the top bar's header area: a signal-coloured frame with a caption for the selected strip's
// role (sends on fader, talkback, source solo, talking) and, on request, a box with the active scene or snapshot.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "shell/HeaderTexts.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    Transparent, 448 x 40, placed by the top bar at (4, 4); it never takes the mouse. Everything it shows comes from
    its bindings: the roles, the scene text, and a snapshot loaded on the console (which clears the editor's own
    active snapshot name). Message thread only.
*/
class MainSoFFrame : public juce::Component
{
public:
    MainSoFFrame();
    ~MainSoFFrame() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    const app::StripRoles& getRoles() const { return roles; }
    juce::String getSceneText() const { return sceneLabel->getText(); }

private:
    void updateRoles();
    void updateSceneText();
    void followConsoleSnapshot();

    std::unique_ptr<gui_modules::TextLabel> sceneLabel;
    app::StripRoles roles;
    // Last, so that it goes first: its callbacks reach the label.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainSoFFrame)
};

/** The library of a control engine as the header texts read it. */
app::LibraryView libraryViewOf(const class CcontrolEngine& engine);
