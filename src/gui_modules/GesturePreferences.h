// The two local preferences that decide how sliders, faders and knobs take the mouse wheel and a long press.
#pragma once

class CcontrolEngine;

namespace ncl
{
class Cpar;
}

namespace gui_modules
{
/** Milliseconds a press must stay still before the value editor opens ("touchholdon"). */
constexpr int touchHoldMs = 750;
/** A press that moves this many pixels (rounded) from where it began is a drag, not a hold. */
constexpr int touchHoldCancelDistance = 6;

/**
    The editor-local preferences "mousewheelon" and "touchholdon", handed to a control that takes the wheel or a
    long press by whoever builds it, and read at each gesture. A preference not handed holds its default, on: a
    control built bare (in the gallery, in a test, before the control engine exists) takes both.
*/
struct GesturePreferences
{
    const ncl::Cpar* mouseWheelOn = nullptr;
    const ncl::Cpar* touchHoldOn = nullptr;

    /** The preferences of the editor-local engine local; none without the engine or its preferences. */
    static GesturePreferences of(const CcontrolEngine* local);

    /** The wheel moves controls only while "mousewheelon" is on. */
    bool mouseWheelEnabled() const;
    /** A still press of touchHoldMs opens the value editor while "touchholdon" is on. */
    bool touchHoldEnabled() const;
};

/** Whether a press that has moved distance pixels from its start (already rounded) has left the hold. */
constexpr bool movedOffHold(int distance)
{
    return distance >= touchHoldCancelDistance;
}
} // namespace gui_modules
