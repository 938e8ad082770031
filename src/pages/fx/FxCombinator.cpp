// The COMBINATOR effects page.
#include "pages/fx/FxCombinator.h"

#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxRowOrder.h"
#include "pages/fx/FxTablePage.h"
#include "resources/ImageCatalogue.h"
#include "strips/RtaSources.h"

#include <functional>
#include <iterator>
#include <vector>

namespace
{
using namespace dynpages;
namespace curvesMath = graphs::combinator;

// One tag for each watcher the page keeps in bindings. Each bind uses the same tags again, so no
// two watchers may share one.
constexpr int bandSelectTag = 0;
constexpr int crossoverTag = 1;
constexpr int autoReleaseTag = 2;
constexpr int sbcOnTag = 3;
constexpr int bandGainTag = 4;
constexpr int meterTag = 9;

// The unit parameters the page reads besides binding them.
constexpr int slopeParam = 3;
// An index into the unit's parameters. Its step index, and not its value, is the number of the
// selected band, counted from 0.
constexpr int bandSelectParam = 4;
constexpr int autoReleaseParam = 7;
constexpr int sbcOnParam = 9;
// Each control of the bands fills a run of five parameters, one for each band: THR 10 to 14, GAIN
// 15 to 19, BYP 20 to 24 and WIDTH 25 to 29. Band k, counted from 0, is the first of the run plus
// k, so GAIN of the third band is 15 + 2 = 17.
constexpr int firstBandThr = 10;
constexpr int firstBandGain = 15;
constexpr int firstBandBypass = 20;
constexpr int firstBandWidth = 25;
/** SLOPE's step of "48 dB/Oct". */
constexpr int steepSlope = 1;

/**
    Rows of the selected band's controls name the entry of band 1 moved up by bandEntry: bind adds the selected
    band's step index.
*/
constexpr int bandEntry = 100;

constexpr const char* smallKnob = "DynamicEqualizerKnob1_65X20Y20H40_png";
constexpr const char* bandKnob = "DynamicEqualizerKnob2_65X28Y28H56_png";
constexpr const char* switchStrip = "DynamicEqualizerSwitch1_2X32Y32H64_png";

constexpr WidgetRow globalKnob(int h, int x, int y, int par)
{
    return knob(64, h, smallKnob, fxpages::knobFrames, gui_modules::FxLabelModes::bottomAlways, x, y, par);
}
constexpr WidgetRow bandKnobRow(int x, int y, int par)
{
    return knob(92, 108, bandKnob, fxpages::knobFrames, gui_modules::FxLabelModes::bottomAlways, x, y, par);
}
constexpr WidgetRow switchRow(int x, int y, int par)
{
    return toggle(48, 48, switchStrip, flagOn, clickable, x, y, par);
}

// In the order they are built (a later one lies on top); bindOrder is the order of the model's bind.
constexpr WidgetRow rows[] = {
    globalKnob(96, 527, 63, 5),
    globalKnob(96, 592, 63, 6),
    switchRow(656, 87, autoReleaseParam),
    globalKnob(96, 710, 63, 8),
    switchRow(772, 87, sbcOnParam),
    globalKnob(96, 827, 63, 0),
    globalKnob(96, 893, 63, 1),
    globalKnob(96, 959, 63, 2),
    switchRow(909, 195, slopeParam),
    globalKnob(108, 959, 165, 30),
    bandKnobRow(524, 165, bandEntry + firstBandThr),
    bandKnobRow(614, 165, bandEntry + firstBandGain),
    switchRow(712, 195, bandEntry + firstBandBypass),
    switchRow(760, 195, 31),
    bandKnobRow(814, 165, bandEntry + firstBandWidth),
};
// Indexes into rows, not parameters: row 1 edits parameter 6 and row 3 edits parameter 8. resized
// lays the covers over these rows, so both numbers must follow when a row is put in before them.
constexpr int releaseRow = 1;
constexpr int sbcSpeedRow = 3;
// Row indexes again. Together with bandOrder this names each of the fifteen rows once; a new row
// must join one of the two lists or bind will pass it over. Row 13 stands among the band's
// controls but edits parameter 31 for every band, so it belongs here.
constexpr int globalOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 13, 8};
constexpr int bandOrder[] = {10, 11, 12, 14};

