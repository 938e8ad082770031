// Connecting the editor to a console and following the connection: see the class note in the header.
#include "engine/ConnectionSequence.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ae/Csysconfig.h"
#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "engine/EngineStart.h"
#include "link/Link.h"
#include "platform/InterfaceTable.h"
#include "shell/ConsoleFirmware.h"

#include <iterator>

namespace
{
using console::NetworkStatus;
using SyncChoice = ConnectionPrompts::SyncChoice;

/** The values of "syncdir": which state is the master of a synchronisation. */
constexpr int consoleIsMaster = 0;
constexpr int editorIsMaster = 1;

constexpr const char* modelRequest = "ModelRequest";
/** The I/O input sources whose gain and phantom power the console reports back: 1 to 399. */
constexpr int inputSourcesWithGain = 399;

// The expansion card's group names by card type: input side, output side.
constexpr const char* cardNames[][2] = {{"", ""},
                                        {"ZLIVE PLAY", "ZLIVE REC"},
                                        {"ZDANTE IN", "ZDANTE OUT"},
                                        {"ZMADI IN", "ZMADI OUT"},
                                        {"ZDWSG IN", "ZDWSG OUT"}};

// The console-only status values requested when the editor's state is the master, in the order they are asked.
constexpr const char* consoleStatusPaths[] = {
    "/play.$pos",      "/play.$total",      "/play.$actlist",   "/play.$actidx", "/play.$format",
    "/play.$channels", "/play.$resolution", "/play.$rate",      "/play.$song",   "/play.$actfile",
    "/play.$actstate", "/rec.$time",        "/rec.$actstate",   "/rec.$actfile", "/$syscfg.$usbspd_act",
    "/$stat.A.stat",   "/$stat.A.dev",      "/$stat.B.stat",    "/$stat.B.dev",  "/$stat.C.stat",
    "/$stat.C.dev",    "/$stat.tx_stat",    "/$stat.tx_devices"};

ncl::Cnode* treeNode(const char* path)
{
    return audioEngine != nullptr ? audioEngine->resolvePath(path) : nullptr;
}

ncl::Cpar* childPar(ncl::Cnode* base, const char* key)
{
    auto* node = base->findChild(key);
    return node != nullptr ? node->asPar() : nullptr;
}

void clearReadOnly(ncl::Cnode* base, const char* path)
{
    if (auto* node = base != nullptr ? base->resolvePath(path) : nullptr)
        node->setReadOnly(false);
}

void writeText(ncl::Cpar* par, const juce::String& text)
{
    par->setFromText(text.toRawUTF8(), -1, ncl::noForce, ncl::editorSource);
}

void writeSwitch(ncl::Cpar* par, bool on)
{
    par->setIndex(on ? 1 : 0, ncl::noForce, ncl::editorSource);
}

void pauseBetweenSteps()
{
    juce::Thread::sleep(ConnectionSequence::pauseMs);
}

ConsoleModel modelOfListedText(const juce::String& model)
{
    if (model == "zarn-compact")
        return modelCompact;
    return model == "zarn-rack" ? modelRack : modelFull;
}
} // namespace

namespace
{
/** Four dot-separated decimal numbers from 0 to 255. */
bool isDottedAddress(const juce::String& text)
{
    const auto parts = juce::StringArray::fromTokens(text, ".", "");
    if (parts.size() != 4)
        return false;
    for (const auto& part : parts)
        if (part.isEmpty() || part.length() > 3 || !part.containsOnly("0123456789") || part.getIntValue() > 255)
            return false;
    return true;
}
} // namespace

juce::StringArray discovery::probeRound(const juce::String& typedAddress)
{
    juce::StringArray round{firstProbeAddress};
    for (const auto& address : platform::directedBroadcastAddresses())
        round.add(juce::String(address));
    round.add(broadcastAddress);
    const auto typed = typedAddress.trim();
    if (isDottedAddress(typed) && !round.contains(typed))
        round.add(typed);
    return round;
}

ConnectionSequence::ConnectionSequence(ConnectionPrompts& promptsIn, View& viewIn)
    : prompts(promptsIn), view(viewIn), local(CcontrolEngine::getLocal()), network(local->localState->setup->network),
      prefs(local->localPrefs)
{
    auto* sysconfig = getSystemConfig();
    const std::array<ncl::Cnode*, tagCount> watched = {network->status, treeNode("/cards.$type"),
                                                       sysconfig != nullptr ? &sysconfig->cnsmdl : nullptr,
                                                       prefs->consoleModel};
    for (int tag = 0; tag < tagCount; ++tag)
        listeners[(size_t) tag] = std::make_unique<ncl::Clistener>(static_cast<ncl::ClistenCallbackHandler*>(this),
                                                                   watched[(size_t) tag], tag);
    updateCardNames();
}

