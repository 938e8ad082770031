// Runs a console on 127.0.0.1 port 2222 to try the editor without one: the test suite's console simulator for the
// sockets, discovery and moving meters, and the project's own state model as the console behind them.
#include "ConsoleModel.h"
#include "ae/CaudioEngine.h"
#include "ae/Ciostat.h"
#include "ae/Cstat.h"
#include "ae/DeviceChains.h"
#include "engine/EngineStart.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
constexpr int consolePort = 2222;
constexpr int meterIntervalMs = 50;
constexpr const char* defaultReply = "127.0.0.1,ZARN-SIM,kpl-full,x,3.3.4-1-release";

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

/** Levels that rise and fall a little differently for every meter, in 1/256 dB below 0. */
int16_t movingLevel(int group, int index, int k)
{
    const double t = (double) std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count() /
                     1000.0;
    const double phase = 0.7 * index + 0.3 * k + 1.3 * group;
    return (int16_t) (-2400.0 + 1800.0 * std::sin(2.0 * t + phase));
}

/** The devices on the AES50 ports and the stage-box link, taken from the editor's device tables. */
void reportDeviceChains(CaudioEngine& engine)
{
    for (int port = 0; port < 3; ++port)
        if (auto* status = dynamic_cast<ae::Ciostat*>(engine.stat->portStatus[port]))
            status->devices->setFromText(ae::devices::simulatedAes50Chain(port).c_str(), -1, ncl::force,
                                         ncl::editorSource);
    engine.stat->txDevices->setFromText(ae::devices::simulatedStageBoxChain().c_str(), -1, ncl::force,
                                        ncl::editorSource);
    engine.stat->txStat->setFromText("OK", -1, ncl::force, ncl::editorSource);
}

void printHelp()
{
    std::printf("Type a parameter's path and a value to change it on the console, for example:\n"
                "  ch.1.mute 1        (mute channel 1)\n"
                "  ch.1.fdr -10       (channel 1's fader to -10 dB)\n"
                "  ch.2.tags #M1      (channel 2 into mute group 1)\n"
                "  mgrp.1.mute 1      (switch mute group 1 on)\n"
                "\"meters off\" stops the meters (the editor then loses the link), \"meters on\" sends them again;\n"
                "or \"quit\". Paths are the numeric paths of the editor's tree.\n");
}

/**
    The console keeps its state (snapshots, system configuration) in a fresh folder of its own, removed at exit:
    the same program as the editor would otherwise read and overwrite the editor's.
*/
class ConsoleHome
{
public:
    ConsoleHome()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/zarn-console-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        folder = pattern;
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
        // The console's own link object stays on this computer.
        setenv(linkBindVariable, "127.0.0.1", 1);
    }
    ~ConsoleHome()
    {
        if (!folder.empty())
            juce::File(folder).deleteRecursively();
    }
    bool isReady() const { return !folder.empty(); }

private:
    std::string folder;
};

/** Lines typed on the input, read by a thread of their own and taken by the main loop. */
class TypedLines
{
public:
    void add(std::string line)
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(std::move(line));
    }
    bool take(std::string& line)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (lines.empty())
            return false;
        line = std::move(lines.front());
        lines.pop_front();
        return true;
    }

private:
    std::mutex mutex;
    std::deque<std::string> lines;
};

void typeLine(ConsoleModel& model, const std::string& line)
{
    switch (model.type(line))
    {
        case ConsoleModel::Typed::done:
            std::printf("set %s\n", line.c_str());
            break;
        case ConsoleModel::Typed::noSuchParameter:
            std::printf("no parameter at that path\n");
            break;
        case ConsoleModel::Typed::refused:
            std::printf("the parameter refused that value\n");
            break;
        case ConsoleModel::Typed::notPathAndValue:
            printHelp();
            break;
    }
}

/** Reports what the editor does and types what was typed, until quit or a signal. */
void run(zarn::test::ConsoleSimulator& console, ConsoleModel& model)
{
    auto typed = std::make_shared<TypedLines>();
    std::thread input(
        [typed]
        {
            std::string line;
            while (std::getline(std::cin, line))
            {
                typed->add(line);
                if (line == "quit")
                    return;
            }
            typed->add("quit");
        });
    // Blocked on the input while the program ends on a signal: it holds nothing but its queue.
    input.detach();

    size_t reported = 0;
    size_t records = 0;
    int connections = 0;
    // Meters flow while they are on and the connected editor subscribed; off, the link stands without them.
    bool metersOn = true;
    bool subscribed = false;
    while (!stopRequested)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil(100);
        std::string line;
        while (typed->take(line))
        {
            if (line == "quit")
                stopRequested = 1;
            else if (line == "meters off" || line == "meters on")
            {
                metersOn = line == "meters on";
                if (!metersOn)
                    console.stopMeterStream();
                else if (subscribed)
                    console.startMeterStream(meterIntervalMs, &movingLevel);
                std::printf("meters %s\n", metersOn ? "on" : "off");
            }
            else if (!line.empty())
                typeLine(model, line);
        }
        if (console.acceptedCount() != connections)
        {
            connections = console.acceptedCount();
            std::printf("editor connected (%d)\n", connections);
        }
        const auto events = console.events();
        for (; reported < events.size(); ++reported)
        {
            std::printf("editor: %s\n", events[reported].c_str());
            if (events[reported] == "sub")
            {
                subscribed = true;
                if (metersOn)
                    console.startMeterStream(meterIntervalMs, &movingLevel);
            }
        }
        const size_t now = console.records().size();
        if (now != records)
        {
            std::printf("editor sent %zu change%s\n", now - records, now - records == 1 ? "" : "s");
            records = now;
        }
        if (!console.hasClient())
        {
            subscribed = false;
            console.stopMeterStream();
        }
        std::fflush(stdout);
    }
    console.stopMeterStream();
}
} // namespace

int main(int argc, char** argv)
{
    // [--port N] [reply text]: another port lets a test run a console beside one a user runs.
    int port = consolePort;
    std::string reply = defaultReply;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc)
            port = std::atoi(argv[++i]);
        else
            reply = arg;
    }
    ConsoleHome home;
    if (!home.isReady())
    {
        std::fprintf(stderr, "No temporary folder for the console's state.\n");
        return 1;
    }
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    int result = 0;
    {
        zarn::test::ConsoleSimulator console(port, port);
        // Silent until the state model stands behind it: an editor that found it earlier would meet the
        // simulator's own stand-in state.
        console.setDiscoveryReply({});
        if (!console.isBound())
        {
            std::fprintf(stderr, "Port %d of 127.0.0.1 is taken: is another console simulator running?\n", port);
            result = 1;
        }
        else
        {
            std::signal(SIGINT, requestStop);
            std::signal(SIGTERM, requestStop);
            startEngine();
            {
                ConsoleModel model(console, *audioEngine);
                reportDeviceChains(*audioEngine);
                console.setDiscoveryReply(reply);
                std::printf("Console simulator on 127.0.0.1 port %d answering \"%s\".\n"
                            "In the editor: SETUP, CONNECT tab, type 127.0.0.1 under MANUAL IP ADDRESS, SCAN, pick "
                            "the console and CONNECT.\n",
                            port, reply.c_str());
                printHelp();
                std::fflush(stdout);
                run(console, model);
            }
            stopEngine();
        }
    }
    juce::DeletedAtShutdown::deleteAll();
    juce::MessageManager::deleteInstance();
    return result;
}
