// The gallery's running tree: the program's audio-engine root on the dummy driver, reset, then set up as a small
// show by text commands.
#pragma once

#include "ae/CaudioEngine.h"
#include "ae/CdummyAudioEngine.h"
#include "engine/AudioEngineTree.h"
#include "ncl/Cpar.h"

#include <cstddef>
#include <cstdio>
#include <memory>

namespace gallery
{
/**
    Starts a reset root as the program's own (making the dummy driver when there is none) and runs each command
    from the root; a refused command is named on stderr under who, and the rest still run.
*/
template <size_t N> std::unique_ptr<CaudioEngine> startShowEngine(const char* const (&commands)[N], const char* who)
{
    if (audioEngineDriver == nullptr)
        createDummyDriver();
    createAudioEngine();
    std::unique_ptr<CaudioEngine> engine(audioEngine);
    engine->start();
    engine->execText("@");
    engine->waitIdle();
    for (const char* text : commands)
        if (engine->execText(text) != 0)
            std::fprintf(stderr, "widget_gallery: %s: \"%s\" refused\n", who, text);
    engine->waitIdle();
    return engine;
}

/**
    The editor counts as connected while this lives: the model keeps meter values only then, and the widgets handed
    it as their connected flag (the key stretch, the RTA) show only then.
*/
class ShowConnected : public ncl::ConnectionState
{
public:
    bool isEditorConnected() const override { return true; }

private:
    const ncl::ScopedSeam<ncl::ConnectionState> connection{ncl::connectionSeam, this};
};
} // namespace gallery
