// Gallery rows of the meters: every level type at several levels, the hold flag, a horizontal meter, the gain types
// at several lit counts, and the scales beside their meters.
#include "../Gallery.h"
#include "gui_modules/Meter.h"

namespace
{
using gui_modules::Meter;
using gui_modules::MeterScale;
namespace meters = graphs::meters;

/** The levels each level type is shown at, in 1/256 dB. */
struct Level
{
    // Text shown with the cell. It is typed by hand next to the value, so a changed level needs
    // its caption changed too.
    const char* caption;
    int value;
    bool hold;
};
// Shared by each vertical level row below. A value is dB times 256, so -12 dB is stored as -3072
// and 0 is the level captioned as clip. The last entry repeats -40 dB with the hold flag set, so
// that two cells of a row differ in nothing but the flag.
constexpr Level levels[] = {
    {"no value", graphs::meters::noValueLevel, false},
    {"-40 dB", -40 * 256, false},
    {"-12 dB", -12 * 256, false},
    {"-3 dB", -3 * 256, false},
    {"clip", 0, false},
    {"-40, held", -40 * 256, true},
};

/** A meter's own size: its segments' extent. */
juce::Rectangle<int> meterSize(int type, bool isHorizontal, int gainHeight)
{
    const auto g = graphs::meters::meterGeometry(type, gainHeight);
    // A gain meter is as long as the caller asks; the other kinds derive their length from
    // segments times pitch, so gainHeight does not stretch them.
    const int extent = g.kind == graphs::meters::MeterKind::gain ? gainHeight : g.segments * g.pitch;
    return isHorizontal ? juce::Rectangle<int>(extent, g.thickness) : juce::Rectangle<int>(g.thickness, extent);
}

// The default height of 60 lets level meters leave the argument out. The gain rows pass their own,
// since two of those types are shown at 33.
std::unique_ptr<Meter> makeMeter(int type, bool isHorizontal, int gainHeight = 60)
{
    const auto size = meterSize(type, isHorizontal, gainHeight);
    // Without readings: each cell shows the level it is given.
    return std::make_unique<Meter>(size.getWidth(), size.getHeight(), type, graphs::meters::stripOutput, isHorizontal,
                                   ae::MeterReadings());
}

/** A type 0 meter pair with its scale between, as the strips show them. */
class MeterPair : public juce::Component
{
public:
    MeterPair(int left, int right, bool holdLeft) : scale(30, 262, graphs::meters::level37, Meter::verticalMeter)
    {
        // Iterates over the addresses of the two members, because the loop has to fill the
        // unique_ptrs themselves and they cannot be copied into a list.
        for (auto* meter : {&leftMeter, &rightMeter})
        {
            *meter = makeMeter(graphs::meters::level37, Meter::verticalMeter);
            // JUCE takes no ownership of a child added by pointer; the members keep the meters
            // alive.
            addAndMakeVisible(meter->get());
        }
        // The hold flag reaches the left meter only, so a held pair shows both states side by
        // side.
        leftMeter->setLevel(left, holdLeft);
        rightMeter->setLevel(right, false);
        addAndMakeVisible(scale);
        // The labels are centred on the top of the segment whose threshold they name.
        leftMeter->setTopLeftPosition(0, 6);
        // The scale starts 5 pixels above the meters. It is 30 wide, so it spans x 14 to 44 and
        // leaves 2 pixels before the right meter at 46.
        scale.setTopLeftPosition(14, 1);
        rightMeter->setTopLeftPosition(46, 6);
        setSize(58, 270);
    }

private:
    std::unique_ptr<Meter> leftMeter;
    std::unique_ptr<Meter> rightMeter;
    MeterScale scale;
};

/** A horizontal meter with the scale of the same segment count underneath. */
class HorizontalMeter : public juce::Component
{
public:
    // The scale's type is passed separately because it may differ from the meter's: the row below
    // pairs level19Wide with the level19 scale.
    HorizontalMeter(graphs::meters::Type type, graphs::meters::Type scaleType, int level)
        : meter(makeMeter(type, Meter::horizontalMeter)), scale(200, 14, scaleType, Meter::horizontalMeter)
    {
        meter->setLevel(level, false);
        addAndMakeVisible(*meter);
        addAndMakeVisible(scale);
        scale.setTopLeftPosition(0, meter->getHeight() + 2);
        // Meter height plus the 2 pixel gap plus the scale's 14.
        setSize(200, meter->getHeight() + 16);
    }

private:
    std::unique_ptr<Meter> meter;
    MeterScale scale;
};

void addMeterRows(gallery::Sheet& sheet)
{
    sheet.addRow("Meter type 0 pair with MeterScale 0",
                 gallery::cells(gallery::Cell("no value", std::make_unique<MeterPair>(-30720, -30720, false)),
                                gallery::Cell("-24 / -18 dB", std::make_unique<MeterPair>(-24 * 256, -18 * 256, false)),
                                gallery::Cell("-6 / -1 dB", std::make_unique<MeterPair>(-6 * 256, -256, false)),
                                gallery::Cell("clip, held", std::make_unique<MeterPair>(0, -2 * 256, true))));

    // Walks the enumerators by number, so the row set depends on their order: a type placed
    // between these two gets a row here.
    for (int type = graphs::meters::level19; type <= graphs::meters::level16; ++type)
    {
        // This type has its own horizontal row further down.
        if (type == graphs::meters::level19Wide)
            continue;
        std::vector<gallery::Cell> cells;
        for (const auto& level : levels)
        {
            auto meter = makeMeter(type, Meter::verticalMeter);
            // Set before the move below, which leaves the local pointer empty.
            meter->setLevel(level.value, level.hold);
            cells.emplace_back(level.caption, std::move(meter));
        }
        sheet.addRow("Meter type " + juce::String(type), std::move(cells));
    }

    sheet.addRow(
        "Meter type 6, horizontal, with MeterScale 1",
        gallery::cells(gallery::Cell("-30 dB", std::make_unique<HorizontalMeter>(graphs::meters::level19Wide,
                                                                                 graphs::meters::level19, -30 * 256)),
                       gallery::Cell("-4 dB", std::make_unique<HorizontalMeter>(graphs::meters::level19Wide,
                                                                                graphs::meters::level19, -4 * 256))));

    struct Gain
    {
        graphs::meters::Type type;
        int height;
        std::vector<int> counts;
    };
    // The centred marker takes counts on both sides of zero, hence -3, 0 and 3; the others start
    // at 0.
    const Gain gains[] = {
        {graphs::meters::gain, 60, {0, 4, 12}},          {graphs::meters::tripleScaleGain, 60, {0, 4, 12}},
        {graphs::meters::wideGain, 60, {0, 4, 12}},      {graphs::meters::gainFromBottom, 60, {0, 4, 12}},
        {graphs::meters::markerCentred, 33, {-3, 0, 3}}, {graphs::meters::markerTop, 33, {0, 1, 4, 9}}};
    std::vector<gallery::Cell> gainCells;
    for (const auto& gain : gains)
    {
        for (int count : gain.counts)
        {
            auto meter = makeMeter(gain.type, Meter::verticalMeter, gain.height);
            meter->setLitCount(count);
            // These two types are shown with a red lit colour, the others with the colour the
            // meter already has.
            if (gain.type == graphs::meters::gain || gain.type == graphs::meters::markerCentred)
                meter->onColour = juce::Colour(0xfff25056);
            gainCells.emplace_back("type " + juce::String(gain.type) + ": " + juce::String(count), std::move(meter));
        }
    }
    sheet.addRow("Meter gain types 12 to 17 (lit count)", std::move(gainCells));

    auto none = makeMeter(graphs::meters::noMeter, Meter::verticalMeter);
    sheet.addRow("Meter type 11", gallery::cells(gallery::Cell("draws nothing", std::move(none), true)));
}
} // namespace

ZARN_GALLERY_SECTION("meters", 21, addMeterRows);
