// The connection sequence without a display, against the console simulator: the automatic connection, connecting
// with each synchronisation direction, the firmware gate, disconnecting, a lost link and the reconnection.
#include "engine/ConnectionSequence.h"

#include "ConnectionTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/Csysconfig.h"
#include "link/MeterHandler.h"
#include "link/ZarnServer.h"
#include "support/ConsoleSimulator.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace
{
using console::NetworkStatus;
using zarn::test::ConsoleSimulator;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
using SyncChoice = ConnectionPrompts::SyncChoice;

/** The questions and messages of the sequence, recorded; a question takes a queued answer or waits for one. */
class ScriptedPrompts final : public ConnectionPrompts
{
public:
    enum class Kind
    {
        offer,
        syncDirection,
        confirmPush,
        switchConsole,
        reconnect,
        reconnecting,
        firmwareRefused,
        connectionRefused,
        closedAll,
        closedSync
    };

    struct Shown
    {
        Kind kind;
        juce::String about; // the console offered, or the address refused
    };

    /** The next question of this kind gets answer (a bool, or a SyncChoice as int), from the message loop. */
    void queue(Kind kind, int answer) { queued.push_back({kind, answer}); }
    /** Answers the oldest open question; false when none is open. */
    bool answer(int given)
    {
        if (open.empty())
            return false;
        auto pending = std::move(open.front());
        open.pop_front();
        pending.second(given);
        return true;
    }

    std::vector<Kind> kinds() const
    {
        std::vector<Kind> k;
        for (const auto& s : log)
            k.push_back(s.kind);
        return k;
    }
    bool showed(Kind kind) const
    {
        const auto k = kinds();
        return std::find(k.begin(), k.end(), kind) != k.end();
    }
    const std::vector<Shown>& shown() const { return log; }
    size_t openCount() const { return open.size(); }

    void offerConnection(const ConsoleInfo& console, YesNo yes) override
    {
        ask(Kind::offer, console.ip, [yes](int a) { yes(a != 0); });
    }
    void askSyncDirection(std::function<void(SyncChoice)> choice) override
    {
        ask(Kind::syncDirection, {}, [choice](int a) { choice(static_cast<SyncChoice>(a)); });
    }
    void confirmEditorToConsole(YesNo yes) override
    {
        ask(Kind::confirmPush, {}, [yes](int a) { yes(a != 0); });
    }
    void confirmSwitchConsole(YesNo yes) override
    {
        ask(Kind::switchConsole, {}, [yes](int a) { yes(a != 0); });
    }
    void askReconnect(YesNo yes) override
    {
        ask(Kind::reconnect, {}, [yes](int a) { yes(a != 0); });
    }
    void tellReconnecting() override
    {
        log.push_back({Kind::reconnecting, {}});
        if (onTellReconnecting)
            onTellReconnecting();
    }
    void tellFirmwareRefused() override { log.push_back({Kind::firmwareRefused, {}}); }
    void tellConnectionRefused(const juce::String& ip) override { log.push_back({Kind::connectionRefused, ip}); }
    void closeAll() override
    {
        log.push_back({Kind::closedAll, {}});
        while (!open.empty())
        {
            auto pending = std::move(open.front());
            open.pop_front();
            answerClosed(pending);
        }
    }
    /** Logged when it closes a question: a user sees nothing else of it. */
    void closeSyncQuestions() override
    {
        const auto before = closed.size();
        for (auto it = open.begin(); it != open.end();)
            if (it->first == Kind::syncDirection || it->first == Kind::confirmPush)
            {
                closed.push_back(std::move(*it));
                it = open.erase(it);
            }
            else
                ++it;
        if (closed.size() > before)
            log.push_back({Kind::closedSync, {}});
        if (!answersClosedLate)
            deliverClosedAnswers();
    }

    /** Runs as the reconnection is told, before the sequence goes on. */
    std::function<void()> onTellReconnecting;

    /** Closed questions answer only when deliverClosedAnswers() is called, as a toolkit's later message would. */
    bool answersClosedLate = false;
    void deliverClosedAnswers()
    {
        while (!closed.empty())
        {
            auto pending = std::move(closed.front());
            closed.pop_front();
            answerClosed(pending);
        }
    }

private:
    void ask(Kind kind, const juce::String& about, std::function<void(int)> reply)
    {
        log.push_back({kind, about});
        for (auto it = queued.begin(); it != queued.end(); ++it)
            if (it->first == kind)
            {
                const int given = it->second;
                queued.erase(it);
                juce::MessageManager::callAsync([reply, given] { reply(given); });
                return;
            }
        open.push_back({kind, std::move(reply)});
    }

    using Pending = std::pair<Kind, std::function<void(int)>>;

    /** As a box closed without a choice: no, or no synchronisation. */
    static void answerClosed(Pending& pending)
    {
        pending.second(pending.first == Kind::syncDirection ? (int) SyncChoice::none : 0);
    }

    std::vector<Shown> log;
    std::deque<Pending> open;
    std::deque<Pending> closed;
    std::vector<std::pair<Kind, int>> queued;
};

/**
    The device list and the search the page would keep: replies are listed by address and handed on; a status 0
    empties the list (disconnecting first) and probes again, as RESCAN does. Probes reach only loopback addresses,
    where the simulators listen: the broadcasts of a round find nothing, the typed address does.
*/
class ListView final : public ConnectionSequence::View, public nrp::DeviceListener
{
public:
    int listedConsoles() const override { return (int) consoles.size(); }
    void selectRow(int row) override { sequence->setSelectedConsole(consoles.at((size_t) row)); }
    void statusChanged(NetworkStatus status) override
    {
        statuses.push_back(status);
        if (status != NetworkStatus::noConsole)
            return;
        sequence->disconnectIfConnected();
        consoles.clear();
        sequence->markNoConsole();
        probeRound();
    }
    void connectionOpened() override { ++opened; }
    void connectionClosed() override { ++closed; }

    void addDevice(const char* ip, const char* name, const char* model, const char* firmware) override
    {
        answers({ip, name, model, firmware});
    }

    /** What the page does with a discovery reply: list it by address, then hand it on. */
    void answers(const ConsoleInfo& reply)
    {
        auto it = std::find_if(consoles.begin(), consoles.end(), [&](const auto& c) { return c.ip == reply.ip; });
        const bool first = it == consoles.end();
        if (first)
            it = consoles.insert(consoles.end(), reply);
        else
            *it = reply;
        sequence->consoleAnswered(reply, (int) (it - consoles.begin()), first);
    }

    /** One round of the page's search, as its timer sends it every 2000 ms. */
    void probeRound()
    {
        for (const auto& address : discovery::probeRound(typedAddress))
            if (address.startsWith("127."))
                linkSendDiscovery(address.toRawUTF8());
    }

    ConnectionSequence* sequence = nullptr;
    juce::String typedAddress;
    std::vector<ConsoleInfo> consoles;
    std::vector<NetworkStatus> statuses;
    int opened = 0;
    int closed = 0;
};

const ConsoleInfo foh{"127.0.0.1", "FOH", "zarn-rack", "3.2.1-7-release"};

class ConnectionSequenceTest : public zarn::test::ConnectionFixture
{
protected:
    using Kind = ScriptedPrompts::Kind;

    void SetUp() override
    {
        ConnectionFixture::SetUp();
        freshConsole();
        prompts = std::make_unique<ScriptedPrompts>();
        view = std::make_unique<ListView>();
        sequence = std::make_unique<ConnectionSequence>(*prompts, *view);
        view->sequence = sequence.get();
        linkSetDeviceListener(view.get());
    }

    void TearDown() override
    {
        linkSetDeviceListener(nullptr);
        if (sequence != nullptr)
            sequence->disconnectIfConnected();
        sequence.reset();
        ConnectionFixture::TearDown();
        console.reset();
    }

    /** Each case of a table starts as a test does. */
    void startOver()
    {
        TearDown();
        SetUp();
    }

    /** A console simulator of its own, with the link pointed at it. */
    void freshConsole()
    {
        console = std::make_unique<ConsoleSimulator>();
        ASSERT_TRUE(console->isBound());
        linkTo(console->tcpPort(), console->udpPort());
    }

    void answers(const ConsoleInfo& reply) { view->answers(reply); }

    /** The console goes away, its ports free; restart() brings it back on the same ones. */
    void stopConsole()
    {
        ports = {console->tcpPort(), console->udpPort()};
        console.reset();
    }
    void restartConsole()
    {
        console = std::make_unique<ConsoleSimulator>(ports.first, ports.second);
        ASSERT_TRUE(console->isBound());
    }

    /** Connects to the simulator as a user does (AUTO SYNC keeps the question out of the way). */
    void connectToConsole()
    {
        prefs->autoSync->setIndex(1, ncl::noForce, ncl::editorSource);
        select(foh);
        sequence->connectSelected();
        ASSERT_TRUE(pumpMessagesUntil([&] { return view->opened > 0 && console->hasClient(); }));
    }

    /** The console is listed and selected, as after a click on its row. */
    void select(const ConsoleInfo& c)
    {
        answers(c);
        sequence->setSelectedConsole(c);
    }

    bool consoleGot(uint32_t hash, const char* text = nullptr)
    {
        const auto records = console->records();
        return std::any_of(records.begin(), records.end(),
                           [&](const auto& r) { return r.hash == hash && (text == nullptr || r.text == text); });
    }

    static uint32_t hashOf(const char* path) { return audioEngine->resolvePath(path)->getPathHash(); }

    std::unique_ptr<ConsoleSimulator> console;
    std::pair<int, int> ports;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<ListView> view;
    std::unique_ptr<ConnectionSequence> sequence;
};
} // namespace

