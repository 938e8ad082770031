// The VINTAGE CHANNEL effects page.
#include "pages/fx/FxVintageChannel.h"

#include "gui_modules/Palette.h"
#include "models/graphs/ChannelStripMeters.h"

namespace
{
using namespace dynpages;
using fxstrip::labelAbove;
using fxstrip::labelBelow;
using fxstrip::noLabel;
namespace sm = graphs::stripmeters;
namespace dm = graphs::dynmeters;

constexpr const char* ratioKey = "LimitSwitch1_2X24Y40H48_png";
constexpr const char* toggleSwitch = "LuskSwitch1_2X24Y24H48_png";
constexpr const char* lamp = "NorvoLED1_2X40Y40H80_png";
constexpr const char* eqKnob = "NorvoKnob3_53X36Y36H72_png";
// These three parameters are named because the rows alone do not explain them: the five ratio keys
// share the first, and paintMeter reads the other two to choose lit or dimmed needle colours. The
// rows and the needles must keep using the same numbers.
constexpr int ratioParameter = 4;
constexpr int limitingOnParameter = 5;
constexpr int levelingOnParameter = 25;

/** A ratio key lit while the ratio stands at value; a second press returns the ratio to its first entry. */
constexpr WidgetRow ratio(int size, const char* strip, int value, int x, int y)
{
    // Every ratio key is bound to the same parameter and differs only in value, so the keys act as
    // one group.
    return radio(size, size, value, strip, flagOff, clickable, value, x, y, ratioParameter);
}
/** The equaliser's and leveller's toggle switches are inverted; the lamps light while their section is on. */
constexpr WidgetRow luskSwitch(int x, int y, int par)
{
    return toggle(64, 64, toggleSwitch, flagOn, clickable, x, y, par);
}
constexpr WidgetRow sectionLamp(int x, int y, int par)
{
    // The lamp sits on the same parameter as its section's switch but takes flagOff where the
    // switch takes flagOn, and it is lampOnly, so a press on it is not meant to change the
    // section.
    return toggle(64, 64, lamp, flagOff, lampOnly, x, y, par);
}
constexpr WidgetRow smoothKnob(int x, int y, int par)
{
    return knob(128, 128, eqKnob, 53, labelAbove, x, y, par);
}
constexpr WidgetRow steppedKnob(const char* strip, int frames, int x, int y, int par)
{
    // The frame count comes from the caller because the stepped strips differ in length, from 3 to
    // 11 frames, while smoothKnob always uses one strip of 53.
    return knob(128, 128, strip, frames, noLabel, x, y, par);
}

// Covers unit parameters 0 to 5. The ratio keys climb from y 260 to 116 in steps of 48, which is
// their own size, so they touch without overlapping. The click area for value 4 starts at 260 + 48
// = 308 and shares their centre line: 681 + 40 equals 697 + 24.
constexpr WidgetRow dynRows[] = {
    knob(168, 168, "LimitKnob1_69X60Y60H120_png", 69, labelAbove, 60, 128, 0),
    knob(168, 168, "LimitKnob1_69X60Y60H120_png", 69, labelAbove, 284, 128, 1),
    knob(128, 128, "LimitKnob2_59X36Y36H72_png", 59, labelAbove, 512, 84, 2),
    knob(128, 128, "LimitKnob2_59X36Y36H72_png", 59, labelAbove, 512, 212, 3),
    ratio(48, ratioKey, 0, 697, 260),
    ratio(48, ratioKey, 1, 697, 212),
    ratio(48, ratioKey, 2, 697, 164),
    ratio(48, ratioKey, 3, 697, 116),
    // "ALL": an invisible click area just below the column.
    ratio(80, nullptr, 4, 681, 308),
    toggle(48, 48, ratioKey, flagOff, clickable, 1032, 260, limitingOnParameter),
};

// Two equalisers share this table: parameters 6 to 14 on the right, from x 512, and 15 to 21 on
// the left. Parameters 6 and 15 appear twice, once for the switch and once for the lamp that shows
// it.
constexpr WidgetRow eqRows[] = {
    luskSwitch(568, 252, 6),
    sectionLamp(512, 252, 6),
    smoothKnob(624, 220, 7),
    smoothKnob(512, 76, 8),
    steppedKnob("NorvoKnob4_4X44Y44H88_png", 4, 624, 76, 9),
    smoothKnob(736, 76, 10),
    smoothKnob(792, 220, 11),
    steppedKnob("NorvoKnob5_7X44Y44H88_png", 7, 848, 76, 12),
    smoothKnob(960, 76, 13),
    steppedKnob("NorvoKnob6_3X44Y44H88_png", 3, 960, 220, 14),
    luskSwitch(88, 252, 15),
    sectionLamp(32, 252, 15),
    smoothKnob(144, 220, 16),
    steppedKnob("NorvoKnob1_5X44Y44H88_png", 5, 144, 76, 17),
    smoothKnob(256, 220, 18),
    steppedKnob("NorvoKnob2_11X44Y44H88_png", 11, 256, 76, 19),
    smoothKnob(368, 220, 20),
    steppedKnob("NorvoKnob1_5X44Y44H88_png", 5, 368, 76, 21),
};

// Continues the numbering with parameters 22 to 25; the last switch is the one that dims the
// leveling needle.
constexpr WidgetRow lvlRows[] = {
    knob(180, 180, "LevelKnob1_57X56Y56H112_png", 57, labelBelow, 206, 154, 22),
    knob(180, 180, "LevelKnob1_57X56Y56H112_png", 57, labelBelow, 718, 154, 23),
    luskSwitch(64, 212, 24),
    luskSwitch(936, 212, levelingOnParameter),
};

/** While off: the window amber, then darkened, and only the front line in a dark grey. */
constexpr dm::MeterColour dimAmber = dm::fixedColour(0xffc06a1f, 0.5f);
constexpr dm::MeterColour dimGrey = dm::paletteGrey(0, 0.5f);
// Fully transparent, so of the two needle lines in the dimmed set the first leaves no mark and
// only the second is seen.
constexpr dm::MeterColour noLine = dm::fixedColour(0, 0.0f);

// The first four numbers are the window. The pivot at 888, 256 is centred on it, as 778 + 220 / 2
// = 888, and lies below its bottom edge at 223, so the lower part of the needle is cut off. The
// lit colours come before the dimmed ones.
constexpr dm::NeedleMeter limitingNeedle = {778,
                                            116,
                                            220,
                                            107,
                                            888,
                                            256,
                                            112,
                                            sm::needleCentre,
                                            sm::narrowDivisor,
                                            {dm::paletteGrey(6), dm::paletteGrey(4)},
                                            {dimAmber, dimGrey},
                                            2,
                                            {noLine, dm::paletteGrey(2)}};
// The same build as the limiting needle with its own window: the pivot is again at the middle, 442
// + 223 / 2 = 553 in whole pixels, and below the bottom edge at 267.
constexpr dm::NeedleMeter levelingNeedle = {442,
                                            131,
                                            223,
                                            136,
                                            553,
                                            302,
                                            124,
                                            sm::needleCentre,
                                            sm::narrowDivisor,
                                            {dm::paletteGrey(6), dm::paletteGrey(4)},
                                            {dimAmber, dimGrey},
                                            2,
                                            {noLine, dm::paletteGrey(2)}};

// The position in this table is the section number that paintMeter receives: 0 for DYN, 1 for EQ,
// 2 for LVL. Moving a section means changing the tests there and the indices in limNeedle and
// levNeedle. The sm:: needles named here are not the layouts of the same name above, which give
// only the repaint window.
constexpr fxstrip::Sections pageSections = {
    fxstrip::meterSection("STRIP_DYNX33Y19H72_png", "Limiting_AmpRGB_png", dynRows, 0, sm::limitingNeedle,
                          limitingNeedle.x, limitingNeedle.y, limitingNeedle.w, limitingNeedle.h),
    fxstrip::plainSection("STRIP_EQX33Y19H72_png", "NorvoRGB_png", eqRows),
    // The repaint reaches one row below the window the needle is clipped to.
    fxstrip::meterSection("STRIP_LVLX33Y19H72_png", "Leveling_AmpRGB_png", lvlRows, 2, sm::levelingNeedle,
                          levelingNeedle.x, levelingNeedle.y, levelingNeedle.w, levelingNeedle.h + 1),
};

const juce::Rectangle<int> onText{1012, 278, 40, 16};
constexpr float onTextHeight = 12.0f;
} // namespace

// The section table is a constant of static lifetime, so it outlives every page built from it.
FxVintageChannel::FxVintageChannel(ncl::Cnode* meterTrigger) : FxChannelStrip(pageSections, meterTrigger) {}

// Only sections 0 and 2 have a needle; for the EQ section nothing is drawn. The on switches are
// read at paint time, so the needle takes its lit or dimmed colours from the parameter as it
// stands at that moment, while state gives only its position.
void FxVintageChannel::paintMeter(juce::Graphics& g, int s, int state)
{
    if (s == 0)
    {
        g.setColour(gui_modules::paletteColour(gui_modules::grey8));
        g.setFont(juce::Font("Arial", onTextHeight, juce::Font::plain));
        // The caption is drawn whether the limiter is on or off; only the needle depends on the
        // switch.
        g.drawText("ON", onText, juce::Justification::centred, true);
        dynpages::drawNeedleMeter(g, limitingNeedle, state, unitParamOn(limitingOnParameter));
    }
    else if (s == 2)
        dynpages::drawNeedleMeter(g, levelingNeedle, state, unitParamOn(levelingOnParameter));
}
