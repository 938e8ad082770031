// One column of the post-insert page in automix mode: a channel's colour, number, icon and name, its automix
// group, weight fader and two meters, coloured by whether its group is enabled.
#pragma once

#include "ae/MeterReadings.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Fader.h"
#include "gui_modules/Meter.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchannel;
}

/*
    Who calls whom: the insert view builds sixteen, once, and points each at a channel in automix (setChannel) or
    unbinds it. Message thread only. A column listens to its channel's look ("$col", "$name", "$icon"), to the
    channel's post insert and to the two group enables, which are bound once and never moved, so that switching a
    group on recolours every column of it at once.
*/
class AmixField : public juce::Component
{
public:
    /** What a column shows besides its channel: handed by the insert view. */
    struct Nodes
    {
        /** "selidx": the selected strip's column carries the outline. */
        ncl::Cpar* selection = nullptr;
        /** The audio-engine "cfg" "amix" "x" and "y". */
        ncl::Cpar* xEnable = nullptr;
        ncl::Cpar* yEnable = nullptr;
        ae::MeterReadings readings;
    };

    struct Layout
    {
        enum Child : int
        {
            numberLabel,
            nameLabel,
            weightFader,
            groupIndicator,
            levelMeter,
            gainMeter,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    static constexpr int width = 64;
    static constexpr int height = 380;
    static constexpr uint32_t xColour = 0xff4a90e2;
    static constexpr uint32_t yColour = 0xff1ed760;
    static constexpr uint32_t outlineColour = 0xfffac536;

    /** column 0..15; firstStrip is bound first (as the console's page does), then the column is unbound. */
    AmixField(int width, int height, int column, ae::Cchannel* firstStrip, const Nodes& nodes);
    ~AmixField() override;

    /** Binds the column to channel strip 0..75; a negative index (or a strip without a post insert) unbinds it. */
    void setChannel(int stripIndex);

    ae::Cchannel* getStrip() const { return strip; }
    int getColumn() const { return column; }
    juce::Colour getColumnColour() const { return columnColour; }
    int getIconId() const { return iconId; }
    bool isActive() const { return active; }
    /** The selected strip's column: it paints the outline. */
    bool isSelectedStrip() const;

    juce::Component* childAt(int child, int n = 0) const;

    gui_modules::TextLabel numberLabel;
    gui_modules::TextLabel nameLabel;
    gui_modules::Fader weightFader;
    gui_modules::MultiSwitch groupIndicator;
    gui_modules::Meter levelMeter;
    gui_modules::Meter gainMeter;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void bindStrip(ae::Cchannel* newStrip);
    void showColour();
    void showName();
    void showIcon();
    void showActivity();
    /** The fader, its value and the group indicator coloured for an active or inactive column of a mode. */
    void showLook(bool active, int mode);

    const int column;
    const Nodes nodes;
    ae::Cchannel* strip = nullptr;
    juce::Colour columnColour;
    int iconId = 0;
    bool active = false;

    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AmixField)
};
