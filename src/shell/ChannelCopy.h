// The channel copy and initialise operations: sections of one strip copied onto other strips, converting between
// strip kinds, or sections of strips reset to the factory state, as the tool box's choices say.
#pragma once

#include "shell/ChannelToolRules.h"

#include <array>
#include <functional>
#include <string>

class CaudioEngine;
namespace ce
{
class Cscopes;
}
namespace ncl
{
class Cnode;
}

namespace channeltool
{
/** What the user chose in the tool box. */
struct Choices
{
    /** The source strip, 0..75 (copy only). */
    int source = 0;
    /** The destinations' kind, 0..4, and which of that kind's strips are chosen. */
    int destKind = channel;
    std::array<bool, maxDestinations> selected{};
    /** The scope strings as the tool box holds them: 15 sections, 4 main sends, 24 sends, 68 feeding strips. */
    std::string sections, mainSends, sends, feeds;
};

/** Restores a scope's part of the factory state; the program's is applyFactoryDefaults. */
using ApplyDefaults = std::function<void(ncl::Cnode* scope)>;

/**
    Resets the chosen sections, main sends and sends of the chosen strips to the factory state through apply, with
    work as the scope it fills; for buses, mains and matrices a second pass resets the sends of the chosen feeding
    strips into them. Without a target it still runs, over scopes that mark no strip. Returns whether any
    destination was chosen. Message thread.
*/
bool initChannels(CaudioEngine& engine, ce::Cscopes& work, const Choices& choices, const ApplyDefaults& apply);

/**
    Copies the chosen sections of the source onto every chosen strip but the source itself, each section only
    where the pair of kinds offers it, with the editor as source and never forced. Models go by identity: a
    destination that cannot run the source's model is reset (EQ) or has its insert switched off and unassigned.
    Returns the number of strips copied onto; 0 changes nothing. Message thread.
*/
int copyChannel(CaudioEngine& engine, const Choices& choices);
} // namespace channeltool
