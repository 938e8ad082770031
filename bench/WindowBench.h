// What every benchmark that opens the program's windows needs around it.
#pragma once

#include "BenchTree.h"
#include "support/AppWindows.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"

#include <benchmark/benchmark.h>

/**
    The display, the toolkit kept running, the window manager's atoms, a home folder of its own and the console's
    lines discarded, for as long as it lives. Without a display the benchmark is skipped and ready() is false.
*/
class WindowBench
{
public:
    WindowBench(benchmark::State& state, const char* homePrefix)
        : home(homePrefix), quiet(zarn::test::ConsoleLines::discard)
    {
        if (!display.isOpen())
        {
            state.SkipWithError("no display");
            return;
        }
        keepToolkitRunning();
        zarn::test::internWindowManagerAtoms();
    }

    bool ready() const { return display.isOpen(); }
    const juce::File& homeFolder() const { return home.folder; }

private:
    zarn::test::XDisplay display;
    const zarn::test::ScopedHome home;
    const zarn::test::ConsoleLines quiet;
};
