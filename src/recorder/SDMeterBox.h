// A box of 32 level meters for one bank of an SD card's 64 channels: its inputs while playing, its outputs while
// recording.
#pragma once

#include "gui_modules/Meter.h"

#include <array>
#include <memory>

/**
    Two rows of 16 meters in groups of eight with their channel captions. setSource points every meter at the bank's
    sources; the meters then follow the meter tick themselves. Message thread only.
*/
class SDMeterBox : public juce::Component
{
public:
    static constexpr int meterCount = 32;

    SDMeterBox(int width, int height, ae::MeterReadings readings);
    ~SDMeterBox() override;

    /** Bank 0 shows channels 1..32, bank 1 33..64; playback reads the card's input sources, else its outputs. */
    void setSource(int bank, bool playback);

    void paint(juce::Graphics& g) override;

    int getBank() const { return bank; }
    gui_modules::Meter& meter(int i) { return *meters[(size_t) i]; }

private:
    int bank = 0;
    std::array<std::unique_ptr<gui_modules::Meter>, meterCount> meters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SDMeterBox)
};
