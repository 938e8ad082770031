// The container of the dynamics and gate model pages that the dynamics view shows while a node runs a model of its
// own.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cdynamics;
}

/**
    Until the model pages come it names the node's model on a plain panel; setModel re-reads the model. The built-in
    models (0, 1, 13, 14) and the unused 32 have no page. Message thread only.
*/
class DynModel : public juce::Component
{
public:
    DynModel(int width, int height);

    /** Shows the page of the node's current model bound to the node (none for a model without a page). */
    void setModel(ae::Cdynamics* node);

    ae::Cdynamics* getNode() const { return node; }
    /** The long name of the model shown, empty for a model without a page. */
    const juce::String& getModelName() const { return modelName; }

    void paint(juce::Graphics& g) override;

private:
    ae::Cdynamics* node = nullptr;
    juce::String modelName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynModel)
};
