// The connection sequence's questions and messages as the platform's message boxes, with their texts.
#pragma once

#include "engine/ConnectionPrompts.h"

/** Shows every question and message of the connection sequence as an asynchronous message box (popups). */
class ConnectionDialogs final : public ConnectionPrompts
{
public:
    void offerConnection(const ConsoleInfo& console, YesNo answer) override;
    void askSyncDirection(std::function<void(SyncChoice)> answer) override;
    void confirmEditorToConsole(YesNo answer) override;
    void confirmSwitchConsole(YesNo answer) override;
    void askReconnect(YesNo answer) override;
    void tellReconnecting() override;
    void tellFirmwareRefused() override;
    void tellConnectionRefused(const juce::String& ip) override;
    void closeAll() override;
    void closeSyncQuestions() override;
};
