// The editor as a process: command-line refusals, the first and the second run, closing through the window; and
// the GUI test program as one, whose display server goes with it.
#include "support/AppWindows.h"
#include "support/OwnDisplay.h"
#include "support/TestTime.h"
#include "support/ThreadWakeups.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>
#include <zlib.h>

namespace
{
/** The build's editor, or the installed copy that ZARN_APP_UNDER_TEST names (scripts/check_install runs these tests on
    it). */
const char* programUnderTest()
{
    static const std::string path = []
    {
        const char* installed = std::getenv("ZARN_APP_UNDER_TEST");
        return std::string(installed != nullptr && *installed != 0 ? installed : ZARN_APP_PATH);
    }();
    return path.c_str();
}

uint32_t word(const juce::MemoryBlock& b, size_t at)
{
    const auto* p = static_cast<const uint8_t*>(b.getData()) + at;
    return (uint32_t) p[0] | (uint32_t) p[1] << 8 | (uint32_t) p[2] << 16 | (uint32_t) p[3] << 24;
}

/** The slot file holding the newest snapshot among the four in folder, and that snapshot's number. */
struct NewestSlot
{
    juce::File file;
    uint32_t number = 0;
};

NewestSlot newestSlot(const juce::File& folder)
{
    NewestSlot newest;
    for (int k = 0; k < 4; ++k)
    {
        const auto file = folder.getChildFile(".state_data_file_2.bin." + juce::String(k));
        juce::MemoryBlock slot;
        if (file.loadFileAsData(slot) && slot.getSize() >= 4 && word(slot, 0) > newest.number)
            newest = {file, word(slot, 0)};
    }
    return newest;
}

/** Runs the editor with HOME in a folder of its own. */
class AppProcess : public ::testing::Test
{
protected:
    AppProcess()
        : home(juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zarn-app", "")),
          previousHome(std::getenv("HOME"))
    {
        home.createDirectory();
    }

    ~AppProcess() override
    {
        home.deleteRecursively();
        output.deleteFile();
        errors.deleteFile();
    }

    /**
        Starts the editor with its standard output and error going to files, so that it never waits for a reader;
        shellSetUp runs first in the shell that starts it.
    */
    bool launch(juce::ChildProcess& process, const juce::StringArray& arguments, const juce::String& shellSetUp = {})
    {
        output.deleteFile();
        errors.deleteFile();
        juce::String command = shellSetUp + " exec '" + programUnderTest() + "'";
        for (const auto& argument : arguments)
            command << " '" << argument << "'";
        command << " > '" << output.getFullPathName() << "' 2> '" << errors.getFullPathName() << "'";
        setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
        const bool started = process.start(juce::StringArray{"/bin/sh", "-c", command}, 0);
        setenv("HOME", previousHome.c_str(), 1);
        return started;
    }

    std::string finish(juce::ChildProcess& process, uint32_t& exitCode)
    {
        exitCode = process.waitForProcessToFinish(waitLimitMs()) ? process.getExitCode() : stillRunning;
        if (exitCode == stillRunning)
            process.kill();
        return output.loadFileAsString().toStdString();
    }

    /** Runs the editor to its end; returns what it printed. */
    std::string runToEnd(const juce::StringArray& arguments, uint32_t& exitCode, const juce::String& shellSetUp = {})
    {
        juce::ChildProcess process;
        if (!launch(process, arguments, shellSetUp))
            return "not started";
        return finish(process, exitCode);
    }

    /**
        Starts the editor, waits for its window, runs whileOpen, closes the window and returns the output; checks the
        window on the way. displayName names the display to run it on (the tests' own when empty).
    */
    std::string runAndClose(uint32_t& exitCode,
                            const std::function<void(const zarn::test::FoundWindow&)>& whileOpen = {},
                            const juce::String& displayName = {})
    {
        zarn::test::XDisplay display(displayName.isEmpty() ? nullptr : displayName.toRawUTF8());
        display.requiredHome = home.getFullPathName().toStdString();
        EXPECT_TRUE(display.isOpen());
        juce::ChildProcess process;
        const juce::String setUp = displayName.isEmpty() ? juce::String() : "export DISPLAY='" + displayName + "';";
        if (!display.isOpen() || !launch(process, {}, setUp))
            return "not started";
        const auto window = display.waitForViewable("ZARN-Edit", hangLimitMs, programUnderTest());
        EXPECT_NE(window.id, 0u) << output.loadFileAsString();
        EXPECT_EQ(window.width, 1400);
        EXPECT_EQ(window.height, 1000);
        if (window.id != 0 && whileOpen)
            whileOpen(window);
        // The program may hold the first request in its display queue until another event arrives: repeat it.
        for (int i = 0; window.id != 0 && i < 100 && process.isRunning(); ++i)
        {
            display.requestClose(window.id);
            process.waitForProcessToFinish(200);
        }
        return finish(process, exitCode);
    }

    juce::File appData(const juce::String& name) const { return home.getChildFile(".config/ZarnEdit/" + name); }

    /** The threads that wait for work: the tree's, the link's and the state storage's. */
    static constexpr const char* workerThreads[] = {"change", "update", "UDP connection", "state storage"};
    static constexpr int idleSeconds = 3;
    // The start counts as over after a second of readings: the message thread woke for at least a quarter of the
    // ticks it serves in that time (a busy machine delays ticks) and ran at most a twentieth of it.
    static constexpr int readingMs = 100;
    static constexpr int settleReadings = 10;
    static constexpr int settleTicks = 5;
    static constexpr int64_t settleRunNs = 50'000'000;

    /**
        Runs the editor until its start is over, then returns what each of its threads did in idleSeconds, the
        message thread's under "message thread"; closes it and sets exitCode. displayName as for runAndClose.
    */
    std::map<std::string, zarn::test::ThreadCounters> idleThreadsOfTheProgram(uint32_t& exitCode,
                                                                              const juce::String& displayName = {})
    {
        static constexpr const char* messageThread = "message thread";
        std::map<std::string, zarn::test::ThreadCounters> idle;
        runAndClose(
            exitCode,
            [&](const zarn::test::FoundWindow& window)
            {
                ASSERT_NE(window.process, 0);
                // A first run saves its new state once, a snapshot period or two after the start: that is
                // work, and a slow build would do it among the measured seconds.
                const auto deadline = std::chrono::steady_clock::now() + zarn::test::scaled(std::chrono::seconds(30));
                while (newestSlot(appData("")).number < 1 && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ASSERT_GE(newestSlot(appData("")).number, 1u) << "the first state snapshot";
                // The window shows before the message thread has handled the first notices of the trees,
                // and on a busy machine the snapshot can come first; handling them (the console model, the
                // recorder) is work of the tree threads too. Asleep at a reading, the message thread may still have
                // them queued: blocked on a display server that the busy machine starves, it sleeps without turning
                // its loop. So the start is over once, through a whole span of readings, the others sleep with no
                // wake-up, and the message thread sleeps at each reading, wakes for its ticks and works little.
                auto before = zarn::test::threadCounters(window.process, messageThread);
                bool settled = false;
                while (!settled && std::chrono::steady_clock::now() < deadline)
                {
                    const auto spanStart = before;
                    bool quiet = true;
                    for (int reading = 0; reading < settleReadings; ++reading)
                    {
                        std::this_thread::sleep_for(std::chrono::milliseconds(readingMs));
                        const auto now = zarn::test::threadCounters(window.process, messageThread);
                        const auto since = zarn::test::countersSince(before, now);
                        quiet = quiet && now.count(messageThread) == 1 && now.at(messageThread).sleeping;
                        for (const char* thread : workerThreads)
                            quiet = quiet && since.count(thread) == 1 && since.at(thread).sleeping &&
                                    since.at(thread).wakeups == 0;
                        before = now;
                    }
                    const auto span = zarn::test::countersSince(spanStart, before);
                    settled = quiet && span.count(messageThread) == 1 &&
                              span.at(messageThread).wakeups >= settleTicks &&
                              span.at(messageThread).runNs <= settleRunNs;
                }
                ASSERT_TRUE(settled) << "the editor's threads never all slept after the start";
                std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
                idle = zarn::test::countersSince(before, zarn::test::threadCounters(window.process, messageThread));
            },
            displayName);
        return idle;
    }

    static constexpr uint32_t stillRunning = 1000;
    // Only bounds a hang, before the time scale: a sanitizer build on a busy machine takes a good while to start.
    static constexpr int hangLimitMs = 60000;
    static int waitLimitMs() { return zarn::test::scaledMs(hangLimitMs); }

    /** How long runToEnd took, for a start measured against another start of the same program. */
    std::chrono::steady_clock::duration timedRunToEnd(const juce::StringArray& arguments, uint32_t& exitCode,
                                                      const juce::String& shellSetUp, std::string& printed)
    {
        const auto started = std::chrono::steady_clock::now();
        printed = runToEnd(arguments, exitCode, shellSetUp);
        return std::chrono::steady_clock::now() - started;
    }

    juce::File home;
    std::string previousHome;
    juce::File output = home.getSiblingFile(home.getFileName() + ".out");
    juce::File errors = home.getSiblingFile(home.getFileName() + ".err");
};
} // namespace

TEST_F(AppProcess, BadSceneHelpAndVersionQuitBeforeAnyWindowOrEngine)
{
    uint32_t exitCode = 1;
    EXPECT_EQ(runToEnd({"--scene", "100"}, exitCode), "Invalide scene number: 100\n");
    EXPECT_EQ(exitCode, 0u);
    const auto help = runToEnd({"--help", "--scene", "500"}, exitCode);
    EXPECT_EQ(help.rfind("\nOptions: \n -n, --name      <mixername>  connect to mixer with given name\n", 0), 0u);
    EXPECT_NE(help.find(" -h, --help                   print help and exit\n"
                        "     --version                print version and exit\n\n"),
              std::string::npos);
    EXPECT_EQ(help.find("Invalide"), std::string::npos);
    exitCode = 1;
    EXPECT_EQ(runToEnd({"--version"}, exitCode), std::string("ZARN-Edit ") + ZARN_VERSION_STRING + "\n");
    EXPECT_EQ(exitCode, 0u);
    // The engine never started: nothing was written.
    EXPECT_FALSE(home.getChildFile(".config/ZarnEdit").exists());
}

/** A display number no server holds: neither its lock file nor its socket exists. */
juce::String displayWithNoServer()
{
    for (int number = 7000; number < 8000; ++number)
        if (!juce::File("/tmp/.X" + juce::String(number) + "-lock").exists() &&
            !juce::File("/tmp/.X11-unix/X" + juce::String(number)).exists())
            return ":" + juce::String(number);
    return {};
}

TEST_F(AppProcess, WithNoDisplayItNamesTheDisplayAndStopsBeforeWritingAnything)
{
    const auto noServer = displayWithNoServer();
    ASSERT_TRUE(noServer.isNotEmpty());
    struct Case
    {
        juce::String shellSetUp;
        juce::String message;
    };
    std::vector<Case> cases{
        {"export DISPLAY='" + noServer + "';", "ZARN-Edit: cannot open the display \"" + noServer + "\" (DISPLAY=\"" +
                                                   noServer + "\"): start ZARN-Edit from a desktop session.\n"}};
    // Without the variable the toolkit tries the first display, which must have no server either.
    if (!juce::File("/tmp/.X0-lock").exists() && !juce::File("/tmp/.X11-unix/X0").exists())
        cases.push_back({"unset DISPLAY;", "ZARN-Edit: cannot open the display \":0.0\" (DISPLAY is not set): start "
                                           "ZARN-Edit from a desktop session.\n"});

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shellSetUp.toStdString());
        // Twice with the same home: a first start that wrote something would change the second.
        for (int run = 1; run <= 2; ++run)
        {
            SCOPED_TRACE("start " + std::to_string(run));
            // The reference: the same program, started the same way on the same machine, stopping at its command
            // line, before it looks for a display.
            uint32_t helpExit = 1;
            std::string help;
            const auto reference = timedRunToEnd({"--help"}, helpExit, c.shellSetUp, help);
            EXPECT_EQ(helpExit, 0u);
            uint32_t exitCode = 0;
            std::string printed;
            const auto took = timedRunToEnd({}, exitCode, c.shellSetUp, printed);
            EXPECT_EQ(printed, "");
            // Ended by itself with a status of its own: a process killed by a signal reads as 0 here.
            EXPECT_EQ(exitCode, 1u);
            // It gives up at once: it waits for nothing the reference start does not, however slow the machine.
            EXPECT_LT(took, reference + std::chrono::seconds(20));
            EXPECT_EQ(errors.loadFileAsString(), c.message);
            EXPECT_EQ(home.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0) << "HOME stays empty";
        }
    }
}

