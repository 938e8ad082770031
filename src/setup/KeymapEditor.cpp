// The editor of the application's keyboard shortcuts: the toolkit's key-mapping editor in a frame of 4 pixels.
#include "setup/KeymapEditor.h"

using gui_modules::Placement;

// The negative sizes are taken off the parent's: at 600 by 800 the editor gets 592 by 792, which
// leaves 4 pixels on each side.
constexpr Placement KeymapEditor::Layout::placements[childCount] = {
    {keyMappingEditor, 4, 4, -8, -8, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
constexpr juce::uint32 frame = 0xff5f5f5f;
constexpr juce::uint32 editorBackground = 0xff2b2b2b;
constexpr juce::uint32 editorText = 0xffcbcbcb;
constexpr bool showResetButton = true;
} // namespace

// The mapping set is used by reference and must outlive this component.
KeymapEditor::KeymapEditor(juce::KeyPressMappingSet& mappings) : keyMappingEditor(mappings, showResetButton)
{
    // Holds because paint() fills the whole area with an opaque colour; a translucent frame colour
    // would break it.
    setOpaque(true);
    setSize(width, height);
    addAndMakeVisible(keyMappingEditor);
    keyMappingEditor.setColours(juce::Colour(editorBackground), juce::Colour(editorText));
}

void KeymapEditor::paint(juce::Graphics& g)
{
    // The child covers all but its margin, so this fill is what shows as the frame.
    g.fillAll(juce::Colour(frame));
}

juce::Component* KeymapEditor::childAt(int child, int)
{
    return child == Layout::keyMappingEditor ? &keyMappingEditor : nullptr;
}

void KeymapEditor::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}
