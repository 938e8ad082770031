// The MIDI devices of the computer as the surface layer sees them.
#include "surface/MidiPorts.h"

namespace sfc
{
ncl::Seam<MidiPorts> midiPortsSeam{"MIDI devices"};
} // namespace sfc
