// What the input and output routing pages decide without a display: a pick patched into a strip's connection or an
// output (group first, then input), the copy of name, colour and icon that may go with it, the revert while the
// routing lock is closed, the next selection of auto-increment, and the texts a source is named and labelled by.
#pragma once

#include "shell/RoutingTileRules.h"

#include <cstdint>
#include <string>

namespace ae
{
class Cchannel;
class Cio;
class Ciooutnode;
class Csource;
} // namespace ae

namespace ncl
{
class Cpar;
}

/** What the tiles and the pages read of a source (null: the no-source facts). */
tiles::SourceFacts sourceFactsOf(const ae::Csource* source);

namespace patch
{
/** The copy mode's steps: what else a patch on the input page carries. */
enum CopyMode : int
{
    keep = 0,
    sourceToChannel = 1,
    channelToSource = 2
};
constexpr int copyModeCount = 3;
/** The copy mode's item names, as the source picker's keys show them. */
inline constexpr const char* copyModeNames[copyModeCount] = {"KEEP", "SRC->CH", "CH->SRC"};

/** The input page's connection choice: which of a strip's two connections it shows and edits. */
enum Connection : int
{
    mainConnection = 0,
    altConnection = 1
};
inline constexpr const char* connectionNames[2] = {"MAIN", "ALT"};

/** Source names and box labels are built in 12 characters: at most 11 show. */
constexpr int labelLength = 11;

/**
    The name a channel takes from a source without one: "BUS 3" for either side of a pair-numbered source, "LCL 5"
    for a mono one, "A 3/4" for either side of a stereo or mid/side pair; empty for the no-source source, so that
    patching nothing clears the name. Cut at 11 characters.
*/
std::string defaultSourceName(const tiles::SourceFacts& source);

/** The input box's label of its connected source: the default name without the blank after the group ("A3/4"),
    pair-numbered sources as named ("BUS 3"). Cut at 11 characters. */
std::string inputBoxLabel(const tiles::SourceFacts& source);

/** The colour of that label by the source's mode: mono, stereo, mid/side. */
uint32_t sourceModeColour(int mode);

/** The input strip after strip 0..47: the next, wrapping from the last aux channel to channel 1. */
int nextInput(int strip);

/**
    The output after selected with auto-increment: the next one while the page shows the selection's group and the
    selection is not that group's last output; otherwise selected again (no wrap at a group's end).
*/
int nextOutput(int selected, int shownGroup, int selectionGroup);

/** Tile rows of output group 0..10 (eight tiles a row). */
int outputRows(int group);

/** The parameters of one of a strip's connections, and the source number the model derives from them. */
struct ConnectionParameters
{
    ncl::Cpar* group = nullptr;
    ncl::Cpar* input = nullptr;
    ncl::Cpar* id = nullptr;
};
/** Those of the main or alternative connection of an input strip; all null on a strip without a source. */
ConnectionParameters connectionOf(const ae::Cchannel& strip, int connection);

/** The source connected through a strip's connection, or an output's; null when none (id 0) or no such node. */
ae::Csource* connectedSource(const ae::Cio& io, const ae::Cchannel& strip, int connection);
ae::Csource* connectedSource(const ae::Cio& io, const ae::Ciooutnode& output);

/** What the picker edits: its source group (step = group number) and source input (step = index in the group). */
struct PickerTargets
{
    ncl::Cpar& group;
    ncl::Cpar& input;
};

/** Points the picker's targets at a source (null: the no-source source, group 0 and index 0). */
void showSource(const ae::Csource* source, PickerTargets targets);

/**
    A pick on the input page. Unlocked: the connection's group is written, then its input (so that the derived source
    number never names a source of the old group at the new index), and the copy mode applied to the strip and the
    source now connected. Locked: nothing is written and the targets go back to the strip's real source. Returns
    whether it patched.
*/
bool applyInputPick(const ae::Cio& io, ae::Cchannel& strip, int connection, int copyMode, bool unlocked,
                    PickerTargets targets);

/** A pick on the output page: as the input page's, without a copy. */
bool applyOutputPick(const ae::Cio& io, ae::Ciooutnode& output, bool unlocked, PickerTargets targets);

/**
    The copy mode's step after a patch: SRC->CH takes the source's icon and colour and its name, or its default name
    when it has none; CH->SRC gives the source the strip's active icon, colour and name; KEEP copies nothing. Nothing is
    copied into the no-source source, which is not the console's to name.
*/
void copyCustomisation(ae::Cchannel& strip, ae::Csource& source, int copyMode);
} // namespace patch
