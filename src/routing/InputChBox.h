// The channel input page's box of one input strip: its name, colour and icon, and the source patched to the
// connection the page shows; a click selects the strip.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/jButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Cio;
} // namespace ae

/**
    A 56 x 56 box of input strip 0..47 (channels, then aux channels). It follows the strip's connection parameters,
    "$col", "$name", "$icon" and the source connected through the shown connection, and relabels itself at every
    change: the name on top, the source's label below in its mode's colour, or, with nothing connected, the strip's
    number below, a grey name and a darkened colour band. A click sets the input selection to the strip, or announces
    it again when it holds the strip already. Message thread only.
*/
class InputChBox : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int size = 56;
    /** The binding tags. */
    enum Tag : int
    {
        connectionTag = 0,
        colourTag = 1,
        nameTag = 2,
        iconTag = 3,
        sourceTag = 4
    };

    struct Layout
    {
        enum Child : int
        {
            topLabel,
            bottomLabel,
            clickArea,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** strip and io may be null (no engine): the box then shows nothing; selection is the page's "inpidx". */
    InputChBox(int stripIndex, ae::Cchannel* strip, const ae::Cio* io, ncl::Cpar& selection);
    ~InputChBox() override;

    /** Shows the main or the alternative connection (patch::Connection) and relabels. */
    void setConnection(int connection);

    int getStripIndex() const { return stripIndex; }
    bool isUnconnected() const { return unconnected; }
    juce::Colour getBandColour() const { return colour; }
    int getIconId() const { return iconId; }

    void buttonClicked(juce::Button* button) override;
    void buttonStateChanged(juce::Button*) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel topLabel;
    gui_modules::TextLabel bottomLabel;
    gui_modules::jButton clickArea;

private:
    void refresh(int tag);

    const int stripIndex;
    ae::Cchannel* const strip;
    const ae::Cio* const io;
    ncl::Cpar& selection;
    int connection = 0;
    juce::Colour colour;
    int iconId = 0;
    bool unconnected = true;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InputChBox)
};
