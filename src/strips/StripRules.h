// The rules behind what the strips show, as plain functions of plain values: processing order, layer slots,
// sends on faders, send and insert colours, source numbers and the input's polarity box.
#pragma once

#include "models/graphs/MeterLaw.h"
#include "shell/SendTapChain.h"

#include <cstdint>
#include <juce_core/juce_core.h>

namespace strips
{
/** Strip kinds in the order of the strip table (the strip node's kind). */
enum class Kind : int
{
    channel = 0,
    aux = 1,
    bus = 2,
    main = 3,
    matrix = 4
};

/** Kind of strip index 0..75; channel for anything outside (callers check the index first). */
Kind kindOfStrip(int strip);

// Processing order of the channel strip.
/** Views 0..9 of the channel editor whose fields the strip lays out: home/source, input, gate, dynamics, EQ, pre
    insert, post insert, main sends, bus sends and none. */
constexpr int viewCount = 10;
enum View : int
{
    viewHome = 0,
    viewInput = 1,
    viewGate = 2,
    viewDynamics = 3,
    viewEq = 4,
    viewPreInsert = 5,
    viewPostInsert = 6,
    viewMainSends = 7,
    viewSends = 8,
    viewNone = 9
};

/**
    Sets the slots of the gate, dynamics, EQ and pre-insert views (2..5) from a channel's "proc" text, one of the
    24 orders of G, D, E and I ("EDIG": EQ in slot 2, dynamics 3, insert 4, gate 5). Letters not found leave their
    view's slot as it was; only the first four characters count.
*/
void applyProcessOrder(const char* order, int (&slotOfView)[viewCount]);

// Fader-layer slots.
/** The layer slot's "type" list. */
enum class SlotType : int
{
    off = 0,
    channel = 1,
    bus = 2,
    dca = 3,
    midi = 4,
    send = 5,
    fx = 6,
    sends = 7
};

/** What a layer slot asks a strip to show, with every index checked against its table. */
struct LayerTarget
{
    enum class Mode
    {
        /** Nothing, or an index that addresses nothing. */
        empty,
        channel,
        dca,
        midi,
        send,
        fx
    };
    Mode mode = Mode::empty;
    /** channel: the strip 0..75; send: the source strip 0..75. */
    int strip = -1;
    /** dca: 0..15 (an index of 16 or more shows DCA 1, as the strips' setDca does). */
    int dca = -1;
    /** fx: the unit 0..15 and the parameter (0 the unit's mix, 1..40 a generic parameter). */
    int unit = -1;
    int parameter = 0;
    /** send: the destination 0..27; true for SEND (solo and meters follow the destination), false for SENDS. */
    int dest = -1;
    bool busSource = true;
    /** midi: the channel 0..15 ("dst") and the controller ("i"). */
    int midiChannel = 0;
    int controller = 0;
};

/**
    Decodes a layer slot from the step indices of its "type", "i" (FDR INDEX 0..127) and "dst" (DEST INDEX 0..27),
    with selected the strip "selidx" names (used where "i" is 0). CH above 76, BUS above 28, DCA 0, FX on a unit
    above 16 or a parameter above 40, and a destination outside the table all give an empty target.
*/
LayerTarget decodeLayerSlot(int type, int fdrIndex, int destIndex, int selected);

// Sends on faders ("busmaster").
enum class DestKind : int
{
    none,
    bus,
    main,
    matrix
};

/** The kind of destination 0..27, none outside. */
DestKind destinationKind(int dest);

/** Where a strip of kind k finds its send to "busmaster" destination s. */
struct SofRoute
{
    DestKind kind = DestKind::none;
    /** The send slot (bus n: n, matrix n: 16 + n) or, for a main destination, the main send 0..3. */
    int slot = -1;
};
SofRoute sendsOnFaderRoute(Kind k, int busMaster);

/** Whether the fader strip of kind k frames its fader in the colour of destination s. */
bool framesForDestination(Kind k, int busMaster);

/** The bits of one send that decide its colours; -1 where the send has no such parameter. */
struct SendState
{
    bool on = false;
    /** "mode": 0 PRE, 1 POST, 2 GRP. */
    int mode = -1;
    bool preOn = false;
    /** "pre" of bus and main sends. */
    int pre = -1;
};
constexpr int sendModePre = 0;
constexpr int sendModePost = 1;
constexpr int sendModeGroup = 2;
/** The tap points "ptap" above this (AFL, POST) count as post-fader. */
constexpr int lastPreFaderTap = app::lastPreFaderTapPoint;

// Send-state colours, shared by the fader strips, the send field, the send dots and the feed tiles.
constexpr uint32_t sendGroupColour = 0xff00a5ff;
/** A TAP send that ignores the channel's mute ("pon"). */
constexpr uint32_t sendTapIgnoringMuteColour = 0xffe7e600;
/** A TAP send from a pre-fader tap point, and a "pre" send. */
constexpr uint32_t sendPreColour = 0xffff4343;
/** A POST send, and a TAP send from a post-fader tap point. */
constexpr uint32_t sendPostColour = 0xff00bf3f;
constexpr uint32_t sendDotOffColour = 0xff1b1b1b;
constexpr uint32_t sendDotOffCaption = 0xff545454;
constexpr uint32_t sendDotOnCaption = 0xff000000;

/** A send that is on at -oo: each of red, green and blue halved plus 13, alpha 0xfe. */
constexpr uint32_t darkenedSendColour(uint32_t argb)
{
    const auto dim = [argb](int shift) { return ((((argb >> shift) & 0xffu) / 2u) + 13u) << shift; };
    return 0xfe000000u | dim(16) | dim(8) | dim(0);
}

/** A send dot's colour and caption colour. */
struct SendDotLook
{
    uint32_t colour;
    uint32_t caption;
    bool operator==(const SendDotLook& o) const { return colour == o.colour && caption == o.caption; }
};
/** A bus or matrix send (tapPoint: the source strip's "ptap", -1 without one), atLowest: its "lvl" is at -oo. */
SendDotLook sendDotLook(const SendState& send, int tapPoint, bool atLowest);
/** A main send: post green, "pre" red. */
SendDotLook mainSendDotLook(bool on, bool pre, bool atLowest);

/** The fader's fill on a strip whose fader shows its send to the "busmaster" destination. */
uint32_t sofFaderFill(DestKind dest, const SendState& send, int tapPoint);
/** The fader's fill on a send strip from a strip of kind source to destination dest. */
uint32_t sendStripFill(Kind source, DestKind dest, const SendState& send);
/** A send's bar in the channel strip's send field: send 0..23 of an input strip (channel, aux) or another. */
uint32_t sendBarFill(bool inputStrip, int send, const SendState& state, int tapPoint);
// The columns of the channel editor's sends view.
/** The send slot 0..23 that column 0..15 shows: the column on the bus page, matrix (column mod 8) on the other. */
int sendOfColumn(int column, bool matrixPage);
/** The destination 0..27 that send slot 0..23 reaches (bus n: n, matrix n: 20 + n); -1 outside. */
int destinationOfSend(int send);
/** The destination 0..27 that column 0..15 reaches. */
int destinationOfColumn(int column, bool matrixPage);
/** The "TAP" caption of an input strip's send: grey in POST; in TAP green from a post-fader tap point, yellow with
    "pon" (it ignores the channel's mute), red otherwise. tapPoint is -1 for a strip without "ptap". */
uint32_t tapCaptionColour(const SendState& send, int tapPoint);
/** The level colour of a send column: the send field's bar colour while on, blue for an input strip's send without
    a mode, grey while off. */
uint32_t sendLevelColour(bool inputStrip, int send, const SendState& state, int tapPoint);
/** The "PAN LINK" caption by "plink": grey OFF, green ON, red REV. */
uint32_t panLinkColour(int panLink);
/** A send column's fader cap: white while the send is on, grey while off. */
uint32_t sendCapColour(bool on);

/** A main send's square: on and above its lowest step, by "pre" and level in dB; else palette grey0. */
uint32_t mainSendColour(bool on, bool aboveLowest, bool pre, float levelDb);

/** "Ch5>B4", "Ch1 > M2", "A1>MX2": the route of a send on a fader. */
juce::String sendRouteText(Kind source, const juce::String& sourceLabel, int dest, const juce::String& destLabel);

/** Whether a send strip from source strip s (-1: the selected one) to destination d exists. */
bool sendAvailable(int source, int dest);

// Source field and input field.
/** "%d" of position + 1 for a mono source (mode 0); "%d/%d" of the stereo pair for the others. */
juce::String sourceNumberText(int mode, int position);
/** The colour of a source mode: M blue, ST green, M/S orange. */
uint32_t sourceModeColour(int mode);

/** The polarity box: "INV" green, "TRM" orange for a channel with its trim or balance off centre, "I/TR" both. */
struct InvertLook
{
    const char* text;
    uint32_t onColour;
    bool lit;
};
InvertLook invertLook(bool channelOffCentre, bool inverted);

// Insert field.
struct InsertLook
{
    /** "INS", "AUTO" or "FX n". */
    juce::String caption;
    uint32_t boxColour;
    /** The model name (FX) or the automix axis (AUTO) is shown, in valueColour. */
    bool showValue;
    uint32_t valueColour;
    /** "X  -" or "Y  -" in the automix modes, empty otherwise. */
    juce::String autoText;
    /** The post insert's meter shows in the automix modes. */
    bool showMeter;
    /** The effects unit 0..15 whose model the field shows, -1 for none. */
    int unit;
};
/** ins is the FX PROC step index (0 NONE, n unit n), mode the MODE step index, state "$stat" (2 N/A). */
InsertLook insertLook(bool on, int ins, int mode, int state);

// Dynamics meter.
struct DynMeterLook
{
    graphs::meters::Type meterType;
    uint32_t litColour;
    /** 0 none, 1 and 3 green while on and idle, 2 green while working, 4 yellow while working. */
    int indicatorMode;
    /** The indicator follows the meter datagrams. */
    bool followsTick;
};
/** The look for a dynamics model id, or for a gate field of a strip that has no gate (hasProcessor false). */
DynMeterLook dynMeterLook(int modelId, bool hasProcessor);
/** The indicator's colour for its mode, the processor's on switch and its meter-state word. */
uint32_t indicatorColour(int indicatorMode, bool on, int meterState);
} // namespace strips
