// A save that fails says so on the library's alert, for every kind of document: a full disk, a folder that cannot be
// written and a folder standing at the chosen name, each with its title and its reason.
#include "LibraryRig.h"
#include "library/ChannelPreset.h"
#include "library/ConsoleSnapshot.h"
#include "library/DocumentFrame.h"
#include "library/FaderLayerDocument.h"
#include "library/FxPreset.h"
#include "library/ShowFile.h"
#include "library/SnapshotSave.h"
#include "library/Snippet.h"
#include "support/FullDisk.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <optional>

using zarn::test::LibraryRig;

namespace
{
// Forces saves to fail and checks what the user is told. The first test crosses a table of save
// kinds with a table of obstacles: each obstacle prepares a file, the kind's function tries to
// save there, and the recorded alerts are searched for the kind's title. The second test calls
// describeWriteFailure directly, to pin how the path, the size and the error number lead to a
// reason.
class SaveFailureTest : public LibraryRig
{
};

/** One kind of save: how it is called and the alert a failure shows. */
struct Kind
{
    // Serves as the file name in the test's folder and as the label of a failing case.
    const char* name;
    std::function<bool(const juce::File&)> save;
    const char* title;
    /** The message line when the kind has its own; the reason is then the third line. */
    const char* message;
};

// Each lambda fixes the arguments its own save needs, so the test can call every kind with just a
// file. A new kind of document gets its failure cases by adding a row here.
const Kind kinds[] = {
    {"snapshot.snap", [](const juce::File& f) { return saveSnapshotFile(f, nullptr, SnapshotSaveKind::NewFile); },
     "SNAPSHOT SAVE ERROR", nullptr},
    {"master.snap", [](const juce::File& f) { return saveConsoleSnapshot(f); }, "SNAPSHOT SAVE ERROR", nullptr},
    {"preset.fx", [](const juce::File& f) { return saveFxPreset(f, 0); }, "FX PRESET SAVE ERROR", nullptr},
    {"preset.chn", [](const juce::File& f) { return saveChannelPreset(f, 0); }, "CHANNEL PRESET SAVE ERROR", nullptr},
    {"part.snip", [](const juce::File& f) { return saveSnippet(f); }, "FILE WRITE ERROR", "DURING SNIPPET SAVE"},
    {"live.show", [](const juce::File& f) { return saveShowFile(f); }, "SHOW SAVE ERROR", nullptr},
    {"mine.layer", [](const juce::File& f) { return saveFaderLayerFile(ce::editArea, 0, f); }, "FADER LAYER SAVE ERROR",
     nullptr},
};
} // namespace

TEST_F(SaveFailureTest, EveryKindOfSaveThatFailsShowsItsTitleAndTheReason)
{
    const auto taken = [this](const char* name)
    {
        // The path itself becomes a folder, so the save finds a directory where its file should
        // go.
        const auto file = folder.getChildFile("taken").getChildFile(name);
        file.createDirectory();
        return file;
    };
    // The parent is a plain file, so no file can be created below it.
    const auto blocked = [this](const char* name) { return write("blocker", "x").getChildFile(name); };
    // The file has content beforehand, so the test can tell whether a failed save destroyed it.
    const auto kept = [this](const char* name) { return write(name, "what was there"); };
    struct Failure
    {
        const char* what;
        std::function<juce::File(const char*)> place;
        bool full;
        const char* reason;
    };
    const Failure failures[] = {
        {"a folder at the chosen name", taken, false, "A FOLDER HAS THIS NAME"},
        {"a folder that cannot be written", blocked, false, "FOLDER NOT WRITABLE"},
        {"a full disk", kept, true, "DISK FULL"},
    };

    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    for (const auto& kind : kinds)
        for (const auto& failure : failures)
        {
            SCOPED_TRACE(std::string(kind.name) + ", " + failure.what);
            feedback.alerts.clear();
            const auto file = failure.place(kind.name);
            bool written = true;
            {
                // The block limits the full disk to the save alone; it has ended before the checks
                // below read the file back.
                std::optional<zarn::test::FullDisk> full;
                if (failure.full)
                    full.emplace();
                written = kind.save(file);
            }
            EXPECT_FALSE(written);
            // Searched by title instead of position, so other alerts recorded during the same save
            // do not disturb the check.
            const auto alert =
                std::find_if(feedback.alerts.begin(), feedback.alerts.end(),
                             [&kind](const zarn::test::RecordingFeedback::Shown& a) { return a.title == kind.title; });
            ASSERT_NE(alert, feedback.alerts.end());
            EXPECT_TRUE(alert->shown);
            // With its own message, a kind moves the reason down a line: a snippet on a full disk
            // gives "DURING SNIPPET SAVE" and then "DISK FULL". For the others the reason is the
            // message and the detail stays empty.
            EXPECT_EQ(alert->message, kind.message != nullptr ? kind.message : failure.reason);
            EXPECT_EQ(alert->detail, kind.message != nullptr ? failure.reason : "");
            if (failure.full)
            {
                // A save that runs out of room must leave the earlier document as it was.
                EXPECT_EQ(file.loadFileAsString(), "what was there");
            }
        }
    // Checked after all 21 failed saves, so a single busy count left behind by one of them shows
    // here.
    EXPECT_EQ(library::getBusyCount(), 0);
}

TEST_F(SaveFailureTest, TheReasonNamesWhatStoodInTheWay)
{
    const auto file = folder.getChildFile("a.fx");
    // Error number 0 with room for 10 bytes and nothing in the way leaves only the general text.
    EXPECT_STREQ(describeWriteFailure(file, 10, 0), "FILE NOT WRITTEN");
    EXPECT_STREQ(describeWriteFailure(file, 10, ENOSPC), "DISK FULL");
    // The size alone is enough to name a full disk: no error number is given, but no disk has this
    // much room.
    EXPECT_STREQ(describeWriteFailure(file, std::numeric_limits<int64_t>::max(), 0), "DISK FULL")
        << "less room left than the text needs";
    EXPECT_STREQ(describeWriteFailure(write("plain", "x").getChildFile("a.fx"), 10, ENOTDIR), "FOLDER NOT WRITABLE");
    // The same path turns into a folder only now, because the checks above need it free.
    ASSERT_TRUE(file.createDirectory());
    EXPECT_STREQ(describeWriteFailure(file, 10, EISDIR), "A FOLDER HAS THIS NAME");
}
