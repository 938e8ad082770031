// What a Dorvik surface shows, as plain rules: which channel a strip shows, its labels, rings, meters, the
// 12-character display's fields, the master fader's target and the mode and page LEDs.
#pragma once

#include "ce/Cfader.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>

namespace sfc::dorvik
{
/**
    Surface channel numbers: the 76 strips of the audio-engine root (console/ConsoleLayout.h), then the 16 DCA groups
    from dcaBase; noChannel for nothing.
*/
constexpr int noChannel = -1;
constexpr int dcaBase = 76;
constexpr int lastChannel = 91;

/** The fader slots of one layer of the editor's own fader area; what each holds is a ce::FaderType. */
constexpr int slotsPerLayer = 96;

/** The encoder modes ("encoder"). */
enum Mode : int
{
    modeGain = 0,
    modeTrim = 1,
    modePan = 2,
    modeCustom = 3,
    modeEq = 4
};

/**
    The fader slot that strip shows for the bank offset "channel": the extender (or whichever surface "midiFdrOffs"
    names while the second surface is in use) shows the next eight. noChannel past the layer's last slot.
*/
int slotOfStrip(int strip, int bankOffset, bool secondSurfaceInUse, int faderOffset, int surfaceIndex);

/** The layer 0..10 a surface shows: its own "FdrLayer" preference less one, or the editor's layer while that is 0. */
int shownLayer(int layerPreference, int editorLayer);

/**
    The channel a CH, BUS or DCA slot shows: CH "i" 1..48, BUS 1..28, DCA 1..16. Every other kind, and an "i"
    outside its kind's range, shows nothing (noChannel): a slot never indexes past its kind.
*/
int channelOfSlot(int type, int index);

/** An effects slot shows unit "dst" 0..15 and its parameter "i" 0..40 (0 the mix); else nothing. */
bool isValidFxSlot(int unit, int parameter);
/** A SEND or SENDS slot's source "i": 0 (the selected channel) to 76. */
bool isValidSendSource(int source);

/** Bank step: sixteen while both linked surfaces are connected and split a bank, else eight. */
int bankStep(bool midiEnabled, bool secondSurfaceInUse, bool linked, int connectedCount, int faderOffset);

/**
    The upper line of a strip that shows a send: the source's name, ">" and the destination (B for buses, M for mains,
    MX for matrices, with its number). A name of no or more than three characters gives an empty line.
*/
std::string sendLabel(const std::string& sourceName, int destination);

/** The lit ring position of a V-pot on a parameter of steps at index: 1..11, or 0 without steps. */
int ringPosition(int index, int steps);
/** The pan ring: the centre band lights 5, 6 or 7 by the sign of the pan value. */
int panRingPosition(int index, float value);

/** Meter level 0..14 of the larger of a pair of levels in 1/256 dB. */
int meterLevel(int levelDb256);

/** The nine characters of the time field: an SD card's elapsed milliseconds (h mm ss cc). */
std::string sdTimeField(int64_t milliseconds);
/** The nine characters of the time field: the USB player's position in seconds (h mm ss). */
std::string usbTimeField(int64_t seconds);
/** The recorder field: three digits from 100, else two digits and a blank. */
std::string recorderNumberField(int number);
/** The recorder field while there is no number. */
inline constexpr const char* noRecorderNumber = "-- ";

/** The upper-line text of a value display in each encoder mode. */
const char* modeText(int mode);
/** The three-character assignment field for encoder mode 0..5. */
const char* modeName(int mode);
/** The three-character assignment field for a custom-control layer preference's step index: CC1..C16 for the
    numbered layers (step indices 6..21), "CC " for the others. */
const char* customLayerName(int layerStepIndex);
/** The three-character assignment field for recorder 0 (USB), 1 and 2 (SD cards). */
const char* recorderName(int recorder);

/** What the 12-character display's assignment field is showing. */
struct AssignmentField
{
    bool sendsOnFader = false;
    /** The mode's name is announced (after a mode or layer change), and the recorder's (after a recorder choice). */
    bool modeNameShown = false;
    bool recorderNameShown = false;
    int mode = modePan;
    /** Step index of the surface's custom-control layer preference. */
    int layerStepIndex = 0;
    int recorder = 0;
};
/** The three characters the field shows: "SOF" with sends on fader, else the announced mode (in mode 3 its layer),
    else the announced recorder; null while it shows the recorder's number. */
const char* assignmentName(const AssignmentField& field);

/**
    The channel the master fader follows for a MAIN FADER selection: main 1 (0, 1), mains 2..4, matrices (5..12),
    DCAs (13..28) or strips 0..63 (29..92); noChannel above 92, where the fader keeps its binding.
*/
int masterFaderChannel(int selection);

/** Notes of the mode LEDs: GAIN, TRIM, PAN, custom controls, EQ, then the custom-control layer key. */
constexpr int firstModeNote = 40;
constexpr int modeNoteCount = 6;
/** The mode LEDs' velocities, from note 40: dark with sends on fader, else the mode's key (and 45 in mode 3). */
std::array<int, modeNoteCount> modeLeds(int mode, bool sendsOnFader);

/** The note whose LED shows each of the 28 sends-on-fader targets (buses, mains, matrices). */
constexpr int sofTargetNotes[] = {62, 63, 64, 65, 66, 67, 68, 69, 54, 55, 56, 57, 58, 59,
                                  60, 61, 70, 71, 72, 73, 74, 75, 76, 80, 77, 78, 79, 82};
static_assert(std::size(sofTargetNotes) == 28, "one note per send destination");

/** One page LED: the note that lights while the editor shows that page. */
struct PageLed
{
    int note;
    int page;
};
constexpr PageLed pageLeds[] = {{51, 24}, {62, 1},  {63, 2},  {64, 4},  {65, 3},  {66, 5},  {67, 6},
                                {68, 7},  {69, 8},  {70, 14}, {71, 15}, {72, 22}, {73, 20}, {74, 16},
                                {75, 17}, {76, 18}, {77, 27}, {78, 26}, {79, 21}, {80, 19}};
} // namespace sfc::dorvik