ConnectionSequence::~ConnectionSequence() = default;

template <typename Answer> std::function<void(Answer)> ConnectionSequence::counted(std::function<void(Answer)> answer)
{
    ++openQuestions;
    return [this, answer = std::move(answer)](Answer given)
    {
        --openQuestions;
        answer(given);
    };
}

bool ConnectionSequence::isOnline() const
{
    return local->isConnected();
}

bool ConnectionSequence::isStillConnected(int asked) const
{
    return isOnline() && asked == connection;
}

NetworkStatus ConnectionSequence::status() const
{
    return static_cast<NetworkStatus>(network->status->getIndex());
}

void ConnectionSequence::setStatus(NetworkStatus value)
{
    network->status->setInt(console::toInt(value), ncl::noForce, ncl::editorSource);
}

void ConnectionSequence::markNoConsole()
{
    setStatus(NetworkStatus::noConsole);
}

void ConnectionSequence::setSelectedConsole(const ConsoleInfo& console)
{
    selected = console;
    linkSetBroadcastAddress(selected.ip.toRawUTF8());
}

// ---- the automatic connection ---------------------------------------------------------------------------------

void ConnectionSequence::consoleAnswered(const ConsoleInfo& console, int row, bool firstAnswer)
{
    // Online at status 0, a lost link's notice has yet to empty the list and disconnect: a reply listed now would
    // hide that 0 from the page, which would hear the watchdog's 1 again and tell the loss once more.
    if (status() == NetworkStatus::noConsole && !isOnline())
        setStatus(NetworkStatus::consolesListed);

    // A question on screen holds an automatic connection back, its answer decides what happens next; but not the
    // reconnection a lost link or a refusal left waiting for, which closes every dialog still open. A console
    // answers for the first time after a lost link (the list was emptied); after a refused connection it is still
    // listed, and AUTO CONNECT tries again on each of its answers.
    const bool awaited = ncl::isOn(local->localState->tryReconnect);
    const bool mayConnect = (firstAnswer || awaited) && !isOnline() &&
                            console::toInt(status()) <= console::toInt(NetworkStatus::consolesListed) &&
                            !ncl::isOn(network->connect) && (awaited || openQuestions == 0);
    const auto lastIp = juce::String::fromUTF8(ncl::textOf(prefs->ipAddress));
    const auto lastName = juce::String::fromUTF8(ncl::textOf(prefs->mixerName));
    // Empty remembered texts (nothing remembered, or an offer declined) match no console.
    const bool known =
        (lastIp.isNotEmpty() && lastIp == console.ip) || (lastName.isNotEmpty() && lastName == console.name);
    if (!mayConnect || !known)
        return;
    if (awaited || ncl::isOn(prefs->autoConnect))
    {
        // Closes a lost-connection notice, or any question, still on screen before the connection asks its own.
        prompts.closeAll();
        connectRow(row);
    }
    else if (!offerOpen)
        offerConnection(console, row);
}

void ConnectionSequence::offerConnection(const ConsoleInfo& console, int row)
{
    offerOpen = true;
    prompts.offerConnection(console, counted<bool>(
                                         [this, row](bool connect)
                                         {
                                             offerOpen = false;
                                             if (connect)
                                             {
                                                 connectRow(row);
                                                 return;
                                             }
                                             writeText(prefs->ipAddress, {});
                                             writeText(prefs->mixerName, {});
                                         }));
}

void ConnectionSequence::connectRow(int row)
{
    disconnectIfConnected();
    view.selectRow(row);
    connectSelected();
}

// ---- connecting -------------------------------------------------------------------------------------------------

void ConnectionSequence::connectSelected()
{
    if (isOnline())
        return;
    // This attempt is the reconnection that was waited for; a refused one may ask for the next (connect).
    reconnecting = ncl::isOn(local->localState->tryReconnect);
    writeSwitch(local->localState->tryReconnect, false);
    if (status() == NetworkStatus::consolesListed)
    {
        writeText(network->console, selected.model);
        writeText(network->version, selected.firmware);
        writeText(network->ipAddress, selected.ip);
        writeSwitch(network->connect, true);
        if (setup::isFirmwareAccepted(selected.firmware))
            connect();
        else
        {
            disconnect();
            prompts.tellFirmwareRefused();
        }
    }
    else
        disconnect();
    reconnecting = false;
}

