// What the main component does as the target of the keyboard commands: the list it registers, each command's
// information and default key, and the action each command runs.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
/**
    What the commands ask of the main window's content beyond the shared state: the main component implements it
    and runs the commands, which know only this. Message thread only.
*/
class MainCommandHost
{
public:
    /** Moves to the neighbouring channel view (step -1 or +1). */
    virtual void stepHomePage(int step) = 0;

    /** Opens the name, icon and colour pop-up of strip 0..75 over the main window. */
    virtual void editChannelNameAndColour(int strip) = 0;

    /**
        Moves one level of strip 0..75 by a command step (direction +1 or -1): the send or main send of the bus shown
        on the faders where the strip has one, else its fader; a fine step with "fdrfine" on.
    */
    virtual void moveSelectedFader(int strip, int direction) = 0;

    /** Opens the window of effects unit 0..15, or closes it when open. */
    virtual void toggleEffectsWindow(int unit) = 0;

protected:
    ~MainCommandHost() = default;
};

/** Appends the 89 command identifiers in the order of registration. */
void getAllMainCommands(juce::Array<juce::CommandID>& commands);

/** Name, empty description, category, no flags and the default keys; an unknown identifier is left alone. */
void getMainCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& result);

/**
    Runs a command on the message thread and returns true; false for an identifier that is no command. Commands
    that cannot act now (a recorder window while not connected, an EQ switch on a strip without EQ) still return
    true: they were handled by doing nothing.
*/
bool performMainCommand(MainCommandHost& main, juce::CommandID id);
} // namespace app
