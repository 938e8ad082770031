// A one-line text field bound to a parameter: shows its formatted value and applies typed text to it.
#include "gui_modules/Textbox.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
namespace
{
// Runs a text editor as a view of one parameter: notices rewrite the text, and Return or loss of
// focus sends the typed text back. The editor is its own listener, so its key and focus events
// arrive in the methods below. As a popup it also ends its parent's modal state after Return,
// Escape or loss of focus, and the closed flag stops any commit after that.
constexpr juce::uint32 highlightedTextColour = 0xfff0f0f0;
constexpr float selectionAlpha = 0.4f;
constexpr float outlineThickness = 2.0f;
} // namespace

Textbox::Textbox(int width, int height, ncl::Cpar* par) : juce::TextEditor("TextBox")
{
    setColour(juce::TextEditor::textColourId, paletteColour(grey6));
    setColour(juce::TextEditor::backgroundColourId, paletteColour(grey0));
    setColour(juce::TextEditor::outlineColourId, paletteColour(grey5));
    setColour(juce::TextEditor::highlightedTextColourId, juce::Colour(highlightedTextColour));
    setColour(juce::TextEditor::highlightColourId, paletteColour(paletteAmber).withAlpha(selectionAlpha));
    setColour(juce::CaretComponent::caretColourId, paletteColour(paletteAmber));
    setSelectAllWhenFocused(true);
    addListener(this);
    setFont(arialFont(18.0f));
    setIndents(8, 4);

    if (par != nullptr)
        binding.bind(par);
    setSize(width, height);
}

Textbox::~Textbox()
{
    removeListener(this);
}

void Textbox::setReadOnly(bool ro)
{
    // This copy is what commitText tests, so it must change together with the toolkit's own
    // setting.
    readOnly = ro;
    juce::TextEditor::setReadOnly(ro);
    setCaretVisible(!ro);
    setSelectAllWhenFocused(!ro);
}

void Textbox::bindForEditing(ncl::Cpar* par)
{
    // A null parameter changes nothing: the old binding, visibility and editing mode stay.
    if (par == nullptr)
        return;

    binding.bind(par);
    setVisible(true);
    setMultiLine(false, false);
    setReturnKeyStartsNewLine(false);
    readOnly = false;
    juce::TextEditor::setReadOnly(false);
    setCaretVisible(true);
    setSelectAllWhenFocused(true);
    setScrollbarsShown(false);
    setPopupMenuEnabled(false);
}

void Textbox::commitText()
{
    // A popup that is already closing can still lose focus; closed keeps that from writing a
    // second time.
    if (closed || readOnly || !binding.isBound())
        return;

    // The temporary string lives until the call returns, so the raw pointer stays valid throughout
    // it.
    binding.setFromText(getText().toRawUTF8());
    // A text the parameter rejected or rounded gives way to what the parameter now holds.
    showValue();
}

void Textbox::showValue()
{
    if (auto* par = binding.getParameter())
    {
        Cstr<maxShownLength + 1> text;
        par->formatValue(text, true, false, false);
        // Setting the text silently keeps a refresh from being reported as typing.
        setText(juce::String::fromUTF8(text.getText(), text.getLength()), juce::dontSendNotification);
    }
    repaint();
}

void Textbox::listenCallback(int, ncl::Cnode*)
{
    showValue();
}

void Textbox::closePopup()
{
    if (!popupEditor || closed)
        return;

    // The flag is set before the modal state ends, since ending it can move the focus and lead
    // back here.
    closed = true;
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}

void Textbox::textEditorReturnKeyPressed(juce::TextEditor&)
{
    commitText();
    // A field that stays open selects its text, so the next typing replaces it.
    if (popupEditor)
        closePopup();
    else
        selectAll();
}

void Textbox::textEditorFocusLost(juce::TextEditor&)
{
    // Leaving the field counts as confirming it, just like Return.
    commitText();
    if (popupEditor)
        closePopup();
    else
        setHighlightedRegion({});
}

void Textbox::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    // The typed text is dropped first, so in a field that stays open a later loss of focus commits
    // the parameter's own value.
    if (binding.isBound())
        showValue();
    resized();
    if (popupEditor)
        closePopup();
}

void Textbox::paint(juce::Graphics& g)
{
    // Only the background and frame are drawn here; the toolkit paints the text in a child
    // component above them.
    g.fillAll(findColour(juce::TextEditor::backgroundColourId));
    g.setColour(findColour(juce::TextEditor::outlineColourId));
    g.drawRect(getLocalBounds().toFloat(), outlineThickness);
}
} // namespace gui_modules
