// The MASTERING effects page.
#include "pages/fx/FxMastering.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/FxPageMeters.h"
#include "models/graphs/MasteringMeters.h"
#include "pages/fx/FxRowOrder.h"
#include "pages/fx/FxTablePage.h"
#include "resources/ImageCatalogue.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace
{
using namespace dynpages;
using graphs::dynmeters::fixedColour;
using graphs::dynmeters::paletteGrey;

// Each binding in the page's BindingSet is registered under its own tag, so the meter trigger, the
// section and T-ON need different numbers. The bind method reuses tapeOnTag on each call.
constexpr int meterTag = 0;
constexpr int sectionTag = 1;
constexpr int tapeOnTag = 2;

// The unit parameters the page reads besides binding them.
constexpr int driveParam = 0;
constexpr int speedParam = 1;
constexpr int tapeOnParam = 4;
// This index and monoLevelParam serve twice: they bind two enhancer knobs, and enhancerMeter reads
// the same parameters to set the two needles.
constexpr int stereoLevelParam = 13;
constexpr int monoLevelParam = 15;

constexpr int tabWidth = 76;
constexpr int tabHeight = 48;
constexpr int firstTabX = 412;
// The pitch is 10 pixels less than tabWidth, which makes neighbouring tabs overlap. Tab 0 spans x
// 412 to 488 while tab 1 already starts at 478.
constexpr int tabPitch = 66;
constexpr bool tabInverted = false;
constexpr bool tabClickable = true;
constexpr int backgroundY = 44;

constexpr const char* tapeSwitch = "TapeMachineSwitch1_2X23Y30H46_png";
constexpr const char* tapeLed = "TapeMachineLED1_2X15Y15H30_png";
constexpr const char* tapeKnob = "TapeMachine_Knob_65X25Y25H50_png";
constexpr const char* enhancerKnob = "EnhancerKnob1_65X32Y32H64_png";
constexpr const char* limiterKnob = "PrecisionKnob3_65X44Y44H88_png";
constexpr const char* limiterLed = "BBDLEDred1_2X12Y12H24_png";
constexpr const char* limiterButton = "PrecisionButton1_2X24Y24H48_png";
constexpr int frames = 65;

constexpr WidgetRow tapeSwitchRow(int x, int y, int par)
{
    return toggle(64, 64, tapeSwitch, flagOn, clickable, x, y, par);
}
// A lamp row takes the same parameter as its switch and sits 16 right of it and 15 above: the
// switch at (77, 252) has its lamp at (93, 237). The lamp is 24 high and reaches y 261, over the
// switch's top edge, so its row must follow the switch's row to stay in front.
constexpr WidgetRow tapeLedRow(int x, int y, int par)
{
    return toggle(24, 24, tapeLed, flagOff, lampOnly, x, y, par);
}
// The frame count is an argument here because the last equaliser knob uses a strip of 6 frames,
// while the other knobs use 65.
constexpr WidgetRow vantaKnob(const char* strip, int stripFrames, int x, int y, int par)
{
    return knob(108, 108, strip, stripFrames, fxpages::bottomLabel, x, y, par);
}
constexpr WidgetRow enhancerKnobRow(int x, int y, int par)
{
    return knob(104, 104, enhancerKnob, frames, fxpages::topLabel, x, y, par);
}
constexpr WidgetRow limiterKnobRow(int x, int y, int par)
{
    return knob(128, 128, limiterKnob, frames, fxpages::bottomLabel, x, y, par);
}

// Each table in the order the widgets are built (a later one lies on top), with the order in which bind reaches
// them: the model's parameter order.
constexpr WidgetRow tapeRows[] = {
    tapeSwitchRow(77, 252, tapeOnParam),
    tapeLedRow(93, 237, tapeOnParam),
    tapeSwitchRow(256, 252, 2),
    tapeLedRow(272, 237, 2),
    tapeSwitchRow(358, 252, 3),
    tapeLedRow(374, 237, 3),
    knob(144, 104, tapeKnob, frames, fxpages::topLabel, 695, 237, driveParam),
    knob(144, 104, tapeKnob, frames, fxpages::topLabel, 903, 237, speedParam),
};
// The entries are row indexes, not parameter numbers. Rows 6 and 7 hold parameters 0 and 1, rows 2
// to 5 hold 2, 2, 3, 3, and rows 0 and 1 hold 4 twice. Adding or moving a row in tapeRows means
// renumbering this list.
constexpr int tapeOrder[] = {6, 7, 2, 3, 4, 5, 0, 1};

constexpr WidgetRow equaliserRows[] = {
    toggle(64, 64, "KelmSwitch1_2X24Y24H48_png", flagOff, clickable, 72, 260, 12),
    toggle(24, 24, "HollinLED1_2X12Y12H24_png", flagOn, lampOnly, 140, 280, 12),
    vantaKnob("VantaKnob1_65X36Y36H72_png", frames, 114, 94, 5),
    vantaKnob("VantaKnob5_65X36Y36H72_png", frames, 242, 222, 6),
    vantaKnob("VantaKnob2_65X36Y36H72_png", frames, 370, 94, 7),
    vantaKnob("VantaKnob6_65X36Y36H72_png", frames, 498, 222, 8),
    vantaKnob("VantaKnob3_65X36Y36H72_png", frames, 626, 94, 9),
    vantaKnob("VantaKnob7_65X36Y36H72_png", frames, 754, 222, 10),
    vantaKnob("VantaKnob4_6X36Y36H72_png", 6, 882, 94, 11),
};
// Rows 2 to 8 carry parameters 5 to 11 and come first; the switch and lamp in rows 0 and 1 share
// parameter 12 and come last.
constexpr int equaliserOrder[] = {2, 3, 4, 5, 6, 7, 8, 0, 1};

constexpr WidgetRow enhancerRows[] = {
    enhancerKnobRow(532, 232, stereoLevelParam),
    enhancerKnobRow(420, 232, 14),
    enhancerKnobRow(764, 232, monoLevelParam),
    enhancerKnobRow(644, 232, 16),
    enhancerKnobRow(868, 232, 17),
    enhancerKnobRow(100, 232, 18),
    enhancerKnobRow(204, 232, 19),
    enhancerKnobRow(308, 232, 20),
    toggle(104, 104, "PsychoBassSwitch1_2X36Y36H72_png", flagOn, clickable, 980, 112, 24),
    toggle(24, 24, "DualPitchLEDYellow1_2X12Y12H24_png", flagOn, lampOnly, 1019, 96, 24),
    enhancerKnobRow(100, 104, 21),
    enhancerKnobRow(204, 104, 22),
    enhancerKnobRow(308, 104, 23),
};
constexpr int enhancerOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

constexpr WidgetRow limiterRows[] = {
    toggle(48, 48, limiterLed, flagOn, lampOnly, 251, 232, 29),
    toggle(64, 64, limiterButton, flagOff, clickable, 244, 267, 29),
    limiterKnobRow(108, 222, 25),
    limiterKnobRow(318, 222, 26),
    limiterKnobRow(540, 82, 27),
    limiterKnobRow(720, 82, 28),
    limiterKnobRow(630, 222, 30),
    limiterKnobRow(810, 222, 31),
    toggle(48, 48, limiterLed, flagOn, lampOnly, 938, 94, 32),
    toggle(64, 64, limiterButton, flagOff, clickable, 931, 129, 32),
};
// Each button is bound before its lamp although the lamp is built first: entries 1, 0 and 9, 8
// reach parameters 29 and 32. The build order matters for drawing, since the first lamp ends at y
// 280 and its button, starting at y 267, must cover the lamp's lower edge.
constexpr int limiterOrder[] = {2, 3, 4, 5, 1, 0, 6, 7, 9, 8};

// What differs between sections when the page is built and painted. The rows are held as a bare
// pointer, which loses the array's length, so count has to be taken from the same table.
struct SectionLook
{
    const char* tab;
    const char* background;
    const WidgetRow* rows;
    int count;
};
// Indexed by the Section values, so the entries must stay in the enum's order: the tabs, the
// widgets and the painted background all look themselves up here by section number.
constexpr SectionLook looks[FxMastering::sectionCount] = {
    {"STRIP_TAPEX33Y19H72_png", "TapeMachineRGB_png", tapeRows, (int) std::size(tapeRows)},
    {"STRIP_EQX33Y19H72_png", "Vanta_Eq4RGB_png", equaliserRows, (int) std::size(equaliserRows)},
    {"STRIP_ENHX33Y19H72_png", "EnhancerRGB_png", enhancerRows, (int) std::size(enhancerRows)},
    {"STRIP_LIMX33Y19H72_png", "PrecisionLimiterRGB_png", limiterRows, (int) std::size(limiterRows)},
};

// The tape VU: the needle leans from its pivot below the window; with T-ON off the window is tinted amber, darkened,
// and only the needle's second line is drawn, in grey2.
constexpr graphs::dynmeters::NeedleMeter tapeVu = {436,
                                                   245,
                                                   220,
                                                   79,
                                                   546,
                                                   368,
                                                   108,
                                                   668,
                                                   2040,
                                                   {paletteGrey(6), paletteGrey(4)},
                                                   {fixedColour(0xffc06a1f, 0.5f), paletteGrey(0, 0.5f)},
                                                   2,
                                                   {fixedColour(0, 0.0f), paletteGrey(2)}};

// Both enhancer needles share height, colours and scale and differ only in window and pivot. The
// pivot lies 55 pixels right of the window's left edge: 530 gives 585 and 810 gives 865.
constexpr graphs::dynmeters::NeedleMeter enhancerNeedle(int x, int w, int pivotX)
{
    return {x,
            124,
            w,
            40,
            pivotX,
            188,
            64,
            graphs::fxmeters::enhancerCentre,
            2040,
            {paletteGrey(6), paletteGrey(4)},
            {},
            0,
            {paletteGrey(6), paletteGrey(4)}};
}
// Entry 0 shows the needle driven by stereoLevelParam and entry 1 the one driven by
// monoLevelParam; enhancerMeter fills its arrays in the same order.
constexpr graphs::dynmeters::NeedleMeter enhancerMeters[2] = {enhancerNeedle(530, 500, 585),
                                                              enhancerNeedle(810, 110, 865)};

constexpr int reelStrips = 2;
constexpr const char* reels[reelStrips] = {"TapeMachine_LTape_11X185Y75H370_png",
                                           "TapeMachine_RTape_11X185Y75H370_png"};
constexpr const char* ladderLamp = "PrecisionLED1_1X16Y7_png";
// The pitch is smaller than the 14-pixel lamp height in ladderArea, so neighbouring lamps overlap
// by 3 pixels. ladderArea must change along with this value.
constexpr int ladderPitch = 11;
} // namespace

