// A one-line text field bound to a parameter: shows its formatted value and applies typed text to it.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    Shows the bound parameter's value with its unit (at most 31 characters) and refreshes on every change of it,
    whoever wrote it. Typed text reaches the parameter only after setReadOnly(false) or bindForEditing(): Return and
    loss of focus commit it through the parameter's text form, Escape drops it and shows the value again.

    As a pop-up value editor (popupEditor set, usually through openValueEditor()), committing or cancelling also
    ends the modal state of its parent with result 0, which closes the call-out box that holds it; once closed it
    writes nothing more, so the loss of focus that follows the close never writes a second time.

    Its colours are copies of palette entries taken at construction.
*/
class Textbox : public juce::TextEditor, public juce::TextEditor::Listener, public ncl::ClistenCallbackHandler
{
public:
    /** Most characters a shown value keeps. */
    static constexpr int maxShownLength = 31;

    /** With par the box binds to it and shows its value at once; without, it has no parameter until bound. */
    Textbox(int width, int height, ncl::Cpar* par);
    ~Textbox() override;

    /** Whether typed text may reach the parameter; also the editor's read-only state, caret and select-all. */
    void setReadOnly(bool readOnly);
    bool isReadOnlyBox() const { return readOnly; }

    /** Binds a box built without parameter and makes it an editable, visible one-line field. Null does nothing. */
    void bindForEditing(ncl::Cpar* par);

    /** Applies the whole text to the parameter (no force, the editor as source) and shows its value again. */
    void commitText();

    ncl::Cpar* getParameter() const { return binding.getParameter(); }

    void listenCallback(int tag, ncl::Cnode* node) override;

    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override;
    void textEditorFocusLost(juce::TextEditor&) override;

    void paint(juce::Graphics& g) override;

    bool popupEditor = false;

private:
    /** Ends the pop-up's modal state once; later commits then do nothing. */
    void closePopup();
    void showValue();

    bool readOnly = true;
    bool closed = false;
    ParameterBinding binding{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Textbox)
};
} // namespace gui_modules
