// The USB recorder node: its children and the hook towards the Dorvik transport LEDs.
#include "ae/Caudiorecorder.h"

#include "ae/Dorvik.h"

namespace ae
{
namespace
{
// Defines the recorder's parameters and filters their change codes in onUpdate, so that a new
// recording state makes the Dorvik bridge, when there is one, refresh the transport LEDs.
const char* const stateNames[] = {"STOP", "REC", "PAUSE", "ERROR"};
const char* const actionNames[] = {"IDLE", "STOP", "REC", "PAUSE", "NEWFILE"};
const char* const channelNames[] = {"2", "4", "2-CH", "4-CH"};
} // namespace

Caudiorecorder::Caudiorecorder(ncl::Cnode* parent) : ncl::Cnode(parent, "rec", "RECORDER", 0)
{
    actstate.defineEnum("$actstate", nullptr, codeActstate, 4, stateNames, false);
    actfile.defineString("$actfile", nullptr, 0, 256);
    trigger.defineInt("", nullptr, ncl::flagNotifyAlways, 0, 1);
    action.defineEnum("$action", nullptr, codeAction | ncl::flagNotifyAlways, 5, actionNames, false);
    path.defineString("path", "REC PATH", 0, 64);
    // The name table holds two short names, then two long ones, and the player uses it too, so its
    // order binds both nodes.
    resolution.defineEnum("resolution", "RESOLUTION", 0, 2, resolutionNames, true);
    channels.defineEnum("channels", "CHANNELS", 0, 2, channelNames, true);
    time.defineLin("$time", "REC TIME", 0, 0.0f, 35999.0f, 1.0f, "%T");
}

void Caudiorecorder::onUpdate(uint16_t codes)
{
    // The action child carries a code as well, but 0x2 alone ends here; 0x6 contains codeActstate
    // and goes on.
    if ((codes & codeActstate) == 0)
        return;
    if (auto* bridge = dorvikSeam.get())
        bridge->refreshTransportLeds(0);
}
} // namespace ae
