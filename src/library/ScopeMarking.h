// Turning a scope into record marks on the console's parameters, and filling or emptying a whole scope: what the
// SNIP page records, adds and removes by.
#pragma once

#include "ce/Cscopes.h"

namespace library
{
/** What markScope does to every item a scope covers. */
enum class RecordMark : int
{
    focus = 0, ///< into record focus (never taken out: the caller clears focus first)
    add = 1,   ///< the recorded mark on
    remove = 2 ///< the recorded mark off
};

/**
    Applies mark to every item of the audio-engine tree and of the console mirror that scope covers: the sections,
    main sends and sends of the strips in scope, effects units, DCA and mute group members, setup sections, sources,
    outputs, user-control blocks and fader layers. Items a strip kind or group lacks are passed over. The edit-area
    text, a fourth setup position and the no-global-safes flag are not read. Message thread only.
*/
void markScope(const ce::Cscopes* scope, RecordMark mark);

/** Writes '+' (in) or ' ' into every item of scope's texts but the edit-area text, each write notifying. */
void setScopeAll(ce::Cscopes* scope, bool in);

/**
    Every text the SNIP page looks at for "record focus covers everything" is all in: strips, groups, effects,
    custom controls, contents, setup, sources, outputs and areas (not the send texts, not the edit area).
*/
bool recordFocusCoversAll(const ce::Cscopes& scope);
} // namespace library