FxMastering::FxMastering(ncl::Cnode* meterTrigger)
{
    section.defineInt("", nullptr, 0, 1, sectionCount);
    // Set before the section is bound below, so this first choice does not reach showSection
    // through a notice; the constructor calls it directly at its end.
    section.setIndex(equaliser, ncl::noForce, ncl::editorSource);
    // Built from the last tab to the first: each tab overlaps the one to its right.
    for (int s = sectionCount - 1; s >= 0; --s)
    {
        // All four tabs share the one section parameter, and each is given its own section number
        // s.
        auto& tab = tabs[(size_t) s];
        tab = std::make_unique<gui_modules::FxRadioButton>(tabWidth, tabHeight, s, resources::getImage(looks[s].tab),
                                                           tabInverted, tabClickable);
        addAndMakeVisible(*tab);
        tab->setParameter(&section);
    }
    // The widgets of all four sections exist for the page's whole life as its children; changing
    // section only switches their visibility.
    for (int s = 0; s < sectionCount; ++s)
        widgets[(size_t) s] = std::make_unique<dynpages::PageWidgets>(*this, looks[s].rows, looks[s].count);
    // Quietly: the first meter values come from the console, and the section is applied just below.
    bindings.bindQuietly(meterTag, meterTrigger, [this] { meterArrived(); });
    bindings.bindQuietly(sectionTag, &section, [this] { showSection(); });
    // JUCE calls resized from setSize when the size changes, and resized dereferences every tab
    // and every widget set, so both arrays must be filled by now.
    setSize(pageWidth, masteringHeight);
    showSection();
}

