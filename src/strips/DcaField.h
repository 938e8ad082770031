// The source field of a DCA fader: the group's name on a bar in its colour, its "D" number and its icon.
#pragma once

#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cgroup;
} // namespace ae

/**
    Shows one DCA group for the fader-layer page's slots and selector elements. A colour or icon change repaints
    at once; a name change only relabels.
*/
class DcaField : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    /** group: the DCA group shown first; every caller has one. */
    DcaField(int width, int height, ae::Cgroup* group);
    ~DcaField() override;

    /** Shows group (null changes nothing but the repaint). */
    void setGroup(ae::Cgroup* group);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    juce::Colour getColour() const { return colour; }
    int getIcon() const { return icon; }

    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel numberLabel;

private:
    enum Tag
    {
        colourTag = 0,
        nameTag = 1,
        iconTag = 2
    };

    gui_modules::ParameterBinding colourBinding{*this, colourTag};
    gui_modules::ParameterBinding nameBinding{*this, nameTag};
    gui_modules::ParameterBinding iconBinding{*this, iconTag};
    juce::Colour colour;
    int icon = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DcaField)
};
