// The dynamics model chooser: one tile per model that a gate or dynamics slot offers, each in its model's own cell.
#pragma once

#include "gui_modules/BindingSet.h"
#include "shell/DynViewRules.h"
#include "views/DynFrame.h"

#include <array>
#include <memory>

/**
    The dynamics view builds one for each click on its model key, hands it the node it shows (setNode) and opens it
    in a call-out box. It follows the node's "mdl" while open, so the amber frame moves with a model change made
    anywhere. Message thread only.
*/
class DynSelect : public juce::Component
{
public:
    DynSelect();
    ~DynSelect() override;

    /** Follows the node's "mdl" and lays the tiles out at once: tile i stands in the cell of list entry i's model. */
    void setNode(ae::Cdynamics* node);

    DynFrame& tile(int i) { return *tiles[(size_t) i]; }
    ae::Cdynamics* getNode() const { return node; }

    void paint(juce::Graphics& g) override;

private:
    void refresh();

    std::array<std::unique_ptr<DynFrame>, dynview::modelIdCount> tiles;
    ae::Cdynamics* node = nullptr;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynSelect)
};
