// The console's numbering: strips, destinations, groups and effects units, as every layer of the editor counts them.
#pragma once

/*
    One home for the numbers the console is built around, below every layer that uses them (it includes nothing).
    Strips are the 76 channel strips of the audio-engine root in their fixed order; destinations are the strips a
    send can reach (buses, mains and matrices, the root's "bus side"). A range is [first, first + count).
*/

namespace console
{
/** Consecutive numbers from first, count of them. */
struct Range
{
    int first;
    int count;

    constexpr int end() const { return first + count; }
    constexpr int last() const { return first + count - 1; }
    constexpr bool contains(int n) const { return n >= first && n < first + count; }
    /** The position of n within the range: n - first. */
    constexpr int offsetOf(int n) const { return n - first; }
};

/** The 76 strips of the root, in the order the console numbers them. */
namespace strips
{
inline constexpr Range channels{0, 40};
inline constexpr Range aux{40, 8};
inline constexpr Range buses{48, 16};
inline constexpr Range mains{64, 4};
inline constexpr Range matrices{68, 8};
/** The input strips: channels and aux. */
inline constexpr Range inputs{channels.first, channels.count + aux.count};
/** The strips a send can reach: buses, mains and matrices. */
inline constexpr Range destinations{buses.first, buses.count + mains.count + matrices.count};
inline constexpr int count = matrices.end();
/** The five kinds of strip in the order of the numbering: channels, aux, buses, mains, matrices. */
inline constexpr Range byKind[] = {channels, aux, buses, mains, matrices};
} // namespace strips

/** The 28 send destinations, numbered from the first bus. */
namespace destinations
{
inline constexpr Range buses{0, strips::buses.count};
inline constexpr Range mains{buses.end(), strips::mains.count};
inline constexpr Range matrices{mains.end(), strips::matrices.count};
inline constexpr int count = matrices.end();

/** The strip of destination d. */
constexpr int toStrip(int d)
{
    return strips::destinations.first + d;
}
} // namespace destinations

/** A strip's 24 send slots: the buses, then the matrices (the mains have sends of their own). */
namespace sends
{
inline constexpr Range buses{0, strips::buses.count};
inline constexpr Range matrices{buses.end(), strips::matrices.count};
inline constexpr int count = matrices.end();

/** The send slot that reaches destination d; -1 for a main and outside the destinations. */
constexpr int slotOf(int d)
{
    if (destinations::buses.contains(d))
        return buses.first + destinations::buses.offsetOf(d);
    if (destinations::matrices.contains(d))
        return matrices.first + destinations::matrices.offsetOf(d);
    return -1;
}
} // namespace sends

inline constexpr int dcaCount = 16;
inline constexpr int muteGroupCount = 8;
/** The groups in one numbering: the DCA groups, then the mute groups from dcaCount. */
inline constexpr int groupCount = dcaCount + muteGroupCount;
inline constexpr int fxUnitCount = 16;
/** The generic parameters of an effects unit that a model re-types. */
inline constexpr int fxParameterCount = 40;

static_assert(strips::count == 76 && destinations::count == 28 && sends::count == 24, "the console's strip numbering");
} // namespace console
