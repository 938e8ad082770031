// The TAPE MACHINE page: low and high switches with their lamps, output, drive and speed knobs, an input needle, and
// two reels that turn while the insert is on.
#pragma once

#include "gui_modules/BindingSet.h"
#include "models/graphs/DynPageMeters.h"
#include "models/graphs/FxLevelNeedles.h"
#include "pages/fx/FxTablePage.h"

/**
    The reels advance by speed / 15 frames a step: on each meter tick while the editor is online, on a 50 ms timer
    while it is offline, and only while the insert is on. The timer starts at the first bind or insert change that
    finds the editor offline with the insert on and then runs for the page's life; while online or with the insert
    off its ticks only repaint. A page never bound never starts it.
*/
class FxTapeMachine final : public FxTablePage, private juce::Timer
{
public:
    enum Row : int
    {
        lowSwitch,
        highSwitch,
        lowLamp,
        highLamp,
        outputKnob,
        driveKnob,
        speedKnob
    };

    static constexpr int reelStepMs = 50;
    static const graphs::dynmeters::NeedleMeter needle;
    /** Where the reels stand: a tick repaints them while they turn. */
    static juce::Rectangle<int> reelArea(int side) { return {side == 0 ? 113 : 613, 0, 370, 150}; }

    FxTapeMachine();
    ~FxTapeMachine() override;

    /** Binds the rows, follows the insert's on switch and runs one reel step at once. */
    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    int getReelFrame() const { return reels.frame; }
    int getNeedle() const { return position; }
    bool isReelTimerRunning() const { return isTimerRunning(); }
    /** Whether the meter window is dimmed: the insert is there and off. */
    bool isDimmed() const;

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    void timerCallback() override;
    bool insertRuns() const;
    void advanceReels();

    ncl::Cpar* insertOn = nullptr;
    graphs::fxneedles::Reels reels;
    int position = 0;
    float held = 0.0f;
    gui_modules::BindingSet bindings;
};