TEST_F(ConnectionSequenceTest, AConsoleLastConnectedToIsConnectedAtOnceOnlyWhenAskedToAndOnlyOnItsFirstAnswer)
{
    enum Outcome
    {
        connects,
        offers,
        nothing
    };
    struct Case
    {
        const char* what;
        bool autoConnect, tryReconnect;
        const char *lastIp, *lastName;
        ConsoleInfo reply;
        bool answeredBefore;
        Outcome outcome;
    };
    const ConsoleInfo other{"127.0.0.2", "MON", "zarn-rack", "3.2"};
    const ConsoleInfo nameless{"127.0.0.3", "", "zarn-rack", "3.2"};
    const Case cases[] = {
        {"same address, AUTO CONNECT", true, false, "127.0.0.2", "", other, false, connects},
        {"same name, reconnecting", false, true, "10.9.9.9", "MON", other, false, connects},
        {"same address, neither", false, false, "127.0.0.2", "", other, false, offers},
        {"answering again", true, false, "127.0.0.2", "", other, true, nothing},
        {"another console", true, false, "10.9.9.9", "STAGE", other, false, nothing},
        {"nothing remembered, no name", true, false, "", "", nameless, false, nothing},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        startOver();
        // A closed port: an attempted connection shows as refused, with the address it went to.
        linkTo(closedPort(), closedPort());
        prefs->autoConnect->setIndex(c.autoConnect ? 1 : 0, ncl::noForce, ncl::editorSource);
        local->localState->tryReconnect->setIndex(c.tryReconnect ? 1 : 0, ncl::noForce, ncl::editorSource);
        prefs->ipAddress->setFromText(c.lastIp, -1, ncl::noForce, ncl::editorSource);
        prefs->mixerName->setFromText(c.lastName, -1, ncl::noForce, ncl::editorSource);
        answers(foh);
        if (c.answeredBefore)
            view->consoles.push_back(c.reply);
        answers(c.reply);

        EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::consolesListed));
        EXPECT_EQ(prompts->showed(Kind::connectionRefused), c.outcome == connects);
        EXPECT_EQ(prompts->showed(Kind::offer), c.outcome == offers);
        if (c.outcome == connects)
        {
            EXPECT_EQ(prompts->shown().back().about, c.reply.ip);
            EXPECT_EQ(sequence->getSelectedConsole().ip, c.reply.ip);
            EXPECT_TRUE(prompts->showed(Kind::closedAll));
            // Refused: AUTO CONNECT waits for the console's next answer, a reconnection only tried this once.
            EXPECT_EQ(local->localState->tryReconnect->getIndex(), c.autoConnect ? 1 : 0);
        }
    }
}

