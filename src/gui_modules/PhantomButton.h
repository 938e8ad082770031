// The "48V" phantom-power key: a press held for about a second toggles the switch, with a ring showing the hold.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    A press inside pressRect starts a hold; every tick of the editor-local control engine (100 ms, the tick its
    builder hands it) grows the ring by 36 degrees, and the tick that finds the ring full (the 11th after the
    press, so 1.0 to 1.1 s) toggles the bound switch once and ends the hold. A release before that writes nothing.
    The owner sets active where the selected input can take phantom power: the key is then drawn in bright colours.
*/
class PhantomButton : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** The tag of the tick binding. */
    static constexpr int tickTag = 9;
    static constexpr int degreesPerTick = 36;
    /** A tick that finds the ring at this angle or more confirms the hold. */
    static constexpr int fullAngle = 325;

    /** tick: the editor-local 100 ms tick (null: a hold never completes). */
    PhantomButton(int width, int height, ncl::Cpar* tick);

    /** Binds the phantom-power switch (null unbinds), shows it at once and ends any hold. */
    void setParameter(ncl::Cpar* par);

    void listenCallback(int tag, ncl::Cnode* node) override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    juce::Rectangle<float> keyRect{4.0f, 28.0f, 40.0f, 40.0f};
    juce::Rectangle<float> pressRect{0.0f, 20.0f, 48.0f, 48.0f};
    int holdAngle = 0;
    bool holding = false;
    bool on = false;
    bool active = false;

private:
    void endHold();

    ncl::Cpar* const tick;
    ParameterBinding listener{*this, ParameterBinding::mainTag};
    ParameterBinding tickListener{*this, tickTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PhantomButton)
};
} // namespace gui_modules
