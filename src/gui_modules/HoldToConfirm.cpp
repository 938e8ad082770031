// Drives a button's hold-to-confirm frame: one more segment every 100 ms, the action after a full second.
#include "gui_modules/HoldToConfirm.h"

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
HoldToConfirm::HoldToConfirm(ZarnButton& buttonIn, std::function<void()> onConfirmedIn)
    : button(buttonIn), onConfirmed(std::move(onConfirmedIn))
{
}

HoldToConfirm::~HoldToConfirm()
{
    stopTimer();
}

void HoldToConfirm::start()
{
    segments = 0;
    startTimer(tickMs);
}

void HoldToConfirm::cancel()
{
    stopTimer();
    segments = 0;
    button.setHoldProgress(false, 0);
}

void HoldToConfirm::tick()
{
    if (segments < ZarnButton::holdSegmentCount)
    {
        button.setHoldProgress(true, ++segments);
        return;
    }

    cancel();
    if (onConfirmed)
        onConfirmed();
}
} // namespace gui_modules
