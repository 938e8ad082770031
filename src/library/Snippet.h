// Snippets: the parameters marked as recorded, with their values, as a "snippet.11" document (".snip").
#pragma once

#include <juce_core/juce_core.h>

/**
    Writes the recorded parameters into file under the busy screen: the long header, "num_pars" (how many
    parameters of the audio-engine tree, console mirror included, are recorded), then "ae_data", "ce_data",
    "ae_globals" and "ce_globals", each holding only recorded parameters and left out when it holds none; RTA
    settings never go in. A failed write shows "FILE WRITE ERROR" / "DURING SNIPPET SAVE" with its reason and leaves
    the old file as it was; only a successful one tells the file browsers. True when written.
*/
bool saveSnippet(const juce::File& file);

/**
    Stores the snippet's "num_pars" in count, or the all-ones value when it has none. A missing file, and one that
    does not parse ("PRESET LOAD ERROR" / "INVALID FILE"), leave count as it was. count may be null. Reading moves
    the library folder to the file's folder.
*/
void readSnippetInfo(const juce::File& file, unsigned* count);

/**
    Replaces the record marks of the trees by the parameters the snippet names and changes no value. A missing file
    gives false without a message; one that does not parse shows "SNAPSHOT LOAD ERROR" / "INVALID FILE", gives false
    and leaves the marks as they were. Recalling a snippet's values is loadSnapshotFile's work.
*/
bool loadSnippet(const juce::File& file);
