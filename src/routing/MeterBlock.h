// One block of the meter bridge: up to eight strips or DCA groups with their meters and mute states.
#pragma once

#include "ae/MeterReadings.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "routing/MeterMuteBox.h"
#include "shell/MeterBridgeRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class Meter;
}

/**
    A column per strip or DCA of its block (meterbridge::blocks): the colour field, the meters and the mute box. The
    block's meter point (PRE or POST) picks the meter pair; a strip column shows one wide meter while it is mono
    (meterbridge::showsMono), else a left and right pair. Message thread only.
*/
class MeterBlock : public juce::Component
{
public:
    static constexpr int maxColumns = 8;
    static constexpr int pointTag = 10;

    struct Layout
    {
        enum Child : int
        {
            fields,
            monoMeters,
            leftMeters,
            rightMeters,
            muteBoxes,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    MeterBlock(int block, const ae::MeterReadings& readings);
    ~MeterBlock() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n);

    const meterbridge::Block& getBlock() const { return block; }
    bool isPost() const { return post; }
    bool showsMono(int column) const;
    gui_modules::Meter& meter(int child, int column);
    MeterMuteBox& muteBox(int column) { return *columns[(size_t) column].mute; }
    MeterField& field(int column) { return *columns[(size_t) column].field; }

private:
    struct Column
    {
        std::unique_ptr<MeterField> field;
        std::unique_ptr<gui_modules::Meter> mono, left, right;
        std::unique_ptr<MeterMuteBox> mute;
    };

    void followPoint();
    void refreshColumn(int column);

    const meterbridge::Block& block;
    std::array<Column, maxColumns> columns;
    bool post = true;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MeterBlock)
};
