// The segmented meter of every page: levels, gain reduction and insert meters, repainted on the meter tick only.
#include "gui_modules/Meter.h"

#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
using graphs::meters::MeterKind;

// Holds what the meter shows in one number, boundary, with a hold flag for level meters. On each
// tick update() fetches the reading for its slot and turns it into the first lit segment or a
// count of lit ones; setLevel and setLitCount repaint only on a change, and paint() draws from the
// stored number. A meter hidden by its hierarchy gives up the tick until wake() binds it again,
// and one fed by its owner gives it up for good. MeterScale lays out the matching labels.
constexpr juce::uint32 scaleTextColour = 0xffcbcbcb;

// The type codes are compared as a range, so this depends on their order from gain to wideGain.
bool startsWithNoneLit(int type)
{
    return type >= graphs::meters::gain && type <= graphs::meters::wideGain;
}

juce::Rectangle<int> toRectangle(const graphs::meters::PixelRect& r)
{
    return {r.x, r.y, r.width, r.height};
}
} // namespace

Meter::Meter(int width, int height, int typeIn, int meterSlotIn, bool horizontalIn, ae::MeterReadings readingsIn)
    : onColour(paletteColour(paletteGreen)), offColour(paletteColour(grey0)), meterSlot(meterSlotIn),
      horizontal(horizontalIn), readings(readingsIn)
{
    tick.bindQuietly(readings.tick());
    // The segments are cut to the meter's bounds below, so the toolkit need not copy and cut the window's clip
    // region for each meter it paints: with every meter changing on a tick that region holds hundreds of areas.
    setPaintingIsUnclipped(true);
    // The size comes first because setType cuts the segments from getHeight().
    setSize(width, height);
    setType(typeIn);
    if (startsWithNoneLit(typeIn))
        boundary = 0;
}

Meter::~Meter() = default;

// The geometry belongs to the height at the time of the call. Gain types leave yellowEnd and
// thresholds untouched, since only level painting and setLevel use them.
void Meter::setType(int newType)
{
    type = newType;
    geometry = graphs::meters::meterGeometry(type, getHeight());
    if (geometry.kind == MeterKind::level)
    {
        yellowEnd = geometry.yellowEnd;
        thresholds = geometry.thresholds;
    }
    else if (geometry.kind == MeterKind::none)
        yellowEnd = 0;
    repaint();
}

void Meter::repaintPixels(const graphs::meters::PixelRect& area)
{
    if (area.width > 0 && area.height > 0)
        repaint(toRectangle(area));
}

void Meter::setLevel(int level, bool hold)
{
    if (geometry.kind != MeterKind::level)
        return;

    const int lit = graphs::meters::firstLitSegment(thresholds, geometry.segments, level);
    if (lit != boundary)
    {
        // The span needs the old boundary, so it is worked out before the new one is stored. Going
        // from 8 to 5 changes the look of segments 5 to 7 only.
        repaintPixels(graphs::meters::boundarySpan(geometry, boundary, lit, horizontal));
        boundary = lit;
    }
    // The flag affects the colour of segment 0 alone, so it has a span of its own.
    if (hold != holdFlag)
    {
        holdFlag = hold;
        repaintPixels(graphs::meters::holdSpan(geometry, horizontal));
    }
}

// A count may be negative: a markerCentred meter then lights the segments below its marker. Unlike
// setLevel this repaints the whole meter.
void Meter::setLitCount(int count)
{
    if (count == boundary)
        return;
    boundary = count;
    repaint();
}

void Meter::takeCountsFromOwner()
{
    // wake() checks this flag; without it the tick would be bound again behind the owner's back.
    fedByOwner = true;
    showingWatch.disarm();
    tick.bindQuietly(nullptr);
}

void Meter::sleepOutOfSight()
{
    // update() also comes here for a meter that has no source but is in view. That one keeps its
    // tick and looks again at the next.
    if (!ShowingWatch::isHiddenByItsHierarchy(*this))
        return;
    tick.bindQuietly(nullptr);
    showingWatch.arm();
}

void Meter::wake()
{
    // The next tick finds out whether it shows; a meter still out of sight goes back to sleep then.
    if (!fedByOwner)
        tick.bindQuietly(readings.tick());
}

void Meter::listenCallback(int, ncl::Cnode*)
{
    update();
}

void Meter::update()
{
    // Storing the unset marker drops the old reading, so the next valid one counts as a change and
    // is painted. The inner test limits the repaint to the first tick in this state.
    if (sourceIndex < 0 || !isShowing())
    {
        if (boundary != graphs::meters::unsetBoundary)
        {
            boundary = graphs::meters::unsetBoundary;
            repaint();
        }
        sleepOutOfSight();
        return;
    }
    switch (meterSlot)
    {
        case graphs::meters::gateGain:
        case graphs::meters::dynamicsGain:
        {
            const auto gain = readings.gain(meterSlot, sourceIndex);
            // An invalid reading leaves the last shown state standing.
            if (gain.valid)
                setLitCount(graphs::meters::gainLitCount(type, geometry.segments, gain.gain, gain.on));
            break;
        }
        case graphs::meters::insertGain:
        {
            int value = 0;
            if (readings.insertMeter(sourceIndex, value))
                setLitCount(graphs::meters::insertLitCount(value));
            break;
        }
        // The remaining slots carry levels; setLevel ignores them if the type's geometry is not a
        // level meter.
        default:
        {
            const auto reading = readings.level(meterSlot, sourceIndex, side);
            if (reading.valid)
                setLevel(reading.level, reading.hold);
            break;
        }
    }
}

