// The connection dialogs: texts, icons and buttons, and which button answers what.
#include "setup/ConnectionDialogs.h"

#include "popups/MessageBoxes.h"

namespace
{
using popups::MessageBoxIcon;

// The two synchronisation questions, named where they are asked and where they are closed.
constexpr const char* syncDirectionTitle = "Synchronize (recommended)";
// The question is shown under this title and dismissed by the same title, so both uses must share
// the constant; a reworded copy in one place would leave the box on screen.
constexpr const char* syncFromEditorTitle = "Synchronize from PC";

/** The first button is the yes; any other, or closing the box, is the no. */
void askYesNo(const popups::MessageBox& box, ConnectionPrompts::YesNo answer)
{
    // The answer is moved into the handler because the box replies after this function has
    // returned. With {"Connect", "Cancel"}, button 0 calls answer(true) and button 1 calls
    // answer(false).
    popups::showMessageBox(box, [answer = std::move(answer)](int button) { answer(button == 0); });
}
} // namespace

// The accepting button must stay first in the list, since askYesNo judges by position and not by
// caption.
void ConnectionDialogs::offerConnection(const ConsoleInfo& console, YesNo answer)
{
    askYesNo({MessageBoxIcon::question,
              "Connect to " + console.model,
              "NAME: " + console.name + ", IP: " + console.ip,
              {"Connect", "Cancel"}},
             std::move(answer));
}

// Three outcomes do not fit askYesNo, so this question maps the button index itself.
void ConnectionDialogs::askSyncDirection(std::function<void(SyncChoice)> answer)
{
    popups::showMessageBox({MessageBoxIcon::question,
                            syncDirectionTitle,
                            "Do you want to transfer current settings?",
                            {"Mixer -> PC", "PC -> Mixer", "Cancel"}},
                           [answer = std::move(answer)](int button) {
                               // The order of the tests mirrors the order of the captions above: 0
                               // is "Mixer -> PC", 1 is "PC -> Mixer". Cancel at 2 and every other
                               // value fall through to none, so a new button needs its own case
                               // here.
                               answer(button == 0   ? SyncChoice::consoleToEditor
                                      : button == 1 ? SyncChoice::editorToConsole
                                                    : SyncChoice::none);
                           });
}

void ConnectionDialogs::confirmEditorToConsole(YesNo answer)
{
    askYesNo({MessageBoxIcon::question,
              syncFromEditorTitle,
              "Mixer parameters will be set to current Edit settings!",
              {"Continue", "Cancel"}},
             std::move(answer));
}

void ConnectionDialogs::confirmSwitchConsole(YesNo answer)
{
    askYesNo({MessageBoxIcon::question, "Select new device", "Disconnect active device?", {"Disconnect", "Cancel"}},
             std::move(answer));
}

void ConnectionDialogs::askReconnect(YesNo answer)
{
    // The leading spaces centre the texts in the platform's box.
    askYesNo({MessageBoxIcon::question,
              "       Lost connection!",
              "         Try to reconnect?",
              {"Try reconnect", "Cancel"}},
             std::move(answer));
}

// The messages from here on have a single button and pass no handler, so the caller learns nothing
// from their dismissal.
void ConnectionDialogs::tellReconnecting()
{
    popups::showMessageBox({MessageBoxIcon::warning, "    Lost connection!", "Auto reconnect is active.", {"OK"}});
}

void ConnectionDialogs::tellFirmwareRefused()
{
    popups::showMessageBox(
        {MessageBoxIcon::warning, "Incompatible Mixer Firmware!", "Please update to the latest version", {"Ok"}});
}

void ConnectionDialogs::tellConnectionRefused(const juce::String& ip)
{
    popups::showMessageBox({MessageBoxIcon::warning,
                            "Connection failed!",
                            "The console at " + ip + " did not accept the connection.",
                            {"Ok"}});
}

// This reaches every box shown through popups, not just those raised by this class;
// closeSyncQuestions is the narrower choice.
void ConnectionDialogs::closeAll()
{
    popups::dismissAllMessageBoxes();
}

void ConnectionDialogs::closeSyncQuestions()
{
    // Either question may be the open one, as the direction question and its confirmation are
    // separate boxes, so both titles are dismissed.
    for (const char* title : {syncDirectionTitle, syncFromEditorTitle})
        popups::dismissMessageBoxes(title);
}
