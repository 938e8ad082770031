// The simulated engine: keeps the sample clock, answers the date and time from the computer's clock, keeps two
// counters and discards everything else.
#pragma once

#include "driver/CaudioEngineDriver.h"

#include <ctime>
#include <functional>

class CdummyAudioEngine : public CaudioEngineDriver
{
public:
    /** Capacity of the simulated transfer buffer, in units. */
    static constexpr uint32_t transferCapacity = 0x30000;
    /** Lowest and highest sample rate the clock accepts; other rates are held at the nearest bound. */
    static constexpr float minSampleRate = 40000.0f;
    static constexpr float maxSampleRate = 48500.0f;

    void setClock(float fs, int syncSource) override;
    void writeDsp(uint32_t address, uint32_t count, uint32_t width, const uint32_t* words, bool flag) override;
    void registerReadback(uint32_t selector, bool flag, uint32_t address, uint32_t count, uint32_t width,
                          void* destination, ncl::CparTrigger* trigger) override;
    void connectRouterStream(int stream, int source) override;
    void setHeadampSource(int source, int headamp, bool on, int value) override;
    void setUsbConfig(int configIndex) override;
    void applyStreamConfig() override;
    bool query7() override;
    int query8() override;
    float query9() override;
    void command10() override;
    int query11() override;
    void sendMidi(uint32_t event) override;
    int query13() override;
    void injectMidi(uint32_t event) override;
    bool transferHasRoom() override;
    uint32_t transferCount() override;
    void transferFill() override;
    void transferTake(int ignored, uint32_t n) override;
    uint32_t transferRoom() override;
    uint32_t inputAvailable() override;
    void inputClear() override;
    void inputTake(uint32_t n) override;
    void readInput(void* buffer, int frames, int channels, bool wide) override;
    void getDateTime(uint8_t* hour, uint8_t* minute, uint8_t* second, uint8_t* day, uint8_t* month,
                     uint8_t* year) override;
    void command25() override;
    void command26() override;
    void command27() override;
    void command28() override;

    /** Upstream and downstream counts of the status node for a stream-split index (0 "AUTO", k: k - 1 outputs). */
    struct StreamCounts
    {
        int upstreams;
        int downstreams;
    };
    static StreamCounts streamCountsForSplit(int splitIndex);

    /** Reads the globals' stream-split index ("txcfg"); set by whoever builds the globals node. */
    std::function<int()> readStreamSplit;
    /** Sets the status node's "tx_upcnt" and "tx_dncnt" by index, forced, source 0; set with the status node. */
    std::function<void(const StreamCounts&)> writeStreamCounts;

    /** Splits a local time into the fields getDateTime stores, each only where its pointer is not null. */
    static void dateTimeFields(const std::tm& local, uint8_t* hour, uint8_t* minute, uint8_t* second, uint8_t* day,
                               uint8_t* month, uint8_t* year);

protected:
    uint32_t transferCounter = 0;
    uint32_t inputCounter = 0;
};

/** Creates the simulated driver and stores it in audioEngineDriver; called once at start-up. */
void createDummyDriver();
