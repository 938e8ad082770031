// The editor's command-line check and help text.
#pragma once

#include <juce_core/juce_core.h>

/**
    Checks the command-line arguments from first to last and prints its messages on standard output. False means
    that the program quits at once: a bad scene, console or size value, or a help or version request. Unknown
    arguments are reported and skipped; the options are only recognised and checked, they change nothing.
*/
bool parseCommandLine(const juce::StringArray& arguments);

/** Writes the help text on standard output. */
void printCommandLineHelp();