constexpr juce::uint32 coverColour = 0xff202018;
constexpr float coverAlpha = 0.75f;
// The same 64 x 96 as the knobs that globalKnob makes with a height of 96, so a cover hides its
// knob exactly.
constexpr int coverWidth = 64;
constexpr int coverHeight = 96;

constexpr int analyserColour = 0x4a90e2;
constexpr int analyserAlpha = 155;
constexpr bool analyserMessageAtBottom = false;

constexpr float frameAlpha = 0.75f;
constexpr float fillAlpha = 0.25f;
constexpr float lineThickness = 2.0f;

// Reads as 0 without an array or without that parameter, which lets the page place and paint its
// curves before the first bind.
float parameterValue(ncl::Cpar** params, int index)
{
    return params != nullptr && params[index] != nullptr ? params[index]->getValue() : 0.0f;
}
} // namespace

// Keeps a reference to the page's own crossovers: placeCrossovers writes there and the next paint
// sees it, with nothing handed over. The array must therefore outlive this component.
FxCombinator::Ccurves::Ccurves(const curvesMath::Crossovers& crossoversIn) : crossovers(crossoversIn)
{
    setSize(curvesMath::displayWidth, curvesMath::displayHeight);
    // Presses fall through to the page, whose mouseDown turns them into a band selection.
    setInterceptsMouseClicks(false, false);
}

void FxCombinator::Ccurves::setParameters(ncl::Cpar** unitParams)
{
    params = unitParams;
    repaint();
}

int FxCombinator::Ccurves::selectedBand() const
{
    // The result indexes bandColours when the page paints, so it must stay within the five bands
    // whatever step the parameter holds.
    return params != nullptr ? curvesMath::clampBand(ncl::indexOf(params[bandSelectParam])) : 0;
}

float FxCombinator::Ccurves::bandDb(int k) const
{
    // Looked up at each call, so a change of slot takes effect at the next paint. Without a unit
    // the meter counts as 0 and only GAIN shapes the band.
    auto* unit = meterUnit(slot);
    const int meter = unit != nullptr ? unit->getExtraMeter(k) : 0;
    return curvesMath::bandDb(meter, parameterValue(params, firstBandGain + k));
}

float FxCombinator::Ccurves::skirtRun() const
{
    // Compares the step index of SLOPE: step 1 gives the steep run, while any other step or no
    // parameters gives the other one.
    return curvesMath::skirtRun(params != nullptr && ncl::indexOf(params[slopeParam]) == steepSlope);
}

void FxCombinator::Ccurves::paint(juce::Graphics& g)
{
    const int selected = selectedBand();
    const float run = skirtRun();
    // Bands are drawn in rising order, so where skirts cross, the outline of the higher band lies
    // on top. The outline and the fill of a band use the same shape and run, which keeps them
    // aligned.
    for (int k = 0; k < bandCount; ++k)
    {
        const auto colour = juce::Colour(bandColours[k]);
        const auto shape = curvesMath::bandShape(k, crossovers, run, bandDb(k));
        g.setColour(colour);
        for (const auto& line : curvesMath::bandOutline(shape, run))
            g.drawLine(line.x0, line.y0, line.x1, line.y1, lineThickness);
        if (k != selected)
            continue;
        g.setColour(colour.withAlpha(fillAlpha));
        // The fill is made of columns one pixel wide, each with its own top and bottom, so it can
        // follow the slanting skirts.
        for (const auto& column : curvesMath::bandFill(shape, run))
            g.fillRect(column.x, column.top, 1, column.bottom - column.top);
    }
}

