// One source tile of the mix assignment pop-up: the strip's send to the selected bus, main or matrix at a glance.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "shell/MixAssignRules.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** 55 x 54; follows its send, the source's tap point and the destination's mono switch while bound. It takes no
    clicks: the pop-up marks tiles from its own mouse handler. */
class SetupMixAssignDot : public juce::Component
{
public:
    static constexpr int width = 55;
    static constexpr int height = 54;

    explicit SetupMixAssignDot(ae::Cchannel& sourceStrip);

    /** Shows target (built for this tile's strip) and follows it; an empty target unbinds and hides the tile. */
    void bind(const mixassign::TileTarget& target);
    const mixassign::TileTarget& getTarget() const { return target; }

    void setSelected(bool selected);
    bool isSelected() const { return selected; }
    const mixassign::TileState& getState() const { return state; }
    juce::uint32 getStripColour() const { return stripColour; }

    void paint(juce::Graphics& g) override;

private:
    void refresh();

    ae::Cchannel& source;
    mixassign::TileTarget target;
    mixassign::TileState state;
    juce::uint32 stripColour = 0;
    bool selected = false;
    gui_modules::TextLabel stripLabel;
    gui_modules::TextLabel nameLabel;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupMixAssignDot)
};
