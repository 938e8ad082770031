// The mute groups page: the console's eight mute groups side by side, each with its members and its mute key.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "routing/MuteGroupStrip.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class MuteSoloButton;
}

/**
    Eight columns (MuteGroupStrip) and under each the group's mute key, captioned with the group's name. Membership
    is the strips' and sources' tags; the page shows it and opens the editors that change them. Message thread only;
    built once and kept to the end.
*/
class MuteGroupsView : public juce::Component
{
public:
    static constexpr int columnPitch = 138;

    struct Layout
    {
        enum Child : int
        {
            columns,
            muteKeys,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** tick: the editor's 100 ms tick; popups: the editors the columns open. */
    MuteGroupsView(ncl::Cpar* tick, MuteGroupPopups popups);
    ~MuteGroupsView() override;

    /** 1..8: the mute-group key the user controls pressed last; outside the trees. */
    static ncl::CparInt& muteGroupSelect();

    void resized() override;
    juce::Component* childAt(int child, int n);

    MuteGroupStrip& strip(int group) { return *columns[(size_t) group]; }
    gui_modules::MuteSoloButton& muteKey(int group) { return *muteKeys[(size_t) group]; }

private:
    const MuteGroupPopups popups;
    std::array<std::unique_ptr<MuteGroupStrip>, console::muteGroupCount> columns;
    std::array<std::unique_ptr<gui_modules::MuteSoloButton>, console::muteGroupCount> muteKeys;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MuteGroupsView)
};