TEST_F(AppProcess, TheGuiTestProgramWithNoDisplayNamesItAndFails)
{
    const auto noServer = displayWithNoServer();
    ASSERT_TRUE(noServer.isNotEmpty());
    const auto self = juce::File::getSpecialLocation(juce::File::currentExecutableFile);
    juce::ChildProcess process;
    ASSERT_TRUE(process.start(juce::StringArray{"/bin/sh", "-c",
                                                "export DISPLAY='" + noServer + "'; exec '" + self.getFullPathName() +
                                                    "' --gtest_filter=AppProcess.BadScene* 2> '" +
                                                    errors.getFullPathName() + "'"},
                              0));
    ASSERT_TRUE(process.waitForProcessToFinish(waitLimitMs()));
    EXPECT_EQ(process.getExitCode(), 1u);
    EXPECT_EQ(errors.loadFileAsString(), "zarn_gui_tests: cannot open the display \"" + noServer + "\" (DISPLAY=\"" +
                                             noServer +
                                             "\"): run the GUI tests under a display, as scripts/test does with "
                                             "xvfb-run.\n");
}

TEST_F(AppProcess, FirstRunThenRestartThroughTheWindow)
{
    uint32_t exitCode = 1;
    const auto first = runAndClose(exitCode);
    EXPECT_EQ(exitCode, 0u);
    const auto configLine = first.find("FIO: persistent syscfg data could not be read.");
    const auto noState = first.find("Could not load console state.");
    const auto init = first.find("Initializing console state...");
    EXPECT_NE(first.find(" nodes in ae"), std::string::npos) << first;
    EXPECT_NE(configLine, std::string::npos) << first;
    EXPECT_LT(configLine, noState);
    EXPECT_LT(noState, init);
    EXPECT_EQ(first.find("Duplicated hash"), first.rfind("Duplicated hash"));
    for (const auto* bad : {"EXECJSON", "SNAP:"})
        EXPECT_EQ(first.find(bad), std::string::npos) << bad << "\n" << first;
    EXPECT_TRUE(appData("persistent_data_file.txt").loadFileAsString().startsWith("consolename=Zarn-Edit,"));

    // Closing wrote the final snapshot. A run slower than the snapshot period (a sanitizer build on a busy machine)
    // writes a periodic one first, and the final one goes into the next slot.
    const auto newest = newestSlot(appData(""));
    ASSERT_GE(newest.number, 1u);
    EXPECT_EQ(newest.file.getFileName(), ".state_data_file_2.bin." + juce::String(newest.number - 1));
    juce::MemoryBlock slot;
    ASSERT_TRUE(newest.file.loadFileAsData(slot));
    EXPECT_EQ(slot.getSize() % 32768, 0u);
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t pos = 48; pos < word(slot, 4);)
    {
        const uint32_t length = word(slot, pos + 8);
        crc = crc32(crc, static_cast<const uint8_t*>(slot.getData()) + pos + 12, length);
        pos += 12 + length;
    }
    EXPECT_EQ(word(slot, 12), (uint32_t) crc);

    const auto second = runAndClose(exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_NE(second.find(juce::String::formatted("SNAP: loading snapshot %08x", newest.number).toStdString()),
              std::string::npos)
        << second;
    EXPECT_EQ(second.find("Could not load console state."), std::string::npos);
    // The same window state and the same values: no further slot file.
    EXPECT_FALSE(appData(".state_data_file_2.bin." + juce::String(newest.number)).exists());
}

