// The meter bridge's per-strip parts: the numbered colour field and the mute box under the meters.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A rounded square in the strip's or DCA's colour with its 1-based number in black. Takes no clicks. */
class MeterField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The colour before the first value arrives. */
    static constexpr juce::uint32 unsetColour = 0xff4cf0fa;

    /** colour: "$col" of the strip or "col" of the DCA (step index into the channel colours). */
    MeterField(int width, int height, int number, ncl::Cpar* colour);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    juce::Colour getColour() const { return fill; }

private:
    juce::Colour fill{unsetColour};
    gui_modules::TextLabel label;
    gui_modules::ParameterBinding binding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MeterField)
};

/**
    Shows a mute state: 0 unmuted (dark), 1 muted (red with a black "M"), 2 muted through a group (dim red with a
    red outline and a red "M"). Takes no clicks.
*/
class MeterMuteBox : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr juce::uint32 red = 0xfff25056;
    static constexpr juce::uint32 unmuted = 0xff2b2b2b;

    /** mute: the strip's "$mute" (0..2) or the DCA's "mute" (0..1). */
    MeterMuteBox(int width, int height, ncl::Cpar* mute);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    int getState() const { return state; }
    bool showsBlackMark() const { return blackMark.isVisible(); }
    bool showsRedMark() const { return redMark.isVisible(); }

private:
    int state = 0;
    gui_modules::TextLabel blackMark;
    gui_modules::TextLabel redMark;
    gui_modules::ParameterBinding binding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MeterMuteBox)
};
