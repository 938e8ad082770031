// The engine's start and quit with pipes, folders, links and cut files where the state slot files and their
// temporary files go: neither waits, nothing outside the configuration folder changes, a refused slot is a damaged one.
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "docs/FileBytes.h"
#include "engine/EngineStart.h"
#include "ncl/Cpar.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"
#include "support/TestEnvironment.h"
#include "support/TestTime.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

/** How much longer than the same step of a clean run a start or a quit may take, and a little more for a loaded
    machine's hiccups (scaled): a step that waits on a planted entry takes seconds more than a clean one. */
constexpr double stepFactor = 3.0;
constexpr int stepSlackMs = 2000;

/** The hang guard of one step, before the time scale. */
constexpr int stepGuardSeconds = 60;

/**
    Ends the process when a step outlives its deadline (scaled): an open that waits on a pipe cannot be interrupted,
    and a hung step would hold the whole test run.
*/
class Deadline
{
public:
    Deadline(std::string stepIn, int seconds)
        : step(std::move(stepIn)),
          thread(
              [this, seconds]
              {
                  const auto guard = zarn::test::scaled(std::chrono::seconds(seconds));
                  std::unique_lock<std::mutex> lock(mutex);
                  if (!ended.wait_for(lock, guard, [this] { return done; }))
                  {
                      std::fprintf(stderr, "%s did not end within %lld s\n", step.c_str(),
                                   (long long) std::chrono::duration_cast<std::chrono::seconds>(guard).count());
                      std::_Exit(1);
                  }
              })
    {
    }
    ~Deadline()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        ended.notify_one();
        thread.join();
    }

private:
    std::string step;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread thread;
};

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/** What a step may take against the same step of a clean run measured in the same case. */
double boundFor(double cleanSeconds)
{
    return stepFactor * cleanSeconds + zarn::test::scaledMs(stepSlackMs) / 1000.0;
}

/** The home folder of one case: the configuration folder, and a folder with a file outside it for links to reach. */
struct Home
{
    zarn::test::ScopedHome home{"zarn-hostile-slots"};
    juce::File config = home.appData("");
    juce::File outside = home.folder.getChildFile("outside");
    juce::File victim = outside.getChildFile("victim.txt");

    juce::File slot(int k) const { return home.appData(".state_data_file_2.bin." + juce::String(k)); }
    /** The fixed name that slot k's temporary file once had. */
    juce::File oldTemporary(int k) const { return home.appData(".state_data_file_2.bin." + juce::String(k) + ".tmp"); }

    /** Every entry below the home folder but the configuration folder, with what shows a change to it. */
    std::map<std::string, std::string> outsideListing() const
    {
        std::map<std::string, std::string> listing;
        for (const auto& entry :
             home.folder.findChildFiles(juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no))
        {
            if (entry == config || entry.isAChildOf(config))
                continue;
            struct stat status = {};
            ::lstat(entry.getFullPathName().toRawUTF8(), &status);
            listing[entry.getFullPathName().toStdString()] =
                std::to_string(status.st_mode) + " " + std::to_string(status.st_size) + " " +
                std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + " " +
                (entry.existsAsFile() && !entry.isSymbolicLink() ? entry.loadFileAsString().toStdString() : "");
        }
        return listing;
    }
};

bool makePipe(const juce::File& file)
{
    return ::mkfifo(file.getFullPathName().toRawUTF8(), 0600) == 0;
}

/** The name of the temporary file that the save of slot would make as its n-th in this process. */
juce::File writerName(const juce::File& slot, int n)
{
    const auto unique = juce::String::toHexString((int) ::getpid()) + "-" + juce::String::toHexString(n);
    return slot.getSiblingFile(getTemporaryFilePattern(slot).replace("*", unique));
}

struct Case
{
    const char* name;
    void (*plant)(const Home&);
    /** An older valid slot lies beside the planted one. */
    bool keepsSaved;
    /** The session's state reaches a slot: a folder in the slot's place is never replaced, so its writes fail. */
    bool replaced;
};

// clang-format off
const Case cases[] = {
    {"pipe at a slot", [](const Home& h) { ASSERT_TRUE(makePipe(h.slot(0))); }, true, true},
    {"pipe at the only slot", [](const Home& h) { ASSERT_TRUE(makePipe(h.slot(0))); }, false, true},
    {"folder at a slot", [](const Home& h) { ASSERT_TRUE(h.slot(0).getChildFile("keep").create()); }, true, false},
    {"link to /dev/zero at a slot",
     [](const Home& h) { ASSERT_TRUE(juce::File("/dev/zero").createSymbolicLink(h.slot(0), true)); }, true, true},
    {"cut slot", [](const Home& h) { ASSERT_TRUE(h.slot(0).replaceWithText("twenty bytes of slot")); }, true, true},
    {"pipes at the old temporary names",
     [](const Home& h)
     {
         for (int k = 0; k < 4; ++k)
             ASSERT_TRUE(makePipe(h.oldTemporary(k)));
     }, true, true},
    {"links at the old temporary names",
     [](const Home& h)
     {
         for (int k = 0; k < 4; ++k)
             ASSERT_TRUE(h.victim.createSymbolicLink(h.oldTemporary(k), true));
     }, true, true},
    {"pipes and links at the writer's names",
     [](const Home& h)
     {
         for (int k = 0; k < 4; ++k)
             for (int n = 0; n < 24; ++n)
             {
                 const auto name = writerName(h.slot(k), n);
                 if (n % 3 == 0)
                     ASSERT_TRUE(makePipe(name));
                 else
                     ASSERT_TRUE((n % 3 == 1 ? h.victim : h.outside).createSymbolicLink(name, true));
             }
     }, true, true},
};
// clang-format on

