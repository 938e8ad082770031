// What the main component does as the target of the keyboard commands: the list it registers, each command's
// information and default key, and the action each command runs.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainComponent;

namespace app
{
/** Appends the 89 command identifiers in the order of registration. */
void getAllMainCommands(juce::Array<juce::CommandID>& commands);

/** Name, empty description, category, no flags and the one default key; an unknown identifier is left alone. */
void getMainCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& result);

/**
    Runs a command on the message thread and returns true; false for an identifier that is no command. Commands
    that cannot act now (a recorder window while not connected, an EQ switch on a strip without EQ) still return
    true: they were handled by doing nothing.
*/
bool performMainCommand(MainComponent& main, juce::CommandID id);
} // namespace app
