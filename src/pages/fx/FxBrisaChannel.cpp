// The BRISA CHANNEL effects page.
#include "pages/fx/FxBrisaChannel.h"

#include "models/graphs/ChannelStripMeters.h"

namespace
{
using namespace dynpages;
using fxstrip::labelAbove;
using fxstrip::labelBelow;
using fxstrip::noLabel;

// Describes a gate, an equaliser and a dynamics section as constexpr widget tables and hands them
// to FxChannelStrip, which builds, binds and switches them. Parameter indexes run on from table to
// table: 0 to 6, 7 to 20, then 21 to 26. The base also stores each meter's state and passes it to
// paintMeter, which only has to draw the LED ladder of the section shown.
constexpr const char* knob1 = "BrisaKnob1_65X36Y36H72_png";
constexpr const char* knob4 = "BrisaKnob4_65X36Y36H72_png";
constexpr const char* knob5 = "BrisaKnob5_65X36Y36H72_png";
constexpr const char* knob6 = "BrisaKnob6_65X36Y36H72_png";
constexpr const char* knob7 = "BrisaKnob7_65X36Y36H72_png";
constexpr const char* yellowLed = "BrisaLED1_2X12Y12H24_png";
constexpr const char* redLed = "KelmLED1_2X12Y12H24_png";
constexpr int knobSize = 128;
constexpr int frames = 65;

constexpr WidgetRow brisaKnob(const char* strip, int labelMode, int x, int y, int par)
{
    return knob(knobSize, knobSize, strip, frames, labelMode, x, y, par);
}
/** A wide switch (88 x 64) or a tall one (64 x 88). */
constexpr WidgetRow wideSwitch(const char* strip, int x, int y, int par)
{
    return toggle(88, 64, strip, flagOff, clickable, x, y, par);
}
constexpr WidgetRow tallSwitch(const char* strip, int x, int y, int par)
{
    return toggle(64, 88, strip, flagOff, clickable, x, y, par);
}
/** The LED beside a switch: lit (its strip's first frame) while the parameter is on. */
constexpr WidgetRow led(const char* strip, int x, int y, int par)
{
    return toggle(24, 24, strip, flagOn, lampOnly, x, y, par);
}

// An LED repeats the parameter index of the switch before it, so the two must change together. It
// sits 80 right of and 22 below the switch's corner: 908, 250 gives 988, 272.
constexpr WidgetRow gateRows[] = {
    brisaKnob(knob1, labelAbove, 488, 100, 0),
    brisaKnob(knob1, labelAbove, 688, 196, 1),
    brisaKnob(knob1, labelAbove, 888, 100, 2),
    brisaKnob(knob1, labelAbove, 288, 196, 3),
    wideSwitch("BrisaSwitch3_2X44Y32H88_png", 908, 250, 4),
    led(yellowLed, 988, 272, 4),
    wideSwitch("BrisaSwitch2_2X44Y32H88_png", 508, 250, 5),
    led(yellowLed, 588, 272, 5),
    wideSwitch("BrisaSwitch1_2X44Y32H88_png", 108, 106, 6),
    led(yellowLed, 188, 128, 6),
};

// Each LED's square (y 176 to 200) overlaps the foot of its tall switch (y 96 to 184), so it
// follows the switch in the table to lie on top.
constexpr WidgetRow eqRows[] = {
    tallSwitch("BrisaSwitch11_2X32Y44H64_png", 960, 96, 7),
    led(redLed, 980, 176, 7),
    brisaKnob(knob4, noLabel, 104, 220, 8),
    brisaKnob(knob4, noLabel, 176, 76, 9),
    brisaKnob(knob5, noLabel, 408, 220, 10),
    tallSwitch("BrisaSwitch8_2X32Y44H64_png", 472, 96, 11),
    led(redLed, 492, 176, 11),
    brisaKnob(knob5, noLabel, 264, 220, 12),
    brisaKnob(knob5, noLabel, 336, 76, 13),
    brisaKnob(knob6, noLabel, 712, 220, 14),
    tallSwitch("BrisaSwitch9_2X32Y44H64_png", 568, 96, 15),
    led(redLed, 588, 176, 15),
    brisaKnob(knob6, noLabel, 568, 220, 16),
    brisaKnob(knob6, noLabel, 640, 76, 17),
    brisaKnob(knob7, noLabel, 872, 220, 18),
    brisaKnob(knob7, noLabel, 800, 76, 19),
    brisaKnob(knob4, labelBelow, 16, 76, 20),
};

constexpr WidgetRow dynRows[] = {
    wideSwitch("BrisaSwitch4_2X44Y32H88_png", 148, 106, 21),
    led(yellowLed, 228, 128, 21),
    brisaKnob(knob1, labelAbove, 368, 196, 22),
    brisaKnob(knob1, labelAbove, 848, 196, 23),
    wideSwitch("BrisaSwitch5_2X44Y32H88_png", 628, 250, 24),
    led(yellowLed, 708, 272, 24),
    brisaKnob(knob1, labelAbove, 608, 100, 25),
    wideSwitch("BrisaSwitch6_2X44Y32H88_png", 868, 106, 26),
    led(redLed, 948, 128, 26),
};

// The ladders' left edges, which serve both the drawing and the repaint rectangles. The rectangles
// span y 164 to 344 and so hold LEDs whose top edges run from 184 to 312.
constexpr int gateLadderX = 140;
constexpr int compLadderX = 180;
constexpr int ladderTop = 164;
constexpr int ladderW = 48;
constexpr int ladderH = 180;

// The order here is the tab order and gives the section index that paintMeter receives. The base
// keeps a reference to this array, not a copy, so it has to outlive the pages. The numbers 0 and 2
// after the rows choose the unit's extra meters.
constexpr fxstrip::Sections pageSections = {
    fxstrip::meterSection("STRIP_GATEX33Y19H72_png", "Brisa_9000_GateExpanderRGB_png", gateRows, 0,
                          graphs::stripmeters::brisaLeds, gateLadderX, ladderTop, ladderW, ladderH),
    fxstrip::plainSection("STRIP_EQX33Y19H72_png", "Brisa_Analog_EQRGB_png", eqRows),
    fxstrip::meterSection("STRIP_DYNX33Y19H72_png", "Brisa_9000_Channel_ComRGB_png", dynRows, 2,
                          graphs::stripmeters::brisaLeds, compLadderX, ladderTop, ladderW, ladderH),
};

constexpr int ladderLeds = 5;
constexpr int yellowLeds = 3;
constexpr int lowestLedY = 312;
constexpr int ledPitch = 32;
} // namespace

FxBrisaChannel::FxBrisaChannel(ncl::Cnode* meterTrigger) : FxChannelStrip(pageSections, meterTrigger) {}

void FxBrisaChannel::paintMeter(juce::Graphics& g, int s, int state)
{
    // Section 1 is the equaliser, which has no meter.
    if (s == 1)
        return;
    const int x = s == 0 ? gateLadderX : compLadderX;
    // LED i lies 32 higher than the one before: i = 0 at y 312, i = 4 at 184. The first three are
    // yellow, the last two red.
    for (int i = 0; i < ladderLeds; ++i)
        dynpages::drawLamp(g, i < yellowLeds ? yellowLed : redLed, x, lowestLedY - ledPitch * i,
                           graphs::dynmeters::lampLit(state, i));
}
