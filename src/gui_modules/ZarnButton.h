// Base of the bound buttons: shows a parameter as its toggle state and turns presses into writes of it.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    A button bound to one parameter (tag 0, see ParameterBinding). It fires on the press. The first matching click
    mode decides what a press writes: momentary (1 on the press, releaseIndex on the release), fixed index (always
    fixedIndex), cycle (valueIndex below 0: the next step, wrapping to 0) or value index (releaseIndex when the
    parameter already stands at valueIndex, else valueIndex). The toggle state shows the parameter's on state, or
    whether it stands at valueIndex. Its look comes from the subclasses; the base draws the toolkit's text button.

    Pages set the public members directly after construction. The two colours are copies of palette entries taken
    at construction: they keep their value when the palette changes.
*/
class ZarnButton : public juce::Button, public juce::Button::Listener, public ncl::ClistenCallbackHandler
{
public:
    /** Binds par when it is not null (the base display rule shows it), fires on the press, takes the size. */
    ZarnButton(int width, int height, ncl::Cpar* par);
    ~ZarnButton() override;

    /** Binds par and shows it at once, then makes the button visible; null unbinds and keeps look and visibility. */
    virtual void setParameter(ncl::Cpar* par);
    /** The bound parameter, or null. */
    ncl::Cpar* getParameter() const { return binding.getParameter(); }

    /** Shows or hides the hold-to-confirm progress (0 to 9 segments) and repaints. */
    void setHoldProgress(bool active, int segments);

    /** The display rule: with a bound parameter the toggle state follows it (without notification); repaints. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    /** The click modes; ignores which button the call names. */
    void buttonClicked(juce::Button*) override;
    void buttonStateChanged(juce::Button*) override {}

    /** The momentary release. */
    void mouseUp(const juce::MouseEvent& event) override;

    /**
        Draws the hold-to-confirm frame while holdActive and holdSegments > 0: up to 9 red bars 3 pixels thick,
       clockwise along the border from the top centre. Subclasses that show the progress call it last in their paint.
    */
    void paintHoldProgress(juce::Graphics& g) const;

    /** Segments of the hold-to-confirm frame: a full hold lights all of them. */
    static constexpr int holdSegmentCount = 9;
    /** Colour of the hold-to-confirm frame. */
    static constexpr juce::uint32 holdColour = 0xfff25056;

    bool clickable = true;
    int valueIndex = -1;
    int releaseIndex = 0;
    juce::Colour onColour;
    juce::Colour offColour;
    bool momentary = false;
    bool fixedIndexMode = false;
    int fixedIndex = 0;
    int holdSegments = 0;
    bool holdActive = false;

protected:
    /** The toolkit's text-button look in the button colours; no subclass of the set keeps it. */
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

    ParameterBinding binding{*this, ParameterBinding::mainTag};

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZarnButton)
};
} // namespace gui_modules
