// The DELAY/REVERB page.
#include "pages/fx/FxDelayReverb.h"

#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using namespace fxpages;
using gui_modules::Fx7Segment;
using namespace fxdelayreverb;

enum Param
{
    timeParam = 0,
    feedParam = 1,
    feedHighCutParam = 2,
    delayLevelParam = 3,
    delayToReverbParam = 4,
    preDelayParam = 5,
    sizeParam = 6,
    decayParam = 7,
    dampingParam = 8,
    reverbLowCutParam = 9,
    inputToReverbParam = 10
};

constexpr const char* knobStrip = "StereoKnob1_65X36Y36H72_png";

constexpr WidgetRow knobAt(int x, int par)
{
    return knob(120, 120, knobStrip, 65, noLabel, x, 188, par);
}

constexpr WidgetRow rows[] = {
    knobAt(84, timeParam),           knobAt(212, feedParam),          knobAt(340, delayLevelParam),
    knobAt(556, delayToReverbParam), knobAt(724, inputToReverbParam), knobAt(892, decayParam),
};

/** The first match decides: a kilohertz parameter shows "KHZ" instead of its unit. */
constexpr fxselection::Rule selectionRules[] = {
    {feedHighCutParam, leftDisplay, Fx7Segment::kilo, fxselection::kiloUnit},
    {timeParam, leftDisplay, Fx7Segment::integer, nullptr},
    {feedParam, leftDisplay, Fx7Segment::integer, nullptr},
    {delayLevelParam, leftDisplay, Fx7Segment::integer, nullptr},
    {dampingParam, rightDisplay, Fx7Segment::kilo, fxselection::kiloUnit},
    {decayParam, rightDisplay, Fx7Segment::twoDecimals, nullptr},
    {delayToReverbParam, rightDisplay, Fx7Segment::integer, nullptr},
    {inputToReverbParam, rightDisplay, Fx7Segment::integer, nullptr},
    {preDelayParam, rightDisplay, Fx7Segment::integer, nullptr},
    {reverbLowCutParam, rightDisplay, Fx7Segment::integer, nullptr},
    {sizeParam, rightDisplay, Fx7Segment::integer, nullptr},
};

/** Each key's strip and parameter, in the order the page builds them. */
struct Key
{
    const char* strip;
    int par;
};
constexpr Key keyRows[keyCount] = {
    {"DelaySwitch1_2X44Y28H88_png", feedHighCutParam},  {"DelaySwitch3_2X44Y28H88_png", sizeParam},
    {"DelaySwitch4_2X44Y28H88_png", preDelayParam},     {"DelaySwitch5_2X44Y28H88_png", dampingParam},
    {"DelaySwitch6_2X44Y28H88_png", reverbLowCutParam},
};

enum Child
{
    valueChild,
    nameChild,
    unitChild,
    feedHighCutKey,
    sizeKey,
    preDelayKey,
    dampingKey,
    reverbLowCutKey
};

constexpr gui_modules::Placement placements[] = {
    {valueChild, 172, 52, 160, 72, displayCount, 376, 0},
    {nameChild, 336, 60, 136, 24, displayCount, 376, 0},
    {unitChild, 336, 92, 80, 24, displayCount, 376, 0},
    {feedHighCutKey, 232, 140, 80, 56},
    {sizeKey, 872, 20, 80, 56},
    {preDelayKey, 952, 20, 80, 56},
    {dampingKey, 872, 100, 80, 56},
    {reverbLowCutKey, 952, 100, 80, 56},
};

constexpr const char* digitStrip = "Reverb_7SegmentsLarge_11X16Y28H32_png";
constexpr const char* characterStrip = "Reverb_13Segments_42X7Y8H14_png";
constexpr int firstDigitX = 4;
constexpr int digitPitch = 40;
constexpr int leftAligned = gui_modules::Fx13Segment::trimmedAlignment;
} // namespace

FxDelayReverb::FxDelayReverb() : FxTablePage("DelayReverbRGB_png", rows)
{
    using gui_modules::Fx13Segment;
    const auto cyan = gui_modules::paletteColour(gui_modules::paletteCyan);
    for (int d = 0; d < displayCount; ++d)
    {
        auto& value = valueFields[(size_t) d];
        value = std::make_unique<Fx7Segment>(160, 72, resources::getImage(digitStrip), Fx7Segment::integer, nullptr);
        value->firstDigitX = firstDigitX;
        value->digitPitch = digitPitch;
        value->colour = cyan;
        auto& name = nameFields[(size_t) d];
        name = std::make_unique<Fx13Segment>(136, 24, resources::getImage(characterStrip), Fx13Segment::pageSource,
                                             leftAligned);
        name->colour = gui_modules::paletteColour(gui_modules::paletteBlue);
        auto& unit = unitFields[(size_t) d];
        unit = std::make_unique<Fx13Segment>(80, 24, resources::getImage(characterStrip), Fx13Segment::unitSource,
                                             leftAligned);
        unit->colour = cyan;
        addAndMakeVisible(*value);
        addAndMakeVisible(*name);
        addAndMakeVisible(*unit);
    }
    // The fields go above the knobs built by the table; nothing of theirs overlaps.
    for (int k = 0; k < keyCount; ++k)
    {
        keys[(size_t) k] = std::make_unique<gui_modules::FxActiveButton>(80, 56, resources::getImage(keyRows[k].strip));
        addAndMakeVisible(*keys[(size_t) k]);
    }
    std::vector<FxSelectionDisplay::Display> displays;
    for (int d = 0; d < displayCount; ++d)
        displays.push_back({valueFields[(size_t) d].get(), nameFields[(size_t) d].get(), unitFields[(size_t) d].get(),
                            d == leftDisplay ? timeParam : delayToReverbParam});
    selection = std::make_unique<FxSelectionDisplay>(std::move(displays), selectionRules);
}

FxDelayReverb::~FxDelayReverb()
{
    selection.reset();
}

void FxDelayReverb::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    FxTablePage::bind(insertOn, unitParams);
    for (int k = 0; k < keyCount; ++k)
        keys[(size_t) k]->setParameter(unitParams[keyRows[k].par]);
    selection->bind(unitParams);
}

juce::Component* FxDelayReverb::childAt(int child, int n) const
{
    switch (child)
    {
        case valueChild:
            return valueFields[(size_t) n].get();
        case nameChild:
            return nameFields[(size_t) n].get();
        case unitChild:
            return unitFields[(size_t) n].get();
        default:
            return keys[(size_t) (child - feedHighCutKey)].get();
    }
}

void FxDelayReverb::resized()
{
    FxTablePage::resized();
    gui_modules::place(placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}
