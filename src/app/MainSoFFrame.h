// The status header over the top bar's header area: a signal-coloured frame with a caption for the selected strip's
// role (sends on fader, talkback, source solo, talking) and, on request, a box with the active scene or snapshot.
#pragma once

#include "gui_modules/TextLabel.h"
#include "ncl/Clistener.h"
#include "shell/HeaderTexts.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

/**
    Transparent, 448 x 40, placed by the top bar at (4, 4); it never takes the mouse. Everything it shows comes from
    listeners: tag 0 the roles, tag 1 the scene text, tag 2 a snapshot loaded on the console (which clears the
    editor's own active snapshot name). Message thread only.
*/
class MainSoFFrame : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    enum Tag : int
    {
        rolesTag = 0,
        sceneTag = 1,
        consoleSnapshotTag = 2
    };

    MainSoFFrame();
    ~MainSoFFrame() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void listenCallback(int tag, ncl::Cnode* node) override;

    const app::StripRoles& getRoles() const { return roles; }
    juce::String getSceneText() const { return sceneLabel->getText(); }

private:
    void updateRoles();
    void updateSceneText();

    std::unique_ptr<gui_modules::TextLabel> sceneLabel;
    app::StripRoles roles;
    std::vector<std::unique_ptr<ncl::Clistener>> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainSoFFrame)
};

/** The library of a control engine as the header texts read it. */
app::LibraryView libraryViewOf(const class CcontrolEngine& engine);
