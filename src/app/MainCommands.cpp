// What the main component does as the target of the keyboard commands. Every write goes through the parameter
// setters with the editor as the source, so a command acts exactly as the matching click does.
#include "app/MainCommands.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ae/Ctalkback.h"
#include "ae/SdRecorder.h"
#include "app/CommandTable.h"
#include "app/CommandTargets.h"
#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "library/ShowNavigation.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "shell/PageTable.h"
#include "shell/ShowList.h"

namespace app
{
namespace
{
// The pages of the page commands, F1 to F10.
constexpr int commandPages[] = {firstPage, mixviewPage, effectsPage, metersPage,      inputPage,
                                setupPage, monitorPage, libraryPage, faderAssignPage, ccEditPage};

// Items of the USB player's "$action" and "$actstate" and of the USB recorder's "$action".
constexpr int playerStop = 1;
constexpr int playerPlay = 2;
constexpr int playerPause = 3;
constexpr int playerNext = 4;
constexpr int playerPrevious = 5;
constexpr int playerStatePlaying = 1;
constexpr int recorderStop = 1;
constexpr int recorderRecord = 2;

// The editor layer's index of USER 2, which "next fader layer" does not pass, and of USER 1.
constexpr int user1LayerIndex = 9;
constexpr int user2LayerIndex = 10;
constexpr int lastStripStep = 96;
constexpr float sizeNudge = 0.005f;

// Callers rely on the local engine existing already, since the pointer is dereferenced as it
// comes. The main component starts the engine before it hooks up the key mappings.
CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}

// Null without an audio engine or when the stored index lies outside 0 to count - 1; callers take
// null as nothing to act on.
ae::Cchannel* selectedStrip()
{
    const int strip = local().selectedStrip->getIndex();
    return audioEngine != nullptr && strip >= 0 && strip < console::strips::count ? audioEngine->strips[strip]
                                                                                  : nullptr;
}

// Accepts null, so a strip that lacks a module needs no case of its own: stripSwitch returns null
// and the key press ends here.
void toggle(ncl::Cpar* parameter)
{
    if (parameter != nullptr)
        parameter->selectNext();
}

// Maps a command to the parameter it flips on the selected strip and writes nothing itself; the
// write is left to toggle. EQ, gate, dynamics and the two inserts may be missing, so their
// pointers are tested before the switch inside is reached.
ncl::Cpar* stripSwitch(CommandId id)
{
    auto* strip = selectedStrip();
    if (strip == nullptr)
        return nullptr;
    switch (id)
    {
        case toggleMute:
            return strip->mute;
        case toggleSolo:
            return strip->solo;
        case toggleEq:
            return strip->eq != nullptr ? &strip->eq->onSwitch() : nullptr;
        case toggleGate:
            return strip->gate != nullptr ? &strip->gate->getOn() : nullptr;
        case toggleCompressor:
            return strip->dynamics != nullptr ? &strip->dynamics->getOn() : nullptr;
        case toggleInsert1:
            return strip->preInsert != nullptr ? strip->preInsert->on : nullptr;
        case toggleInsert2:
            return strip->postInsert != nullptr ? strip->postInsert->on : nullptr;
        default:
            return nullptr;
    }
}

/** NEXT and PREV step the cursor, GO recalls: on the console's show in MIXER mode, else on the editor's own, as the
    library window's navigation keys do. */
void showControl(int action)
{
    showlist::ShowNavigator().navigate(libraryShowMode(), action);
}

// card is 0 or 1, and command is expected in the first card's numbering. performMainCommand
// subtracts sd2Offset for the second card: sd1Stop + sd2Offset arrives here as sd1Stop with card
// 1, the result of its comparison used as a number.
void sdCommand(int command, int card)
{
    auto* cards = ae::Ccards::getInstance();
    if (cards == nullptr)
        return;
    auto& control = cards->ctl(card).control;
    switch (command)
    {
        case sd1PreviousSession:
            return ae::sdNextSession(card); // the session position goes up, as on the console
        case sd1PlayPause:
            // Reads the state the card reports and writes the control. statePlay leads to pause;
            // every other state leads to play.
            return control.setIndex(cards->stat(card).state.getIndex() == ae::Czarnlive_stat::statePlay
                                        ? ae::Czarnlive_ctl::controlPause
                                        : ae::Czarnlive_ctl::controlPlay,
                                    ncl::noForce, ncl::editorSource);
        // The counterpart of the swap above: next session goes through sdPrevSession. The marker
        // commands below are not swapped.
        case sd1NextSession:
            return ae::sdPrevSession(card);
        case sd1Stop:
            return control.setIndex(ae::Czarnlive_ctl::controlStop, ncl::noForce, ncl::editorSource);
        case sd1PreviousMarker:
            return ae::sdPrevMarker(card);
        case sd1NextMarker:
            return ae::sdNextMarker(card);
        default:
            return;
    }
}

void usbCommand(CommandId id)
{
    if (audioEngine == nullptr)
        return;
    auto& player = *audioEngine->player;
    switch (id)
    {
        case usbStop:
            // One stop command ends playback and recording alike, so neither state is read first.
            player.action.setIndex(playerStop, ncl::noForce, ncl::editorSource);
            audioEngine->recorder->action.setIndex(recorderStop, ncl::noForce, ncl::editorSource);
            return;
        case usbPlayPause:
            // actstate is read and action is written. With actstate at 1 the key sends 3, pause;
            // with another value it sends 2, play.
            return player.action.setIndex(player.actstate.getIndex() == playerStatePlaying ? playerPause : playerPlay,
                                          ncl::noForce, ncl::editorSource);
        case usbPrevious:
            return player.action.setIndex(playerPrevious, ncl::noForce, ncl::editorSource);
        case usbNext:
            return player.action.setIndex(playerNext, ncl::noForce, ncl::editorSource);
        case usbRecord:
            return audioEngine->recorder->action.setIndex(recorderRecord, ncl::noForce, ncl::editorSource);
        default:
            return;
    }
}

void talkback(int channel)
{
    if (audioEngine != nullptr)
        toggle(audioEngine->config->talkback->channels[channel]->on);
}

// The last entry of surfaces is the editor's own. The main component binds the same parameter to
// its layer keys, so a change made here also switches the lit key and refreshes the fader section
// there.
ncl::CparInt& editorLayer()
{
    return *local().localPrefs->surfaces[Clocalprefs::surfaceCount - 1]->layer;
}
} // namespace