ncl::Cpar& channelName()
{
    return *audioEngine->resolvePath("/ch.1.name")->asPar();
}

void start(int snapshotPeriodMs)
{
    EngineStartOptions options;
    options.snapshotPeriodMs = snapshotPeriodMs;
    startEngine(options);
}

/** The serial numbers of the valid slot records of the running engine's storage (0 for an invalid one). */
std::vector<uint32_t> slotNumbers()
{
    std::vector<uint32_t> numbers;
    for (int k = 0; k < ce::Cstatestorage::slotCount; ++k)
    {
        const auto slot = CcontrolEngine::getLocal()->stateStorage->getSlot(k);
        numbers.push_back(slot.valid ? slot.number : 0);
    }
    return numbers;
}

constexpr int noPeriodicWrites = 3600000;

/** Stops the engine however a case ends. */
struct StoppedAfter
{
    ~StoppedAfter() { stopEngine(); }
};
} // namespace

TEST(HostileSlotFiles, TheEngineStartsAndQuitsWithinSecondsAndNothingOutsideTheConfigurationFolderChanges)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Home h;
        const StoppedAfter stopped;
        ASSERT_TRUE(h.outside.createDirectory());
        ASSERT_TRUE(h.victim.replaceWithText("victim"));

        // A first run leaves one valid slot; it moves to slot 1, so that slot 0 is the first read and written. Its
        // start and quit are what this machine, however loaded, takes for each step with nothing planted.
        double cleanStart = 0.0, cleanQuit = 0.0;
        {
            zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
            auto began = Clock::now();
            {
                const Deadline deadline(std::string(c.name) + ": clean start", stepGuardSeconds);
                start(noPeriodicWrites);
            }
            cleanStart = secondsSince(began);
            channelName().setFromText("KICK");
            began = Clock::now();
            {
                const Deadline deadline(std::string(c.name) + ": clean quit", stepGuardSeconds);
                writeStateSnapshotNow();
                stopEngine();
            }
            cleanQuit = secondsSince(began);
        }
        ASSERT_TRUE(h.slot(0).existsAsFile());
        ASSERT_TRUE(c.keepsSaved ? h.slot(0).moveFileTo(h.slot(1)) : h.slot(0).deleteFile());
        c.plant(h);
        if (::testing::Test::HasFatalFailure())
            return;
        const auto before = h.outsideListing();

        zarn::test::ConsoleLines console;
        auto started = Clock::now();
        {
            const Deadline deadline(std::string(c.name) + ": start", stepGuardSeconds);
            start(100);
        }
        EXPECT_LT(secondsSince(started), boundFor(cleanStart)) << "a clean start took " << cleanStart << " s";
        EXPECT_EQ(console.contains("Could not load console state."), !c.keepsSaved) << console.text();
        if (c.keepsSaved)
        {
            EXPECT_STREQ(channelName().getString()->getText(), "KICK");
        }

        // The periodic writes run (or fail) while the planted entries lie there. The slots are read before the
        // change: a write that picks it up may end before they could be read after it, and then no later write
        // differs from it.
        const auto atStart = slotNumbers();
        channelName().setFromText("SNARE");
        EXPECT_TRUE(zarn::test::pumpMessagesUntil(
            [&] { return slotNumbers() != atStart || console.contains("SNAP: failed writing"); }, 5000));

        started = Clock::now();
        {
            const Deadline deadline(std::string(c.name) + ": quit", stepGuardSeconds);
            writeStateSnapshotNow();
            stopEngine();
        }
        EXPECT_LT(secondsSince(started), boundFor(cleanQuit)) << "a clean quit took " << cleanQuit << " s";
        EXPECT_EQ(h.outsideListing(), before);
        EXPECT_EQ(h.victim.loadFileAsString(), "victim");

        if (c.replaced)
        {
            // The next start finds the session's state.
            const zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
            start(noPeriodicWrites);
            EXPECT_STREQ(channelName().getString()->getText(), "SNARE");
            stopEngine();
        }
        else
        {
            EXPECT_TRUE(console.contains("SNAP: failed writing snapshot #0")) << console.text();
            EXPECT_TRUE(h.slot(0).isDirectory());
        }
    }
}
