// Drives a button's hold-to-confirm frame: one more segment every 100 ms, the action after a full second.
#pragma once

#include <functional>
#include <juce_events/juce_events.h>

namespace gui_modules
{
class ZarnButton;

/**
    The owner of a hold-to-confirm button calls start() on a press inside the button and cancel() on the release.
    Each 100 ms tick lights one more segment of the button's frame (1 to 9); the tick after the ninth hides the
    frame and runs the action. A release before that hides the frame and runs nothing. Message thread only.
*/
class HoldToConfirm : private juce::Timer
{
public:
    static constexpr int tickMs = 100;

    /** The button must outlive this object. */
    HoldToConfirm(ZarnButton& button, std::function<void()> onConfirmed);
    ~HoldToConfirm() override;

    /** Starts a hold from an empty frame. */
    void start();
    /** Ends a hold early: the frame disappears and nothing runs. */
    void cancel();
    bool isHolding() const { return isTimerRunning(); }

    /** One step of the hold; the timer calls it every tickMs. */
    void tick();

private:
    void timerCallback() override { tick(); }

    ZarnButton& button;
    std::function<void()> onConfirmed;
    int segments = 0;

    JUCE_DECLARE_NON_COPYABLE(HoldToConfirm)
};
} // namespace gui_modules
