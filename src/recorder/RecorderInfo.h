// The SD recorder window's information box: a dimmed window with a titled box and one message line.
#pragma once

#include "gui_modules/TextLabel.h"

/** Covers the window it is sized to and dims it; the box is 496 x 208 at (392, 242). Message thread only. */
class RecorderInfo : public juce::Component
{
public:
    static juce::Rectangle<int> box() { return {392, 242, 496, 208}; }

    RecorderInfo(int width, int height);
    ~RecorderInfo() override;

    void setMessage(const juce::String& text);
    const gui_modules::TextLabel& getMessageLabel() const { return message; }

    void paint(juce::Graphics& g) override;

private:
    gui_modules::TextLabel title;
    gui_modules::TextLabel message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RecorderInfo)
};
