// What each meter slot shows, read from the audio-engine model's meter stores; every read also keeps the meter
// subscribed, so a meter that is on screen keeps its values coming.
#pragma once

class CaudioEngine;

namespace graphs::meters
{
/** What a meter shows: its slot, fixed when it is built. */
enum Slot : int
{
    stripInput = 0,
    stripOutput = 1,
    inputSource = 2,
    outputSignal = 3,
    gateGain = 4,
    dynamicsGain = 5,
    monitorPair = 6,
    insertGain = 7,
    fxInput = 8,
    fxOutput = 9,
    dcaInput = 10,
    dcaOutput = 11,
    soloBus = 12
};

/** A level and the hold flag of its signal (slots 0 to 3). */
struct LevelReading
{
    bool valid = false;
    int level = 0;
    bool hold = false;
};

/**
    The level of slot for source index (strip, source position, output, monitor, unit or group) and side (0 left,
    1 right) of a level slot: 0 to 3, 6 and 8 to 12. Not valid for any other slot, or for a source index outside
    its table (strips 0 to 75, units and groups 0 to 15, monitors 0 and 1): nothing is read then.
*/
LevelReading readLevel(CaudioEngine& engine, int slot, int source, int side);

/** A gate or dynamics block's gain reduction and on switch (slots 4 and 5). */
struct GainReading
{
    bool valid = false;
    float gain = 0.0f;
    bool on = false;
};

/** Not valid when the strip is outside 0 to 75 or has no such block. */
GainReading readGain(CaudioEngine& engine, int slot, int strip);

/** The post-insert meter of strip (slot 7); false when the strip is outside 0 to 75 or has no post insert. */
bool readInsertMeter(CaudioEngine& engine, int strip, int& value);
} // namespace graphs::meters
