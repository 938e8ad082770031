// The channel copy and initialise tool box of the home view, as a stand-in until its dialog comes: a panel titled
// "CHANNEL COPY" or "CHANNEL INIT" that takes the home view's two calls.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Built once by the home view and shown by it while the tool state is 2 or 3. Message thread only. */
class ToolBox : public juce::Component
{
public:
    ToolBox();

    /** Prepares the box for channel view 0..13: copy (true, "CHANNEL COPY") or initialise ("CHANNEL INIT"). */
    void setup(int page, bool copy);
    /** Hides the box's own alert; the stand-in has none. */
    void closeAlert() {}

    juce::String getTitle() const { return copyMode ? "CHANNEL COPY" : "CHANNEL INIT"; }
    int getPage() const { return page; }

    void paint(juce::Graphics& g) override;

private:
    int page = 0;
    bool copyMode = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ToolBox)
};
