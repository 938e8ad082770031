// What the crossover and the two key filter pages share: one filter of the selected strip's dynamics drawn over the
// RTA, its type, frequency and Q (and the crossover's depth), its listen switch and a CLOSE key back to the
// processor's page.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RtaGraph.h"
#include "gui_modules/ScEqGraph.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"

#include <memory>

namespace ae
{
class Cchannel;
}

/*
    Who calls whom: the home view builds the crossover page (11) and the gate and dynamics key filter pages (9, 10)
    and keeps them; message thread only. Each binds "selidx", "eqdisp" and the shown filter's "type" (re-pointed
    only when the filter really changes), and every notice of any of them runs one refresh: the graph layout, the
    bindings and which encoders show. A strip without the filter sends its own page back to the processor's.
*/
class SideFilterView : public juce::Component, public juce::Button::Listener
{
public:
    enum class Variant
    {
        crossover,
        gateKey,
        dynamicsKey
    };

    struct Layout
    {
        enum Child : int
        {
            closeButton,
            crossoverTitles,
            keyProcessorTitle,
            keyFilterTitle,
            scale,
            typeButton,
            depthEncoder,
            keyQEncoder,
            frequencyEncoder,
            crossoverQEncoder,
            soloButton,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    ~SideFilterView() override;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0) const;

    Variant getVariant() const { return variant; }
    /** How many refreshes ran (for the tests: one per notice). */
    int getRefreshCount() const { return refreshCount; }
    /** The filter node shown: the selected strip's "dynxo", "gatesc" or "dynsc"; null when it has none. */
    ncl::Cnode* shownFilter() const;

    std::unique_ptr<gui_modules::RtaGraph> rtaGraph;
    std::unique_ptr<gui_modules::ScEqGraph> filterGraph;
    std::unique_ptr<gui_modules::EqScale> scale;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::unique_ptr<gui_modules::TextLabel> processorTitle;
    std::unique_ptr<gui_modules::TextLabel> filterTitle;
    std::unique_ptr<gui_modules::MultiButton> typeButton;
    /** Only the crossover has a depth. */
    std::unique_ptr<gui_modules::Encoder> depthEncoder;
    std::unique_ptr<gui_modules::Encoder> frequencyEncoder;
    std::unique_ptr<gui_modules::Encoder> qEncoder;
    std::unique_ptr<gui_modules::TxtButton> soloButton;

protected:
    SideFilterView(int width, int height, Variant variant);

private:
    struct Parameters;
    Parameters parametersOf(ncl::Cnode* filter) const;
    void refresh();
    void bindEncoders(ncl::Cnode* filter);
    bool isCrossover() const { return variant == Variant::crossover; }

    const Variant variant;
    int refreshCount = 0;
    // Last, so that it goes first: its callbacks reach every widget.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SideFilterView)
};
