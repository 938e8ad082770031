// The SPEAKER MANAGER page.
#include "pages/fx/FxSpeakerPro.h"

#include "gui_modules/Palette.h"
#include "gui_modules/ZarnListBox.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/SpeakerManagerMeters.h"
#include "resources/ImageCatalogue.h"

#include <algorithm>

namespace
{
using namespace dynpages;
namespace meters = graphs::speakermeters;

constexpr const char* backgroundImage = "SpeakerManager_MAINRGB_png";
constexpr const char* bigKnob = "DynamicEqualizerKnob2_65X28Y28H56_png";
constexpr const char* smallKnob = "DynamicEqualizerKnob1_65X20Y20H40_png";
constexpr const char* lever = "DynamicEqualizerSwitch1_2X32Y32H64_png";
constexpr const char* deqOverlay = "SpeakerManager_DEQovlRGB_png";
constexpr const char* limiterOverlay = "SpeakerManager_LIMITERovlRGB_png";
constexpr const char* greenLed = "SpeakerManagerLED_gn_png";
constexpr const char* redLed = "SpeakerManagerLED_rd_png";
constexpr juce::Point<int> overlayPosition{54, 60};
// The section tabs take no unit parameter; the constructor binds them to the page's own section
// choice.
constexpr int sectionEntry = fxpages::noEntry;
constexpr int valueBelow = gui_modules::FxLabelModes::bottomAlways;
/** The big knobs lift their value label into the knob's lower edge. */
constexpr int raisedLabel = -8;
// The six shape buttons share this one parameter, each standing for a value from 0 to 5.
constexpr int filterShape = 15;

/** A knob with its label lifted by offset. */
constexpr WidgetRow knobAt(int w, int h, const char* image, int labelMode, int offset, int x, int y, int par)
{
    auto row = knob(w, h, image, fxpages::knobFrames, labelMode, x, y, par);
    row.labelOffset = offset;
    return row;
}

// Rows are addressed by position, so the order must match the row names in FxSpeakerPro: 3 tabs,
// then 8 FILTER, 15 DEQ and 4 LIMITER rows, each section in one unbroken run. Sections reuse the
// same places, such as (153, 169) in both FILTER and DEQ, because only one of them is visible at a
// time. The last number is the index into the unit's parameters.
constexpr WidgetRow rows[] = {
    radio(96, 48, 0, "SpeakerManager_FILTERX43Y19H96_png", flagOff, clickable, 0, 180, 6, sectionEntry),
    radio(96, 48, 1, "SpeakerManager_DEQX43Y19H96_png", flagOff, clickable, 1, 268, 6, sectionEntry),
    radio(96, 48, 2, "SpeakerManager_LIMITERX43Y19H96_png", flagOff, clickable, 2, 356, 6, sectionEntry),
    // FILTER
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 45, 56, 0),
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 153, 56, 5),
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 261, 56, 2),
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 369, 56, 6),
    knobAt(108, 120, bigKnob, valueBelow, raisedLabel, 475, 56, 8),
    knobAt(108, 120, bigKnob, valueBelow, raisedLabel, 475, 169, 9),
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 153, 169, 4),
    toggle(64, 48, "SpeakerManager_INVERTX40Y40H80_png", flagOff, clickable, 389, 205, 7),
    // DEQ; the ratio's scale is printed on the overlay.
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 153, 169, 11),
    knobAt(104, 120, bigKnob, fxpages::noLabel, raisedLabel, 460, 169, 12),
    knob(80, 96, smallKnob, fxpages::knobFrames, valueBelow, 56, 56, 13),
    knob(80, 96, smallKnob, fxpages::knobFrames, valueBelow, 144, 56, 14),
    knob(80, 96, smallKnob, fxpages::knobFrames, valueBelow, 320, 56, 16),
    knob(80, 96, smallKnob, fxpages::knobFrames, valueBelow, 408, 56, 17),
    knob(80, 96, smallKnob, fxpages::knobFrames, valueBelow, 496, 56, 18),
    toggle(64, 48, lever, flagOn, clickable, 241, 80, 19),
    toggle(64, 48, "SpeakerManager_OFFONX40Y40H80_png", flagOff, clickable, 64, 205, 10),
    radio(64, 48, 0, "SpeakerManager_DynEQ_flatX40Y40H80_png", flagOff, clickable, 0, 326, 182, filterShape),
    radio(64, 48, 1, "SpeakerManager_DynEQ_bpX40Y40H80_png", flagOff, clickable, 1, 326, 228, filterShape),
    radio(64, 48, 2, "SpeakerManager_DynEQ_lp6dbX40Y40H80_png", flagOff, clickable, 2, 262, 182, filterShape),
    radio(64, 48, 3, "SpeakerManager_DynEQ_lp12dbX40Y40H80_png", flagOff, clickable, 3, 262, 228, filterShape),
    radio(64, 48, 4, "SpeakerManager_DynEQ_hp6dbX40Y40H80_png", flagOff, clickable, 4, 390, 182, filterShape),
    radio(64, 48, 5, "SpeakerManager_DynEQ_hp12dbX40Y40H80_png", flagOff, clickable, 5, 390, 228, filterShape),
    // LIMITER; the release knob lies over the threshold knob's lower edge.
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 45, 56, 21),
    knobAt(104, 120, bigKnob, valueBelow, raisedLabel, 45, 169, 23),
    toggle(64, 48, lever, flagOn, clickable, 176, 92, 20),
    toggle(64, 48, lever, flagOn, clickable, 176, 205, 22),
};
// Catches a row added or removed without its name, but not two rows swapped.
static_assert(std::size(rows) == FxSpeakerPro::rowCount);

