// The equaliser views' press-and-hold band reset.
#include "views/BandHold.h"

BandHold::BandHold(std::function<void(int band)> onResetIn) : onReset(std::move(onResetIn)) {}

BandHold::~BandHold() = default;

int BandHold::press(juce::Point<int> where, const std::function<void(int band)>& beforeClick)
{
    for (size_t b = 0; b < keys.size(); ++b)
    {
        auto* key = keys[b];
        if (key == nullptr || !key->isVisible() || !key->getBounds().contains(where))
            continue;

        // Ends a hold still running from an earlier press before the new key is clicked, so its
        // frame is cleared first.
        release();
        const int band = (int) b;
        if (beforeClick)
            beforeClick(band);
        // The key writes its own band, as a click on it would.
        key->buttonClicked(key);
        // Set before the hold starts: the reset callback reads this member when it fires, not the
        // band of the press.
        held = band;
        hold = std::make_unique<gui_modules::HoldToConfirm>(*key,
                                                            [this]
                                                            {
                                                                if (onReset)
                                                                    onReset(held);
                                                            });
        hold->start();
        return band;
    }
    return -1;
}

void BandHold::release()
{
    // The object is kept after cancelling, and held keeps the last band, so heldBand alone does
    // not tell whether a hold is running; isHolding does.
    if (hold != nullptr)
        hold->cancel();
}

void BandHold::tick()
{
    if (isHolding())
        hold->tick();
}
