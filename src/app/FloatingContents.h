// Where the floating-window table gets the contents it makes itself: the one place that names their classes (the
// effects controls with their model pages, the Dorvik panel).
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** The content of effects window 0..15, made the first time that window opens; owner: the main component. */
std::unique_ptr<juce::Component> makeEffectsContent(int unit, juce::Component& owner, juce::DocumentWindow& window);

/** Hands an effects content the window it shows in now (a reopened window is a new one). */
void setEffectsContentWindow(juce::Component& content, juce::DocumentWindow& window);

/**
    The effects content's full refresh: it titles its window "FX" + unit + ": " + the model's long name and gives
    it a content size of 1184 x 348 or 392.
*/
void refreshEffectsContent(juce::Component& content);

/** The content of the Dorvik window, made the first time that window opens. */
std::unique_ptr<juce::Component> makeDorvikContent(juce::Component& owner, juce::DocumentWindow& window);
