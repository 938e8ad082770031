// The seam of the MIDI side of the fader slots.
#include "ce/MidiFaderPort.h"

namespace ce
{
ncl::Seam<MidiFaderPort> midiFaderPortSeam{"MIDI fader port"};
}