// The timer and the bindings both call back into this object, so they are stopped before any
// member is destroyed.
FxMastering::~FxMastering()
{
    stopTimer();
    bindings.unbindAll();
}

// Points the page at another unit's parameters. The page keeps the array pointer itself, not a
// copy, and reads through it on later meter and timer calls, so the array must stay valid until
// the next bind or the page's end. A null array is accepted: every lookup then yields null. The
// insert's on switch is not used here.
void FxMastering::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    // Set before T-ON is bound below, because that binding's callback reads the parameters through
    // this member.
    params = unitParams;
    const std::function<ncl::Cpar*(int)> parameterOf = [unitParams](int entry) -> ncl::Cpar*
    { return unitParams != nullptr && entry >= 0 && entry < ae::Cfxunit::paramCount ? unitParams[entry] : nullptr; };
    fxpages::bindInOrder(*widgets[tape], tapeOrder, parameterOf);
    // T-ON's notices run the timer step at once, which starts the reels' timer while offline.
    bindings.bind(tapeOnTag, parameterOf(tapeOnParam), [this] { timerCallback(); });
    fxpages::bindInOrder(*widgets[equaliser], equaliserOrder, parameterOf);
    fxpages::bindInOrder(*widgets[enhancer], enhancerOrder, parameterOf);
    fxpages::bindInOrder(*widgets[limiter], limiterOrder, parameterOf);
    showSection();
}