TEST_F(ConnectionSequenceTest, AnOfferIsMadeOnceHoldsEveryAutomaticConnectionBackAndItsAnswerDecides)
{
    for (const bool accept : {true, false})
    {
        SCOPED_TRACE(accept ? "Connect" : "Cancel");
        startOver();
        linkTo(closedPort(), closedPort());
        prefs->ipAddress->setFromText("127.0.0.1", -1, ncl::noForce, ncl::editorSource);
        prefs->mixerName->setFromText("FOH", -1, ncl::noForce, ncl::editorSource);
        answers({"127.0.0.9", "STAGE", "zarn-rack", "3.2"});
        answers(foh);
        ASSERT_EQ(prompts->openCount(), 1u);
        EXPECT_EQ(prompts->shown().back().about, "127.0.0.1");
        EXPECT_TRUE(sequence->isQuestionOpen());

        // Another remembered console answers while the question is open: no second question, no connection.
        prefs->autoConnect->setIndex(1, ncl::noForce, ncl::editorSource);
        answers({"127.0.0.8", "FOH", "zarn-rack", "3.2"});
        EXPECT_EQ(prompts->kinds(), std::vector<Kind>{Kind::offer});
        prefs->autoConnect->setIndex(0, ncl::noForce, ncl::editorSource);

        ASSERT_TRUE(prompts->answer(accept ? 1 : 0));
        EXPECT_FALSE(sequence->isQuestionOpen());
        if (accept)
        {
            // The offered row is selected and the gate and connection run for it.
            ASSERT_TRUE(prompts->showed(Kind::connectionRefused));
            EXPECT_EQ(prompts->shown().back().about, "127.0.0.1");
            EXPECT_STREQ(prefs->ipAddress->getText(false), "127.0.0.1");
        }
        else
        {
            EXPECT_FALSE(prompts->showed(Kind::connectionRefused));
            EXPECT_STREQ(prefs->ipAddress->getText(false), "");
            EXPECT_STREQ(prefs->mixerName->getText(false), "");
            // Forgotten, it is not offered again when it answers anew.
            view->consoles.clear();
            answers(foh);
            EXPECT_EQ(prompts->openCount(), 0u);
        }
    }
}

