// The key-mappings file "ZarnEdit/zarn_edit.keys" in the application-data folder: the user's changes to the
// commands' default keys, read once after the main window shows and written at every shut-down.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The file's place: the application-data base folder followed by "ZarnEdit/zarn_edit.keys". */
juce::File keyMappingsFile();

/**
    Registers the main component's commands and then the running application's (if one runs), resets the key
    mappings to the defaults, makes the main component the first command target and applies the file when it exists
    and parses.
    A missing or damaged file leaves the defaults, silently.
*/
void loadKeyMappings(juce::ApplicationCommandTarget& main, juce::ApplicationCommandManager& commands);

/**
    Writes the mappings' differences from the defaults (the bare root when there are none) in the framework's XML
    form. The text goes to a temporary file renamed over the old one, so a failed write keeps the previous file; the
    result is not reported.
*/
void saveKeyMappings(const juce::ApplicationCommandManager& commands);
