// The audio-engine tree of the console mirror, as the control engine's user controls and MIDI engine reach it.
#pragma once

class CaudioEngine;

namespace sfc
{
/**
    The audio-engine root that holds the console mirror "$ctl", or null while there is none (a control engine built
    outside a full tree). Its reference tables are fixed once built, so any thread may follow them without a lock.
*/
CaudioEngine* getConsoleAudioEngine();
} // namespace sfc
