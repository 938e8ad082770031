// Operations on one SD slot of the recorder card: marker times, sessions, markers and play from a marker.
#pragma once

#include <cstddef>

namespace ae
{
/**
    The operations drive slot 0 or 1 of the card node (Ccards::getInstance) through its "$ctl" and "$stat" nodes;
    every write goes through the parameter setters as the editor (source 0), so it reaches the console like any other
    edit. Without a card node they do nothing. Callers: the SD recorder page and the main window's commands on the
    message thread, the Dorvik surface bridge on the MIDI input thread; no lock is taken.
*/

/** Length of a marker time text hh:mm:ss.cc. */
constexpr int markerTimeLength = 11;

/** Milliseconds of a marker time text; 0 for any text that is not exactly 11 characters, holds no number at offset
    0, 3, 6 or 9, or gives a time outside 0..2^32 - 1 ms. */
unsigned parseMarkerTime(const char* text);
/** Writes hh:mm:ss.cc and a zero (hours modulo 100). */
void formatMarkerTime(unsigned ms, char out[markerTimeLength + 1]);
/** Writes hh:mm:ss and a zero (hours modulo 100). */
void formatClockTime(unsigned seconds, char out[9]);
/** Writes "hhh mmm sss" with the letters h, m and s ("01h 02m 03s"), or "-" for 0; out holds at least 12 bytes. */
void formatDuration(unsigned ms, char* out);

/** The time of list entry marker (counted from 0) of the slot's "markerlist"; 0 above entry 99. */
unsigned sdMarkerTimeMs(int slot, int marker);

/** Selects the session in the list, stops the transport and opens the session. */
void sdOpenSession(int slot, unsigned session);
/** Steps the session position back (from none to the last) and opens it; nothing while recording. */
void sdPrevSession(int slot);
/** Steps the session position on (from none to the first) and opens it; nothing while recording. */
void sdNextSession(int slot);
/** Opens the session at the session position (0 included) unless recording. */
void sdOpenSelectedSession(int slot);

/** Goes to the last marker more than 2 s (playing) or 0.5 s (otherwise) before the position, else to the session
    start; nothing without an open session or while recording. */
void sdPrevMarker(int slot);
/** Goes to the first marker more than 50 ms after the position; nothing without an open session or while
    recording. */
void sdNextMarker(int slot);
/** Moves the current marker to the position; nothing while recording or without a current marker. */
void sdMoveMarkerToPosition(int slot);
/** Adds a marker at the position. */
void sdAddMarker(int slot);

/** How long the transport pauses before returning to the marker when the play-from-marker key is released. */
constexpr int playFromMarkerReturnMs = 500;

/**
    The play-from-marker key. A press remembers the current marker and, when stopped or paused, plays from it. The
    release pauses at once and, playFromMarkerReturnMs later on the message thread, goes back to the marker and moves
    the shown position there; the caller is never blocked.
*/
void sdPlayFromMarker(int slot, bool released);
} // namespace ae
