// One numbered square per source strip, coloured by the state of that strip's send to the selected output strip.
#pragma once

#include "gui_modules/TextLabel.h"
#include "strips/StripRules.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ae
{
class Cchannel;
class Cchmain;
class Cchsend;
} // namespace ae

/** A 16 x 16 send dot of the setup and input pages; it takes no clicks (the area behind it does). */
class SetupViewSendDot : public juce::Component
{
public:
    static constexpr int size = 16;

    /** number 1..48 is the caption. */
    explicit SetupViewSendDot(int number);

    /** A bus or matrix send; sourceStrip gives the tap point of a channel's or aux's send (null: none). A null
        send shows as off. */
    void showSend(const ae::Cchsend* send, const ae::Cchannel* sourceStrip);
    void showMainSend(const ae::Cchmain* mainSend);

    juce::uint32 getColour() const { return look.colour; }
    juce::uint32 getCaptionColour() const { return look.caption; }

    void paint(juce::Graphics& g) override;

private:
    void show(strips::SendDotLook next);

    gui_modules::TextLabel caption;
    strips::SendDotLook look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SetupViewSendDot)
};
