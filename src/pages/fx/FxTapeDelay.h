// The TAPE DELAY page: time, sustain, drive and flutter knobs, the insert's switch and lamp, two VU needles on the
// unit's output levels and the tape that runs while the insert is on.
#pragma once

#include "models/graphs/DynPageMeters.h"
#include "pages/fx/FxTablePage.h"

class FxTapeDelay final : public FxTablePage
{
public:
    enum Row : int
    {
        insertLamp,
        insertSwitch,
        timeKnob,
        sustainKnob,
        driveKnob,
        flutterKnob
    };

    /** The needles' window and the tape's area: what a tick repaints. */
    static juce::Rectangle<int> needleWindow() { return {402, 113, 284, 52}; }
    static juce::Rectangle<int> tapeArea() { return {402, 165, 284, 96}; }
    static const graphs::dynmeters::NeedleMeter needles[2];
    /** The tape counter runs 0 to 9; each of the five tape pictures shows for two ticks. */
    static constexpr int tapeSteps = 10;
    static const char* tapePicture(int counter);

    FxTapeDelay();

    int getNeedle(int side) const { return positions[side]; }
    int getTapeCounter() const { return tapeCounter; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    int positions[2] = {};
    float held[2] = {};
    int tapeCounter = 0;
};
