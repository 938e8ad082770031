// The VELVET IMAGER page: width, stereo and gain knobs, mode and deep switches, a vector scope, six LED columns and
// the correlation lamp.
#pragma once

#include "pages/fx/FxTablePage.h"
#include "popups/GonioScope.h"

#include <array>

/**
    The columns show the unit's input pair, output pair and extra meters 2 and 3, the lamp extra meter 4; each tick
    repaints only the groups whose count or position changed, so a steady signal repaints nothing. The scope follows
    the meter tick by itself.
*/
class FxVelvetImg final : public FxTablePage
{
public:
    enum Row : int
    {
        widthKnob,
        stereoKnob,
        gainKnob,
        modeSwitch,
        deepSwitch
    };
    /** What the page counts, in the order of its columns; the correlation step last. */
    enum Count : int
    {
        inputLeft,
        inputRight,
        outputLeft,
        outputRight,
        extraLeft,
        extraRight,
        correlation,
        countCount
    };
    static constexpr int firstExtraMeter = 2;
    static constexpr int correlationMeter = 4;
    static inline const juce::Rectangle<int> inputArea{56, 98, 54, 160};
    static inline const juce::Rectangle<int> outputArea{922, 98, 54, 160};
    static inline const juce::Rectangle<int> extraArea{986, 98, 54, 160};
    static inline const juce::Rectangle<int> correlationArea{284, 290, 528, 24};
    /** The correlation lamp's left end and its pitch per step. */
    static constexpr juce::Point<int> correlationAt{289, 291};
    static constexpr int correlationPitch = 11;

    FxVelvetImg();

    int count(Count c) const { return counts[(size_t) c]; }
    GonioScope& getScope() { return scope; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;

private:
    /** Stores the pair's counts and repaints area when either changed. */
    void updatePair(Count first, int left, int right, juce::Rectangle<int> area);

    std::array<int, countCount> counts{};
    GonioScope scope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxVelvetImg)
};
