// One talkback destination of the monitor page: a bus, matrix or main that the talk channel reaches while on.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Shows one destination switch of the edited talk channel, lit while on. It takes no clicks itself: the monitor
    page handles presses and drags across a run of boxes. Message thread only.
*/
class TalkDestBox : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int width = 36;
    static constexpr int height = 32;
    static constexpr juce::uint32 onFill = 0xfff0cb5c;
    static constexpr juce::uint32 offFill = 0xff2b2b2b;

    /** type "BUS", "MTX" or "MAIN"; number its 1-based text. */
    TalkDestBox(const juce::String& type, const juce::String& number, ncl::Cpar* par);

    /** Rebinds to another channel's switch and refreshes at once. */
    void setParameter(ncl::Cpar* par);
    bool isOn() const;
    /** Writes the switch as the editor does. */
    void setOn(bool on);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    ncl::Cpar* getParameter() const { return binding.getParameter(); }
    juce::Colour getFill() const { return fill; }

private:
    juce::Colour fill{offFill};
    gui_modules::TextLabel typeLabel;
    gui_modules::TextLabel numberLabel;
    gui_modules::ParameterBinding binding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TalkDestBox)
};