/** The first row of each section, and the end of the last. */
constexpr int sectionStart[] = {FxSpeakerPro::highPassFrequencyKnob, FxSpeakerPro::deqThresholdKnob,
                                FxSpeakerPro::limiterThresholdKnob, FxSpeakerPro::rowCount};

constexpr float typeFontHeight = 12.0f;
constexpr float pointerFontHeight = 24.0f;
constexpr int typeTextWidth = 60;
constexpr int typeTextHeight = 26;
constexpr int typeTextTop = 216;
constexpr int pointerSize = 28;

/** The LEDs of a bar, count of them lit from its first at (x, y), each pitch pixels further (upward when negative). */
void drawBar(juce::Graphics& g, const juce::Image& led, int count, int x, int y, int pitch)
{
    // With y 100 and a pitch of -6 the LEDs land at 100, 94 and 88.
    for (int i = 0; i < meters::ledsDrawn(count); ++i)
        g.drawImageAt(led, x, y + pitch * i);
}
} // namespace

FxSpeakerPro::FxSpeakerPro()
    : FxTablePage(backgroundImage, rows),
      highPassText(typeTextWidth, typeTextHeight, typeFontHeight, gui_modules::paletteColour(gui_modules::grey6), "",
                   juce::Justification::centred, 0),
      lowPassText(typeTextWidth, typeTextHeight, typeFontHeight, gui_modules::paletteColour(gui_modules::grey6), "",
                  juce::Justification::centred, 0),
      pointer(pointerSize, pointerSize, pointerFontHeight, gui_modules::paletteColour(gui_modules::grey6), ">",
              juce::Justification::centred, 0)
{
    // The choice runs from 0 to 2, the values of the three tab buttons. The range is defined
    // before the index is set.
    section.defineInt("", nullptr, 0, 0, sectionCount - 1);
    section.setIndex(filterSection, ncl::noForce, ncl::editorSource);
    // A press on a tab writes section, and sectionListener then brings the change to onListen; the
    // tabs do not switch the page themselves.
    for (int tab = filterTab; tab <= limiterTab; ++tab)
        pageWidgets().bindRow(tab, &section);
    // Later children lie in front, so the click areas cover the type texts and receive the presses
    // on them.
    for (auto* c : std::initializer_list<juce::Component*>{&highPassText, &lowPassText, &highPassClick, &lowPassClick,
                                                           &graph, &pointer})
        addAndMakeVisible(c);
    highPassClick.addListener(this);
    lowPassClick.addListener(this);
    graph.showGrid = true;
    pointer.setTopLeftPosition(pointerX, meters::pointerTop);
    // Quietly, since the first section is shown directly below.
    sectionListener.bindQuietly(&section);
    placeOthers();
    showSection(filterSection);
    // Last, so that a tick finds the graph, the section and the children ready.
    listenToMeterTick();
}

