// What the custom-control windows and surfaces ask of a user-control runtime: per control its target, function,
// light and flash period, and the press, release and tapped tempo they hand it.
#pragma once

namespace ncl
{
class Cpar;
}

namespace sfc
{
/**
    The runtime of one set of custom controls: four sections (the blocks), each with an encoder (element 0), an upper
    button (1) and a lower button (2), bound to the layer its set shows. Its consumers read each control and hand it
    presses and tapped tempos; what a press does and how the light is worked out is the runtime's.

    Threads: the custom-control windows call it on the message thread.
*/
class UserControlRuntime
{
public:
    static constexpr int sectionCount = 4;
    static constexpr int elementCount = 3;

    /** One encoder or button of the runtime. */
    class Control
    {
    public:
        virtual ~Control() = default;

        /** The parameter the control drives or shows, or null. */
        virtual ncl::Cpar* getTarget() const = 0;
        /** The function type: the step index of the assignment's "mode" (0 OFF). */
        virtual int getFunctionType() const = 0;
        /** The period in ms at which a tap-tempo key flashes, 0 when it does not. */
        virtual int getFlashPeriod() const = 0;
        /**
            The light (0 to 10) of the element node the control is bound to, null while it is unbound; its
            listeners also hear of a new flash period. A child of that element node, which lives as long as the
            tree: a control bound to another element announces the other node's light there.
        */
        virtual ncl::Cpar* getLedState() const = 0;

        /** Runs the assigned action for a press (1) or a release (0). */
        virtual void trigger(int event) = 0;
        /** Takes a tapped interval as the target's time or speed; true when the control took it. */
        virtual bool tapTempo(int intervalMs) = 0;
    };

    virtual ~UserControlRuntime() = default;

    /** Element 0..2 of section 0..3; null outside. */
    virtual Control* control(int section, int element) = 0;
};
} // namespace sfc
