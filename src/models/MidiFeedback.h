// The seam through which the mixing and effects hooks send MIDI feedback through the editor-local MIDI engine.
#pragma once

#include "ncl/Seam.h"

namespace ae
{
/**
    The MIDI engine's feedback operations. The hooks call them on the update thread; the engine keeps its own
    caches, so a value equal to the last one sent is not sent again.
*/
class MidiFeedback
{
public:
    virtual ~MidiFeedback() = default;

    virtual void sendStripFader(int strip) = 0;
    virtual void sendStripMute(int strip) = 0;
    virtual void sendStripPan(int strip) = 0;
    virtual void sendDcaFader(int dca) = 0;
    virtual void sendGroupMute(int group) = 0;
    /** Item 0: the insert-on of an effects unit held in an insert; 1 its FX MIX, 2 its model, 3 its parameters. */
    virtual void sendFxFeedback(int unit, int item) = 0;
};

/** The editor-local control engine's MIDI engine; while none is installed no feedback is sent. */
extern ncl::Seam<MidiFeedback> midiFeedbackSeam;

/** Each passes its call on to the installed MIDI engine, or does nothing while none is installed. */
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
