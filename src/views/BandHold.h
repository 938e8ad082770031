// The equaliser views' press-and-hold band reset: a press on a band key selects the band and, held for a second,
// gives that band its defaults.
#pragma once

#include "gui_modules/HoldToConfirm.h"
#include "gui_modules/RadioButton.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

/**
    The band keys take no clicks themselves; the view passes its presses here. A press hit-tests the visible keys in
    order, clicks the first that holds the point (which selects its band) and starts the hold: every 100 ms tick
    lights one more segment of that key's frame (1 to 9), the tenth tick clears the frame and runs the reset with the
    held band. A release before then clears the frame and resets nothing. Message thread only.
*/
class BandHold
{
public:
    /** onReset(band) runs on the tenth tick. */
    explicit BandHold(std::function<void(int band)> onReset);
    ~BandHold();

    /** The view's band keys, band b at index b. */
    void setKeys(std::vector<gui_modules::RadioButton*> bandKeys) { keys = std::move(bandKeys); }

    /**
        A press at a point of the keys' parent: the band of the first visible key there, or -1 (then nothing
        happens). beforeClick(band) runs before the key's click, for views that move other state with the band.
    */
    int press(juce::Point<int> where, const std::function<void(int band)>& beforeClick = {});
    /** The mouse went up: ends a hold without a reset. */
    void release();
    /** One 100 ms step of the hold (the timer's; tests call it). */
    void tick();

    bool isHolding() const { return hold != nullptr && hold->isHolding(); }
    int heldBand() const { return held; }

private:
    std::vector<gui_modules::RadioButton*> keys;
    std::function<void(int)> onReset;
    std::unique_ptr<gui_modules::HoldToConfirm> hold;
    int held = -1;

    JUCE_DECLARE_NON_COPYABLE(BandHold)
};
