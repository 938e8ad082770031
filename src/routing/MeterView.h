// The meter bridge page: the meters of all 76 strips and 16 DCA groups at once, with its PRE/POST settings.
#pragma once

#include "ae/MeterReadings.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "routing/MeterBlock.h"
#include "routing/MeterSetup.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class MeterScale;
}

/**
    Twelve blocks (meterbridge::blocks) and two scales; the settings pop-up shows while the tool selection is 1
    (the top bar's settings key). The meters read the readings they are handed on the root's meter tick. Message
    thread only; built once and kept to the end.
*/
class MeterView : public juce::Component
{
public:
    static constexpr int settingsTool = 1;

    struct Layout
    {
        enum Child : int
        {
            scales,
            setup,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** toolSelection and popupLevel: the editor's tool selection and pop-up level. */
    MeterView(ncl::Cpar* toolSelection, ncl::Cpar* popupLevel, const ae::MeterReadings& readings);
    ~MeterView() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n);

    MeterBlock& block(int b) { return *blocks[(size_t) b]; }
    MeterSetup& getSetup() { return *setup; }

private:
    std::array<std::unique_ptr<MeterBlock>, meterbridge::blockCount> blocks;
    std::array<std::unique_ptr<gui_modules::MeterScale>, 2> scales;
    std::unique_ptr<MeterSetup> setup;
    ncl::Cpar* const toolSelection;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MeterView)
};