TEST_F(ConnectionSequenceTest, TheFirmwareGateRefusesOldConsolesBeforeAnyTraffic)
{
    struct Case
    {
        const char* firmware;
        bool accepted;
    };
    for (const auto& c : {Case{"3.1", true}, Case{"4.0-2-beta", true}, Case{"3.0.9", false}, Case{"", false}})
    {
        SCOPED_TRACE(c.firmware);
        startOver();
        linkTo(closedPort(), closedPort());
        local->localState->tryReconnect->setIndex(1, ncl::noForce, ncl::editorSource);
        select({"127.0.0.1", "OLD", "zarn-rack", c.firmware});
        sequence->connectSelected();

        EXPECT_EQ(prompts->showed(Kind::connectionRefused), c.accepted);
        EXPECT_EQ(prompts->showed(Kind::firmwareRefused), !c.accepted);
        EXPECT_FALSE(local->isConnected());
        EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::consolesListed));
        EXPECT_EQ(network->connect->getIndex(), 0);
        EXPECT_STREQ(network->version->getText(false), c.firmware);
        EXPECT_EQ(view->closed, 1);
        EXPECT_EQ(local->localState->tryReconnect->getIndex(), 0);
    }

    // Nothing listed: CONNECT only makes sure the editor is offline, and asks nothing.
    startOver();
    sequence->setSelectedConsole(foh);
    sequence->connectSelected();
    EXPECT_TRUE(prompts->shown().empty());
    EXPECT_EQ(network->connect->getIndex(), 0);
    EXPECT_EQ(view->closed, 1);
}

TEST_F(ConnectionSequenceTest, ConnectingRunsTheStepsInOrderAndSynchronisesAsChosen)
{
    struct Case
    {
        const char* what;
        bool autoSync;
        int storedDirection;
        std::vector<std::pair<Kind, int>> answers;
        int direction; // afterwards
        bool synchronised;
        bool pulled, pushed;
    };
    const Case cases[] = {
        {"Mixer -> PC", false, 1, {{Kind::syncDirection, (int) SyncChoice::consoleToEditor}}, 0, true, true, false},
        {"PC -> Mixer, Continue",
         false,
         0,
         {{Kind::syncDirection, (int) SyncChoice::editorToConsole}, {Kind::confirmPush, 1}},
         1,
         true,
         false,
         true},
        {"PC -> Mixer, Cancel",
         false,
         0,
         {{Kind::syncDirection, (int) SyncChoice::editorToConsole}, {Kind::confirmPush, 0}},
         0,
         false,
         false,
         false},
        {"Cancel", false, 1, {{Kind::syncDirection, (int) SyncChoice::none}}, 1, false, false, false},
        {"AUTO SYNC, stored PC -> Mixer", true, 1, {}, 1, true, false, true},
    };
    const char* const statusPaths[] = {"/play.$pos",     "/play.$total",    "/play.$actlist",       "/play.$actidx",
                                       "/play.$format",  "/play.$channels", "/play.$resolution",    "/play.$rate",
                                       "/play.$song",    "/play.$actfile",  "/play.$actstate",      "/rec.$time",
                                       "/rec.$actstate", "/rec.$actfile",   "/$syscfg.$usbspd_act", "/$stat.A.stat",
                                       "/$stat.A.dev",   "/$stat.B.stat",   "/$stat.B.dev",         "/$stat.C.stat",
                                       "/$stat.C.dev",   "/$stat.tx_stat",  "/$stat.tx_devices"};
    // Asked in this order; a path the tree does not have is left out.
    std::vector<uint32_t> statusHashes;
    for (const char* path : statusPaths)
        if (auto* node = audioEngine->resolvePath(path))
            statusHashes.push_back(node->getPathHash());
    ASSERT_GE(statusHashes.size(), 20u);
    auto* sysconfig = getSystemConfig();
    auto* fader = audioEngine->strips[0]->fdr;
    auto* name = audioEngine->strips[0]->resolvePath("name");

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        startOver();
        prefs->autoSync->setIndex(c.autoSync ? 1 : 0, ncl::noForce, ncl::editorSource);
        prefs->syncDirection->setIndex(c.storedDirection, ncl::noForce, ncl::editorSource);
        for (const auto& [kind, given] : c.answers)
            prompts->queue(kind, given);
        name->setReadOnly(true);
        // What the console reported at the last connection; the request must change it to go out.
        sysconfig->cnsmdl.setFromText("zarn-rack", -1, ncl::noForce, ncl::editorSource);
        select(foh);
        const auto started = std::chrono::steady_clock::now();
        sequence->connectSelected();
        const auto took = std::chrono::steady_clock::now() - started;
        // The selected console's model, until the console reports its own.
        EXPECT_EQ(prefs->consoleModel->getIndex(), (int) modelRack);
        ASSERT_TRUE(pumpMessagesUntil([&] { return view->opened == 1; }));

        EXPECT_TRUE(local->isConnected());
        EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::connected));
        EXPECT_EQ(network->sync->getIndex(), c.synchronised ? 1 : 0);
        EXPECT_EQ(prefs->syncDirection->getIndex(), c.direction);
        EXPECT_EQ(prompts->showed(Kind::syncDirection), !c.autoSync);
        EXPECT_FALSE(name->isReadOnly());
        EXPECT_STREQ(prefs->ipAddress->getText(false), "127.0.0.1");
        EXPECT_STREQ(prefs->mixerName->getText(false), "FOH");

        // The link's steps in order: port, subscription, the synchronisation, the requests; the connection pauses
        // after the port and after the subscription. The pauses are timed on this side: the console's clock of
        // arrival can bunch two records that a busy machine delivered late.
        std::vector<std::string> expected{"port", "sub"};
        if (c.pulled)
            expected.push_back("state");
        const size_t statusRequests = c.direction == 1 ? statusHashes.size() : 0;
        expected.insert(expected.end(), statusRequests + 2, "values");
        expected.insert(expected.end(), 2, "describe");
        ASSERT_TRUE(pumpMessagesUntil([&] { return console->events().size() >= expected.size(); }));
        EXPECT_EQ(console->events(), expected);
        EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 2 * ConnectionSequence::pauseMs);
        const auto requests = console->requestHashes();
        if (statusRequests > 0)
        {
            ASSERT_GE(requests.size(), statusRequests);
            EXPECT_EQ(std::vector<uint32_t>(requests.begin(), requests.begin() + (long) statusRequests), statusHashes);
        }
        EXPECT_EQ(requests.back(), hashOf("/$ctl.lib.$scenes"));
        ASSERT_TRUE(pumpMessagesUntil([&] { return consoleGot(sysconfig->cnsmdl.getPathHash(), "ModelRequest"); }));
        // A push carries every value, the first fader's among them.
        EXPECT_EQ(consoleGot(fader->getPathHash()), c.pushed);
    }
}

