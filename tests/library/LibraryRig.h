// The rig of the library tests: a started engine on a driver whose clock stands still, the library's alerts and
// busy screen recorded, a folder for the documents, and helpers to read what was written.
#pragma once

#include "ae/AeTestSupport.h"
#include "ae/CaudioEngine.h"
#include "ae/CdummyAudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "engine/FactoryDocuments.h"
#include "library/DocumentApply.h"
#include "library/LibraryFeedback.h"
#include "ncl/Cpar.h"
#include "ncl/Json.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zarn::test
{
/** The simulated driver, with its clock fixed at 9 March 2025, 14:05:07; it keeps the MIDI words sent. */
class FixedClockDriver final : public CdummyAudioEngine
{
public:
    void sendMidi(uint32_t event) override
    {
        const std::lock_guard<std::mutex> hold(midiLock);
        midiOut.push_back(event);
    }

    std::vector<uint32_t> takeMidi()
    {
        const std::lock_guard<std::mutex> hold(midiLock);
        return std::exchange(midiOut, {});
    }

    void getDateTime(uint8_t* hour, uint8_t* minute, uint8_t* second, uint8_t* day, uint8_t* month,
                     uint8_t* year) override
    {
        std::tm fixed{};
        fixed.tm_year = 125;
        fixed.tm_mon = 2;
        fixed.tm_mday = 9;
        fixed.tm_hour = 14;
        fixed.tm_min = 5;
        fixed.tm_sec = 7;
        dateTimeFields(fixed, hour, minute, second, day, month, year);
    }

private:
    std::mutex midiLock;
    std::vector<uint32_t> midiOut;
};

/** Every alert and busy-screen change the library makes, in order. */
class RecordingFeedback final : public library::LibraryFeedback
{
public:
    struct Shown
    {
        std::string title, message, detail;
        bool shown;
    };

    void setAlert(const library::Alert& alert, bool show) override
    {
        alerts.push_back({text(alert.title), text(alert.message), text(alert.detail), show});
    }
    void setBusyVisible(bool visible) override { busy.push_back(visible); }

    std::vector<Shown> alerts;
    std::vector<bool> busy;

private:
    static std::string text(const char* t) { return t != nullptr ? t : ""; }
};

/**
    One started engine per test suite (start-up takes a while), with HOME in a folder of its own so that no earlier
    state snapshot is restored; each test starts from the factory state with a fresh document folder.
*/
class LibraryRig : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        home = new ScopedHome("zarn-library");
        previousDriver = audioEngineDriver;
        audioEngineDriver = &clock;
        ConsoleLines quiet(ConsoleLines::discard);
        EngineStartOptions options;
        options.snapshotPeriodMs = 1000000;
        startEngine(options);
    }

    static void TearDownTestSuite()
    {
        {
            ConsoleLines quiet(ConsoleLines::discard);
            stopEngine();
        }
        audioEngineDriver = previousDriver;
        delete home;
        home = nullptr;
    }

protected:
    void SetUp() override
    {
        resetState();
        folder = home->folder.getChildFile("documents").getNonexistentChildFile("case", "");
        folder.createDirectory();
        library::libraryFeedbackSeam.install(&feedback);
    }

    void TearDown() override
    {
        library::libraryFeedbackSeam.install(nullptr);
        folder.deleteRecursively();
    }

    /** Back to the factory state, every change handled. */
    static void resetState()
    {
        ConsoleLines quiet(ConsoleLines::discard);
        applyFactoryDefaults(nullptr);
        audioEngine->waitIdle();
    }

    /** Every line of two dumps that the other lacks, for a readable failure. */
    static std::string difference(const std::string& a, const std::string& b)
    {
        auto lines = [](const std::string& text)
        {
            std::vector<std::string> out;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);)
                out.push_back(line);
            return out;
        };
        const auto left = lines(a), right = lines(b);
        std::string report;
        for (size_t i = 0, shown = 0; i < std::max(left.size(), right.size()) && shown < 20; ++i)
        {
            const auto l = i < left.size() ? left[i] : "", r = i < right.size() ? right[i] : "";
            if (l != r)
            {
                report += "- " + l.substr(0, 200) + "\n+ " + r.substr(0, 200) + "\n";
                ++shown;
            }
        }
        return report;
    }

    /** A parameter of the audio-engine tree by path ("ch.1.name"); fails the test when there is none. */
    static ncl::Cpar& ae(const char* path) { return parameterAt(audioEngine, path); }
    /** A parameter of the console mirror by path. */
    static ncl::Cpar& ce(const char* path) { return parameterAt(CcontrolEngine::getMirror(), path); }

    static ncl::Cpar& parameterAt(ncl::Cnode* node, const char* path)
    {
        auto* found = library::findNode(node, path);
        if (found == nullptr || found->asPar() == nullptr)
        {
            ADD_FAILURE() << "no parameter " << path;
            static ncl::Cpar none(nullptr);
            return none;
        }
        return *found->asPar();
    }

    static std::string textOf(const ncl::Cpar& par)
    {
        return par.getString() != nullptr ? par.getString()->getText() : "";
    }

    /** The text dump of the audio-engine tree and the console mirror, the state a snapshot carries. */
    static std::string dumpState()
    {
        StringStream out;
        audioEngine->dumpText(out, true);
        CcontrolEngine::getMirror()->dumpText(out, true);
        return out.text;
    }

    /** Parses a file into document; fails the test when it does not parse. */
    static void read(const juce::File& file, ncl::JsonDocument& document)
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes)) << file.getFullPathName();
        ASSERT_EQ(document.parse(static_cast<const char*>(bytes.getData()), bytes.getSize()),
                  ncl::JsonDocument::ParseResult::ok);
    }

    /** The keys of an object's members, in document order. */
    static std::vector<std::string> keysOf(ncl::JsonVariant object)
    {
        std::vector<std::string> keys;
        for (auto member : object.members())
            keys.emplace_back(member.key());
        return keys;
    }

    /** The MIDI words sent since the last call. */
    static std::vector<uint32_t> takeMidi() { return clock.takeMidi(); }

    /** Writes text as a file in the test's folder. */
    juce::File write(const char* name, const std::string& content) const
    {
        auto file = folder.getChildFile(name);
        file.replaceWithData(content.data(), content.size());
        return file;
    }

    RecordingFeedback feedback;
    juce::File folder;

private:
    static inline FixedClockDriver clock;
    static inline ScopedHome* home = nullptr;
    static inline CaudioEngineDriver* previousDriver = nullptr;
};
} // namespace zarn::test