FxSpeakerPro::~FxSpeakerPro()
{
    highPassClick.removeListener(this);
    lowPassClick.removeListener(this);
    // The tabs go with the base, after the section choice they show.
    for (int tab = filterTab; tab <= limiterTab; ++tab)
        pageWidgets().bindRow(tab, nullptr);
}

// Runs for a new unit and again on every change of section. The insert parameter is not used. A
// null unitParams detaches the rows and the listeners.
void FxSpeakerPro::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    // Set before anything is bound, because the callbacks of the bindings below read the
    // parameters through this member.
    params = unitParams;
    const int s = shownSection();
    // Quietly: the graph is handed the unit below.
    unitListener.bindQuietly(meterUnit(slot));
    auto& widgets = pageWidgets();
    // Binds the rows from first up to but not including end. The ranges used below start after the
    // tabs, whose entry is no parameter index and which must stay on the section choice.
    const auto bindRows = [&](int first, int end)
    {
        for (int i = first; i < end; ++i)
            widgets.bindRow(i, unitParams != nullptr ? unitParams[widgets.rowAt(i).par] : nullptr);
    };
    bindRows(sectionStart[filterSection], sectionStart[deqSection]);
    // Not quietly, unlike the unit above: the callback writes the type's name into its text at
    // once.
    highPassTypeListener.bind(unitParams != nullptr ? unitParams[highPassType] : nullptr);
    lowPassTypeListener.bind(unitParams != nullptr ? unitParams[lowPassType] : nullptr);
    bindRows(sectionStart[deqSection], sectionStart[limiterSection]);
    // The graph takes its parameters from params and the unit from the slot, so both must be
    // current here.
    designGraph();
    bindRows(sectionStart[limiterSection], sectionStart[sectionCount]);
    // Its callback moves the pointer, though only while LIMITER is the chosen section.
    thresholdListener.bind(unitParams != nullptr ? unitParams[limiterThreshold] : nullptr);
    showSection(s);
}

void FxSpeakerPro::showSection(int s)
{
    // Visibility is set for every row of every section, so the result does not depend on what was
    // shown before. The tabs lie before the first section start and the graph is not mentioned, so
    // both stay visible throughout.
    auto& widgets = pageWidgets();
    for (int k = filterSection; k < sectionCount; ++k)
        for (int i = sectionStart[k]; i < sectionStart[k + 1]; ++i)
            widgets.widgetAt(i)->setVisible(k == s);
    for (auto* c : {&highPassText, &lowPassText})
        c->setVisible(s == filterSection);
    for (auto* c : {&highPassClick, &lowPassClick})
        c->setVisible(s == filterSection);
    pointer.setVisible(s == limiterSection);
}

void FxSpeakerPro::designGraph()
{
    // Without parameters the graph keeps its last design.
    if (params != nullptr)
        graph.setSpeakerProNode(params, meterUnit(slot));
}

void FxSpeakerPro::movePointer()
{
    // A threshold change in another section is skipped here; the section change calls this again,
    // so the pointer is right when LIMITER appears. Before the first bind it rests at its top
    // position.
    if (shownSection() != limiterSection || params == nullptr)
        return;
    pointer.setTopLeftPosition(pointerX,
                               meters::pointerTop + meters::pointerOffset(params[limiterThreshold]->getValue()));
}

void FxSpeakerPro::showTypeText(juce::Label& text, int index)
{
    // Without parameters the text stays as it was.
    if (params != nullptr)
        text.setText(params[index]->getText(false), juce::dontSendNotification);
}

void FxSpeakerPro::onListen(int tag)
{
    switch (tag)
    {
        case sectionTag:
            // Before the first bind a tab press changes only the choice; bind reads it later and
            // shows that section.
            if (params == nullptr)
                return;
            // The same parameters are bound again, which also sets the visibility for the new
            // section.
            bind(nullptr, params);
            // The whole page, because paintOver draws a different overlay, or none, for each
            // section.
            repaint();
            movePointer();
            return;
        case thresholdTag:
            movePointer();
            return;
        case highPassTypeTag:
            showTypeText(highPassText, highPassType);
            return;
        case lowPassTypeTag:
            showTypeText(lowPassText, lowPassType);
            return;
        case unitTag:
            if (params == nullptr)
                return;
            // A change in the unit can alter the curve, so the graph is handed its parameters and
            // unit again.
            designGraph();
            // No ticks come while offline: the graph and the bars follow the edit at once.
            if (!ncl::isEditorConnected())
                listenCallback(meterTickTag, nullptr);
            return;
        default:
            return;
    }
}