TEST_F(ConnectionSequenceTest, DisconnectingClosesTheLinkAndLeavesTheStatusTheListAllows)
{
    for (const bool listed : {true, false})
    {
        SCOPED_TRACE(listed ? "listed" : "list emptied");
        startOver();
        prefs->autoSync->setIndex(1, ncl::noForce, ncl::editorSource);
        select(foh);
        sequence->connectSelected();
        ASSERT_TRUE(pumpMessagesUntil([&] { return console->hasClient() && view->opened > 0; }));

        // SYNCHRONIZE asks again while connected.
        network->sync->setIndex(0, ncl::noForce, ncl::editorSource);
        sequence->synchronize();
        EXPECT_EQ(network->sync->getIndex(), 1);
        ASSERT_TRUE(pumpMessagesUntil(
            [&]
            {
                const auto e = console->events();
                return std::count(e.begin(), e.end(), "state") == 2;
            }));

        getSystemConfig()->optMod.setIndex(1, ncl::noForce, ncl::editorSource);
        if (!listed)
            view->consoles.clear();
        const int closedBefore = view->closed;
        sequence->disconnect();
        EXPECT_FALSE(local->isConnected());
        EXPECT_EQ(network->status->getIndex(),
                  console::toInt(listed ? NetworkStatus::consolesListed : NetworkStatus::noConsole));
        EXPECT_EQ(network->connect->getIndex(), 0);
        EXPECT_EQ(network->sync->getIndex(), 0);
        EXPECT_EQ(getSystemConfig()->optMod.getIndex(), 0);
        EXPECT_EQ(view->closed, closedBefore + 1);
        EXPECT_TRUE(pumpMessagesUntil([&] { return !console->hasClient(); }));
        EXPECT_FALSE(sequence->disconnectIfConnected());

        // SYNCHRONIZE does nothing offline.
        const auto events = console->events().size();
        sequence->synchronize();
        ASSERT_TRUE(pumpPostedMessages());
        EXPECT_EQ(console->events().size(), events);
        EXPECT_EQ(network->sync->getIndex(), 0);
    }
}

TEST_F(ConnectionSequenceTest, ALostLinkAsksOrTellsAsThePreferencesSayThenEmptiesTheList)
{
    struct Case
    {
        const char* what;
        bool warn, autoConnect;
        int answer;
        std::optional<Kind> shown;
        int tryReconnect;
    };
    const Case cases[] = {
        {"asked, Try reconnect", true, false, 1, Kind::reconnect, 1},
        {"asked, Cancel", true, false, 0, Kind::reconnect, 0},
        {"AUTO CONNECT, told", true, true, 0, Kind::reconnecting, 1},
        {"silent", false, false, 0, std::nullopt, 0},
        {"silent, AUTO CONNECT", false, true, 0, std::nullopt, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        startOver();
        prefs->showDisconnect->setIndex(c.warn ? 1 : 0, ncl::noForce, ncl::editorSource);
        prefs->autoConnect->setIndex(c.autoConnect ? 1 : 0, ncl::noForce, ncl::editorSource);
        answers(foh);
        local->setConnected(true);
        network->status->setInt(console::toInt(NetworkStatus::connected), ncl::noForce, ncl::editorSource);
        ASSERT_TRUE(pumpPostedMessages());

        // The watchdog's mark of a lost link; the sequence hears it in the status notice.
        network->status->setInt(console::toInt(NetworkStatus::consolesListed), ncl::noForce, ncl::editorSource);
        ASSERT_TRUE(pumpPostedMessages());
        if (c.shown == Kind::reconnect)
        {
            // The view heard the status first; the question holds it until it is answered.
            EXPECT_EQ(view->statuses.back(), NetworkStatus::consolesListed);
            EXPECT_EQ(prompts->kinds(), std::vector<Kind>{Kind::reconnect});
            EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::consolesListed));
            EXPECT_TRUE(local->isConnected());
            ASSERT_TRUE(prompts->answer(c.answer));
        }
        else if (c.shown == Kind::reconnecting)
            EXPECT_EQ(prompts->kinds(), std::vector<Kind>{Kind::reconnecting});
        else
            EXPECT_TRUE(prompts->shown().empty());

        ASSERT_TRUE(pumpMessagesUntil([&] { return view->consoles.empty() && !local->isConnected(); }));
        ASSERT_TRUE(pumpPostedMessages());
        EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::noConsole));
        EXPECT_EQ(local->localState->tryReconnect->getIndex(), c.tryReconnect);
        EXPECT_STREQ(network->version->getText(false), "-");
        EXPECT_STREQ(network->console->getText(false), "-");
    }
}