void ConnectionSequence::connect()
{
    ++connection;
    local->setConnected(true);
    clearReadOnlyMarks();
    prefs->consoleModel->setIndex(modelOfListedText(selected.model), ncl::noForce, ncl::editorSource);
    writeText(prefs->ipAddress, selected.ip);
    writeText(prefs->mixerName, selected.name);

    // Status connected only once the console took the connection: a refused one is reported and nothing is sent.
    if (!linkConnect(selected.ip))
    {
        disconnect();
        const bool retrying = ncl::isOn(prefs->autoConnect);
        // Told once: the attempts AUTO CONNECT makes on the console's next answers fail quietly until one holds.
        if (!(retrying && reconnecting))
            prompts.tellConnectionRefused(selected.ip);
        if (retrying)
            writeSwitch(local->localState->tryReconnect, true);
        return;
    }
    setStatus(NetworkStatus::connected);
    linkSendUdpPort();
    pauseBetweenSteps();
    linkStartMeters();
    pauseBetweenSteps();

    if (ncl::isOn(prefs->autoSync))
    {
        writeSwitch(network->sync, true);
        syncByDirection();
        afterSynchronisation();
        return;
    }
    askSynchronisation();
}

void ConnectionSequence::askSynchronisation()
{
    prompts.askSyncDirection(counted<SyncChoice>(
        [this, asked = connection](SyncChoice choice)
        {
            // The link may have gone while the question was open, and another may stand by now: then there is
            // nothing left to synchronise.
            if (!isStillConnected(asked))
                return;
            if (choice == SyncChoice::consoleToEditor)
            {
                prefs->syncDirection->setIndex(consoleIsMaster, ncl::noForce, ncl::editorSource);
                writeSwitch(network->sync, true);
                linkRequestState();
                afterSynchronisation();
                return;
            }
            if (choice != SyncChoice::editorToConsole)
            {
                afterSynchronisation();
                return;
            }
            prompts.confirmEditorToConsole(counted<bool>(
                [this, asked](bool confirmed)
                {
                    if (!isStillConnected(asked))
                        return;
                    if (confirmed)
                    {
                        prefs->syncDirection->setIndex(editorIsMaster, ncl::noForce, ncl::editorSource);
                        writeSwitch(network->sync, true);
                        syncByDirection();
                    }
                    afterSynchronisation();
                }));
        }));
}

void ConnectionSequence::synchronize()
{
    if (status() != NetworkStatus::connected)
        return;
    syncByDirection();
    writeSwitch(network->sync, true);
}

void ConnectionSequence::syncByDirection()
{
    if (prefs->syncDirection->getIndex() == editorIsMaster)
        linkPushState();
    else
        linkRequestState();
}

void ConnectionSequence::afterSynchronisation()
{
    pauseBetweenSteps();
    if (prefs->syncDirection->getIndex() == editorIsMaster)
        requestConsoleStatus();

    for (ncl::Cnode* shown : {(ncl::Cnode*) local->selectedStrip, (ncl::Cnode*) local->popupIndex,
                              (ncl::Cnode*) prefs->mainCompact, (ncl::Cnode*) local->viewFlag})
        if (shown != nullptr)
            shown->notifyChange();
    view.connectionOpened();
    updateCardNames();

    auto* sysconfig = getSystemConfig();
    linkRequestNodeValues(treeNode("/cards.$type"));
    linkRequestNodeValues(sysconfig != nullptr ? &sysconfig->optMod : nullptr);
    linkDescribeNode(treeNode("/play.$songs"));
    linkDescribeNode(treeNode("/$ctl.lib.$scenes"));
    if (sysconfig != nullptr)
        sysconfig->cnsmdl.setFromText(modelRequest, -1, ncl::noForce, ncl::editorSource);
}

void ConnectionSequence::requestConsoleStatus()
{
    if (auto* rta = treeNode("/cfg.rta"))
    {
        // The analyser's shown settings are the console's: they pass the read-only marks.
        auto set = [rta](const char* key, int index)
        {
            if (auto* par = childPar(rta, key))
                par->setIndex(index, ncl::force, ncl::editorSource);
        };
        set("$src", ncl::indexOf(childPar(rta, "rtasrc")) - 1);
        set("$tap", ncl::indexOf(childPar(rta, "rtatap")));
        set("$dec", ncl::indexOf(childPar(rta, "rtadecay")));
    }
    for (const char* path : consoleStatusPaths)
        if (auto* node = treeNode(path))
            linkRequestNodeValues(node);
}

void ConnectionSequence::clearReadOnlyMarks()
{
    if (audioEngine == nullptr)
        return;
    for (int w = 1; w <= inputSourcesWithGain; ++w)
        if (auto* source = audioEngine->io != nullptr ? audioEngine->io->source(w) : nullptr)
        {
            clearReadOnly(source, "g");
            clearReadOnly(source, "vph");
        }
    for (int s = console::strips::inputs.first; s < console::strips::inputs.end(); ++s)
    {
        auto* strip = audioEngine->strips[s];
        for (const char* key : {"col", "name", "icon", "pan", "wid"})
            clearReadOnly(strip, key);
        if (console::strips::channels.contains(s))
            clearReadOnly(strip, "postins.ins");
        // The sends to the buses come first.
        for (int send = 1; send <= console::strips::buses.count; ++send)
        {
            const auto base = "send." + juce::String(send) + ".";
            clearReadOnly(strip, (base + "pan").toRawUTF8());
            clearReadOnly(strip, (base + "mode").toRawUTF8());
        }
    }
}