// Visits every widget of every section rather than remembering the previous choice, so the result
// is right whatever was visible before. The full repaint is needed because the background picture
// changes too.
void FxMastering::showSection()
{
    const int shown = shownSection();
    for (int s = 0; s < sectionCount; ++s)
        for (int i = 0; i < widgets[(size_t) s]->size(); ++i)
            widgets[(size_t) s]->widgetAt(i)->setVisible(s == shown);
    repaint();
}

// False until a parameter array is bound. The index is not range-checked, so callers must pass one
// inside the unit's parameter count.
bool FxMastering::unitParamOn(int index) const
{
    return params != nullptr && ncl::isOn(params[index]);
}

float FxMastering::unitParamValue(int index) const
{
    return params != nullptr && params[index] != nullptr ? params[index]->getValue() : 0.0f;
}

// The phase keeps its fraction between steps and the frame is derived from it. One call is one
// step, so the visible speed depends on the caller's rate as well as on the speed parameter: the
// timer offline, the meter datagrams otherwise.
void FxMastering::turnReels()
{
    reelPhase = graphs::mastering::reelAdvance(reelPhase, unitParamValue(speedParam));
    reelFrame = graphs::mastering::reelFrame(reelPhase);
}

// Runs both as the timer's tick and as T-ON's callback. With a console connected the reels are
// left to tapeMeter, or they would be turned from two sides. Nothing here stops the timer, so a
// later T-ON or a lost connection takes effect at the next tick. The repaint stands outside the
// test because T-ON also changes the look of the VU.
void FxMastering::timerCallback()
{
    if (!ncl::isEditorConnected() && unitParamOn(tapeOnParam))
    {
        turnReels();
        startTimer(reelTickMs);
    }
    // The timer runs for the page's life; a page that does not show has nothing to paint.
    if (isShowing())
        repaint();
}

// Does nothing before the first bind or when no unit can be found, which leaves the last values
// standing. Only the shown section is updated, so a hidden section's meters keep their old values
// until a datagram arrives after it is shown.
void FxMastering::meterArrived()
{
    if (params == nullptr)
        return;
    auto* unit = meterUnit(slot);
    if (unit == nullptr)
        return;
    switch (shownSection())
    {
        case tape:
            tapeMeter(*unit);
            break;
        case enhancer:
            enhancerMeter(*unit);
            break;
        case limiter:
            limiterMeter(*unit);
            break;
        default:
            break;
    }
}

void FxMastering::tapeMeter(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getInputMeters(&left, &right);
    const float e = graphs::mastering::tapeLevel(unitParamValue(driveParam), std::max(left, right));
    // The level keeps its fraction and only the drawn needle is cut to an integer, so rounding
    // does not build up. With the 3 % fall, 100 becomes 97 and then 94.09, drawn as 94.
    tapeLevel = graphs::fxmeters::enhancerSmooth(tapeLevel, graphs::mastering::tapeVuTarget(e));
    tapeNeedle = static_cast<int>(tapeLevel);
    if (unitParamOn(tapeOnParam))
    {
        turnReels();
        // Only the moving rectangles are repainted, which spares redrawing the page on every
        // datagram; with T-ON off the reels stand still and just the VU is refreshed.
        repaint(leftReel);
        repaint(rightReel);
    }
    repaint(vuWindow);
}

