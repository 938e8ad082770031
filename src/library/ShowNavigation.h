// Playing a show: moving the scene cursor over skipped scenes and linked chains, and recalling scenes, on the
// console's show (the console recalls) or on the show open in the editor (the editor loads each scene's file).
#pragma once

#include "library/SnapshotLoad.h"

#include <cstddef>
#include <string>

namespace ce
{
class Clibrary;
struct LibraryEntry;
} // namespace ce

/**
    Who calls: the library window's GO, GO PREV, GO NEXT, PREV and NEXT buttons, the main window's menu commands
    (message thread) and the user-control actions (message thread, or the MIDI input thread for a surface). The
    moves take no lock; recallLocalScene holds the process-wide show-recall lock for the whole recall of one scene,
    so that recalls from the two threads never overlap.

    Chains: a scene with its link set is followed by the next one in a recall; a scene after a linked one is a
    follower, any other a chain head. Moves stop on chain heads that are not skipped; recalls pass over skipped
    scenes. The cursor is the library's scene cursor (0-based), never sent to the console.
*/

/** The navigation actions (not the console's "$action" list). */
enum ShowAction : int
{
    showGo = 0,
    showPrev = 2,
    showNext = 3,
    showGoPrev = 4,
    showGoNext = 5
};

/** Whether a scene is recalled as part of a chain walk: an audio scene then holds the walk until it has played. */
enum class ChainRecall : bool
{
    no = false,
    yes = true
};

/**
    Navigates the console's show in the console mirror: moves the cursor and, for GO (and GO PREV or GO NEXT after
    a move), asks the console to recall the first scene of the cursor's chain that is not skipped: "$actionidx" its
    number from 1, then "$action" GO. One request at most; on an empty list none.
*/
void navigateConsoleShow(int action);

/**
    Navigates the show open in the editor: moves the cursor and, for GO, GO PREV and GO NEXT, recalls every scene of
    the cursor's chain that is not skipped, in order, until the chain ends or an audio scene holds it. GO PREV and
    GO NEXT move only when the scene recalled last lies in the cursor's chain; otherwise they recall from the cursor.
*/
void navigateLocalShow(int action, Quiet quiet);

/**
    Recalls scene index of the open show: "$actidx" index + 1; the scene's file loaded by its type (a snapshot
    within its stored scope and the safes, an effects or channel preset into its target, a snippet with globals;
    an audio file started on the player), the failed mark set when a load fails; then the scene change, show
    control from its tag ("$activeid" its program within the bank) and its MIDI text, each as MIDI when enabled.
    With no open show or an index beyond the list, only the player hold is cleared.
*/
void recallLocalScene(int index, ChainRecall chain, Quiet quiet);

/** Puts the cursor on the first scene of the open show whose tag gives program, and recalls from it; else nothing. */
void recallSceneByProgramTag(int program, Quiet quiet);

/** The scene's file: its absolute path as it is, a relative one joined to the open show's folder; empty when that
    would be longer than a path may be (resolveShowPath). */
std::string sceneFilePath(const ce::LibraryEntry& scene, const ce::Clibrary& library);

/** A scene tag read as show control: "#value" or "#bank.value". */
struct SceneTag
{
    /** The show-control number 1..16384, 0 when the tag gives none. */
    int program = 0;
    /** The value after the bank when it is 1..128, else 0. */
    int activeId = 0;
};

/**
    Reads a tag of at most size characters: '#' followed by at least one character; digits accumulate, a '.' makes
    the value so far the bank and starts a new value, any other character ends it. The program is the value 1..16384
    without a bank, or (bank - 1) * 128 + value with bank and value 1..128. A number that does not fit an int gives
    neither program nor id.
*/
SceneTag readSceneTag(const char* tag, size_t size);
