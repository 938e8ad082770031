// Engine start-up: brings the whole state model to life in its fixed order, and takes it down again.
#pragma once

#include "ce/Cstatestorage.h"

namespace ae
{
class Csysconfig;
}

/**
    The environment variable naming the local address the console link's UDP socket binds to; unset, it binds to
    every interface. With "127.0.0.1" no probe leaves this computer: the tests and the console simulator use it.
*/
constexpr const char* linkBindVariable = "ZARN_LINK_ADDRESS";

/** What the layers above the state model give the start-up. */
struct EngineStartOptions
{
    /** Period of the state-storage thread's writes. */
    int snapshotPeriodMs = ce::Cstatestorage::defaultPeriodMs;
    /** The widget set's palette computation, called last with the "gamma" preference; null skips it. */
    void (*setPaletteGamma)(float gamma) = nullptr;
};

/**
    Console stream, log flags, platform commands, application-data folder, simulated driver, the audio-engine root
    with both control engines, tree start, reset, factory documents, console-link objects, persistent system
    configuration, restore of the newest snapshot or the factory state, start-up mute, the fixed system values, the
    edit-layer counts, the palette and the start page. Problems are only printed on the console stream.

    Runs on the message thread; a second call while the engine runs does nothing.
*/
void startEngine(const EngineStartOptions& options = {});

/** True between startEngine() and stopEngine(). */
bool isEngineStarted();

/** Stops the storage thread and the link, then deletes the trees (the driver stays); startEngine() may follow. */
void stopEngine();

/** The system configuration node the start-up loaded; null before start-up. */
ae::Csysconfig* getSystemConfig();
