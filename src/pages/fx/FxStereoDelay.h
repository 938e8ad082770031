// The STEREO DELAY page: time, feedback and filter knobs, the three mode keys with their picture, the insert's lamp
// and two pointers that ride on the unit's output levels.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxStereoDelay final : public FxTablePage
{
public:
    enum Row : int
    {
        insertLamp,
        modeKey1,
        modeKey2,
        modeKey3,
        modePicture,
        timeKnob,
        feedbackKnob,
        factorKnob,
        patternKnob,
        offsetKnob,
        feedLowCutKnob,
        feedHighCutKnob,
        lowCutKnob,
        highCutKnob
    };

    /** The pointers' strip, which a tick repaints, and the line a pointer of rise 0 stands on. */
    static juce::Rectangle<int> pointerStrip() { return {900, 74, 36, 198}; }
    static constexpr int pointerBase = 272;

    FxStereoDelay();

    /** The pointer's rise of side 0 (left) or 1 (right), and its held value. */
    int getPointer(int side) const { return pointers[side]; }
    float getHeld(int side) const { return held[side]; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    int pointers[2] = {};
    float held[2] = {};
};
