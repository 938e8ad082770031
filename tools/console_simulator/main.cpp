// Runs the test suite's console simulator as a console on 127.0.0.1 port 2222, so the editor can be tried without
// one: it answers discovery, takes the connection, streams moving meters and sends the edits typed on its input.
#include "ncl/TextHash.h"
#include "support/ConsoleSimulator.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>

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

/** The hash the console addresses a node by: its numeric path without the leading "/". */
uint32_t pathHash(const std::string& path)
{
    const std::string text = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    return ncl::hashText(text.c_str(), (int) text.size(), true, ncl::pathHashSeed);
}

/** Levels that rise and fall a little differently for every meter, in hundredths of a dB below 0. */
int16_t movingLevel(int group, int index, int k)
{
    const double t = (double) std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count() /
                     1000.0;
    const double phase = 0.7 * index + 0.3 * k + 1.3 * group;
    return (int16_t) (-2400.0 + 1800.0 * std::sin(2.0 * t + phase));
}

void printHelp()
{
    std::printf("Type a node path and a value to send it as the console would, for example:\n"
                "  ch.1.mute 1     (mute channel 1)\n"
                "  ch.1.fdr -10    (channel 1's fader to -10 dB)\n"
                "or \"quit\". Paths use the numeric form of the editor's tree.\n");
}
} // namespace

int main(int argc, char** argv)
{
    const std::string reply = argc > 1 ? argv[1] : defaultReply;
    zarn::test::ConsoleSimulator console(consolePort, consolePort);
    if (!console.isBound())
    {
        std::fprintf(stderr, "Port %d of 127.0.0.1 is taken: is another console simulator running?\n", consolePort);
        return 1;
    }
    console.setDiscoveryReply(reply);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::printf("Console simulator on 127.0.0.1 port %d answering \"%s\".\n"
                "In the editor: SETUP, CONNECT tab, type 127.0.0.1 under MANUAL IP ADDRESS, SCAN, pick the console "
                "and CONNECT.\n",
                consolePort, reply.c_str());
    printHelp();
    std::fflush(stdout);

    // Commands are read on a thread of their own so that the main loop can report what the editor does.
    std::thread input(
        [&console]
        {
            std::string line;
            while (!stopRequested && std::getline(std::cin, line))
            {
                std::istringstream words(line);
                std::string path;
                float value = 0;
                if (!(words >> path) || path == "quit")
                {
                    if (path == "quit")
                        stopRequested = 1;
                    continue;
                }
                if (!(words >> value))
                {
                    printHelp();
                    continue;
                }
                const bool sent = console.sendNodeChange(pathHash(path), value);
                std::printf(sent ? "sent %s = %g\n" : "no editor connected\n", path.c_str(), value);
                std::fflush(stdout);
            }
        });
    input.detach();

    size_t reported = 0;
    size_t records = 0;
    int connections = 0;
    while (!stopRequested)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
                console.startMeterStream(meterIntervalMs, &movingLevel);
        }
        const size_t now = console.records().size();
        if (now != records)
        {
            std::printf("editor sent %zu change%s\n", now - records, now - records == 1 ? "" : "s");
            records = now;
        }
        if (!console.hasClient())
            console.stopMeterStream();
        std::fflush(stdout);
    }
    console.stopMeterStream();
    return 0;
}
