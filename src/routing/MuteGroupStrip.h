// One mute group's column on the mute groups page: its name field over its member field.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"
#include "routing/MuteGroupAssignField.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cgroup;
}

/** The pop-ups a column opens, handed down by the program (they live above the page). */
struct MuteGroupPopups
{
    /** The name editor of mute group 0..7, pointing at target. */
    std::function<void(juce::Component& target, int group)> openName;
    /** The strip picker in group mode: a click adds or removes the group's tag in a strip's tags. */
    std::function<void(juce::Component& target, ae::Cgroup& group)> openStrips;
    /** The source picker in group mode: picks add or remove the group's tag in the sources' tags. */
    std::function<void(juce::Component& target, ae::Cgroup& group)> openSources;
};

/** The group's name on a red band and its number below. Takes no clicks. */
class MuteGroupField : public juce::Component
{
public:
    MuteGroupField(int width, int height, int group);

    void paint(juce::Graphics& g) override;

    juce::String getName() const { return nameLabel.getText(); }
    juce::String getNumber() const { return numberLabel.getText(); }

private:
    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel numberLabel;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MuteGroupField)
};

/**
    A column: a press on the name field (strip y up to 57) opens the name editor, on the dots the strip picker, on
    the bottom 40 pixels the source picker, each pointing at the part pressed. Message thread only.
*/
class MuteGroupStrip : public juce::Component
{
public:
    static constexpr int nameAreaBottom = 57;
    static constexpr int sourceAreaHeight = 40;

    struct Layout
    {
        enum Child : int
        {
            field,
            assignField,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    MuteGroupStrip(int width, int height, int group, ncl::Cpar* tick, const MuteGroupPopups& popups);

    void mouseDown(const juce::MouseEvent& e) override;
    void resized() override;
    juce::Component* childAt(int child, int n = 0);

    MuteGroupField& getField() { return field; }
    MuteGroupAssignField& getAssignField() { return assignField; }

private:
    const int group;
    const MuteGroupPopups& popups;
    MuteGroupField field;
    MuteGroupAssignField assignField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MuteGroupStrip)
};