TEST_F(ConnectionSequenceTest, AfterALostLinkTheSameConsoleIsConnectedAgainWhenItAnswers)
{
    struct Case
    {
        const char* what;
        bool autoConnect;
    };
    for (const auto& c : {Case{"AUTO CONNECT", true}, Case{"Try reconnect", false}})
    {
        SCOPED_TRACE(c.what);
        startOver();
        prefs->autoSync->setIndex(1, ncl::noForce, ncl::editorSource);
        prefs->showDisconnect->setIndex(1, ncl::noForce, ncl::editorSource);
        prefs->autoConnect->setIndex(c.autoConnect ? 1 : 0, ncl::noForce, ncl::editorSource);
        prompts->queue(Kind::reconnect, 1);
        select(foh);
        sequence->connectSelected();
        ASSERT_TRUE(pumpMessagesUntil([&] { return view->opened == 1 && console->hasClient(); }));

        network->status->setInt(console::toInt(NetworkStatus::consolesListed), ncl::noForce, ncl::editorSource);
        ASSERT_TRUE(pumpMessagesUntil([&] { return view->consoles.empty() && !console->hasClient(); }));
        EXPECT_EQ(local->localState->tryReconnect->getIndex(), 1);

        answers(foh);
        ASSERT_TRUE(pumpMessagesUntil([&] { return view->opened == 2 && console->acceptedCount() == 2; }));
        EXPECT_TRUE(local->isConnected());
        EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::connected));
        EXPECT_FALSE(prompts->showed(Kind::offer));
        EXPECT_EQ(prompts->kinds().back(), Kind::closedAll);
        EXPECT_EQ(local->localState->tryReconnect->getIndex(), 0);
    }
}

TEST_F(ConnectionSequenceTest, AReplyHandledBeforeTheLossEmptiesTheListNeitherTellsTheLossAgainNorHoldsTheDeadLink)
{
    prefs->autoConnect->setIndex(1, ncl::noForce, ncl::editorSource);
    prefs->showDisconnect->setIndex(1, ncl::noForce, ncl::editorSource);
    view->typedAddress = "127.0.0.1";
    connectToConsole();

    // The console's reply to the last round of the search waits in the queue as the loss is told, ahead of the
    // status notice that empties the list.
    int told = 0;
    prompts->onTellReconnecting = [&]
    {
        if (++told == 1)
            juce::MessageManager::callAsync([this] { answers(foh); });
    };
    linkMeterHandler()->watchdogExpired();
    ASSERT_TRUE(pumpMessagesUntil([&] { return view->opened == 2 && console->acceptedCount() == 2; }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(std::find(view->statuses.begin(), view->statuses.end(), NetworkStatus::noConsole) !=
                view->statuses.end());
    EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::connected));
}

TEST_F(ConnectionSequenceTest, ALostLinkClosesTheOpenSynchronisationQuestionWhoseAnswerNeverActsOnTheNextConnection)
{
    const auto stateRequests = [this]
    {
        const auto e = console->events();
        return std::count(e.begin(), e.end(), "state");
    };
    for (const bool late : {false, true})
    {
        SCOPED_TRACE(late ? "closed question answered after the reconnection" : "closed question answered at once");
        startOver();
        prompts->answersClosedLate = late;
        prefs->autoConnect->setIndex(1, ncl::noForce, ncl::editorSource);
        prefs->showDisconnect->setIndex(1, ncl::noForce, ncl::editorSource);
        select(foh);
        sequence->connectSelected();
        ASSERT_TRUE(pumpMessagesUntil([&] { return console->hasClient(); }));
        ASSERT_EQ(prompts->openCount(), 1u);

        linkMeterHandler()->watchdogExpired(); // four seconds without meters, the question still open
        ASSERT_TRUE(pumpMessagesUntil([&] { return !local->isConnected() && view->consoles.empty(); }));
        EXPECT_EQ(prompts->kinds(), (std::vector<Kind>{Kind::syncDirection, Kind::closedSync, Kind::reconnecting}));
        EXPECT_EQ(prompts->openCount(), 0u);

        // The console answers again (at the address typed from now on): the reconnection waits for no answer, and
        // asks its own question.
        view->typedAddress = "127.0.0.1";
        view->probeRound();
        ASSERT_TRUE(pumpMessagesUntil([&] { return console->acceptedCount() == 2 && prompts->openCount() == 1; }));
        EXPECT_TRUE(local->isConnected());
        EXPECT_EQ(prompts->kinds().back(), Kind::syncDirection);
        // The closed question's answer, however late, belonged to the connection that was lost.
        prompts->deliverClosedAnswers();
        ASSERT_TRUE(pumpPostedMessages());
        EXPECT_EQ(view->opened, 0);
        EXPECT_EQ(network->sync->getIndex(), 0);
        EXPECT_EQ(stateRequests(), 0);

        // A request the closed answer sent would reach the console before those of the open one, whose last are
        // the two descriptions.
        ASSERT_TRUE(prompts->answer((int) SyncChoice::consoleToEditor));
        ASSERT_TRUE(pumpMessagesUntil(
            [&]
            {
                const auto e = console->events();
                return view->opened == 1 && std::count(e.begin(), e.end(), "describe") >= 2;
            }));
        EXPECT_EQ(stateRequests(), 1);
        EXPECT_EQ(network->sync->getIndex(), 1);
        EXPECT_FALSE(sequence->isQuestionOpen());
        const auto k = prompts->kinds();
        EXPECT_EQ(std::count(k.begin(), k.end(), Kind::reconnecting), 1);
    }
}

