// Where the values of meter datagrams go: the meter setters of the audio-engine model, reached through one interface.
#pragma once

#include <cstdint>

namespace nrp
{
/**
    The audio-engine side of the meter datagrams, as the meter handler sees it. Each setter is the model's own
    (it stores its offline mark while the editor is not connected); the handler only routes values. Strips are
    numbered 0..75 (40 channels, 8 aux channels, 16 buses, 4 mains, 8 matrices). Everything runs on the message
    thread.
*/
class MeterTargets
{
public:
    /** The two dynamics blocks of a strip: its "gate" and its "dyn" node. */
    enum DynamicsBlock : int
    {
        gate = 0,
        dyn = 1
    };

    virtual ~MeterTargets() = default;

    /** Strip meter pair 0 (input) or 1 (output). */
    virtual void setStripMeters(int strip, unsigned pair, int left, int right) = 0;
    /** The current model id of the strip's dynamics block, or -1 when the strip has no such block. */
    virtual int dynamicsModel(int strip, DynamicsBlock block) = 0;
    virtual void setKeyLevel(int strip, DynamicsBlock block, int value) = 0;
    virtual void setGainReduction(int strip, DynamicsBlock block, float value) = 0;
    virtual void setBand1Gain(int strip, DynamicsBlock block, float value) = 0;
    virtual void setBand2Gain(int strip, DynamicsBlock block, float value) = 0;
    virtual void setMeterState(int strip, DynamicsBlock block, int value) = 0;
    /** The strip's post insert ("postins"); nothing when it has none. */
    virtual void setInsertMeter(int strip, int value) = 0;

    /** DCA group 0..15, pair 0 or 1. */
    virtual void setGroupMeters(int dca, unsigned pair, int left, int right) = 0;

    /** Effects unit 0..15. */
    virtual void setFxInputMeters(int unit, int left, int right) = 0;
    virtual void setFxOutputMeters(int unit, int left, int right) = 0;
    virtual void setFxExtraMeter(int unit, int index, int value) = 0;

    /** True when the I/O node has the input source group of meter entry 0..17. */
    virtual bool hasInputGroup(int entry) = 0;
    /** The signal index of the source at a running position of the source list, or -1 for none. */
    virtual int inputSignal(int position) = 0;
    virtual void setInputLevel(int signal, int level) = 0;
    virtual void setOutputLevel(int output, int level) = 0;

    virtual void setSoloMeters(int left, int right) = 0;
    /** Monitor 0 or 1 (the first and second "mon" configuration under "cfg"). */
    virtual void setMonitorMeters(int monitor, int left, int right) = 0;

    /** The effects rack's buffer of rtaBands values. */
    virtual int16_t* rtaBuffer() = 0;
    /** The step index of the RTA configuration's "$det" (0 PEAK, 1 RMS, 2 AVG). */
    virtual int rtaDetector() = 0;
    virtual void updateRtaDisplay() = 0;

    /** Notifies the audio-engine root's meter tick. */
    virtual void meterTick() = 0;
    /** The editor-local preference "reducemeter". */
    virtual bool reduceMeter() = 0;

    static constexpr int rtaBands = 120;
    /** The level the setters store while the editor is offline: a level pair or signal that shows nothing lit. */
    static constexpr int unsetLevel = -30720;
};
} // namespace nrp
