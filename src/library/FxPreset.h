// Effects presets: one effects unit, its model and its 40 parameters, as an "fxpreset.11" document (".fx").
#pragma once

#include "library/SnapshotLoad.h"
#include "ncl/Json.h"

#include <juce_core/juce_core.h>
#include <string>

class Cstrref;

namespace ae
{
class Cfxunit;
}

namespace ncl
{
class Cpar;
}

/**
    Writes effects unit 0..15 into file under the busy screen: the long header, "source_fx_engine" (the unit + 1),
    "info_text" (the long name of its model) and "fx_data" (the unit's export). The write replaces the file whole or
    not at all; a failed one prints "FIO error \n" and shows "FX PRESET SAVE ERROR" with its reason. The library's
    file browsers are told either way. False for a
    unit above 15 (nothing written) and when the write failed.
*/
bool saveFxPreset(const juce::File& file, unsigned unit);

/**
    Loads an effects preset into unit 0..15 after checking, before anything is written, that the document parses
    ("PRESET LOAD ERROR" / "INVALID FILE"), that the unit's model list has the preset's model ("EFFECT CANNOT BE
    LOADED INTO SELECTED SLOT": units 9 to 16 take only the reduced table) and that the console does not keep the
    unit safe ("FX ENGINE IS SAFE"). The alert is shown unless quiet. A missing file and a unit above 15 give false
    without a message. Reading moves the library folder to the file's folder. True when the preset was applied.
*/
bool loadFxPreset(const juce::File& file, unsigned unit, Quiet quiet);

/**
    What the library shows for a selected effects preset: info receives "info_text" (cleared first), and the
    selector source the unit it was saved from, counted from 0 ("index" of older documents wins over
    "source_fx_engine"; a unit outside 1..16 leaves the selector alone). Either may be null. A document that does
    not parse shows "FX PRESET LOAD ERROR" / "INVALID FILE".
*/
void readFxPresetInfo(const juce::File& file, Cstrref* info, ncl::Cpar* source);

/** The model name of a unit's export as the load compares it: "mdl" when it is a text, at most 15 characters. */
std::string presetModelName(ncl::JsonVariant unitData);

/** The row of the unit's model list whose short name is name, or -1. */
int findUnitModel(ae::Cfxunit& unit, const std::string& name);