// Leaves JUCE's default mouse handling on, unlike Ccurves: a visible cover takes the clicks meant
// for the knob below it.
FxCombinator::Cdisabler::Cdisabler()
{
    setSize(coverWidth, coverHeight);
}

void FxCombinator::Cdisabler::paint(juce::Graphics& g)
{
    // The colour constant is opaque; its alpha is replaced here, so a quarter of the knob still
    // shows through.
    g.setColour(juce::Colour(coverColour).withAlpha(coverAlpha));
    g.fillAll();
}

FxCombinator::FxCombinator(ncl::Cnode* meterTrigger) : widgets(*this, rows, (int) std::size(rows))
{
    // The widgets were already built in the initialiser list. The covers must be added after them,
    // or the knobs would lie on top and keep their clicks.
    releaseCover = std::make_unique<Cdisabler>();
    addAndMakeVisible(*releaseCover);
    sbcCover = std::make_unique<Cdisabler>();
    addAndMakeVisible(*sbcCover);
    curves = std::make_unique<Ccurves>(crossovers);
    addAndMakeVisible(*curves);
    analyser =
        std::make_unique<gui_modules::RtaGraph>(analyserArea.getWidth(), analyserArea.getHeight(), analyserColour,
                                                analyserAlpha, analyserMessageAtBottom, strips::programRtaSources());
    addAndMakeVisible(*analyser);
    // Bound once for the life of the page: bind never touches this tag, so the curves go on
    // following the meters when the parameters change.
    bindings.bindQuietly(meterTag, meterTrigger, [this] { meterArrived(); });
    // Before the first bind the widths count as 0: five equal bands.
    placeCrossovers();
    // Comes last because the change of size calls resized, which uses the covers, the curves and
    // the analyser.
    setSize(pageWidth, pageHeight);
}

FxCombinator::~FxCombinator()
{
    // The callbacks capture this page and reach its curves and covers, so they are let go before
    // any member is destroyed.
    bindings.unbindAll();
}

void FxCombinator::setSlot(int fxSlot)
{
    curves->slot = fxSlot;
    analyser->fxUnit = fxSlot;
}

void FxCombinator::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    ++bindCount;
    // Kept so that bandSelected can bind the same parameters again by itself.
    params = unitParams;
    curves->setParameters(unitParams);
    // Gives null for a missing array or an index out of range, so the lookups below need no checks
    // of their own.
    const auto parameterAt = [unitParams](int index) -> ncl::Cpar*
    { return unitParams != nullptr && index >= 0 && index < ae::Cfxunit::paramCount ? unitParams[index] : nullptr; };
    // Quietly: this listener's own notice binds the page again, and a refresh here would bind it for ever.
    bindings.bindQuietly(bandSelectTag, parameterAt(bandSelectParam), [this] { bandSelected(); });

    const int band = curvesMath::clampBand(ncl::indexOf(parameterAt(bandSelectParam)));
    // Turns a row's entry into a parameter for the band selected now. With band index 2, the GAIN
    // row's entry 115 becomes 115 - 100 + 2 = 17, while a global entry such as 5 is used as it is.
    const std::function<ncl::Cpar*(int)> parameterOf = [&](int entry)
    { return parameterAt(entry >= bandEntry ? entry - bandEntry + band : entry); };
    fxpages::bindInOrder(widgets, globalOrder, parameterOf);
    fxpages::bindInOrder(widgets, bandOrder, parameterOf);

    std::vector<ncl::Cnode*> shapers;
    std::vector<ncl::Cnode*> gains;
    for (int k = 0; k < bandCount; ++k)
    {
        shapers.push_back(parameterAt(firstBandWidth + k));
        gains.push_back(parameterAt(firstBandGain + k));
    }
    // placeCrossovers computes positions from the widths alone. SLOPE is watched with them for the
    // repaint, since the run of the skirts is read while painting.
    shapers.push_back(parameterAt(slopeParam));
    bindings.bindQuietly(crossoverTag, shapers, [this] { placeCrossovers(); });
    // Not quiet, unlike the bindings around it: showCovers runs at once, so the covers fit the new
    // parameters straight away.
    bindings.bind(autoReleaseTag, parameterAt(autoReleaseParam), [this] { showCovers(); });
    bindings.bind(sbcOnTag, parameterAt(sbcOnParam), [this] { showCovers(); });
    bindings.bindQuietly(bandGainTag, gains, [this] { repaint(curvesArea); });
    // The quiet binding above reports only later changes, so the widths just bound must be applied
    // here.
    placeCrossovers();
}

