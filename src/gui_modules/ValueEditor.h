// The pop-up value editor of sliders, faders and trims: a 72 x 28 text box in a call-out box at the control.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncl
{
class Cpar;
}

namespace gui_modules
{
class Textbox;

constexpr int valueEditorWidth = 72;
constexpr int valueEditorHeight = 28;

/**
    Opens the value editor for par in a call-out box of its own on the desktop, pointing at target's screen bounds,
    and gives it the keyboard focus. Return or loss of focus applies the typed text and closes the box; Escape
    closes it without writing. The call-out box owns the editor; the returned pointer is valid until it closes.
    Null when par is null: a control without parameter has nothing to edit. Message thread only.
*/
Textbox* openValueEditor(juce::Component& target, ncl::Cpar* par);
} // namespace gui_modules
