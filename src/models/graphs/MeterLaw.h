// The meter laws as plain data and arithmetic: the meter types and slots, segment geometry and thresholds of every
// type, which segments a level or a gain lights, which pixels a change repaints, and where the scale labels sit.
#pragma once

#include <cstdint>
#include <limits>

namespace graphs::meters
{
/** Levels are in 1/256 dB; the model stores this while no console sends meters (-120 dB). */
constexpr int noValueLevel = -30720;
/** The boundary of a meter that shows nothing yet. */
constexpr int unsetBoundary = std::numeric_limits<int>::max();
/** Most thresholds a meter type has (lists A and their 37 segments). */
constexpr int maxThresholds = 37;

/**
    The meter types, the codes a page gives a Meter or a MeterScale: each is one row of the type table. Level types
    are named by their segment count; the gain types from gain to wideGain count their segments from the height.
*/
enum Type : int
{
    /** 37 segments 12 x 4. */
    level37 = 0,
    /** 19 segments 12 x 6. */
    level19 = 1,
    /** 32 segments 4 x 5: the fader strips. */
    level32 = 2,
    /** 11 segments 7 x 2: the channel strip's fields and the channel picker. */
    level11 = 3,
    /** 11 segments 7 x 3. */
    level11Long = 4,
    /** 37 segments 10 x 2: the master section. */
    level37Slim = 5,
    /** 19 segments 13 x 6. */
    level19Wide = 6,
    level15 = 7,
    level9 = 8,
    level10 = 9,
    /** 16 segments 12 x 6: the player and recorder meters. */
    level16 = 10,
    /** Draws nothing, as every type above markerTop does. */
    noMeter = 11,
    /** The dynamics, gate and insert gain meters: 7 x 2, a segment per 3 pixels. */
    gain = 12,
    /** As gain, showing three times the scale. */
    tripleScaleGain = 13,
    /** 10 x 3, a segment per 5 pixels: the gate panel. */
    wideGain = 14,
    /** As gain, lit from the bottom. */
    gainFromBottom = 15,
    /** 5 segments: a marker from the centre. */
    markerCentred = 16,
    /** 10 segments: a marker down from the top (the gate's reduction). */
    markerTop = 17
};

/** What a meter shows: its slot, set by its builder (ae::MeterReadings reads each). */
enum Slot : int
{
    stripInput = 0,
    stripOutput = 1,
    inputSource = 2,
    outputSignal = 3,
    gateGain = 4,
    dynamicsGain = 5,
    monitorPair = 6,
    insertGain = 7,
    fxInput = 8,
    fxOutput = 9,
    dcaInput = 10,
    dcaOutput = 11,
    soloBus = 12
};

enum class MeterKind
{
    /** Types 0 to 10: segments lit from the loudest down to the level's threshold. */
    level,
    /** Types 12 to 17: a lit count (gain reduction, insert or gate meters). */
    gain,
    /** Type 11 and anything above 17: one segment of 1 x 1 that draws nothing. */
    none
};

/** The geometry of one meter type, as a type row gives it for a component height. */
struct MeterGeometry
{
    MeterKind kind = MeterKind::none;
    int segments = 1;
    int thickness = 1;
    int length = 1;
    int pitch = 1;
    /** Level types: the last segment drawn yellow when lit; gain types keep the meter's own (-1 here). */
    int yellowEnd = 0;
    /** Level types: the descending thresholds, one per segment; null for the others. */
    const int16_t* thresholds = nullptr;
};

/** Marks a gain type's yellow end as "unchanged". */
constexpr int keepYellowEnd = -1;

/** The geometry of type for a meter of height pixels (types 12 to 15 count their segments from it). */
MeterGeometry meterGeometry(int type, int height);

/** The threshold list of a level type (its segment count entries), or null. */
const int16_t* levelThresholds(int type);

/** The first segment whose threshold level reaches (level >= threshold), or count when it reaches none. */
int firstLitSegment(const int16_t* thresholds, int count, int level);

/**
    The lit count of a gate or dynamics gain meter of type with count segments, from the gain reduction g and the
    block's on switch: type 17 marks reduction downward from its top segment, type 13 shows three times the scale.
*/
int gainLitCount(int type, int count, float g, bool on);

/**
    The lit count of the insert meter for its value v: (128 - v) >> 8, so 0 lights none, -256 one, -30720 120.
    A value above 128 (a gain above unity, which the meter does not show) lights none.
*/
int insertLitCount(int v);

/** A rectangle in whole pixels of the meter component. */
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

/** Segment i (0 the loudest) of a level meter: from the top when vertical, from the right end when horizontal. */
PixelRect levelSegment(const MeterGeometry& geometry, int i, bool horizontal);

/**
    The pixels a move of the boundary from oldBoundary to newBoundary changes: the segments between the two. From
    unsetBoundary, the segments from newBoundary to the last. Empty when nothing moved.
*/
PixelRect boundarySpan(const MeterGeometry& geometry, int oldBoundary, int newBoundary, bool horizontal);

/** The pixels of segment 0, which a change of the hold flag repaints. */
PixelRect holdSpan(const MeterGeometry& geometry, bool horizontal);

/** The dB labels beside a meter of the same type number. */
struct ScaleLayout
{
    int labels = 0;
    const char* const* texts = nullptr;
    /** y of each label of a vertical scale, x of a horizontal one (null: the scale is always vertical). */
    const int* verticalTops = nullptr;
    const int* horizontalLefts = nullptr;
};

constexpr int scaleLabelWidth = 30;
constexpr int scaleLabelHeight = 14;

/** The labels of scale type (0, 1, 2, 5 and 10); no labels for the others. */
ScaleLayout meterScale(int type);
} // namespace graphs::meters
