// Benchmarks of the library browser's list: a folder of 1,000 files scanned and sorted in each of the four orders.
#include "shell/FileList.h"

#include <benchmark/benchmark.h>
#include <juce_core/juce_core.h>

namespace
{
/** 1,000 files of the table's types with names and times in no order, in a folder of their own. */
class ThousandFiles
{
public:
    ThousandFiles()
    {
        folder.createDirectory();
        const char* extensions[] = {".snap", ".show", ".chn", ".wav", ".fx", ".snip"};
        auto random = juce::Random(53);
        for (int i = 0; i < 1000; ++i)
        {
            const auto name = juce::String::toHexString(random.nextInt()) + extensions[i % 6];
            const auto file = folder.getChildFile(name);
            file.replaceWithText("x");
            file.setLastModificationTime(juce::Time(2020 + random.nextInt(5), random.nextInt(12), 1, 0, 0));
        }
    }
    ~ThousandFiles() { folder.deleteRecursively(); }

    const juce::File folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zarn-filelist-bench", "");
};

void scanAndSort(benchmark::State& state)
{
    static ThousandFiles files;
    const auto order = (filebrowser::FileOrder) state.range(0);
    FileList list;
    list.medium = FileList::workingMedium;
    for (auto _ : state)
    {
        filebrowser::scanFolder(list, files.folder, filebrowser::libraryUsage);
        filebrowser::sortEntries(list, 0, list.count - 1, order);
        benchmark::DoNotOptimize(list.entries.data());
    }
    state.counters["entries"] = list.count;
}
} // namespace

// Name, type, oldest first, newest first.
BENCHMARK(scanAndSort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
