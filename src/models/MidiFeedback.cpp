// The seam through which the mixing and effects hooks send MIDI feedback through the editor-local MIDI engine.
#include "models/MidiFeedback.h"

namespace ae
{
ncl::Seam<MidiFeedback> midiFeedbackSeam{"MIDI feedback"};

namespace midi
{
void sendStripFader(int strip)
{
    if (auto* feedback = midiFeedbackSeam.get())
        feedback->sendStripFader(strip);
}

void sendStripMute(int strip)
{
    if (auto* feedback = midiFeedbackSeam.get())
        feedback->sendStripMute(strip);
}

void sendStripPan(int strip)
{
    if (auto* feedback = midiFeedbackSeam.get())
        feedback->sendStripPan(strip);
}

void sendDcaFader(int dca)
{
    if (auto* feedback = midiFeedbackSeam.get())
        feedback->sendDcaFader(dca);
}

void sendGroupMute(int group)
{
    if (auto* feedback = midiFeedbackSeam.get())
        feedback->sendGroupMute(group);
}

void sendFxFeedback(int unit, int item)
{
    if (auto* feedback = midiFeedbackSeam.get())
        feedback->sendFxFeedback(unit, item);
}
} // namespace midi
} // namespace ae
