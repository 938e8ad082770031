// The auto rider page: the ON box, six knobs with their value texts, the gain pointer, the IN and OUT ladders with
// the threshold and target markers beside them, and the activity lamp.
#pragma once

#include "gui_modules/TextLabel.h"
#include "pages/dynamics/DynTablePage.h"

#include <array>

class DynRider final : public DynTablePage
{
public:
    enum Row : int
    {
        onBox,
        thresholdKnob,
        ratioKnob,
        targetKnob,
        holdKnob,
        speedKnob,
        rangeKnob,
        thresholdMarker,
        targetMarker
    };
    /** The value texts under the knobs, the upper row first, showing par[4] to par[9] in turn. */
    static constexpr int valueLabels = 6;
    static constexpr int firstLabelledEntry = 4;
    static constexpr int pageTag = 0;
    /** Where the pointer stands at 0 dB; it rises 105 pixels per 15 dB. */
    static constexpr juce::Point<int> pointerRest{624, 112};
    static constexpr juce::Point<int> inLadder{802, 62};
    static constexpr juce::Point<int> outLadder{955, 62};
    static constexpr juce::Point<int> activityLamp{632, 278};
    static inline const juce::Rectangle<int> meterArea{624, 12, 400, 360};

    /** The knobs and the page listener show channel 1's dynamics slot until the first bind. */
    explicit DynRider(ncl::Cnode* meterTick);

    void bind(ae::Cdynamics* node) override;
    void release() override;
    void resized() override;
    void listenCallback(int tag, ncl::Cnode* changed) override;

    const juce::Label& getValueLabel(int i) const { return *labels[(size_t) i]; }
    int getPointerOffset() const { return pointerOffset; }
    int getInIndex() const { return inIndex; }
    int getOutIndex() const { return outIndex; }
    bool isActive() const { return active; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    void showValues(ae::Cdynamics& values);

    gui_modules::ParameterBinding pageListener{*this, pageTag};
    std::array<std::unique_ptr<gui_modules::TextLabel>, valueLabels> labels;
    int pointerOffset = 0;
    int inIndex = 0;
    int outIndex = 0;
    bool active = false;
};
