// Channel presets: one strip with the effects units of its inserts, the sections a recall restores and the units
// the inserts are to use, as a "chpreset.11" document (".chn", ".aux", ".bus", ".main", ".mtx").
#pragma once

#include "library/SnapshotLoad.h"

#include <juce_core/juce_core.h>
#include <string>

class Cstrref;

namespace ncl
{
class Cpar;
}

/** The two inserts of a strip, in the order of "target_fx" and of every pair below. */
enum InsertSlot : int
{
    preInsertSlot = 0,
    postInsertSlot = 1
};

/**
    What a channel-preset recall restores: the sections (15), main sends (4), bus and matrix sends (24) and, for a bus
    or matrix, the feeding sends of channels 1..40 and aux 1..8 (48), each position '+' for restore (a position past
    a text's end is out); and the effects units the inserts are to use, 1..16, or 0 or less for none.
*/
struct ChannelPresetScope
{
    std::string content;
    std::string main;
    std::string send;
    std::string feed;
    int targets[2] = {0, 0};
};

/**
    Writes strip 0..75 into file under the busy screen: the long header, "source_channel" (strip + 1), "info_text"
    (its displayed name), the default scopes (everything but CONN; a bus or matrix also "scopes_feed", no feeding
    send), "target_fx" (the units of its inserts, 0 for none), "ch_data" (the strip, with the input's gain and
    phantom power of a channel or aux, and the 48 feeding sends of a bus or matrix under "bus_feed") and the
    export of each insert's unit as "preins_data" and "postins_data". The write replaces the file whole or not at
    all: a document too large for the preset limits is refused ("LIB: document too large to save\n"), a failed write
    prints "FIO error \n", and either shows "CHANNEL PRESET SAVE ERROR" with its reason. The file browsers are told
    either way. False for a strip above 75 and when not written.
*/
bool saveChannelPreset(const juce::File& file, unsigned strip);

/**
    Recalls a channel preset into strip 0..75 within scope. kind is the strip kind of the file's type (0 channel,
    1 aux, 2 bus, 3 main, 4 matrix). Refused with an alert (shown unless quiet) when the console keeps the strip
    safe ("CHANNEL IS SAFE", before the file is read), when the file does not parse ("INVALID FILE"), when kind is
    not the strip's ("PRESET LOAD FAILED" / "CHANNEL TYPE DOES NOT MATCH") and when an insert in scope with a target
    unit carries a model that unit cannot take ("EFFECT CANNOT BE LOADED INTO SELECTED SLOT"). Every check runs
    before anything is written, so a refused load leaves the strip, the effects units and the other strips as they
    were. A missing file and a strip above 75 give false without a message.

    Then older documents are upgraded in memory; each insert in scope either goes to NONE (no target) or takes its
    target unit: the unit leaves the strip that held it, receives the preset's unit data, and the insert names it
    (an input channel's post insert in FX mode, weight 0); and the strip's sections in scope are recalled. Reading
    moves the library folder to the file's folder.
*/
bool loadChannelPreset(const juce::File& file, int kind, unsigned strip, const ChannelPresetScope& scope, Quiet quiet);

/**
    Rewrites the scopes ("scopes_content", "scopes_main", "scopes_send", "scopes_feed") and "target_fx" of an
    existing preset file. False without writing when the file is missing, does not parse ("PRESET LOAD ERROR" /
    "INVALID FILE", shown) or has no "source_channel"; false when the write failed. No busy screen.
*/
bool updateChannelPresetScopes(const juce::File& file, const ChannelPresetScope& scope);

/** The library page's parameters that readChannelPresetInfo fills; any may be null. */
struct ChannelPresetInfo
{
    /** Selector of the source strip, step 0..75. */
    ncl::Cpar* sourceStrip = nullptr;
    Cstrref* info = nullptr;
    /** The four scope strings. */
    ncl::Cpar* content = nullptr;
    ncl::Cpar* main = nullptr;
    ncl::Cpar* send = nullptr;
    ncl::Cpar* feed = nullptr;
    /** Target unit of each insert, step 0 (none) to 16. */
    ncl::Cpar* targets[2] = {};
    /** Model of each insert, step = row of the full effects table + 1 (0 none). */
    ncl::Cpar* models[2] = {};
};

/**
    Fills the page's parameters from a preset file: source strip, info text, insert targets (from "target_fx", else
    from the inserts' "ins") and models, and the scopes; documents before the four scope strings have one "scopes"
    text that is converted. A document that does not parse shows "PRESET LOAD ERROR" / "INVALID FILE". Reading moves
    the library folder to the file's folder.
*/
void readChannelPresetInfo(const juce::File& file, const ChannelPresetInfo& into);