TEST_F(AppProcess, QuittingReplacesADamagedKeysFileByTheBareRoot)
{
    ASSERT_TRUE(appData("").createDirectory());
    ASSERT_TRUE(appData("zarn_edit.keys").replaceWithText("not <xml"));
    uint32_t exitCode = 1;
    runAndClose(exitCode);
    EXPECT_EQ(exitCode, 0u);
    const auto xml = juce::parseXML(appData("zarn_edit.keys"));
    ASSERT_NE(xml, nullptr);
    EXPECT_TRUE(xml->hasTagName("KEYMAPPINGS"));
    EXPECT_EQ(xml->getNumChildElements(), 0);
}

TEST_F(AppProcess, IdleEditorsOwnThreadsSleepWhileItsWindowIsOpen)
{
    uint32_t exitCode = 1;
    const auto idle = idleThreadsOfTheProgram(exitCode);
    EXPECT_EQ(exitCode, 0u);

    // The tree, link and storage threads wait for work. (The message thread runs the two ticks the design asks for;
    // the test below counts them.)
    for (const char* thread : workerThreads)
    {
        ASSERT_EQ(idle.count(thread), 1u) << thread;
        EXPECT_LE(idle.at(thread).wakeups, 3) << thread;
    }
}

TEST_F(AppProcess, IdleEditorWakesForItsTicksAndLittleElse)
{
    // One wake-up of the message thread every 50 ms serves both ticks: 20 a second. The discovery probe every two
    // seconds, its replies and the state storage add a few; the toolkit's display-rate clock, a pointer poll or a
    // blinking caret nobody sees would add tens. A busy machine only lowers the count; the windows of tests running
    // beside it would raise it, so the editor gets a display of its own.
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer's runtime keeps a thread of its own awake (about 17 times a second) and makes its locks
    // wake the editor's threads more often: what it counts is the sanitizer's cost, not the editor's.
    GTEST_SKIP() << "wake-ups are counted in the builds without the thread sanitizer";
#endif
    const zarn::test::OwnDisplay display;
    ASSERT_TRUE(display.name.isNotEmpty()) << "no display of the test's own";
    uint32_t exitCode = 1;
    const auto idle = idleThreadsOfTheProgram(exitCode, display.name);
    EXPECT_EQ(exitCode, 0u);

    int64_t wakeups = 0;
    std::string byThread;
    for (const auto& [thread, counters] : idle)
    {
        wakeups += counters.wakeups;
        byThread += thread + ": " + std::to_string(counters.wakeups) + "; ";
    }
    EXPECT_LE(wakeups, 45 * idleSeconds) << byThread;
}