void FxMastering::enhancerMeter(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getInputMeters(&left, &right);
    const int m = std::max(left, right);
    // Both needles start from the same louder input channel and differ only by the level parameter
    // applied to it.
    const int levels[2] = {stereoLevelParam, monoLevelParam};
    for (size_t i = 0; i < 2; ++i)
    {
        const int target = graphs::fxmeters::enhancerNeedle(m, unitParamValue(levels[i]));
        enhancerLevels[i] = graphs::fxmeters::enhancerSmooth(enhancerLevels[i], target);
        enhancerNeedles[i] = static_cast<int>(enhancerLevels[i]);
    }
    repaint();
}

void FxMastering::limiterMeter(ae::Cfxunit& unit)
{
    // The ladder may be the only meter of the unit on screen, and the extra meters arrive only while someone asks
    // for the unit's meter group: reading the levels asks for it.
    int left = 0;
    int right = 0;
    unit.getInputMeters(&left, &right);
    // The ladder takes its count straight from extra meter 0, without the smoothing the needles
    // get.
    limiterCount = graphs::fxmeters::limiterLadderCount(unit.getExtraMeter(0));
    repaint(ladderArea);
}

void FxMastering::resized()
{
    for (int s = 0; s < sectionCount; ++s)
    {
        // Positions are fixed and do not depend on the page's size. Tab 3 starts at 412 + 3 * 66 =
        // 610 and ends at 686.
        tabs[(size_t) s]->setBounds(firstTabX + tabPitch * s, 0, tabWidth, tabHeight);
        widgets[(size_t) s]->place();
    }
}

void FxMastering::paint(juce::Graphics& g)
{
    // JUCE paints a component before its children, so the background and meters drawn here lie
    // beneath the tabs and widgets.
    const int shown = shownSection();
    g.drawImageAt(resources::getImage(looks[shown].background), 0, backgroundY);
    switch (shown)
    {
        case tape:
            paintTape(g);
            break;
        case equaliser:
            g.drawImageAt(resources::getImage("Vanta_noAutoRGB_png"), 939, 272);
            break;
        case enhancer:
            paintEnhancer(g);
            break;
        default:
            paintLimiter(g);
            break;
    }
}

void FxMastering::paintTape(juce::Graphics& g) const
{
    g.setColour(juce::Colour(0xfff6f2f6));
    // Filled before the on/off picture, which is drawn over it.
    g.fillRect(80, 240, 124, 96);
    g.drawImageAt(resources::getImage("TapeMachine_onoffRGB_png"), 62, 267);
    // Taken from the same rectangles that tapeMeter repaints, so moving a reel there moves both
    // its drawing and its refreshed area.
    const juce::Point<int> reelAt[reelStrips] = {leftReel.getPosition(), rightReel.getPosition()};
    for (int r = 0; r < reelStrips; ++r)
    {
        const auto strip = resources::getImage(reels[r]);
        const int w = strip.getWidth() / graphs::mastering::reelFrames;
        const int h = strip.getHeight();
        // The strip is read backwards: reelFrame 0 shows its last frame, and a growing reelFrame
        // moves towards its left end.
        const int frame = graphs::mastering::reelFrames - 1 - reelFrame;
        g.drawImage(strip, reelAt[r].x, reelAt[r].y, w, h, frame * w, 0, w, h);
    }
    dynpages::drawNeedleMeter(g, tapeVu, tapeNeedle, unitParamOn(tapeOnParam));
}

void FxMastering::paintEnhancer(juce::Graphics& g) const
{
    g.drawImageAt(resources::getImage("Enhancer_noGainRGB_png"), 996, 202);
    for (size_t i = 0; i < 2; ++i)
        dynpages::drawNeedleMeter(g, enhancerMeters[i], enhancerNeedles[i], true);
}

void FxMastering::paintLimiter(juce::Graphics& g) const
{
    const auto lamp = resources::getImage(ladderLamp);
    // Lamps count from 1, so the first lies at y 96 + 11 = 107, the top of ladderArea, and lamp 20
    // at 316. A result of 0 draws none.
    for (int k = 1; k <= graphs::mastering::limiterLampsDrawn(limiterCount); ++k)
        g.drawImageAt(lamp, ladderArea.getX(), 96 + ladderPitch * k);
}
