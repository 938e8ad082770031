// The console command "midi": MIDI bytes typed on the console, handed to the engine driver as received MIDI.
#pragma once

#include "ncl/Console.h"

namespace ce
{
/**
    "midi port,[DD]*": the port digit (0 DIN, 1..4 USB) becomes the cable of every word, and the hexadecimal bytes
    that follow go through the MIDI byte-stream parser into CaudioEngineDriver::injectMidi, as if they had arrived
    at that port. A handler lives until the process ends (the handler list keeps it).
*/
class Cmidiprocess : public CconsoleCmdHandler
{
public:
    /** Appends the handler to the console's handler list. */
    Cmidiprocess();

    /** True when the line was a "midi" command; "?" writes the help line and leaves the line to the others. */
    bool handle(Ctextstream* line, Ctextstream* out) override;
};
} // namespace ce
