// One tile of the dynamics model chooser: a model's picture and long name, outlined in amber while the node runs it.
#pragma once

#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cdynamics;
}

/**
    Built by DynSelect with the position of its model in the node's model list. A click writes that position into
    the node's "mdl" and closes the call-out box around the chooser. Message thread only.
*/
class DynFrame : public juce::Component
{
public:
    /** The dynamics model film strip: 33 frames of 158 x 48 one above the other, frame k for model id k. */
    static constexpr const char* filmStrip = "dynModelsV48_png";
    static constexpr int frameWidth = 158;
    static constexpr int frameHeight = 48;
    static constexpr juce::uint32 currentColour = 0xfffac536;

    explicit DynFrame(int listIndex);

    /**
        Stores the node; a list index past the node's model list, or one whose model has no cell, hides the tile,
        otherwise it takes the model's long name and shows.
    */
    void setNode(ae::Cdynamics* node);

    int getListIndex() const { return listIndex; }
    /** The model id of the tile's list entry, -1 without a node. */
    int modelId() const;
    /** Whether the node runs the tile's model (the amber frame). */
    bool isCurrent() const;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    gui_modules::TextLabel nameLabel;

private:
    const int listIndex;
    ae::Cdynamics* node = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynFrame)
};
