// Benchmarks of the library's snapshot documents: a full snapshot saved and loaded, and its size against the
// snapshot limits (pool and text buffer); and of the library window: a folder of 1,000 library files listed, a show
// of 1,000 scenes refreshed and scrolled by one row, the SNAP tab's SAVE into a show of 999 scenes, the SHOW tab's
// OPEN of a show of 1,000, and the CHAN tab's selection of a bus preset and a drag across its dots.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "library/ChannelPreset.h"
#include "library/DocumentFrame.h"
#include "library/ShowFile.h"
#include "library/SnapshotLoad.h"
#include "library/SnapshotSave.h"
#include "library/pages/Library.h"
#include "popups/NameEditor.h"
#include "shell/FileTypeTable.h"
#include "shell/ShowList.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"
#include "views/CallbackEvent.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <juce_core/juce_core.h>

namespace
{
/** A started engine with HOME and the documents in a folder of their own, its console lines swallowed. */
class BenchEngine
{
public:
    BenchEngine()
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = 1000000;
        startEngine(options);
    }

    ~BenchEngine() { stopEngine(); }

    /** Saves the state as it is now with every strip named after variant, so that two files differ everywhere. */
    juce::File saveNamed(int variant)
    {
        for (auto* strip : audioEngine->strips)
        {
            strip->name->setFromText(juce::String::formatted("V%d STRIP %d", variant, strip->stripNumber).toRawUTF8());
            strip->fdr->setValue(variant == 0 ? -20.0f : 0.0f);
        }
        audioEngine->waitIdle();
        const auto file = home.folder.getChildFile("snapshot" + juce::String(variant) + ".snap");
        saveSnapshotFile(file, nullptr, SnapshotSaveKind::NewFile);
        return file;
    }

private:
    zarn::test::ScopedHome home{"zarn-library-bench"};
    zarn::test::ConsoleLines quiet{zarn::test::ConsoleLines::discard};
};

void reportSize(benchmark::State& state, const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    const auto& limits = getDocumentLimits(DocumentKind::snapshot);
    ncl::JsonDocument document(limits.pool);
    const bool parsed = parseDocument(document, bytes) == ncl::JsonDocument::ParseResult::ok;
    state.counters["text_bytes"] = (double) bytes.getSize();
    state.counters["text_limit"] = (double) (limits.textBuffer - 1);
    state.counters["pool_bytes"] = (double) document.memoryUsage();
    state.counters["pool_limit"] = (double) limits.pool;
    if (!parsed || bytes.getSize() >= limits.textBuffer)
        state.SkipWithError("the full snapshot does not fit the snapshot limits");
}

/** A show of count scenes open in the editor, its file in folder; the editor's show list emptied on the way out. */
class OpenShow
{
public:
    OpenShow(const juce::File& folderIn, int count) : library(*CcontrolEngine::getLocal()->library), folder(folderIn)
    {
        fill(count);
        library.activeShow->setFromText((folder.getFullPathName() + "/tour.show").toRawUTF8(), -1, ncl::force);
        library.setShowFolder((folder.getFullPathName() + "/").toRawUTF8());
    }
    ~OpenShow()
    {
        library.setCount(0);
        library.rebuildList();
        library.activeShow->setFromText("", -1, ncl::force);
        libraryMode().setIndex(libraryModeEdit);
    }
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto& e = library.getEntry(i);
            std::memset(&e, 0, sizeof e);
            std::snprintf(e.name, sizeof e.name, "Scene %d", i + 1);
            std::snprintf(e.path, sizeof e.path, "%s/Scene %d.snap", folder.getFullPathName().toRawUTF8(), i + 1);
        }
        library.setCount(count);
        library.rebuildList();
    }
    ce::Clibrary& library;
    const juce::File folder;
};

