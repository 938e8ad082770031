// One numbered square per source strip, coloured by the state of that strip's send to the selected output strip.
#pragma once

#include "console/ConsoleLayout.h"
#include "gui_modules/TextLabel.h"
#include "strips/StripRules.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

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

/** The feed dots of the setup and input pages: 40 channels, 8 aux, 16 buses, 4 mains, numbered within their kind. */
constexpr int sendDotCount = console::strips::mains.end();
/** Their placement rows, eight dots apart by dotPitch: five of channels, one of aux, two of buses, one of mains. */
constexpr int sendDotRows = 9;
constexpr int sendDotPitch = 18;
using SendDotArray = std::array<std::unique_ptr<SetupViewSendDot>, sendDotCount>;

SendDotArray makeSendDots();
/** Dot n of placement row 0..8; null outside. */
SetupViewSendDot* sendDotOfRow(const SendDotArray& dots, int row, int n);
/** The y of placement row 0..8 when the first channel row stands at 72. */
constexpr int sendDotRowY(int row)
{
    constexpr int rowY[sendDotRows] = {72, 90, 108, 126, 144, 184, 224, 242, 282};
    return rowY[row];
}
/** Shows the dots of the strip kind (ae::stripChannel .. stripMatrix): buses and mains the 64 of channels, aux and
    buses, matrices all 68, the others none. */
void showSendDotsFor(SendDotArray& dots, int kind);
/** Colours every shown dot from its strip's send to destination. */
void showFeed(SendDotArray& dots, const ae::Cchannel& destination);

/** The feed dots have no listener on the sends: they follow them on every fifth notice of the 100 ms tick. */
class SendDotTicks
{
public:
    static constexpr int period = 5;

    /** A new selection recolours at once and counts again from here. */
    void restart() { left = period; }

    /** Counts one tick; true on every fifth, when the dots are due. */
    bool due()
    {
        if (left-- > 1)
            return false;
        left = period;
        return true;
    }

private:
    int left = period;
};
