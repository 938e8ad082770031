// The questions and messages of the connection sequence, shown by whoever stands in front of it (the connect page).
#pragma once

#include <functional>
#include <juce_core/juce_core.h>

/** A console as the device list shows it: address, name, model text (as listed) and firmware text. */
struct ConsoleInfo
{
    juce::String ip;
    juce::String name;
    juce::String model;
    juce::String firmware;
};

/**
    What the connection sequence asks the user and tells them.

    Every question is asynchronous: it returns at once, and its answer arrives later on the message thread, where the
    sequence goes on. A question closed without a choice answers as its last choice (no, or no synchronisation).
    The messages expect no answer.
*/
class ConnectionPrompts
{
public:
    /** The direction of the first synchronisation, or none. */
    enum class SyncChoice
    {
        consoleToEditor,
        editorToConsole,
        none
    };

    using YesNo = std::function<void(bool yes)>;

    virtual ~ConnectionPrompts() = default;

    /** The console the editor was last connected to answered: connect to it? */
    virtual void offerConnection(const ConsoleInfo& console, YesNo answer) = 0;
    /** Which way the first synchronisation of a new connection goes. */
    virtual void askSyncDirection(std::function<void(SyncChoice)> answer) = 0;
    /** The console's parameters are about to be overwritten with the editor's: go on? */
    virtual void confirmEditorToConsole(YesNo answer) = 0;
    /** Another console was picked while one is connected: disconnect the connected one? */
    virtual void confirmSwitchConsole(YesNo answer) = 0;
    /** The link was lost and nothing reconnects by itself: try to reconnect? */
    virtual void askReconnect(YesNo answer) = 0;

    /** The link was lost; the editor reconnects when the console answers again. */
    virtual void tellReconnecting() = 0;
    /** The selected console's firmware is too old to connect to. */
    virtual void tellFirmwareRefused() = 0;
    /** The console at ip did not accept the connection. */
    virtual void tellConnectionRefused(const juce::String& ip) = 0;

    /** Closes every open question and message; each question answers as closed without a choice. */
    virtual void closeAll() = 0;
    /**
        Closes the synchronisation questions still open (askSyncDirection, confirmEditorToConsole), each answering
        as closed without a choice; the other questions and messages stay.
    */
    virtual void closeSyncQuestions() = 0;
};
