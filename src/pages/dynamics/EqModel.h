// The container of the equaliser model pages: one of each, shown and bound for the model the selected strip runs.
#pragma once

#include "pages/dynamics/EqModelBase.h"

#include <array>
#include <memory>

/**
    Builds the seven pages once, hidden, at construction and keeps them for its own life, indexed by the EQ model id
    (on buses, mains and matrices id 7 is the last row of their model list, row 6). update shows the page of the
    selected strip's model bound to that strip's equaliser and hides every other; paint frames the page area while
    the selected strip's model has a page. Id 0 (the standard equaliser) and ids outside the table show nothing.
    Message thread only.
*/
class EqModel : public juce::Component
{
public:
    /** Entries of the page table: EQ model ids 0 to 7. */
    static constexpr int tableSize = 8;

    EqModel(int width, int height);
    ~EqModel() override;

    /** Shows and binds the page of the selected strip's EQ model; hides them all for a model without a page. */
    void update();

    /** The page of a model id, or null for id 0 and ids outside the table. */
    EqModelBase* pageOf(int modelId) const;
    /** The EQ model id of the selected strip's main equaliser; 0 without a strip or equaliser. */
    static int selectedModelId();

    void resized() override;
    void paint(juce::Graphics& g) override;

private:
    std::array<std::unique_ptr<EqModelBase>, tableSize> pages;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EqModel)
};
