// The pop-up value editor of sliders, faders and trims: a 72 x 28 text box in a call-out box at the control.
#include "gui_modules/ValueEditor.h"

#include "gui_modules/Palette.h"
#include "gui_modules/Textbox.h"

namespace gui_modules
{
Textbox* openValueEditor(juce::Component& target, ncl::Cpar* par)
{
    if (par == nullptr)
        return nullptr;

    auto editor = std::make_unique<Textbox>(valueEditorWidth, valueEditorHeight, nullptr);
    editor->bindForEditing(par);
    editor->setColour(juce::TextEditor::highlightColourId, paletteColour(paletteCyan).withAlpha(0.4f));
    editor->popupEditor = true;

    auto* shown = editor.get();
    juce::CallOutBox::launchAsynchronously(std::move(editor), target.getScreenBounds(), nullptr);
    shown->grabKeyboardFocus();
    return shown;
}
} // namespace gui_modules