void Meter::paint(juce::Graphics& g)
{
    if (geometry.kind == MeterKind::level)
        paintLevelSegments(g);
    else if (geometry.kind == MeterKind::gain)
        paintGainSegments(g);
}

void Meter::paintLevelSegments(juce::Graphics& g) const
{
    const auto clip = g.getClipBounds();
    const auto bounds = getLocalBounds();
    const auto unlit = paletteColour(grey0);
    const auto red = paletteColour(paletteRed);
    const auto yellow = paletteColour(paletteYellow);
    const auto green = paletteColour(paletteGreen);
    for (int i = 0; i < geometry.segments; ++i)
    {
        const auto area = toRectangle(graphs::meters::levelSegment(geometry, i, horizontal)).getIntersection(bounds);
        // Skipping segments outside the clip is what makes the small spans repainted by setLevel
        // cheap.
        if (!clip.intersects(area))
            continue;
        // Segment 0 is the loud end and the lit run goes from boundary to the last segment. With
        // boundary 2 and yellowEnd 4, segments 0 and 1 are dark, 2 to 4 yellow and the rest green;
        // the hold flag turns segment 0 red even then.
        if (i < boundary)
            g.setColour(i == 0 && holdFlag ? red : unlit);
        else
            g.setColour(i == 0 ? red : i <= yellowEnd ? yellow : green);
        g.fillRect(area);
    }
}

void Meter::paintGainSegments(juce::Graphics& g) const
{
    // An unset meter (hidden, or without a source) shows nothing lit until its next reading.
    const int f = boundary == graphs::meters::unsetBoundary ? 0 : boundary;
    const int count = geometry.segments;
    const int pitch = geometry.pitch;
    const auto bounds = getLocalBounds();
    auto fill = [&](int y, juce::Colour colour)
    {
        g.setColour(colour);
        g.fillRect(juce::Rectangle<int>(0, y, geometry.thickness, geometry.length).getIntersection(bounds));
    };
    auto segment = [&](int y, bool on) { fill(y, on ? onColour : offColour); };
    auto marker = [&](int y) { fill(y, paletteColour(grey5)); };

    if (type == graphs::meters::markerCentred)
    {
        // The marker takes the row after the first count segments, which shifts the second half
        // down by one. With count 10, f = 3 lights rows 7 to 9 just above the marker, f = -3
        // lights rows 11 to 13 just below it, and 0 lights none.
        marker(count * pitch);
        for (int i = 0; i < count; ++i)
            segment(i * pitch, f >= 0 && i >= count - f);
        for (int i = count; i < 2 * count; ++i)
            segment((i + 1) * pitch, f < 0 && i < count - f);
    }
    else if (type == graphs::meters::markerTop)
    {
        // The marker takes row 1. f = 0 lights only row 0 above it, while f = 4 lights i = 1 to 3,
        // which land in rows 2 to 4.
        marker(pitch);
        segment(0, f == 0);
        for (int i = 1; i < count; ++i)
            segment((i + 1) * pitch, f != 0 && i < f);
    }
    else
    {
        // With 8 segments and f = 3 the lit ones are 5 to 7 from the bottom, else 0 to 2 from the
        // top.
        const bool fromBottom = type == graphs::meters::gainFromBottom;
        for (int i = 0; i < count; ++i)
            segment(i * pitch, fromBottom ? i >= count - f : i < f);
    }
}

// A type without horizontal positions falls back to the vertical layout. The initialiser of
// horizontal reads layout, so layout must be declared before it in the class.
MeterScale::MeterScale(int width, int height, int type, bool horizontalIn)
    : layout(graphs::meters::meterScale(type)), horizontal(horizontalIn && layout.horizontalLefts != nullptr)
{
    const auto justification = horizontal ? juce::Justification::centred : juce::Justification::centredRight;
    for (int i = 0; i < layout.labels; ++i)
    {
        labels.push_back(std::make_unique<TextLabel>(graphs::meters::scaleLabelWidth, graphs::meters::scaleLabelHeight,
                                                     12.0f, juce::Colour(scaleTextColour), layout.texts[i],
                                                     justification, juce::Font::plain));
        addAndMakeVisible(*labels.back());
    }
    // Setting the size last lets the resized() it triggers find the labels already made and place
    // them.
    setSize(width, height);
}

MeterScale::~MeterScale() = default;

// Recolours the existing labels only; the texts and positions stay.
void MeterScale::setTextColour(juce::Colour colour)
{
    for (auto& label : labels)
        label->setColour(juce::Label::textColourId, colour);
}

void MeterScale::resized()
{
    for (int i = 0; i < (int) labels.size(); ++i)
    {
        if (horizontal)
            labels[(size_t) i]->setTopLeftPosition(layout.horizontalLefts[i], 0);
        else
            labels[(size_t) i]->setTopLeftPosition(0, layout.verticalTops[i]);
    }
}
} // namespace gui_modules
