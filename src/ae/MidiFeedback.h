// The MIDI feedback that the mixing hooks send through the editor-local control engine's MIDI engine.
#pragma once

namespace ae
{
/**
    The editor-local control engine installs its MIDI engine's feedback operations here when it is created; while
    none is installed the control engine does not exist and every call below does nothing. Installed once at
    start-up; the hooks call on the update thread.
*/
struct MidiFeedbackHandlers
{
    void (*stripFader)(int strip) = nullptr;
    void (*stripMute)(int strip) = nullptr;
    void (*stripPan)(int strip) = nullptr;
    void (*dcaFader)(int dca) = nullptr;
    void (*groupMute)(int group) = nullptr;
    /** item 0 is the insert-on feedback of an effects unit. */
    void (*fxFeedback)(int unit, int item) = nullptr;
};

void setMidiFeedbackHandlers(const MidiFeedbackHandlers& handlers);

namespace midi
{
void sendStripFader(int strip);
void sendStripMute(int strip);
void sendStripPan(int strip);
void sendDcaFader(int dca);
void sendGroupMute(int group);
void sendFxFeedback(int unit, int item);
} // namespace midi
} // namespace ae
