// The feed of a bus, main or matrix as the mix assignment pop-up sees it: which source strip each tile stands for,
// what its send to the selected strip looks like, and the five row choices written into the marked sends at once.
#pragma once

#include "console/ConsoleLayout.h"

#include <string>

class CaudioEngine;

namespace ae
{
class Cchannel;
class Cchmain;
class Cchsend;
} // namespace ae

namespace mixassign
{
/** The tiles in their order: 40 channels, 8 aux, 16 buses, 4 mains. */
inline constexpr console::Range channelTiles = console::strips::channels;
inline constexpr console::Range auxTiles = console::strips::aux;
inline constexpr console::Range busTiles = console::strips::buses;
inline constexpr console::Range mainTiles = console::strips::mains;
inline constexpr int tileCount = mainTiles.end();
/** "ALL CH" marks the channel and aux tiles. */
inline constexpr console::Range inputTiles = console::strips::inputs;

/** The send one tile shows: source strip t's send to the selected strip, or nothing (the tile hides). */
struct TileTarget
{
    ae::Cchannel* source = nullptr;
    /** Set for a bus or matrix destination. */
    ae::Cchsend* send = nullptr;
    /** Set for a main destination. */
    ae::Cchmain* mainSend = nullptr;
    /** The selected strip, whose "busmono" hides the pan. */
    ae::Cchannel* destination = nullptr;

    bool visible() const { return send != nullptr || mainSend != nullptr; }
};

/** Tile 0..67 for selected strip 0..75: a bus takes every other channel, aux and bus; a main the same; a matrix
    every tile. Channels, aux and indices outside the tables give an empty target. */
TileTarget tileTarget(CaudioEngine& engine, int selectedStrip, int tile);

/** "BUS 5 FEED CONFIGURATION"; empty for a strip that has no feed (channels, aux, outside). */
std::string title(int selectedStrip);

/** The strip previous and next step to: they never leave the buses, mains and matrices. */
int previousStrip(int selectedStrip);
int nextStrip(int selectedStrip);

/** The badge of a tile: its text and colours follow the kind. */
enum TapKind : int
{
    tapIgnoringMute = 0,
    tapOrPre = 1,
    tapFromPostFader = 2,
    post = 3,
    group = 4
};

/** What a tile draws of its send. */
struct TileState
{
    bool on = false;
    int tapKind = post;
    bool hasPre = false;
    /** Pixels of the level bar: 0 .. width - 7. */
    int levelBar = 0;
    /** "plink": 0 off, 1 linked, 2 reversed. */
    int panLink = 0;
    bool panShown = false;
    int panPosition = 0;
};
TileState tileState(const TileTarget& target, int tileWidth);

/** The five rows; 0 is "KEEP" in each. */
struct Choices
{
    enum SendMode : int
    {
        keepMode,
        tapOrPreMode,
        postMode,
        groupMode
    };
    enum IgnoreMute : int
    {
        keepMute,
        ignoreOff,
        ignoreOn
    };
    enum Panning : int
    {
        keepPan,
        panCentre,
        panFromStrip,
        panLinked,
        panReversed
    };
    enum Level : int
    {
        keepLevel,
        levelOff,
        levelMinus10,
        levelUnity,
        levelFromFader
    };
    enum Enable : int
    {
        keepEnable,
        enableOff,
        enableOn,
        enableFromMute
    };
    int sendMode = keepMode;
    int ignoreMute = keepMute;
    int panning = keepPan;
    int level = keepLevel;
    int enable = keepEnable;

    bool any() const { return sendMode > 0 || ignoreMute > 0 || panning > 0 || level > 0 || enable > 0; }
};

/** Writes the choices into the target's send in the order mode, ignore mute, level, panning, enable, through the
    ordinary setters (not forced, the editor as source); members the send lacks are left alone. Returns how many of
    the writes changed a parameter (each one goes to the console). */
int apply(const Choices& choices, const TileTarget& target);
} // namespace mixassign
