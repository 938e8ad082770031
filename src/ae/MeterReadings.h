// What each meter slot shows, read from an audio-engine root's meter stores; every read also keeps the meter
// subscribed, so a meter that is on screen keeps its values coming.
#pragma once

#include "models/graphs/MeterLaw.h"

class CaudioEngine;

namespace ncl
{
class Cpar;
}

namespace ae
{
/**
    The meters of one audio-engine root by slot (graphs::meters::Slot) and source index: what a meter widget is
    handed to show. It only points at the root, so it is copied freely; without a root it reads nothing and has no
    tick. Read on the message thread, on the tick, as the model's meter getters are.
*/
class MeterReadings
{
public:
    /** A level and the hold flag of its signal. */
    struct Level
    {
        bool valid = false;
        int level = 0;
        bool hold = false;
    };

    /** A gate or dynamics block's gain reduction and on switch. */
    struct Gain
    {
        bool valid = false;
        float gain = 0.0f;
        bool on = false;
    };

    /** Reads nothing. */
    MeterReadings() = default;
    /** Reads engine's meters (null: nothing). */
    explicit MeterReadings(CaudioEngine* engine);

    /** The root's meter tick, which the link notifies after each meter datagram; null without a root. */
    ncl::Cpar* tick() const;

    /**
        The level of slot for source index (strip, source position, output, monitor, unit or group) and side (0
        left, 1 right) of a level slot: 0 to 3, 6 and 8 to 12. Not valid for any other slot, or for a source index
        outside its table (strips 0 to 75, units and groups 0 to 15, monitors 0 and 1): nothing is read then.
    */
    Level level(int slot, int source, int side) const;

    /** The gate or dynamics gain of strip (slots 4 and 5); not valid outside strips 0 to 75 or without the block. */
    Gain gain(int slot, int strip) const;

    /** The post-insert meter of strip (slot 7); false when the strip is outside 0 to 75 or has no post insert. */
    bool insertMeter(int strip, int& value) const;

private:
    CaudioEngine* engine = nullptr;
};
} // namespace ae
