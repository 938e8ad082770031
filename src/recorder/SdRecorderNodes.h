// What the SD recorder's parts show and write, handed to them by their maker: the card node, the editor-local
// values they share, the ticks they follow and the meters they read.
#pragma once

#include "ae/MeterReadings.h"
#include "ncl/Cpar.h"

class CaudioEngine;
class CcontrolEngine;

namespace ae
{
class Ccards;
}

/**
    The card node "cards" of the console mirror and what the recorder parts use beside it. The two editor-local view
    values go by the names the recorder gives them: recorderStatus (the window's message code, 0..11) and popupSelect
    (the open pop-up, 0..99; 11 the SD card settings). The optional ones may be null: without a tick the reels stand
    and the jog locates nothing, without "clkrate" the console counts as 48 kHz, without "midiEnabled" the Dorvik
    refreshes that need it are not made.
*/
struct SdRecorderNodes
{
    ae::Ccards& cards;
    ncl::Cpar& recorderStatus;
    ncl::Cpar& popupSelect;
    /** The editor-local engine's 100 ms tick. */
    ncl::Cpar* tick = nullptr;
    /** The console's sample rate "clkrate" in Hz. */
    ncl::Cpar* clockRate = nullptr;
    /** The local preference that enables the Dorvik MIDI bridge. */
    ncl::Cpar* midiEnabled = nullptr;
    ae::MeterReadings meters;
    /** The editor-local engine whose connected flag tells whether a request can reach the console; null = never. */
    const CcontrolEngine* localEngine = nullptr;

    /** While no console is connected, requests to describe a list have nowhere to go. */
    bool connected() const;

    /** The nodes of the program's trees; the engine must have its card node and editor-local engine. */
    static SdRecorderNodes of(CaudioEngine& engine);
};