void FxCombinator::bandSelected()
{
    // The area holds the coloured frame as well as the knobs, because the frame takes the colour
    // of the selected band.
    repaint(bandControlsArea);
    if (params != nullptr)
        bind(nullptr, params);
}

void FxCombinator::placeCrossovers()
{
    std::array<float, bandCount> widths{};
    for (int k = 0; k < bandCount; ++k)
        widths[(size_t) k] = parameterValue(params, firstBandWidth + k);
    crossovers = curvesMath::crossoverPositions(widths);
    repaint(curvesArea);
}

bool FxCombinator::unitParamOn(int index) const
{
    return params != nullptr && ncl::isOn(params[index]);
}

void FxCombinator::showCovers()
{
    // Unbound, the covers keep what they showed.
    if (params == nullptr)
        return;
    releaseCover->setVisible(unitParamOn(autoReleaseParam));
    sbcCover->setVisible(!unitParamOn(sbcOnParam));
}

void FxCombinator::meterArrived()
{
    // The band levels are extra meters, which arrive only while someone asks for the unit's meter group: reading
    // the unit's levels asks for it.
    if (auto* unit = meterUnit(curves->slot))
    {
        // Both levels are dropped; the call is made for the request that goes with it.
        int left = 0;
        int right = 0;
        unit->getInputMeters(&left, &right);
    }
    repaint(curvesArea);
}

void FxCombinator::resized()
{
    widgets.place();
    // Positions come from the table, so a cover follows its knob when the row's coordinates
    // change.
    releaseCover->setTopLeftPosition(widgets.rowAt(releaseRow).x, widgets.rowAt(releaseRow).y);
    sbcCover->setTopLeftPosition(widgets.rowAt(sbcSpeedRow).x, widgets.rowAt(sbcSpeedRow).y);
    curves->setBounds(curvesArea);
    analyser->setBounds(analyserArea);
}

void FxCombinator::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage("C5CombinatorRGB_png"), 0, 0);
    const auto colour = juce::Colour(bandColours[curves->selectedBand()]);
    g.setColour(colour.withAlpha(frameAlpha));
    g.drawRoundedRectangle(juce::Rectangle<float>(522.0f, 162.0f, 384.0f, 113.0f), 4.0f, lineThickness);
    g.setColour(colour.withAlpha(fillAlpha));
    // Two pixels inside the frame on each side: 522 + 2 = 524 and 384 - 4 = 380.
    g.fillRect(524, 164, 380, 109);
}

void FxCombinator::mouseDown(const juce::MouseEvent& event)
{
    if (params == nullptr)
        return;
    // Page coordinates, which is what pressedBand is given together with the current crossovers.
    const auto at = event.position.roundToInt();
    const int band = curvesMath::pressedBand(at.x, at.y, crossovers);
    // A negative band means that the press hit none, and the selection stays. Otherwise only the
    // parameter is set; its watcher then calls bandSelected, which binds the page again, so a
    // change made elsewhere takes the same path.
    if (band >= 0 && params[bandSelectParam] != nullptr)
        params[bandSelectParam]->setIndex(band, ncl::noForce, ncl::editorSource);
}
