// One entry of the source settings panel's connection list: a strip input, an effects unit or an output that takes
// the edited source, and a click that jumps to it.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "routing/SourceEditNodes.h"
#include "shell/SourceEditRules.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A 92 x 64 box. A strip box follows the strip's active colour, name and icon, so a rename shows at once; effects
    unit and output boxes show fixed texts. A press writes the jump of source_edit::jumpOf: "selidx" and "pageidx",
    or "outidx" and "pageidx". The box keeps its last binding while hidden. Message thread only.
*/
class SourceConnBox : public juce::Component
{
public:
    static constexpr int width = 92;
    static constexpr int height = 64;

    explicit SourceConnBox(const SourceEditNodes& nodes);
    ~SourceConnBox() override;

    /** Shows a use of the search and makes the box visible. */
    void show(source_edit::Use use);
    void showStrip(int strip, bool alternate);
    void showFxUnit(int unit);
    void showOutput(int output);

    const source_edit::Use& getUse() const { return use; }
    juce::String getUpperText() const { return upper.getText(); }
    juce::String getLowerText() const { return lower.getText(); }
    juce::String getTagText() const { return tag.getText(); }
    bool isTagShown() const { return tag.isVisible(); }
    int getLowerX() const { return lower.getX(); }
    juce::Colour getStripColour() const { return colour; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

private:
    void followStrip();
    bool isStrip() const;

    const SourceEditNodes nodes;
    source_edit::Use use;
    int iconId = 0;
    juce::Colour colour;
    gui_modules::TextLabel upper;
    gui_modules::TextLabel lower;
    gui_modules::TextLabel tag;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SourceConnBox)
};
