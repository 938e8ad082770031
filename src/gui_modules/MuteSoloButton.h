// The mute and solo keys of channel strips and views: a switch, the strip's direct-or-group state and an override.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    A plain button bound to up to three parameters: the switch a click toggles ("mute", "$solo"), an optional state
    (0 off, 1 on directly, 2 and above on through a group: "$mute") that it shows instead of the switch, and an
    optional override switch ("$muteovr"). Three looks: off (grey2 with an offColour frame and caption), on directly
    (onColour fill, grey0 caption) and on through a group (onColour at a quarter over grey2, onColour caption).

    A click (on the press) writes the first that applies: with the console's "muteovr" on (the switch its builder
    hands it) and the state at 2 or more, the override to 1; with the override on, the override to 0; else the
    switch's next step. Nothing while clickable is cleared: the owner acts on the click then.
*/
class MuteSoloButton : public juce::Button, public juce::Button::Listener, public ncl::ClistenCallbackHandler
{
public:
    static constexpr juce::uint32 markColour = 0xfff25056;

    /** togglePar and statePar may be null; text null leaves the button without caption. */
    MuteSoloButton(int width, int height, ncl::Cpar* togglePar, ncl::Cpar* statePar, const char* text);
    ~MuteSoloButton() override;

    /**
        Shows statePar (else togglePar) from now on, without waiting for a notice, and makes the button visible.
        All three null leaves it unbound with its last look.
    */
    void setParameters(ncl::Cpar* togglePar, ncl::Cpar* statePar, ncl::Cpar* overridePar, bool marked);

    /**
        The console's "MUTEGROUP/SIP OVERRIDE" switch: while it is on, a click may lift a mute made through a group.
        Null (the default) counts as off.
    */
    void setConsoleMuteOverride(const ncl::Cpar* consoleSwitch) { consoleMuteOverride = consoleSwitch; }

    /** onColour and, unless it is 0, offColour; then the display rule. */
    void setColours(juce::Colour onColour, juce::Colour offColour);

    /** The display rule. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    void buttonClicked(juce::Button*) override;
    void buttonStateChanged(juce::Button*) override {}

    /** The shown parameter (state, else switch), or null. */
    ncl::Cpar* getShownParameter() const { return binding.getParameter(); }

    bool clickable = true;
    bool marked = false;
    ncl::Cpar* togglePar = nullptr;
    ncl::Cpar* statePar = nullptr;
    ncl::Cpar* overridePar = nullptr;
    juce::Colour textOnColour;
    juce::Colour onColour;
    juce::Colour offColour;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    /** The handler of the bindings that only write: the button shows the state, not the switches. */
    struct IgnoreNotices : ncl::ClistenCallbackHandler
    {
        void listenCallback(int, ncl::Cnode*) override {}
    };

    /** The binding that writes par: the shown one when par is shown, else the switch's own. */
    const ParameterBinding& writerOf(const ncl::Cpar* par) const;

    const ncl::Cpar* consoleMuteOverride = nullptr;
    ParameterBinding binding{*this, ParameterBinding::mainTag};
    IgnoreNotices ignoreNotices;
    // Bound only to switches that are not shown, so that a key without state registers one listener.
    ParameterBinding toggleWriter{ignoreNotices};
    ParameterBinding overrideWriter{ignoreNotices};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MuteSoloButton)
};
} // namespace gui_modules
