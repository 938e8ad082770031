// The panel on which the user chooses what a library action, the console's initialisation or the console's safes
// cover: 170 scope dots over one scope node, a sub-selection pop-up for group strings, and its keys.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "popups/SnapshotScopeDot.h"
#include "popups/SnapshotScopeSubSelect.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class CcontrolEngine;
namespace ce
{
class Cscopes;
}
namespace gui_modules
{
class ActionButton;
class IconButton;
} // namespace gui_modules

/**
    Built for one use: the caller constructs it, sets the action and close keys, binds a scope node in one of the
    four modes (scopes::EditMode) and shows it in a call-out box, which owns and deletes it. Every press on a dot
    writes the scope node at once; the action key only tells the caller that the user confirmed: it clicks the
    owner button when there is one, and with notify mode 1 or 2 posts CallbackEvent::scopeEditorAction (value: the
    event code) to the target, with no sender, since the box deletes this panel before the target handles the
    event. Every key closes the box.

    The console gives the safes that modes 1 and 2 compare with, and names the fader areas' and compact custom
    controls' layers in the pop-up; the mode 1 scope node is its safes node.
*/
class SnapshotScopeEdit : public juce::Component, public ncl::ClistenCallbackHandler, public juce::Button::Listener
{
public:
    static constexpr int width = 1260;
    static constexpr int height = 740;

    /** The panel's children as its placement table names them: dot i of the editor is child i. */
    struct Layout
    {
        enum Child : int
        {
            largeNone = scopes::editorDotCount,
            largeAll,
            smallNone,
            smallAll,
            closeButton,
            noGlobButton,
            childCount
        };
        static constexpr int rowCount = 39;
        static const gui_modules::Placement placements[rowCount];
    };

    /** owner: the button the action key clicks, or null. */
    explicit SnapshotScopeEdit(juce::Button* owner, CcontrolEngine* console);
    ~SnapshotScopeEdit() override;

    /** Null label: the action key stays hidden and nothing else changes. notifyMode 1 or 2 posts, 0 does not. */
    void setActionButton(const char* label, const juce::Image& image, juce::Component* target, int eventCode,
                         int notifyMode);
    /** CLOSE reads "CANCEL" (where its caption shows) with the clear picture; it only closes. */
    void setCancelButton(juce::Component* target, int code);
    /** CLOSE reads "CLOSE" with the done picture; it only closes. */
    void setCloseButton(juce::Component* target, int code);
    /** Binds every dot to scopes in mode (0..3); runs again whenever the scope's ignore-safes flag changes. */
    void bindScopes(ce::Cscopes* scopes, int mode);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void buttonClicked(juce::Button*) override;
    void paint(juce::Graphics&) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;

    SnapshotScopeDot& getDot(int i) { return *dots[(size_t) i]; }
    SnapshotScopeSubSelect& getPopup() { return *popup; }
    gui_modules::IconButton& getButton(Layout::Child child);
    gui_modules::ActionButton& getActionButton() { return *actionButton; }
    int getMode() const { return mode; }
    bool showsContents() const { return contentsShown; }
    /** Child n of a placement row; null for none. */
    juce::Component* childAt(int child, int n = 0);

private:
    void close();
    void setAll(bool in, int firstDot);
    /** The first shown dot under a point of the panel; -1 for none. */
    int dotAt(juce::Point<int> at) const;
    juce::Rectangle<int> actionButtonBounds() const;

    std::array<std::unique_ptr<SnapshotScopeDot>, scopes::editorDotCount> dots;
    std::unique_ptr<gui_modules::IconButton> largeNone, largeAll, smallNone, smallAll, closeKey, noGlob;
    std::unique_ptr<gui_modules::ActionButton> actionButton;
    std::unique_ptr<SnapshotScopeSubSelect> popup;
    juce::Button* owner;
    CcontrolEngine* console;
    ce::Cscopes* scope = nullptr;
    int mode = scopes::libraryScope;
    bool contentsShown = true;
    juce::Component::SafePointer<juce::Component> target;
    int eventCode = 0;
    int notifyMode = 0;
    bool dragValue = false;
    bool dragging = false;
    gui_modules::ParameterBinding ignoreSafes{*this, gui_modules::ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SnapshotScopeEdit)
};
