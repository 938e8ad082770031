// The pop-up that edits the single items of one scope string (a source group, the custom controls, the strips...)
// with up to 68 dots and NONE, ALL and CLOSE.
#pragma once

#include "popups/SnapshotScopeDot.h"
#include "shell/ScopeEditRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class CcontrolEngine;
namespace gui_modules
{
class IconButton;
}

/**
    Built once by its holder and laid out again by every showAt; the holder sets its bounds and shows it. Inside a
    call-out box (close by modal exit: the channel library page, the channel tool box) closing ends the box's modal
    state; as a hidden child over the scope editor it hides itself. While shown it takes every press inside its
    bounds and dims everything outside its frame; a press outside the frame closes it and switches nothing.

    The console, when given, names the compact custom-control layers and the fader areas' layers; without one those
    items show their numbers only.
*/
class SnapshotScopeSubSelect : public juce::Component, public juce::Button::Listener
{
public:
    explicit SnapshotScopeSubSelect(bool closeByModalExit, CcontrolEngine* console = nullptr);
    ~SnapshotScopeSubSelect() override;

    /**
        Lays the pop-up out for group's string scope (compared with compare, may be null) near (x, y) of the holder,
        binds its dots and repaints; it does not show itself. availability (null: every item available) marks
        items "N/A" for the send and strip groups.
    */
    void showAt(int x, int y, ncl::Cpar* scope, ncl::Cpar* compare, int group, const char* availability);

    /** A NONE or ALL key of size x size in one colour, its picture 32 x 32 at the top centre. */
    static std::unique_ptr<gui_modules::IconButton> makeSelectKey(const char* image, const char* caption, int size,
                                                                  juce::uint32 colour);

    const scopes::PopupFrame& getFrame() const { return frame; }
    int getGroup() const { return group; }
    const juce::String& getTitle() const { return title; }
    SnapshotScopeDot& getDot(int i) { return *dots[(size_t) i]; }
    gui_modules::IconButton& getNoneButton() { return *noneButton; }
    gui_modules::IconButton& getAllButton() { return *allButton; }
    gui_modules::IconButton& getCloseButton() { return *closeButton; }

    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void buttonClicked(juce::Button*) override;

private:
    void close();
    /** The first shown dot under a point of this component; null for none. */
    SnapshotScopeDot* dotAt(juce::Point<int> at);
    scopes::PopupFacts factsFor(int group, const ncl::Cpar& scope, std::vector<std::string>& names) const;

    std::array<std::unique_ptr<SnapshotScopeDot>, scopes::popupDotCount> dots;
    std::unique_ptr<gui_modules::IconButton> noneButton, allButton, closeButton;
    CcontrolEngine* console;
    scopes::PopupFrame frame{0, 0, 456, 80};
    juce::String title;
    int group = scopes::noPopup;
    bool dragValue = false;
    bool dragging = false;
    const bool closeByModalExit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SnapshotScopeSubSelect)
};