void getAllMainCommands(juce::Array<juce::CommandID>& commands)
{
    for (int i = 0; i < commandCount; ++i)
        commands.add(commandAt(i).id);
}

void getMainCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& result)
{
    const auto* command = findCommand(id);
    if (command == nullptr)
        return;
    // Flags of 0 leave the command enabled in JUCE. A command that cannot act is therefore still
    // delivered and has to be turned away in performMainCommand.
    result.setInfo(command->name, {}, command->category, 0);
    result.defaultKeypresses.add(juce::KeyPress::createFromDescription(command->key));
    if (command->shiftedKey != nullptr)
        result.defaultKeypresses.add(juce::KeyPress::createFromDescription(command->shiftedKey));
}

// Sorts the identifier into ranges first and leaves the single commands to the switch. The order
// of the tests matters: those for toggleFx1 and sd1PreviousSession have no upper bound and take
// whatever is left above them, so ranges that lie higher must be tested before them and lower ones
// after.
bool performMainCommand(MainCommandHost& main, juce::CommandID commandId)
{
    // The table lookup backs the cast and the open-ended range tests below: a number that is no
    // command does not get that far.
    if (findCommand(commandId) == nullptr)
        return false;
    const auto id = (CommandId) commandId;
    auto& engine = local();
    auto& prefs = *engine.localPrefs;
    // Read before any write, so the page limits below judge the page that was showing when the key
    // was pressed.
    const int page = engine.pageIndex->getIndex();

    // The position in the range picks the page: showHomePage + 2 gives commandPages[2],
    // effectsPage. The page identifiers must stay consecutive and in the array's order. In the
    // surface range further down, toggleVirtualSurface goes to the last window instead of using
    // its offset.
    if (id >= showHomePage && id < showHomePage + (int) std::size(commandPages))
        engine.pageIndex->setIndex(commandPages[id - showHomePage], ncl::noForce, ncl::editorSource);
    else if (id >= toggleCustomControls1 && id < toggleLeftSurface)
        toggleCustomControlWindow(id - toggleCustomControls1, true);
    else if (id >= toggleLeftSurface && id <= toggleVirtualSurface)
        toggleSurfaceWindow(id == toggleVirtualSurface ? surfaceWindowCount - 1 : id - toggleLeftSurface, true);
    else if (id >= toggleFx1)
        main.toggleEffectsWindow(id - toggleFx1);
    else if (id >= sd1PreviousSession)
        sdCommand(id >= sd1PreviousSession + sd2Offset ? id - sd2Offset : id, id >= sd1PreviousSession + sd2Offset);
    else if (id >= usbStop && id <= usbRecord)
        usbCommand(id);
    else
    {
        switch (id)
        {
            case sceneNext:
                showControl(showNext);
                break;
            case scenePrevious:
                showControl(showPrev);
                break;
            case sceneGo:
                showControl(showGo);
                break;
            case goSceneNext:
                showControl(showGoNext);
                break;
            case goScenePrevious:
                showControl(showGoPrev);
                break;
            case toggleMute:
            case toggleSolo:
            case toggleEq:
            case toggleGate:
            case toggleCompressor:
            case toggleInsert1:
            case toggleInsert2:
                toggle(stripSwitch(id));
                break;
            case toggleUsbRecorder:
                if (engine.isConnected())
                    toggleUsbRecorderWindow(true);
                break;
            case toggleSdRecorder:
                if (engine.isConnected())
                    toggleSdRecorderWindow(true);
                break;
            case previousHomePage:
                // Together with the test for the next page this keeps the steps within pages 0 to
                // 8: page 0 has no previous, page 8 no next, and on a page such as 9 both keys do
                // nothing.
                if (page >= 1 && page <= 8)
                    main.stepHomePage(-1);
                break;
            case nextHomePage:
                if (page >= 0 && page <= 7)
                    main.stepHomePage(1);
                break;
            case toggleMasterWidth:
                // The change reaches the main component through its binding, where followCompact
                // sets the fold key and lays the window out again.
                toggle(prefs.mainCompact);
                break;
            case editNameAndColour:
                main.editChannelNameAndColour(engine.selectedStrip->getIndex());
                break;
            case openSaveDialog:
                openSnapshotSaveDialog();
                break;
            case openLoadDialog:
                openSnapshotLoadDialog();
                break;
            case moveFaderUp:
            case moveFaderDown:
                main.moveSelectedFader(engine.selectedStrip->getIndex(), id == moveFaderUp ? 1 : -1);
                break;
            case increaseSize:
            case decreaseSize:
                prefs.guiScale->nudge(id == increaseSize ? sizeNudge : -sizeNudge, false);
                break;
            case resetSize:
                prefs.guiScale->setValue(1.0f, ncl::noForce, ncl::editorSource);
                break;
            case toggleTalkbackA:
            case toggleTalkbackB:
                talkback(id - toggleTalkbackA);
                break;
            case nextStrip:
            case previousStrip:
            case firstStrip:
            case lastStrip:
            {
                // Indexed by the distance from nextStrip, so the four identifiers must stay
                // consecutive in this order: next gives 1, previous -1, first 0, last 96.
                constexpr int steps[] = {1, -1, 0, lastStripStep};
                selectFaderStrip(steps[id - nextStrip]);
                break;
            }
            case nextLayer:
                if (editorLayer().getIndex() < user2LayerIndex)
                    editorLayer().stepBy(1);
                break;
            case previousLayer:
                editorLayer().stepBy(-1);
                break;
            case user1Layer:
            case user2Layer:
                editorLayer().setIndex(id == user1Layer ? user1LayerIndex : user2LayerIndex, ncl::noForce,
                                       ncl::editorSource);
                break;
            default:
                break;
        }
    }
    return true;
}
} // namespace app
