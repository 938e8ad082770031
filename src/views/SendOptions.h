// The "SEND OPTIONS" pop-up of one send of an input channel or aux channel: mode, mute, pan link and pan.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/TextLabel.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ae
{
class Cchsend;
}

/**
    Made fresh at each opening by a send column and owned by its call-out box. Its switches and encoder write the
    send's "mode", "pon", "plink" and "pan" themselves. It follows the send's mode (the mute row is greyed outside
    TAP), its pan link (the pan encoder works only while the link is OFF) and the destination's "busmono" (no pan
    encoder to a mono destination). CLOSE ends the box; closing clears the selected control element.
    Message thread only.
*/
class SendOptions : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 368;
    static constexpr int height = 228;

    struct Layout
    {
        enum Child : int
        {
            title,
            closeKey,
            modeCaption,
            modeSwitches,
            muteCaption,
            muteSwitch,
            linkCaption,
            linkSwitch,
            panEncoder,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** send: the send edited (null: every control unbound); sendNumber 0..23 names its destination. */
    SendOptions(int w, int h, ae::Cchsend* send, int sendNumber);
    ~SendOptions() override;

    juce::Component* childAt(int child, int n);

    gui_modules::TextLabel titleLabel;
    gui_modules::TextLabel modeLabel;
    gui_modules::TextLabel muteLabel;
    gui_modules::TextLabel linkLabel;
    std::unique_ptr<gui_modules::IconButton> closeKey;
    std::array<std::unique_ptr<gui_modules::RadioSwitch>, 3> modeSwitches;
    std::unique_ptr<gui_modules::OnOffSwitch> muteSwitch;
    std::unique_ptr<gui_modules::MultiSwitch> linkSwitch;
    std::unique_ptr<gui_modules::Encoder> panEncoder;

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void refresh();

    ae::Cchsend* const send;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SendOptions)
};