// ---- disconnecting ----------------------------------------------------------------------------------------------

void ConnectionSequence::disconnect()
{
    ++connection;
    local->setConnected(false);
    setStatus(view.listedConsoles() > 0 ? NetworkStatus::consolesListed : NetworkStatus::noConsole);
    writeSwitch(network->connect, false);
    writeSwitch(network->sync, false);
    linkDisconnect();
    view.connectionClosed();
    updateCardNames();
    if (auto* cardType = treeNode("/cards.$type"))
        cardType->notifyChange();
    if (auto* sysconfig = getSystemConfig())
        sysconfig->optMod.setIndex(0, ncl::noForce, ncl::editorSource);
}

bool ConnectionSequence::disconnectIfConnected()
{
    if (!isOnline())
        return false;
    disconnect();
    return true;
}

void ConnectionSequence::confirmSwitchConsole(std::function<void(bool yes)> answer)
{
    prompts.confirmSwitchConsole(counted<bool>(std::move(answer)));
}

// ---- following the state ----------------------------------------------------------------------------------------

void ConnectionSequence::listenCallback(int tag, ncl::Cnode*)
{
    switch (tag)
    {
        case statusTag:
            handleStatus();
            break;
        case cardTypeTag:
            updateCardNames();
            break;
        case consoleModelTextTag:
            applyConsoleModelText();
            break;
        case modelTag:
            applyModel();
            break;
        default:
            break;
    }
}

void ConnectionSequence::handleStatus()
{
    const auto now = status();
    if (now == NetworkStatus::noConsole)
    {
        writeText(network->version, "-");
        writeText(network->console, "-");
    }
    view.statusChanged(now);
    // The link watchdog's mark: no meters arrived for a while, so the console is gone.
    if (now == NetworkStatus::consolesListed && isOnline())
        handleLostLink();
}

void ConnectionSequence::handleLostLink()
{
    // The synchronisation asked about a connection that is gone: its question closes, and its answer, however
    // late, finds the connection it was about ended.
    ++connection;
    prompts.closeSyncQuestions();
    const bool warn = ncl::isOn(prefs->showDisconnect);
    if (ncl::isOn(prefs->autoConnect))
    {
        writeSwitch(local->localState->tryReconnect, true);
        if (warn)
            prompts.tellReconnecting();
    }
    else if (warn)
    {
        prompts.askReconnect(counted<bool>(
            [this](bool reconnect)
            {
                if (reconnect)
                    writeSwitch(local->localState->tryReconnect, true);
                setStatus(NetworkStatus::noConsole);
            }));
        return;
    }
    // No console is listed any more: the page empties its list, which disconnects, and searches again.
    setStatus(NetworkStatus::noConsole);
}

void ConnectionSequence::updateCardNames()
{
    auto* type = treeNode("/cards.$type");
    auto* typePar = type != nullptr ? type->asPar() : nullptr;
    if (!isOnline() || typePar == nullptr)
    {
        setExpansionCardNames("EXP CARD", "EXP CARD", "EXP CARD");
        return;
    }
    const int step = juce::jlimit(0, (int) std::size(cardNames) - 1, typePar->getIndex());
    setExpansionCardNames(typePar->getText(true), cardNames[step][1], cardNames[step][0]);
}

void ConnectionSequence::applyConsoleModelText()
{
    auto* sysconfig = getSystemConfig();
    if (sysconfig == nullptr)
        return;
    // Connected, the link's reader writes the console's report of its model.
    const juce::String reported(ncl::copiedText(&sysconfig->cnsmdl));
    auto* model = prefs->consoleModel;
    int index = modelFull;
    for (int candidate : {modelCompact, modelRack})
        if (reported == juce::String(model->getItemText(candidate, false)))
        {
            index = candidate;
            break;
        }
    model->setIndex(index, ncl::noForce, ncl::editorSource);
}

void ConnectionSequence::applyModel()
{
    auto* sysconfig = getSystemConfig();
    if (!isOnline() && sysconfig != nullptr)
        sysconfig->cnsmdl.setFromText(prefs->consoleModel->getText(true), -1, ncl::noForce, ncl::editorSource);
    if (audioEngine == nullptr || audioEngine->io == nullptr)
        return;
    audioEngine->io->applyConsoleModel();
    audioEngine->io->applyModelInputMap();
    // The routing views redraw for the new model when they hear the first TX source's mode.
    auto* source = audioEngine->io->source(ae::sourceGroup(ae::tellixSourceGroup).start);
    if (source != nullptr && source->mode != nullptr)
        source->mode->notifyChange();
}