void FxSpeakerPro::onMeterTick(ae::Cfxunit& unit)
{
    // The graph is visible in every section and follows each tick; the bars exist only in LIMITER,
    // so their meters are not read elsewhere.
    graph.updateResponse();
    if (shownSection() == limiterSection)
        countBars(unit);
}

void FxSpeakerPro::countBars(ae::Cfxunit& unit)
{
    // Each meter goes from its raw reading to decibels and then to a number of LEDs. The count is
    // kept for paintOver, and only the bar's own area is repainted, so a tick does not redraw the
    // page.
    levelCount = meters::levelLeds(meters::levelDb(unit.getExtraMeter(levelMeter)));
    repaint(levelBar);
    reductionCount = meters::reductionLeds(meters::reductionDb(unit.getExtraMeter(reductionMeter)));
    repaint(reductionBar);
    // Reading the output pair is also what asks the console for the unit's meters.
    int left = 0;
    int right = 0;
    unit.getOutputMeters(&left, &right);
    // One bar serves both channels and shows the higher reading: 3 on the left and 5 on the right
    // count as 5.
    outputCount = meters::levelLeds(meters::outputDb(std::max(left, right)));
    repaint(outputBar);
}

void FxSpeakerPro::paintOver(juce::Graphics& g)
{
    const int s = shownSection();
    // FILTER has no overlay and leaves at the next test with nothing drawn.
    if (s == deqSection)
        g.drawImageAt(resources::getImage(deqOverlay), overlayPosition.x, overlayPosition.y);
    if (s != limiterSection)
        return;
    // Drawn before the LEDs, which would otherwise be covered by it.
    g.drawImageAt(resources::getImage(limiterOverlay), overlayPosition.x, overlayPosition.y);
    const auto green = resources::getImage(greenLed);
    const auto red = resources::getImage(redLed);
    constexpr int pitch = 6;
    // The top of the lowest LED: an area ending at y 300 puts it at 294 and the next at 288. The
    // output bar uses the same line, so the two level bars share a base, while the reduction bar
    // grows downward from its own top.
    const int bottom = levelBar.getBottom() - pitch;
    drawBar(g, green, levelCount, levelBar.getX(), bottom, -pitch);
    drawBar(g, red, reductionCount, reductionBar.getX(), reductionBar.getY(), pitch);
    drawBar(g, green, outputCount, outputBar.getX(), bottom, -pitch);
}

void FxSpeakerPro::placeOthers()
{
    // Each text takes only its x from the click area; its y is fixed, so moving an area up or down
    // does not move the text.
    highPassText.setTopLeftPosition(highPassTypeArea.getX(), typeTextTop);
    lowPassText.setTopLeftPosition(lowPassTypeArea.getX(), typeTextTop);
    highPassClick.setBounds(highPassTypeArea);
    lowPassClick.setBounds(lowPassTypeArea);
    graph.setTopLeftPosition(graphPosition);
    // The pointer depends on the threshold as well as on the layout, so it is placed by the same
    // method as after an edit.
    movePointer();
}

void FxSpeakerPro::buttonClicked(juce::Button* button)
{
    // The lists edit the FILTER section's types: nothing opens before the first bind or from another section.
    if (params == nullptr || shownSection() != filterSection)
        return;
    // Any other button gives -1 and opens nothing.
    const int index = button == &highPassClick ? highPassType : button == &lowPassClick ? lowPassType : -1;
    if (index < 0)
        return;
    auto* par = params[index];
    // The list has one row per step of the parameter and works on it by index. The text beneath
    // the click area is not set here: the type listener updates it when the parameter changes.
    gui_modules::openPickList(*button,
                              std::make_unique<gui_modules::ZarnListBox>(listWidth, listRowHeight, par->getSteps(), par,
                                                                         0, gui_modules::ZarnListBox::byIndex));
}
