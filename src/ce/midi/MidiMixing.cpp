// The seam through which the MIDI engine reaches the console mirror's mixing state.
#include "ce/midi/MidiMixing.h"

namespace ce
{
ncl::Seam<MidiMixing> midiMixingSeam{"MIDI mixing"};
}