TEST_F(ConnectionSequenceTest, ARoundProbesTheTypedAddressLastWhenItIsAnAddressNotProbedAlready)
{
    const auto fixed = discovery::probeRound({});
    ASSERT_GE(fixed.size(), 2);
    EXPECT_EQ(fixed[0], "192.168.1.1");
    EXPECT_EQ(fixed[fixed.size() - 1], "255.255.255.255");
    struct Case
    {
        const char* typed;
        bool probed;
    };
    for (const auto& c :
         {Case{"10.0.0.9", true}, Case{" 10.0.0.9", true}, Case{"10.0.0", false}, Case{"10.0.0.9.1", false},
          Case{"256.0.0.1", false}, Case{"10..0.9", false}, Case{"1000.0.0.1", false}, Case{"", false},
          Case{"255.255.255.255", false}, Case{"192.168.1.1", false}})
    {
        SCOPED_TRACE(c.typed);
        auto expected = fixed;
        if (c.probed)
            expected.add(juce::String(c.typed).trim());
        EXPECT_EQ(discovery::probeRound(c.typed), expected);
    }
}

TEST_F(ConnectionSequenceTest, AConsoleReachedByItsTypedAddressIsFoundAgainAfterItWasGone)
{
    prefs->autoConnect->setIndex(1, ncl::noForce, ncl::editorSource);
    prefs->showDisconnect->setIndex(1, ncl::noForce, ncl::editorSource);
    view->typedAddress = "127.0.0.1";
    connectToConsole();

    stopConsole();
    linkMeterHandler()->watchdogExpired(); // four seconds without meters
    ASSERT_TRUE(pumpMessagesUntil([&] { return !local->isConnected() && view->consoles.empty(); }));
    EXPECT_EQ(prompts->kinds(), std::vector<Kind>{Kind::reconnecting});

    // Back on the same address: the next round of the search finds it there and connects without a question.
    restartConsole();
    view->probeRound();
    ASSERT_TRUE(pumpMessagesUntil([&] { return view->opened == 2 && console->acceptedCount() == 1; }));
    EXPECT_TRUE(local->isConnected());
    EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::connected));
    EXPECT_EQ(prompts->kinds(), (std::vector<Kind>{Kind::reconnecting, Kind::closedAll}));
}

TEST_F(ConnectionSequenceTest, ARefusedConnectionIsTriedAgainOnTheConsolesNextAnswersOnlyWithAutoConnect)
{
    const auto count = [this](Kind kind)
    {
        const auto k = prompts->kinds();
        return std::count(k.begin(), k.end(), kind);
    };
    for (const bool autoConnect : {true, false})
    {
        SCOPED_TRACE(autoConnect ? "AUTO CONNECT" : "no AUTO CONNECT");
        startOver();
        prefs->autoConnect->setIndex(autoConnect ? 1 : 0, ncl::noForce, ncl::editorSource);
        prefs->autoSync->setIndex(1, ncl::noForce, ncl::editorSource);
        view->typedAddress = "127.0.0.1";
        // Listed, but not taking connections yet.
        stopConsole();
        select(foh);
        sequence->connectSelected();
        EXPECT_FALSE(local->isConnected());
        EXPECT_EQ(prompts->kinds(), std::vector<Kind>{Kind::connectionRefused});
        EXPECT_EQ(local->localState->tryReconnect->getIndex(), autoConnect ? 1 : 0);
        EXPECT_EQ(view->consoles.size(), 1u);

        if (autoConnect)
        {
            // Answering, but still refusing: tried again on the answer, without telling the refusal again.
            console = std::make_unique<ConsoleSimulator>(closedPort(), ports.second);
            view->probeRound();
            ASSERT_TRUE(pumpMessagesUntil([&] { return count(Kind::closedAll) == 1; }));
            EXPECT_FALSE(local->isConnected());
            EXPECT_EQ(count(Kind::connectionRefused), 1);
            EXPECT_EQ(local->localState->tryReconnect->getIndex(), 1);
            console.reset();
        }

        restartConsole();
        view->probeRound();
        if (autoConnect)
        {
            ASSERT_TRUE(pumpMessagesUntil([&] { return view->opened == 1 && console->acceptedCount() == 1; }));
            EXPECT_TRUE(local->isConnected());
            EXPECT_EQ(prompts->kinds(), (std::vector<Kind>{Kind::connectionRefused, Kind::closedAll, Kind::closedAll}));
            EXPECT_EQ(local->localState->tryReconnect->getIndex(), 0);
            continue;
        }
        // The console's reply names it anew: once the list shows that name, the answer has been handled.
        ASSERT_TRUE(pumpMessagesUntil([&] { return !view->consoles.empty() && view->consoles[0].name == "SIM"; }));
        ASSERT_TRUE(pumpPostedMessages());
        EXPECT_FALSE(local->isConnected());
        EXPECT_EQ(console->acceptedCount(), 0);
        EXPECT_EQ(network->status->getIndex(), console::toInt(NetworkStatus::consolesListed));
        EXPECT_EQ(prompts->kinds(), std::vector<Kind>{Kind::connectionRefused});
    }
}

