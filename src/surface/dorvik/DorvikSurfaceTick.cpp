// A Dorvik surface's 50 ms tick: the custom-control keys' flashing, the holds and the one-shot displays that run
// out, and the meters.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cglobals.h"
#include "console/ConsoleLayout.h"
#include "surface/dorvik/CMidiCom.h"
#include "surface/dorvik/DorvikSurface.h"

#include <algorithm>

namespace sfc
{
using namespace dorvik;

namespace
{
// The level a meter shows for a strip without a meter.
constexpr int silence = -32768;
} // namespace

void DorvikSurface::tick()
{
    if (mode == modeCustom && !sendsOnFader)
        customFlashTick();
    tickInput();
    if (announcedUntil > 0 && now() >= announcedUntil)
        endAnnouncements();
    sendMeters();
}

void DorvikSurface::customFlashTick()
{
    const auto ms = (int64_t) (now() * 1000.0);
    for (int s = 0; s < stripCount; ++s)
    {
        Strip& strip = strips[(size_t) s];
        const int velocity = [&]
        {
            switch (strip.flash.tick(ms, strip.blinkInterval))
            {
                case ae::KeyFlash::Look::lit:
                    return ledOn;
                case ae::KeyFlash::Look::dark:
                    return ledOff;
                default:
                    return -1;
            }
        }();
        // The key's light is sent only when it changes; a key that has stopped flashing stays dark.
        const int state = velocity == ledOn ? 1 : 0;
        if (velocity < 0 || strip.recState == state)
            continue;
        strip.recState = state;
        sendLed(s, velocity);
    }
}

int DorvikSurface::tapFlashes() const
{
    return ae::flashesForTapFlash(
        local.globals != nullptr && local.globals->tapFlash != nullptr ? local.globals->tapFlash->getIndex() : 0);
}

void DorvikSurface::refreshTapFlash()
{
    const int flashes = tapFlashes();
    for (Strip& strip : strips)
        strip.flash.flashesLeft = flashes;
}

void DorvikSurface::sendMeters()
{
    for (int s = 0; s < stripCount; ++s)
    {
        const int c = published[(size_t) s].load();
        int left = silence, right = silence;
        if (c >= 0 && c < dcaBase)
        {
            engine.strips[c]->getMeters(&left, &right, 0);
            // A channel whose input has signal shows full scale, so the level is seen even before meters come.
            if (console::strips::channels.contains(c) && hasInputSignal(c))
                left = 0;
        }
        else if (c >= dcaBase && c <= lastChannel)
            engine.dcas[c - dcaBase]->getMeters(&left, &right, 0);
        const int level = c < 0 ? 0 : meterLevel(std::max(left, right));
        const MeterMessage m = meterMessage(s, level);
        transport.sendSysex(index, m.data(), (int) m.size());
    }
}

bool DorvikSurface::hasInputSignal(int c) const
{
    ae::Cchinput* input = engine.strips[c]->input;
    if (input == nullptr || engine.io == nullptr)
        return false;
    for (ncl::CparInt* id : {input->mainId, input->altId})
    {
        bool left = false, right = false;
        ae::Csource* source = id != nullptr ? engine.io->source((int) id->getValue()) : nullptr;
        if (source != nullptr)
            source->getSignalPresentLR(&left, &right);
        if (left || right)
            return true;
    }
    return false;
}

ae::Csource* DorvikSurface::headampSource(int c) const
{
    if (!console::strips::inputs.contains(c) || engine.io == nullptr)
        return nullptr;
    ae::Cchinput* input = engine.strips[c]->input;
    ae::Csource* source = input != nullptr ? engine.io->source(input->activeSourceNumber()) : nullptr;
    const bool headamp = source != nullptr && source->hasPreamp() && source->headampType != nullptr &&
                         source->headampType->getIndex() > 0;
    return headamp ? source : nullptr;
}
} // namespace sfc
