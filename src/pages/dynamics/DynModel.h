// The container of the dynamics model pages: one of each, shown and bound for the model the selected node runs.
#pragma once

#include "pages/dynamics/DynModelBase.h"
#include "pages/dynamics/DynPageKit.h"

#include <memory>

namespace ncl
{
class Cnode;
}

/**
    Builds every page once, hidden, at construction and keeps them for its own life, indexed by the model id that
    ae::Cdynamics::modelId gives (not the catalogue row). setModel shows the page of the node's model bound to the
    node, hides every other, and frames the page area. Ids without a page (0, 1, 13, 14, 32) and ids outside the
    table show nothing. Message thread only.
*/
class DynModel : public juce::Component
{
public:
    /** Entries of the page table: every model id of the catalogue. */
    static constexpr int tableSize = 33;
    /** Where every page sits in the container. */
    static constexpr juce::Point<int> pageOrigin = dynpages::pageOrigin;

    /** meterTick is the trigger the pages follow (the audio-engine root's meter trigger in the program). */
    DynModel(int width, int height, ncl::Cnode* meterTick);
    /** Every page stops hearing its tick and parameters before any page goes. */
    ~DynModel() override;

    /** Shows and binds the page of node's current model; a null node sets the current id 0 and hides every page. */
    void setModel(ae::Cdynamics* node);

    /** The id of the last setModel. */
    int getCurrentModelId() const { return currentId; }
    /** The page of a model id, or null for an id without one or outside the table. */
    DynModelBase* pageOf(int modelId) const;

    void resized() override;
    void paint(juce::Graphics& g) override;

private:
    std::unique_ptr<std::unique_ptr<DynModelBase>[]> pages;
    int currentId = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DynModel)
};
