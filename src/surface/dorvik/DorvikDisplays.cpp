// A Dorvik surface's 12-character display (the assignment field and the recorder's time) and its strips' texts
// while a value is shown.
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Ccards.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "surface/dorvik/DorvikSurface.h"

namespace sfc
{
using namespace dorvik;

namespace
{
// How long the assignment field announces a mode or a recorder.
constexpr double announcementSeconds = 1.2;
constexpr int fieldLength = 3;
} // namespace

void DorvikSurface::refreshDisplays()
{
    AssignmentField field;
    field.sendsOnFader = sendsOnFader;
    field.modeNameShown = modeNameShown;
    field.recorderNameShown = recorderNameShown;
    field.mode = mode;
    field.layerStepIndex = prefs.customControls[4 + index] != nullptr ? prefs.customControls[4 + index]->getIndex() : 0;
    field.recorder = recorderShown;
    if (const char* name = assignmentName(field))
        sendDisplay(0, name);
    else
        refreshRecorderNumber(recorderShown, false);

    std::string time(displayLength - fieldLength, ' ');
    if (local.isConnected())
    {
        if (recorderShown > 0 && engine.cards != nullptr)
            time = sdTimeField((int64_t) engine.cards->stat(recorderShown - 1).etime.getValue());
        else if (recorderShown == 0 && isUsbReady())
            time = usbTimeField((int64_t) engine.player->pos.getValue());
    }
    sendDisplay(fieldLength, time);
}

void DorvikSurface::announceModeName()
{
    modeNameShown = true;
    announcedUntil = now() + announcementSeconds;
}

void DorvikSurface::announceRecorderName()
{
    recorderNameShown = true;
    announcedUntil = now() + announcementSeconds;
}

void DorvikSurface::endAnnouncements()
{
    announcedUntil = 0;
    modeNameShown = false;
    // The custom-control mode keeps its layer's name in the field until something else is shown there.
    if (recorderNameShown || mode != modeCustom)
    {
        recorderNameShown = false;
        refreshDisplays();
    }
}

void DorvikSurface::sendStripTexts(int s, const std::string& upper, const std::string& lower)
{
    if (strips[(size_t) s].valueUntil > 0)
        sendLine(s, false, upper);
    else
        sendLines(s, upper, lower);
}
} // namespace sfc