/** Waits until process pid has ended (it stays a zombie until its parent reaps it); false after timeoutMs (already
    scaled). */
bool waitForEnd(int pid, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string pidField, name, state;
        if (!(stat >> pidField >> name >> state) || state == "Z")
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST_F(AppProcess, TerminationRequestsQuitTheWayClosingTheWindowDoes)
{
    for (int signalNumber : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signalNumber == SIGTERM ? "SIGTERM" : "SIGINT");
        home.getChildFile(".config").deleteRecursively();
        uint32_t exitCode = 1;
        runAndClose(exitCode,
                    [signalNumber](const zarn::test::FoundWindow& window)
                    {
                        ASSERT_NE(window.process, 0);
                        ::kill(window.process, signalNumber);
                        EXPECT_TRUE(waitForEnd(window.process, waitLimitMs()));
                    });
        EXPECT_EQ(exitCode, 0u);
        // Only the shut-down writes a snapshot this early: the periodic one comes five seconds after the start.
        EXPECT_TRUE(appData(".state_data_file_2.bin.0").existsAsFile());
    }
}

TEST_F(AppProcess, ALogRedirectedToAFileKeepsEveryLineWhenTheProcessIsKilled)
{
    uint32_t exitCode = 0;
    const auto log = runAndClose(exitCode,
                                 [](const zarn::test::FoundWindow& window)
                                 {
                                     ASSERT_NE(window.process, 0);
                                     ::kill(window.process, SIGKILL);
                                     EXPECT_TRUE(waitForEnd(window.process, waitLimitMs()));
                                 });
    EXPECT_NE(log.find(" nodes in ae"), std::string::npos) << log;
    EXPECT_NE(log.find("Initializing console state...\r\n"), std::string::npos) << log;
}

