// The audio-engine root with both control engines in place: the whole state model of one run.
#pragma once

#include <memory>

class CaudioEngine;

/**
    Builds an audio-engine root together with its control engines, at their fixed place in the construction: the
    editor-local engine detached, then the console mirror "$ctl" under the root just before "globals". The root owns
    both and deletes them with itself. Message thread.
*/
std::unique_ptr<CaudioEngine> makeAudioEngine();

/** Builds the program's root (makeAudioEngine) and stores it in audioEngine; the start-up calls it once, after the
    driver. */
void createAudioEngine();
