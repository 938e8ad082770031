// The benchmarks' tree: the toolkit, the dummy driver in the program's place and a started audio-engine root reset to
// its defaults.
#pragma once

#include "ae/CaudioEngine.h"
#include "ae/CdummyAudioEngine.h"
#include "engine/AudioEngineTree.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    Starts the toolkit for the rest of the process: windows and pages keep objects that the toolkit deletes when it
    shuts down (view parameters kept until shut-down among them), so it must not shut down between two runs of a
    benchmark that builds them, nor during the process's own exit, after the objects it would delete are gone.
*/
inline void keepToolkitRunning()
{
    [[maybe_unused]] static const auto* toolkit = new juce::ScopedJuceInitialiser_GUI;
}

/**
    While it lives: the toolkit, the dummy driver as the program's, and a started root reset to its defaults, also
    installed as the program's root when asked (for widgets that find their nodes there). Everything goes back as it
    was when it goes, after the members of its owner declared after it.
*/
class BenchTree
{
public:
    enum Install
    {
        ownRoot,
        programRoot
    };

    explicit BenchTree(Install install = ownRoot) : previousDriver(audioEngineDriver), installed(install == programRoot)
    {
        audioEngineDriver = &driver;
        engine = makeAudioEngine();
        engine->start();
        engine->execText("@");
        engine->waitIdle();
        if (installed)
            audioEngine = engine.get();
    }

    ~BenchTree()
    {
        if (installed)
            audioEngine = nullptr;
        engine.reset();
        audioEngineDriver = previousDriver;
    }

    BenchTree(const BenchTree&) = delete;
    BenchTree& operator=(const BenchTree&) = delete;

    const juce::ScopedJuceInitialiser_GUI gui;
    CdummyAudioEngine driver;
    CaudioEngineDriver* const previousDriver;
    std::unique_ptr<CaudioEngine> engine;

private:
    const bool installed;
};
