// The source editor's rules without a display: where a source is used and where its boxes jump, what the settings
// panel binds and shows for a source, INITIALIZE, the copy to the marked sources and the colour column's hit test.
#pragma once

#include "ae/IoGroups.h"
#include "console/ConsoleLayout.h"

#include <array>
#include <functional>
#include <string>

class CaudioEngine;

namespace ncl
{
class Cpar;
}

namespace ae
{
class Csource;
class Cio;
} // namespace ae

namespace source_edit
{
/** The groups the page edits (1 "LOCAL IN" .. 13 "OSCILLATOR"). */
constexpr int editedGroupCount = ae::oscillatorSourceGroup;
constexpr int userSignalGroup = 12;

// ---- Where a source is used ----

/** What a connection box shows; the numbers are the boxes' own kind codes. */
enum class UseKind : int
{
    stripMain = 0,
    stripAlternate = 1,
    effectsUnit = 3,
    output = 4
};

struct Use
{
    UseKind kind = UseKind::stripMain;
    /** Strip 0..47, effects unit 0..15 or output 0..373. */
    int index = 0;
};

/** At most this many users are listed; further ones are not shown. */
constexpr int maxUses = 5;

struct Uses
{
    std::array<Use, maxUses> list{};
    int count = 0;
};

/** The source numbers the search reads, as the tree holds them (0 = nothing). */
struct UsageTable
{
    std::array<int, console::strips::inputs.count> mainIds{};
    std::array<int, console::strips::inputs.count> alternateIds{};
    std::array<int, console::fxUnitCount> effectsSources{};
    std::array<int, ae::ioOutputCount> outputIds{};
    /** The input strip that carries source solo ("srcsolo" CH39 or AUX7), or -1. */
    int soloStrip = -1;
};

/** The solo strip for a step of "srcsolo": none, channel 39 or aux channel 7. */
int soloStripOf(int sourceSoloStep);

/** Reads the table from the tree. */
UsageTable usageTableOf(CaudioEngine& engine);

/**
    The users of source number (0 or less: none) in the order strips (main, alternate, then the partner's main and
    alternate), effects units (then the partner), outputs (the source only). With stereo the partner of a stereo
    pair is searched too. The solo strip is skipped.
*/
Uses findUses(const UsageTable& table, int number, bool stereo);

/** Where a click on a box goes: "selidx" and "pageidx", or "outidx" and "pageidx"; -1 leaves a value alone. */
struct Jump
{
    int selectedStrip = -1;
    int page = -1;
    int outputIndex = -1;

    bool isNone() const { return page < 0; }
};

constexpr int stripSetupPage = 0;
constexpr int firstInsertPage = 5;
constexpr int secondInsertPage = 6;
constexpr int outputPage = 18;

/** The jump of a box; an effects unit that no strip inserts jumps nowhere. */
Jump jumpOf(CaudioEngine& engine, Use use);

// ---- What the settings panel binds and shows ----

/** The source whose head amp the panel shows: for a re-patching user signal the input it names, else the source. */
ae::Csource* effectiveSourceOf(ae::Cio& io, ae::Csource& edited);

/** Input numbers of a source at index in its group (0 = empty field); which connector mark is selected. */
struct InputNumbers
{
    int left = 0;
    int middle = 0;
    int right = 0;
    /** Stereo: the source is the right member of its pair (odd index). */
    bool rightSelected = false;
};
InputNumbers inputNumbersOf(int index, bool stereo);

/** The strip a user signal 1..24 taps: kind step of "grp" (0 OFF, 1 CH .. 5 MTX) and step of "in"; -1 none. */
int tappedStripOf(int kindStep, int inputStep);

/** The user-signal assignment field the panel shows. */
enum class Assignment
{
    none,
    strip,
    source
};

/** The panel's shown state for a source, as steps R2 to R8 decide it. */
struct PanelLook
{
    bool polarity = false;
    bool oscillator = false;
    /** The oscillator's frequency: shown only for a sine. */
    bool frequency = false;
    /** Gain fader and phantom: the effective source has a head amp. */
    bool gain = false;
    /** The fader at full height: the head amp is the edited source's own. */
    bool gainTall = true;
    bool remoteButtons = false;
    bool remoteActive = false;
    bool receiveCustomisation = false;
    /** AES50 port 0..2 whose CUST SYNC colours RCV CUST, or -1. */
    int customisationPort = -1;
    /** The head amp is controlled locally (no active remote, head-amp type 2 or above). */
    bool localControl = false;
    bool stereo = false;
    std::string monoLabel = "IN";
    InputNumbers numbers;
    Assignment assignment = Assignment::none;
    /** The tapped strip or the re-patched source number. */
    int assigned = -1;
    /** The remote source line: the port's remote device and "$rdest" are both set. */
    bool remoteLine = false;
};

PanelLook panelLookOf(CaudioEngine& engine, ae::Csource& edited);

/** A user signal 25..56 (a re-patch), rather than a strip tap. */
bool isRepatch(const ae::Csource& source);

// ---- Edits of several sources ----

/** The parameters the page copies to the marked sources and the panel applies to the group. */
enum class Copied : int
{
    mode,
    colour,
    name,
    icon,
    tags,
    mute,
    gain,
    phantom,
    polarity,
    remote,
    receiveCustomisation,
    count
};

/** The source's parameter of that kind, or null when it lacks it. */
ncl::Cpar* copiedParameter(ae::Csource& source, Copied which);

/**
    Copies the edited source's parameter into every other source of group whose position marked() accepts; a
    source lacking the parameter is skipped. Not forced, the editor as writer.
*/
void copyToMarked(ae::Cio& io, int group, int editedPosition, Copied which,
                  const std::function<bool(int position)>& marked);

/** Sets the parameter of every source of the edited source's group to the edited one's step (APPLY TO ALL). */
void applyToGroup(ae::Cio& io, ae::Csource& edited, Copied which);

/**
    Resets source number's look, mode, mute and head-amp settings, its user-signal or oscillator node, and
    disconnects it from every channel and aux input (main and alternate separately), effects unit and output.
*/
void initializeSource(CaudioEngine& engine, int number);

/** The source the selected strip's active input takes, when the page follows it: 0 when it does not. */
int sourceOfSelectedStrip(CaudioEngine& engine, int strip);

// ---- The colour column ----

/** Colour steps in the column's order: slot s lies in column s / 9, row s % 9. */
constexpr std::array<int, 18> swatchOrder = {12, 6, 13, 1, 0, 2, 11, 10, 8, 14, 9, 7, 5, 4, 15, 3, 16, 17};
constexpr int swatchRows = 9;

/** The colour step a press at (x, y) of the icon and colour panel picks, or -1. */
int colourStepAt(int x, int y);
} // namespace source_edit
