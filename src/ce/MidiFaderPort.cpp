// The installed MIDI side of the fader slots.
#include "ce/MidiFaderPort.h"

#include <atomic>

namespace ce
{
namespace
{
std::atomic<MidiFaderPort*> installedPort{nullptr};
}

void setMidiFaderPort(MidiFaderPort* port)
{
    installedPort.store(port);
}

MidiFaderPort* getMidiFaderPort()
{
    return installedPort.load();
}
} // namespace ce
