// A flat rounded key with a caption: the sixteen DCA assignment keys of the fader strip.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    Draws itself from the toolkit's text-button colour slots (buttonColourId off fill, buttonOnColourId on fill,
    textColourOffId, textColourOnId) and repaints when one changes. It adds no click behaviour: owners listen.
*/
class SquaredButton : public juce::Button, public juce::Button::Listener
{
public:
    /** name is the caption; onColour fills the on key and colours its caption. */
    SquaredButton(const juce::String& name, juce::Colour onColour);

    void buttonClicked(juce::Button*) override {}
    void colourChanged() override { repaint(); }

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SquaredButton)
};

/** A circular key with a caption, from the same colour slots; no page creates one yet. */
class RoundButton : public juce::Button
{
public:
    RoundButton();

    void colourChanged() override { repaint(); }

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RoundButton)
};
} // namespace gui_modules
