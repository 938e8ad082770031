// One tile of the input page's direct-input panel: a signal a matrix can take directly, chosen by a click.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Csource;
}

/**
    80 x 56: a coloured title bar, a badge with a short text and a channel icon. Tile 1 follows the first AES/EBU
    input's name, colour and icon; the others are fixed. A click writes the tile's number into the selected matrix's
    "dir" "in"; with any other strip selected it does nothing. Message thread only.
*/
class MtxDirectSource : public juce::Component
{
public:
    static constexpr int width = 80;
    static constexpr int height = 56;

    /** selection: the editor-local "selidx"; source may be null. */
    MtxDirectSource(int number, juce::uint32 colour, int iconId, const char* title, const char* shortText,
                    ae::Csource* source, ncl::Cpar& selection);

    void setActive(bool active);
    bool isActive() const { return active; }
    int getNumber() const { return number; }
    juce::String getTitle() const { return titleLabel.getText(); }
    /** The title bar's colour before the inactive shade. */
    juce::Colour baseColour() const;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;

private:
    void followSource();

    const int number;
    const juce::uint32 colour;
    const int iconId;
    ae::Csource* source;
    ncl::Cpar& selection;
    bool active = true;
    gui_modules::TextLabel titleLabel;
    gui_modules::TextLabel shortLabel;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MtxDirectSource)
};
