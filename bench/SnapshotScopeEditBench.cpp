// Benchmarks of the scope editor in SAFE LOAD mode over a started engine: the large ALL key until every shown dot has
// heard its strings (each character written notifies the dots of its string), and the rebind that the scope's own
// NO GLOB flag runs, until the dots have dropped the console's safes.
#include "ce/CcontrolEngine.h"
#include "ce/Cscopes.h"
#include "engine/EngineStart.h"
#include "gui_modules/IconButton.h"
#include "library/ScopeGate.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/**
    A started engine and a scope editor in SAFE LOAD mode over a standalone scope node, compared with the console
    mirror's safes. The toolkit stays up from the first editor on until the program ends, as the library window's
    benchmarks keep it.
*/
class ScopeEditBench
{
public:
    ScopeEditBench()
    {
        [[maybe_unused]] static const auto* toolkit = new juce::ScopedJuceInitialiser_GUI();
        EngineStartOptions options;
        options.snapshotPeriodMs = 1000000;
        startEngine(options);
        editor = std::make_unique<SnapshotScopeEdit>(nullptr, CcontrolEngine::getMirror());
        editor->bindScopes(&scope, scopes::safeLoad);
    }

    ~ScopeEditBench()
    {
        editor.reset();
        stopEngine();
    }

    /** Whether every dot the editor shows stands in the scope (in) or none does (!in). */
    bool allShown(bool in) const
    {
        for (int i = 0; i < scopes::editorDotCount; ++i)
            if (editor->getDot(i).isVisible() && (editor->getDot(i).getState() == scopes::in) != in)
                return false;
        return true;
    }

    /** Every string of the scope emptied, and every shown dot told. */
    bool clear()
    {
        library::forEachScopeString(scope,
                                    [](ncl::CparStr* s) { s->setFromText("", -1, ncl::noForce, ncl::editorSource); });
        return zarn::test::pumpMessagesUntil([this] { return allShown(false); });
    }

    /** The scope's NO GLOB flag set to on, and the dots rebound: without it they compare with the safes. */
    bool setNoGlob(bool on)
    {
        scope.flag->setIndex(on ? 1 : 0, ncl::noForce, ncl::editorSource);
        return zarn::test::pumpMessagesUntil([this, on] { return (editor->getDot(0).getCompare() == nullptr) == on; });
    }

    zarn::test::ScopedHome home{"zarn-scope-edit-bench"};
    zarn::test::ConsoleLines quiet{zarn::test::ConsoleLines::discard};
    ce::Cscopes scope{nullptr, false, 0};
    std::unique_ptr<SnapshotScopeEdit> editor;
};

// The large ALL key over an empty scope, timed until every shown dot stands in.
void BM_ScopeEditLargeAll(benchmark::State& state)
{
    ScopeEditBench bench;
    auto& all = bench.editor->getButton(SnapshotScopeEdit::Layout::largeAll);
    for (auto _ : state)
    {
        state.PauseTiming();
        const bool cleared = bench.clear();
        state.ResumeTiming();
        bench.editor->buttonClicked(&all);
        if (!cleared || !zarn::test::pumpMessagesUntil([&] { return bench.allShown(true); }))
        {
            state.SkipWithError("the dots did not follow the scope");
            return;
        }
    }
}
BENCHMARK(BM_ScopeEditLargeAll)->Unit(benchmark::kMillisecond);

// The NO GLOB flag switched on, timed until the flag's own notice has rebound the dots without the safes.
void BM_ScopeEditRebindAfterNoGlob(benchmark::State& state)
{
    ScopeEditBench bench;
    for (auto _ : state)
    {
        state.PauseTiming();
        const bool back = bench.setNoGlob(false);
        state.ResumeTiming();
        if (!back || !bench.setNoGlob(true))
        {
            state.SkipWithError("the dots were not rebound");
            return;
        }
    }
}
BENCHMARK(BM_ScopeEditRebindAfterNoGlob)->Unit(benchmark::kMillisecond);
} // namespace
