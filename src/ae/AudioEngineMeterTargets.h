// The meter handler's targets over the real audio-engine tree: strips, DCAs, effects, solo, monitors and the RTA.
#pragma once

#include "link/MeterTargets.h"

// Declared outside the namespace because the root class is global; inside ae this line would name
// a different class.
class CaudioEngine;

namespace ae
{
class Cdynamics;

/** Routes meter datagram values to the setters of one audio-engine root; out-of-range numbers are ignored. */
class AudioEngineMeterTargets : public nrp::MeterTargets
{
public:
    // Keeps only a reference: the root must outlive this object.
    explicit AudioEngineMeterTargets(CaudioEngine& engine);

    void setStripMeters(int strip, unsigned pair, int left, int right) override;
    // Returns the model's id, or -1 when the strip, the block or its dynamics is absent.
    int dynamicsModel(int strip, DynamicsBlock block) override;
    void setKeyLevel(int strip, DynamicsBlock block, int value) override;
    void setGainReduction(int strip, DynamicsBlock block, float value) override;
    void setBand1Gain(int strip, DynamicsBlock block, float value) override;
    void setBand2Gain(int strip, DynamicsBlock block, float value) override;
    void setMeterState(int strip, DynamicsBlock block, int value) override;
    void setInsertMeter(int strip, int value) override;

    void setGroupMeters(int dca, unsigned pair, int left, int right) override;

    void setFxInputMeters(int unit, int left, int right) override;
    void setFxOutputMeters(int unit, int left, int right) override;
    void setFxExtraMeter(int unit, int index, int value) override;

    bool hasInputGroup(int entry) override;
    // Returns the source's mono signal number, or -1 without an I/O node or a source at that
    // position.
    int inputSignal(int position) override;
    void setInputLevel(int signal, int level) override;
    void setOutputLevel(int output, int level) override;

    void setSoloMeters(int left, int right) override;
    void setMonitorMeters(int monitor, int left, int right) override;

    // Null while the tree has no effects rack, so the caller must test it before writing.
    int16_t* rtaBuffer() override;
    int rtaDetector() override;
    void updateRtaDisplay() override;

    void meterTick() override;
    bool reduceMeter() override;

private:
    // Can be const and still return a writable node, because constness does not pass through the
    // engine reference.
    Cdynamics* dynamicsOf(int strip, DynamicsBlock block) const;
    bool hasUnit(int unit) const;

    // Not owned. Its tables are read afresh on each call and nothing is cached, so nodes that were
    // null earlier are picked up once they are there.
    CaudioEngine& engine;
};
} // namespace ae
