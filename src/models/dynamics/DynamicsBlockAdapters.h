// The dynamics slot's view of the channel, bus-side and aux DSP blocks.
#pragma once

#include "models/dynamics/DynamicsBlockPort.h"

class ChannelDspBlock;
class BusDspBlock;
class AuxDspBlock;

namespace ae
{
/**
    An input channel's block as its gate and dynamics slots, key filters and crossover see it. One adapter serves
    all of a strip's dynamics nodes: the slot type travels with every call. The strip owns it beside its nodes.
*/
class ChannelDynamicsPort : public DynamicsBlockPort
{
public:
    explicit ChannelDynamicsPort(ChannelDspBlock& block) : block(block) {}

    void setDynamicsModel(int slotType, int modelId) override;
    void writeDynamicsMix(int slotType, bool on, float mix, float gainDb) override;
    void writeWarmthMix(int slotType, const float* words) override;
    void writeDynamicsWords(int slotType, const float* data, bool crossoverArea, int offset, int count,
                            bool load) override;
    void setKeySource(int slotType, int source, int tap) override;
    void writeXoverSoloFilter() override;
    float* keySection(int slotType) override;
    float* crossoverSection() override;

private:
    ChannelDspBlock& block;
};

/** A bus, main or matrix strip's block as its dynamics slot, key filter and crossover see it. */
class BusDynamicsPort : public DynamicsBlockPort
{
public:
    explicit BusDynamicsPort(BusDspBlock& block) : block(block) {}

    void setDynamicsModel(int slotType, int modelId) override;
    void writeDynamicsMix(int slotType, bool on, float mix, float gainDb) override;
    void writeWarmthMix(int slotType, const float* words) override;
    void writeDynamicsWords(int slotType, const float* data, bool crossoverArea, int offset, int count,
                            bool load) override;
    void setKeySource(int slotType, int source, int tap) override;
    void writeXoverSoloFilter() override;
    float* keySection(int slotType) override;
    float* crossoverSection() override;

private:
    BusDspBlock& block;
};

/** An aux strip's block as its dynamics slot and key filter see it; it has no crossover. */
class AuxDynamicsPort : public DynamicsBlockPort
{
public:
    explicit AuxDynamicsPort(AuxDspBlock& block) : block(block) {}

    void setDynamicsModel(int slotType, int modelId) override;
    void writeDynamicsMix(int slotType, bool on, float mix, float gainDb) override;
    void writeWarmthMix(int slotType, const float* words) override;
    void writeDynamicsWords(int slotType, const float* data, bool crossoverArea, int offset, int count,
                            bool load) override;
    void setKeySource(int slotType, int source, int tap) override;
    void writeXoverSoloFilter() override {}
    float* keySection(int slotType) override;
    float* crossoverSection() override { return nullptr; }

private:
    AuxDspBlock& block;
};
} // namespace ae
