// One dot of the audio page's input-select overview: a strip's automatic input switching and the input it is on.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
class TextLabel;
}

/**
    An 18 x 14 dot with the strip's number on it. It binds nothing: the audio page hands it the strip's state on its
    tick. It starts in the palette's grey0 and repaints only when its colour changes.
*/
class SetupAudioAutoDot : public juce::Component
{
public:
    static constexpr int width = 18;
    static constexpr int height = 14;

    /** number: the number shown (1-based). */
    explicit SetupAudioAutoDot(int number);
    ~SetupAudioAutoDot() override;

    /** The colour of setup::inputSelectDotColour for the state; repaints when it changed. */
    void setState(bool onAlt, bool autoSwitch);

    juce::Colour getColour() const { return colour; }
    void paint(juce::Graphics&) override;

private:
    juce::Colour colour;
    std::unique_ptr<gui_modules::TextLabel> number;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupAudioAutoDot)
};
