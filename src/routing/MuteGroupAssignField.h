// The member field of one mute group's column: a dot per strip, the two monitor outputs and the member sources.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cgroup;
}

/** One numbered member dot, grey while the strip is no member. */
class MuteGroupDot : public juce::Component
{
public:
    /** The label reads text (number + 1 for strips, "A" or "B" for the monitors, the count for sources). */
    MuteGroupDot(int width, int height, const juce::String& text);

    /** Stores and repaints a new fill; the caption stays readable on the darkest grey. */
    void setColour(juce::uint32 argb);
    void setText(const juce::String& text);

    juce::uint32 getColour() const { return fill; }
    juce::String getText() const { return label.getText(); }

    void paint(juce::Graphics& g) override;

private:
    juce::uint32 fill;
    gui_modules::TextLabel label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MuteGroupDot)
};

/** A monitor output's dot: "A" the phones, "B" the speakers. */
class MuteGroupMonDot : public MuteGroupDot
{
public:
    MuteGroupMonDot(int width, int height, int monitor);
};

/**
    Shows the members of mute group 0..7. The group keeps its member table from the tags of strips, sources and
    monitor outputs without notifying anyone, so the field reads it on every sixth 100 ms tick while it shows, and at
    once when it is shown; a change of the group node itself (its mute) refreshes at once and washes the field red
    while muted. Takes no clicks. Message thread only.
*/
class MuteGroupAssignField : public juce::Component
{
public:
    /** Ticks between two refreshes, plus one. */
    static constexpr int refreshTicks = 5;
    static constexpr juce::uint32 sourcesColour = 0xfffac536;
    static constexpr juce::uint32 monitorColour = 0xff829900;
    static constexpr juce::uint32 muteRed = 0xfff25056;

    struct Layout
    {
        // Eight dots a row: five rows of channels, one of aux, two of buses, the mains, one of matrices.
        enum Child : int
        {
            channelDots,
            channelDotsLast = channelDots + 4,
            auxDots,
            busDots,
            busDotsLast = busDots + 1,
            mainDots,
            matrixDots,
            monitorDots,
            sourceCount,
            channelCaption,
            auxCaption,
            busCaption,
            mainCaption,
            matrixCaption,
            sourcesCaption,
            monitorCaption,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** tick: the editor's 100 ms tick (none: the field refreshes only on changes of the group). */
    MuteGroupAssignField(int width, int height, int group, ncl::Cpar* tick);
    ~MuteGroupAssignField() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    juce::Component* childAt(int child, int n = 0);

    /** Reads the member table now. */
    void refresh();

    MuteGroupDot& stripDot(int strip) { return *dots[(size_t) strip]; }
    MuteGroupDot& monitorDot(int monitor) { return *monitorDots[(size_t) monitor]; }
    MuteGroupDot& countDot() { return *sourcesDot; }
    bool showsMuted() const { return muted; }

private:
    void onTick();

    const int group;
    ae::Cgroup* const node;
    std::array<std::unique_ptr<MuteGroupDot>, console::strips::count> dots;
    std::array<std::unique_ptr<MuteGroupMonDot>, 2> monitorDots;
    std::unique_ptr<MuteGroupDot> sourcesDot;
    std::vector<std::unique_ptr<gui_modules::TextLabel>> captions;
    int countdown = 0;
    bool muted = false;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MuteGroupAssignField)
};
