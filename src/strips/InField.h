// The input field of a channel strip: small status boxes for the input's switches and the input meters.
#pragma once

#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextStatusBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
}

/**
    Shows, by strip kind, phantom power (48V), polarity and trim (INV, TRM, I/TR), a muted source (M), low and high
    cut, the tool filter, delay, bus mono and a matrix's direct input, beside the two input meters. Draws only; the
    strip takes the clicks. The boxes bound to one switch follow it themselves; the field listens to the input
    node (and everything below it), the mono or mode switch, the tool type, the direct input and the source's mute.
*/
class InField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The field's children as its placement table names them, in the order they are built, and the table. */
    struct Layout
    {
        enum Child : int
        {
            phantomBox,
            invertBox,
            sourceMuteBox,
            lowCutBox,
            trimBox,
            highCutBox,
            toolBox,
            delayBox,
            busMonoBox,
            directBox,
            meterLeft,
            meterRight,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    InField(int width, int height);
    ~InField() override;

    /** Shows strip 0..75 (an index outside shows the empty field). */
    void setChannel(int strip);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    /** Child n of a table row's id; null for a child not built. */
    juce::Component* childAt(int child, int n = 0);

    ae::Cchannel* getStrip() const { return strip; }

    // In the order of creation: later boxes lie above earlier ones at the same place.
    gui_modules::TextStatusBox phantomBox;
    gui_modules::TextStatusBox invertBox;
    gui_modules::TextStatusBox sourceMuteBox;
    gui_modules::TextStatusBox lowCutBox;
    gui_modules::TextStatusBox trimBox;
    gui_modules::TextStatusBox highCutBox;
    gui_modules::TextStatusBox toolBox;
    gui_modules::TextStatusBox delayBox;
    gui_modules::TextStatusBox busMonoBox;
    gui_modules::TextStatusBox directBox;
    gui_modules::Meter meterLeft;
    gui_modules::Meter meterRight;

private:
    enum Tag
    {
        toolTypeTag = 0,
        inputTag = 1,
        monoTag = 2,
        directTag = 3,
        sourceMuteTag = 5
    };

    void showToolType();
    void followSource();
    void showTrimAndPolarity();
    void showMono();
    void showDirect();

    ae::Cchannel* strip = nullptr;
    gui_modules::ParameterBinding toolTypeBinding{*this, toolTypeTag};
    gui_modules::ParameterBinding inputBinding{*this, inputTag};
    gui_modules::ParameterBinding monoBinding{*this, monoTag};
    gui_modules::ParameterBinding directBinding{*this, directTag};
    gui_modules::ParameterBinding sourceMuteBinding{*this, sourceMuteTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InField)
};