// A new file of the whole state: export, pretty text and the write through a temporary file.
void BM_SnapshotSave(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    BenchEngine engine;
    const auto file = engine.saveNamed(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(saveSnapshotFile(file, nullptr, SnapshotSaveKind::NewFile));
    reportSize(state, file);
}
BENCHMARK(BM_SnapshotSave)->Unit(benchmark::kMillisecond);

// A full snapshot read, parsed, upgraded and applied, alternating between two files that differ in every strip so
// that each load changes values; argument 0 the scoped load (no scope: everything), 1 the restore.
void BM_SnapshotLoad(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    BenchEngine engine;
    const juce::File files[] = {engine.saveNamed(0), engine.saveNamed(1)};
    const auto mode = state.range(0) == 0 ? SnapshotApplyMode::Load : SnapshotApplyMode::Restore;
    int n = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(loadSnapshotFile(files[n++ & 1], nullptr, nullptr, mode, Quiet::no, RoutingOnly::no));
        state.PauseTiming();
        audioEngine->waitIdle();
        state.ResumeTiming();
    }
    reportSize(state, files[0]);
}
BENCHMARK(BM_SnapshotLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
/**
    The library window's mode and tab are made once and deleted when the toolkit shuts down: from the first library
    window on, the toolkit stays up until the program ends (never shut down during exit, when the trees and the
    toolkit's own statics are gone), however often a benchmark runs.
*/
void keepToolkitUp()
{
    [[maybe_unused]] static const auto* toolkit = new juce::ScopedJuceInitialiser_GUI();
}

/** 1,000 files of the library's kinds in a folder of the bench's own. */
juce::File makeLibraryFolder(const juce::File& home)
{
    const auto folder = home.getChildFile("library-1000");
    folder.createDirectory();
    const char* extensions[] = {".snap", ".fx", ".snip", ".chn", ".bus", ".wav", ".show", ".rout"};
    for (int i = 0; i < 1000; ++i)
        folder.getChildFile(juce::String::formatted("Scene %04d", i) + extensions[i % 8]).replaceWithText("{}");
    return folder;
}

// The window's browser reads, sorts and shows a folder of 1,000 library files.
void BM_LibraryFolderListed(benchmark::State& state)
{
    keepToolkitUp();
    BenchEngine engine;
    Library window;
    const auto folder = makeLibraryFolder(
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zarn-library-bench", ""));
    const std::string path = folder.getFullPathName().toStdString();
    for (auto _ : state)
        window.getBrowser().setFolder(path.c_str());
    state.counters["files"] = window.getBrowser().getFileList().count;
    folder.getParentDirectory().deleteRecursively();
}
BENCHMARK(BM_LibraryFolderListed)->Unit(benchmark::kMillisecond);

// A show of 1,000 scenes: the editor's list refreshed (argument 0), and scrolled by one row (argument 1).
void BM_ShowListRefreshAndScroll(benchmark::State& state)
{
    keepToolkitUp();
    BenchEngine engine;
    auto& library = *CcontrolEngine::getLocal()->library;
    for (int i = 0; i < ce::Clibrary::capacity; ++i)
    {
        auto& e = library.getEntry(i);
        std::memset(&e, 0, sizeof e);
        std::snprintf(e.name, sizeof e.name, "Scene %d", i + 1);
        std::snprintf(e.path, sizeof e.path, "/shows/tour/act%d/Scene %d.snap", i / 100, i + 1);
        std::snprintf(e.tag, sizeof e.tag, "#%d", i + 1);
        e.flagL = (uint8_t) (i % 3 == 0);
    }
    library.setCount(ce::Clibrary::capacity);
    library.rebuildList();
    Library window;
    auto& list = window.getLocalList();
    auto& position = list.getPositionParameter();
    int row = 0;
    for (auto _ : state)
    {
        if (state.range(0) == 0)
            list.refresh();
        else
        {
            // The list's own notice of its position does the redraw, as a click on the scroll bar's arrow does.
            position.setIndex(row = (row + 1) % 990, ncl::noForce, ncl::editorSource);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
        }
    }
    library.setCount(0);
    library.rebuildList();
}
BENCHMARK(BM_ShowListRefreshAndScroll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The SNAP tab's SAVE in SHOW mode into a show already holding 999 scenes: the new file written and added as the
// 1,000th scene after the cursor, the list rebuilt and redrawn.
void BM_SnapSaveIntoFullShow(benchmark::State& state)
{
    keepToolkitUp();
    BenchEngine engine;
    const auto folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zarn-snap-bench", "");
    folder.createDirectory();
    {
        OpenShow show(folder, 999);
        Library window;
        libraryMode().setIndex(libraryModeShow);
        auto& page = window.getSnapPage();
        int n = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            show.fill(999);
            page.snapshotName.setFromText(juce::String::formatted("New %d", ++n).toRawUTF8(), -1, ncl::force);
            state.ResumeTiming();
            page.handleMessage(CallbackEvent(CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr));
        }
        state.counters["scenes"] = show.library.getCount();
    }
    folder.deleteRecursively();
}
BENCHMARK(BM_SnapSaveIntoFullShow)->Unit(benchmark::kMillisecond);

// The SHOW tab's OPEN of a 1,000-scene show: the file read, the scenes resolved in the show's folder, the list
// rebuilt and the editor's show list redrawn.
void BM_ShowOpenThroughShowTab(benchmark::State& state)
{
    keepToolkitUp();
    BenchEngine engine;
    const auto folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zarn-show-bench", "");
    folder.createDirectory();
    {
        OpenShow show(folder, ce::Clibrary::capacity);
        const auto file = folder.getChildFile("tour.show");
        saveShowFile(file);
        Library window;
        auto& page = window.getShowPage();
        FileListEntry entry;
        std::strcpy(entry.displayName, "tour");
        std::strcpy(entry.fileName, "tour.show");
        entry.type = FileTypeCode::show;
        entry.selected = 1;
        const std::string path = file.getFullPathName().toStdString();
        page.setSelection(&entry, nullptr, path.c_str());
        for (auto _ : state)
            page.buttonClicked(&page.getKey(LibShow::openKey));
        state.counters["scenes"] = show.library.getCount();
    }
    folder.deleteRecursively();
}
BENCHMARK(BM_ShowOpenThroughShowTab)->Unit(benchmark::kMillisecond);

// The CHAN tab with a bus preset: its selection in the browser (argument 0: the file's information read, the page
// refreshed and its dots shown, with the notices that follow), and one drag from the first dot across every dot it
// shows (argument 1: each dot written, with the notices that follow).
void BM_ChannelTabBusPreset(benchmark::State& state)
{
    keepToolkitUp();
    BenchEngine engine;
    constexpr int bus1 = 48;
    const auto folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zarn-chan-bench", "");
    folder.createDirectory();
    const auto file = folder.getChildFile("drums.bus");
    saveChannelPreset(file, bus1);
    {
        Library window;
        // The dots are placed when the window is laid out at its size.
        window.setSize(1230, 440);
        auto& page = window.getChannelPage();
        FileListEntry entry;
        std::strcpy(entry.displayName, "drums");
        std::strcpy(entry.fileName, "drums.bus");
        entry.type = FileTypeCode::busPreset;
        entry.selected = 1;
        const std::string path = file.getFullPathName().toStdString();
        auto* messages = juce::MessageManager::getInstance();
        // The window's own start-up notices clear the page's selection: they go first.
        messages->runDispatchLoopUntil(0);
        page.setSelection(&entry, nullptr, path.c_str());
        messages->runDispatchLoopUntil(0);
        std::vector<juce::Point<float>> centres;
        for (int d = 0; d < presettabs::dotCount; ++d)
            if (page.getDot(d).isVisible())
                centres.push_back(page.getDot(d).getBounds().getCentre().toFloat());
        if (centres.empty())
        {
            // The drag below starts on the first dot: without one the page did not take the selection.
            state.SkipWithError("the bus preset's selection shows no dots");
            folder.deleteRecursively();
            return;
        }
        const auto now = juce::Time::getCurrentTime();
        const auto at = [&](juce::Point<float> point)
        { return zarn::test::mouseEvent(page, point, zarn::test::leftButton(), centres.front(), now, now, 1); };
        for (auto _ : state)
        {
            if (state.range(0) == 0)
            {
                state.PauseTiming();
                page.setSelection(nullptr, nullptr, "");
                messages->runDispatchLoopUntil(0);
                state.ResumeTiming();
                page.setSelection(&entry, nullptr, path.c_str());
            }
            else
            {
                page.mouseDown(at(centres.front()));
                for (const auto point : centres)
                    page.mouseDrag(at(point));
                page.mouseUp(at(centres.back()));
            }
            messages->runDispatchLoopUntil(0);
        }
        state.counters["dots"] = (double) centres.size();
    }
    folder.deleteRecursively();
}
BENCHMARK(BM_ChannelTabBusPreset)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
