// The tape machine's time display: up to four pairs of 7-segment digits with their unit captions.
#pragma once

#include "gui_modules/TextLabel.h"

#include <array>
#include <memory>

/**
    Shows hours, minutes, seconds and (with eight digits) hundredths as digit pairs from the digit strip; a pair of
    100 or more shows nothing. It shows what it is given and repaints. Message thread only.
*/
class Time7seg : public juce::Component
{
public:
    static constexpr int maxPairs = 4;

    Time7seg(int width, int height, int digits);
    ~Time7seg() override;

    /** The pairs in display order; those beyond the display's pairs are ignored. */
    void setValues(const std::array<int, maxPairs>& values);

    void paint(juce::Graphics& g) override;

    int getPairCount() const { return pairs; }
    const std::array<int, maxPairs>& getValues() const { return values; }

private:
    const int pairs;
    std::array<int, maxPairs> values{};
    std::array<std::unique_ptr<gui_modules::TextLabel>, 3> captions;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Time7seg)
};
