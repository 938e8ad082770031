// The two local preferences that decide how sliders, faders and knobs take the mouse wheel and a long press.
#pragma once

namespace gui_modules
{
/** Milliseconds a press must stay still before the value editor opens ("touchholdon"). */
constexpr int touchHoldMs = 750;
/** A press that moves this many pixels (rounded) from where it began is a drag, not a hold. */
constexpr int touchHoldCancelDistance = 6;

/**
    "mousewheelon" of the editor-local preferences: the wheel moves controls only while it is on. Without local
    preferences (no control engine yet) the preference's default, on, holds.
*/
bool mouseWheelEnabled();

/** "touchholdon": a still press of touchHoldMs opens the value editor. On without local preferences. */
bool touchHoldEnabled();

/** Whether a press that has moved distance pixels from its start (already rounded) has left the hold. */
constexpr bool movedOffHold(int distance)
{
    return distance >= touchHoldCancelDistance;
}
} // namespace gui_modules
