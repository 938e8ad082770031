// USB-MIDI event words leave through the engine driver.
#include "ce/midi/UsbMidi.h"

#include "driver/CaudioEngineDriver.h"

namespace ce::usbmidi
{
void send(uint32_t w)
{
    if (auto* driver = audioEngineDriver)
        driver->sendMidi(w);
}
} // namespace ce::usbmidi
