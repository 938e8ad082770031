// The header of a send strip: one strip's send to one destination, with the name and colour of either side.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Shows "source > destination" as two short labels with an arrow, the name of the side whose customisation is
    shown on a bar in its colour, or "n/a" when the source cannot send there (a main sends only to matrices, a
    matrix to nothing). With a bus as source ("SEND" faders) the destination's own look is shown, otherwise the
    source's. A source whose main input has no source darkens the header.
*/
class S2BusField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** sourceStrip: the source strip 0..75, or -1 for the selected one. */
    S2BusField(int width, int height, int sourceStrip);
    ~S2BusField() override;

    /** Sets the source strip (-1: the selected one); nothing is rebound until the next setBus. */
    void setChannel(int sourceStrip);
    /** Rebinds to the send from the source to destination dest 0..27; busSource shows the destination's look. */
    void setBus(int dest, bool busSource);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    int getSourceStrip() const { return sourceStrip; }
    int getShownStrip() const { return shownStrip; }
    bool isAvailable() const { return available; }
    bool showsDestination() const { return showsDest; }

    gui_modules::TextLabel topLabel;
    gui_modules::TextLabel leftLabel;
    gui_modules::TextLabel rightLabel;
    juce::Colour colour;

private:
    enum Tag
    {
        colourTag = 0,
        nameTag = 1,
        sourceIdTag = 2
    };

    int sourceStrip = -1;
    int shownStrip = -1;
    bool available = false;
    bool showsDest = false;
    gui_modules::ParameterBinding colourBinding{*this, colourTag};
    gui_modules::ParameterBinding nameBinding{*this, nameTag};
    gui_modules::ParameterBinding sourceIdBinding{*this, sourceIdTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(S2BusField)
};