/** Set for the GUI test program that the test below starts: the signal it dies by once it has printed its display
    server's process id. */
constexpr const char* dieBySignalVariable = "ZARN_TEST_DIE_BY_SIGNAL";

TEST_F(AppProcess, AGuiTestProgramThatDiesByASignalTakesItsDisplayServerWithIt)
{
    if (const char* signalNumber = std::getenv(dieBySignalVariable))
    {
        const auto* display = zarn::test::programDisplay();
        std::printf("display server %d\n", display != nullptr ? display->pid : 0);
        std::fflush(stdout);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::raise(std::atoi(signalNumber));
        return;
    }
    const auto self = juce::File::getSpecialLocation(juce::File::currentExecutableFile);
    const char* thisTest = "AppProcess.AGuiTestProgramThatDiesByASignalTakesItsDisplayServerWithIt";
    for (const int signalNumber : {SIGSEGV, SIGABRT, SIGKILL})
    {
        SCOPED_TRACE(strsignal(signalNumber));
        juce::ChildProcess process;
        ASSERT_TRUE(process.start(juce::StringArray{"/bin/sh", "-c",
                                                    juce::String("export ") + dieBySignalVariable + "=" +
                                                        juce::String(signalNumber) + "; exec '" +
                                                        self.getFullPathName() + "' --gtest_filter=" + thisTest +
                                                        " > '" + output.getFullPathName() + "'"},
                                  0));
        const bool ended = process.waitForProcessToFinish(waitLimitMs());
        if (!ended)
            process.kill();
        ASSERT_TRUE(ended);
        const auto printed = output.loadFileAsString();
        const int server = printed.fromFirstOccurrenceOf("display server ", false, false).getIntValue();
        ASSERT_GT(server, 0) << printed;
        const bool gone = waitForEnd(server, waitLimitMs());
        EXPECT_TRUE(gone) << "display server " << server << " outlived its program";
        if (!gone)
            ::kill(server, SIGKILL);
    }
}
