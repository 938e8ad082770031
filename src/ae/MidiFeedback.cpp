// The MIDI feedback that the mixing hooks send through the editor-local control engine's MIDI engine.
#include "ae/MidiFeedback.h"

#include <mutex>

namespace ae
{
namespace
{
// Guards installed, which setMidiFeedbackHandlers() writes and send() reads.
std::mutex handlerMutex;
MidiFeedbackHandlers installed;

// The member pointer picks the handler, so the locking and null test exist once for all the
// operations below.
template <typename Fn, typename... Args> void send(Fn MidiFeedbackHandlers::*member, Args... args)
{
    Fn fn;
    {
        // Held only while the pointer is copied. The handler runs after the release, so it can
        // take its time or install handlers itself without deadlocking.
        const std::lock_guard<std::mutex> lock(handlerMutex);
        fn = installed.*member;
    }
    if (fn != nullptr)
        fn(args...);
}
} // namespace

void setMidiFeedbackHandlers(const MidiFeedbackHandlers& handlers)
{
    // The whole set is replaced under the lock, so send() can't read a half-written one.
    const std::lock_guard<std::mutex> lock(handlerMutex);
    installed = handlers;
}

namespace midi
{
void sendStripFader(int strip)
{
    send(&MidiFeedbackHandlers::stripFader, strip);
}

void sendStripMute(int strip)
{
    send(&MidiFeedbackHandlers::stripMute, strip);
}

void sendStripPan(int strip)
{
    send(&MidiFeedbackHandlers::stripPan, strip);
}

void sendDcaFader(int dca)
{
    send(&MidiFeedbackHandlers::dcaFader, dca);
}

void sendGroupMute(int group)
{
    send(&MidiFeedbackHandlers::groupMute, group);
}

void sendFxFeedback(int unit, int item)
{
    send(&MidiFeedbackHandlers::fxFeedback, unit, item);
}
} // namespace midi
} // namespace ae
