// The container of the equaliser model pages that the EQ view shows while a strip's EQ runs a model of its own.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Until the model pages come it names the selected strip's model on a plain panel; update() re-reads the model.
    Message thread only.
*/
class EqModel : public juce::Component
{
public:
    EqModel(int width, int height);

    /** Shows the page of the selected strip's EQ model (nothing for the standard model). */
    void update();

    /** The long name of the model shown, empty for the standard one. */
    const juce::String& getModelName() const { return modelName; }

    void paint(juce::Graphics& g) override;

private:
    juce::String modelName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqModel)
};
