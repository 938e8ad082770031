// USB-MIDI event words leave through the engine driver.
#include "ce/midi/UsbMidi.h"

#include "ae/CaudioEngineDriver.h"

namespace ce::usbmidi
{
void send(uint32_t w)
{
    if (auto* driver = audioEngineDriver)
        driver->sendMidi(w);
}
} // namespace ce::usbmidi