TEST_F(ConnectionSequenceTest, AfterALostLinkTheMetersShowNothingUntilMetersArriveAgain)
{
    constexpr int level = -1234;
    // The question keeps the lost connection open: the console may still be heard.
    prefs->showDisconnect->setIndex(1, ncl::noForce, ncl::editorSource);
    connectToConsole();
    auto* strip = audioEngine->strips[0];
    auto meterReads = [strip](int expected)
    {
        int left = 0, right = 0;
        strip->getMeters(&left, &right, 0);
        return left == expected && right == expected;
    };
    console->startMeterStream(20, [](int, int, int) { return (int16_t) level; });
    ASSERT_TRUE(pumpMessagesUntil([&] { return meterReads(level); }));
    console->stopMeterStream();

    linkMeterHandler()->watchdogExpired(); // four seconds without meters
    EXPECT_TRUE(meterReads(ae::Cchannel::meterNoValue));
    ASSERT_TRUE(pumpMessagesUntil([&] { return prompts->showed(Kind::reconnect); }));
    EXPECT_TRUE(local->isConnected());

    console->startMeterStream(20, [](int, int, int) { return (int16_t) level; });
    EXPECT_TRUE(pumpMessagesUntil([&] { return meterReads(level); }));
    console->stopMeterStream();
}

TEST_F(ConnectionSequenceTest, WhileConnectedTheEditorShowsWhatTheConsoleDerives)
{
    connectToConsole();
    auto** strip = audioEngine->strips;

    // Typed on the console: the change itself and what the console derives from it.
    ASSERT_TRUE(console->type("ch.1.mute 1"));
    ASSERT_TRUE(console->type("ch.2.fdr -10.5"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return strip[1]->effectiveFdr->getValue() == -10.5f; }));
    EXPECT_EQ(strip[0]->mute->getIndex(), 1);
    EXPECT_EQ(strip[0]->effectiveMute->getIndex(), 1);
    EXPECT_EQ(strip[1]->fdr->getValue(), -10.5f);

    // Keys pressed in the editor, which derives nothing while connected: they light when the console answers.
    strip[2]->mute->setIndex(1, ncl::noForce, ncl::editorSource);
    strip[3]->solo->setIndex(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(pumpMessagesUntil(
        [&] { return strip[2]->effectiveMute->getIndex() == 1 && strip[3]->soloLed->getIndex() == 1; }));

    // A mute group switched on: its members, strips and sources, show the group's muted look.
    auto* source = audioEngine->io->source(3);
    strip[5]->tags->setFromText("#M2", -1, ncl::noForce, ncl::editorSource);
    source->tags->setFromText("#M2", -1, ncl::noForce, ncl::editorSource);
    ConsoleSimulator::Record held;
    ASSERT_TRUE(pumpMessagesUntil([&] { return console->heldValue("io.in.LCL.3.tags", held); }));
    audioEngine->muteGroups[1]->mute->setIndex(1, ncl::noForce, ncl::editorSource);
    EXPECT_TRUE(pumpMessagesUntil(
        [&] { return strip[5]->effectiveMute->getIndex() == 2 && source->effectiveMute->getIndex() == 2; }));
    EXPECT_EQ(strip[6]->effectiveMute->getIndex(), 0);

    // A list's value typed by its name: solo in place holds the strips that do not solo muted.
    ASSERT_TRUE(console->type("cfg.solo.mode SIP"));
    EXPECT_TRUE(pumpMessagesUntil(
        [&] { return audioEngine->stat->sip->getIndex() == 1 && strip[6]->effectiveMute->getIndex() == 2; }));
    EXPECT_EQ(audioEngine->config->solo->mode->getIndex(), (int) ae::Csolocfg::modeSip);
    EXPECT_EQ(strip[3]->effectiveMute->getIndex(), 0);
}
