// The I/O node's fixed tables: the 18 source groups and 11 output groups with their global numbering and signals.
#pragma once

#include <cstdint>

namespace ae
{
/** What a source group holds, which decides the source's constructor and its signals. */
enum class SourceKind : uint8_t
{
    none,
    localPreamp,
    line,
    remotePreamp,
    tellix,
    userSignal,
    oscillator,
    internal,
    effectsSend,
    monitor
};

struct SourceGroupInfo
{
    const char* key;
    const char* label;
    int count;
    /** Global number of the group's first source. */
    int start;
    /** Input signal of source 0 as built; source j gets firstSignal + j. */
    int firstSignal;
    SourceKind kind;
    /** Headamp kind of full sources: 0 none, 1 remote, 3 local. */
    int headampKind;
};

struct OutputGroupInfo
{
    const char* key;
    const char* label;
    int count;
    /** Position of the group's first output in the I/O node's output list. */
    int firstOutput;
    /** Output signal of output 0; output j gets firstSignal + j. */
    int firstSignal;
};

constexpr int sourceGroupCount = 19; // group 0 is the no-source source
constexpr int outputGroupCount = 11;
constexpr int globalSourceCount = 541;
constexpr int ioOutputCount = 374;
/** Sources 1..448 are those of groups 1 to 13: the ones a routing or effects selection can name. */
constexpr int lastRoutableSource = 448;
constexpr int signalTableSize = 512;

/** The groups whose members exist as the stream configuration says. */
constexpr int tellixSourceGroup = 6;
constexpr int usbSourceGroup = 7;
constexpr int tellixOutputGroup = 5;
constexpr int usbOutputGroup = 6;
constexpr int oscillatorSourceGroup = 13;

/** Source group 0..18 (group 0 is the no-source source, which has one member). */
const SourceGroupInfo& sourceGroup(int group);
/** Output group 0..10. */
const OutputGroupInfo& outputGroup(int group);

/** The global number of position in group, or 0 when the position is outside the group. */
int sourceNumberOf(int group, int position);
/** The group (0..18) that global number w belongs to. */
int groupOfSource(int w);
/** The stereo partner of global number w (1..540): w + 1 for odd w, w - 1 for even w. */
int partnerOf(int w);

/** Short names then long names of the 17 groups a channel input selects ("OFF" .. "MTX"). */
extern const char* channelSourceGroupNames[34];
/** Short names then long names of the 19 groups an output selects ("OFF" .. "MON"). */
extern const char* outputSourceGroupNames[38];
/** Short names then long names of the 12 groups a user signal re-patches ("OFF" .. "AES"). */
extern const char* const userPatchGroupNames[24];
/** Short names then long names of the strip kinds a user signal taps ("OFF" .. "MTX"). */
extern const char* const userTapGroupNames[12];

/** The four stream groups the source selector shows: "USB AUDIO", the card's name ("EXP CARD"), "MODULE",
    "RECORDER". */
extern const char* streamSelectorGroupNames[4];

/** The installed card's group name as the routing pages show it: that of its inputs, or of its outputs. */
const char* cardGroupName(bool outputs);

/** The long name of the card's input group in both selection lists; the text must outlive the lists. */
void setCardInputGroupName(const char* name);
/** The card's entry of the stream groups the source selector shows; the text must outlive the list. */
void setCardSelectorGroupName(const char* name);

/** Routing destinations of channel, aux channel and effects unit inputs (left; right is the next one). */
constexpr int channelInputSlot(int channel)
{
    return 352 + 2 * channel;
}
constexpr int auxInputSlot(int aux)
{
    return 432 + 2 * aux;
}
constexpr int effectsInputSlot(int unit)
{
    return 448 + 2 * unit;
}
} // namespace ae
