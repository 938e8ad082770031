// The scope choice of INIT CONSOLE until the library's scope editor exists: everything, or nothing.
#pragma once

#include "gui_modules/Placement.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ce
{
class Cscopes;
}
namespace gui_modules
{
class TxtButton;
}

/**
    Offers the one scope the factory initialisation can apply today, the whole console: ALL marks every item of
    the bound scope with '+'; INIT clicks the owner button and closes; CANCEL closes. It keeps the scope editor's
    calls (setActionButton, setCancelButton, bindScopes), so the scope editor can take its place unchanged.
*/
class InitScopeChooser : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 420;
    static constexpr int height = 132;

    /** The chooser's children as its placement table names them, and the table it lays out from. */
    struct Layout
    {
        enum Child : int
        {
            allButton,
            actionButton,
            cancelButton,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** owner: the button INIT clicks. */
    explicit InitScopeChooser(juce::Button* owner);
    ~InitScopeChooser() override;

    void setActionButton(const char* caption, const juce::Image& icon, juce::Component* target, int code,
                         int notifyMode);
    void setCancelButton(juce::Component* target, int code);
    void bindScopes(ce::Cscopes* scope, int mode);

    void buttonClicked(juce::Button*) override;
    void resized() override;
    void paint(juce::Graphics&) override;

    gui_modules::TxtButton& getAllButton() { return *allButton; }
    gui_modules::TxtButton& getActionButton() { return *actionButton; }
    gui_modules::TxtButton& getCancelButton() { return *cancelButton; }
    /** Child n of a placement row; null for none. */
    juce::Component* childAt(int child, int n = 0);

private:
    void close();
    void markAll(bool on);

    juce::Button* owner;
    ce::Cscopes* scope = nullptr;
    std::unique_ptr<gui_modules::TxtButton> allButton, actionButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InitScopeChooser)
};
