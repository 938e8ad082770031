// What the channel copy and initialise tool box decides without a display: its sections and dots, which dots a pair
// of strip kinds offers, what each channel view preselects, the sub-selection pop-ups' strings, and how the
// equaliser and dynamics blocks convert between strip kinds.
#pragma once

#include "ae/Cchannel.h"

#include <cstdint>
#include <string>

namespace channeltool
{
/** Strip kinds: the audio engine's numbering, as plain ints for the tables. */
enum Kind : int
{
    channel = ae::stripChannel,
    aux = ae::stripAux,
    bus = ae::stripBus,
    mainKind = ae::stripMain,
    matrix = ae::stripMatrix,
    kindCount
};

constexpr bool isChannelLike(int kind)
{
    return kind == channel || kind == aux;
}

constexpr bool isBusLike(int kind)
{
    return kind >= bus && kind < kindCount;
}

/** Strips of a kind: 40, 8, 16, 4, 8; 0 outside the kinds. */
int countOfKind(int kind);

/** Destinations the tool box can show: enough for the 40 channels. */
inline constexpr int maxDestinations = 40;

/** The sections of a strip, in the order of a scope's "contents" string. */
enum Section : int
{
    conn,
    in,
    filter,
    delay,
    gate,
    dyn,
    eq,
    pre,
    post,
    config,
    cust,
    tags,
    pan,
    fdr,
    mute,
    sectionCount
};

/** The tool box's dots: one per section, then the three that stand for whole strings. */
enum Dot : int
{
    mainDot = sectionCount,
    sendDot,
    feedDot,
    dotCount
};

/** The scope strings' lengths: sections, main sends, sends (buses 1-16, matrices 1-8), feeding strips. */
inline constexpr int mainSendCount = 4;
inline constexpr int sendCount = 24;
inline constexpr int feedCount = 68;
/** Feed positions 0..63 are strips 0..63 (channels, aux, buses); 64..67 the mains. */
inline constexpr int firstMainFeed = 64;

/** A dot's caption and picture. */
struct DotRow
{
    const char* caption;
    const char* image;
};

/** By dot. */
extern const DotRow dotRows[dotCount];

/** Whether the tool box offers a dot for a source of kind source and destinations of kind dest. */
bool dotShown(int dot, int source, int dest);

/** What opening the tool box from channel view page preselects. */
struct PagePreset
{
    /** The 15-character section scope ('+' selected). */
    const char* sections;
    /** "DELAY" is added for a source of this side: 0 never, 1 channel, aux or bus, 2 main or matrix. */
    int delayFor;
    bool mainIn;
    bool sendIn;
};

/** The preset of a page, or null where the page leaves the scopes as they stand (9 to 12, above 13). */
const PagePreset* pagePreset(int page);

/** The section scope a preset gives for a source of kind source. */
std::string presetSections(const PagePreset& preset, int source);

/** "ALL": every section but "CONN". */
inline constexpr const char* allSections = " ++++++++++++++";

/** The sub-selection pop-up of a whole-string dot: its group, height and which items a destination kind offers. */
struct SubSelect
{
    int group = 0;
    int height = 0;
    /** ' ' marks an item "N/A"; empty: all available. */
    std::string availability;
};

/** For the "MAIN", "SEND" and "FEED" dots; group 0 for the others. */
SubSelect subSelectOf(int dot, int dest);

// ---- conversions between strip kinds --------------------------------------------------------------------------------

/** How "DYN" goes from a source of one kind onto a destination of another. */
enum class DynCopy : uint8_t
{
    /** Not offered. */
    none,
    /** Dynamics, key filter and crossover. */
    whole,
    /** Dynamics alone. */
    dynamicsOnly,
    /** Dynamics and crossover; the destination's key filter type and source off. */
    keyOff,
    /** From an aux: the destination starts from CMB at mix 100 and gain 0, takes the dynamics, and its key filter
        and crossover go off. */
    fromAux
};

DynCopy dynCopyOf(int source, int dest);

/** How "EQ" goes from a source of one kind onto a destination of another. */
enum class EqCopy : uint8_t
{
    none,
    /** The main EQ and the channel's pre EQ. */
    withPreEq,
    /** The main EQ as it is. */
    same,
    /** Channel onto aux: a standard EQ band by band; another model as it is, or reset where the aux cannot run it. */
    channelToAux,
    /** Aux onto channel: a standard EQ band by band, its CUT shelves becoming PEQ at 0 dB. */
    auxToChannel,
    /** Channel or aux onto bus, main or matrix: a standard EQ onto bands 1, 3, 4 and 6, its CUT shelves as BW12. */
    toBusSide
};

EqCopy eqCopyOf(int source, int dest);

/** Places of the standard equalisers' band parameters. */
inline constexpr int inputEqPlaces = 20;
inline constexpr int busEqPlaces = 27;
inline constexpr int lowShelfType = 3;
inline constexpr int lowShelfGain = 0;
inline constexpr int inputHighShelfType = 19;
inline constexpr int inputHighShelfGain = 16;
/** Shelf types by step: a channel's "PEQ" and "SHV", an aux's also "CUT"; the bus side's "BW12" at 4. */
inline constexpr int peqStep = 0;
inline constexpr int cutStep = 2;
inline constexpr int bw12Step = 4;

/** Where place p of a channel's or aux's standard EQ lands on a bus-side one: bands 1-4 on bands 1, 3, 4 and 6. */
inline constexpr int busPlaceOf[inputEqPlaces] = {0,  1,  2,  3,  4,  5,  6,  10, 11, 12,
                                                  13, 14, 15, 19, 20, 21, 22, 23, 24, 25};
/** The bus-side places the conversion leaves at 0: bands 2 and 5 and the tilt. */
inline constexpr const char* busGainsCleared[] = {"2g", "5g", "tilt"};

/** The model id only a channel EQ has; a destination that cannot run it is reset. */
inline constexpr int channelOnlyEqModel = 6;
} // namespace channeltool
