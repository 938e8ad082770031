// Fixtures of the dynamics tests: a strip block that records what a slot writes, a connected-state switch, and a
// strip with its dynamics, key-filter and crossover nodes.
#pragma once

#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/filters/Biquad.h"
#include "support/ConnectedScope.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace zarn::test
{
/** A strip block that keeps each slot's words as the DSP would hold them and logs every call. */
class FakeDynamicsBlock : public ae::DynamicsBlockPort
{
public:
    struct Write
    {
        int slotType;
        bool crossoverArea;
        int offset;
        int count;
        bool load;
    };
    struct Mix
    {
        bool on;
        float mix;
        float gainDb;
    };

    FakeDynamicsBlock()
    {
        for (auto& s : keySections)
            biquadSetIdentity(s, layoutA1A2B1B0B2);
        biquadSetIdentity(xover, layoutB2B0B1A2A1);
    }

    void setDynamicsModel(int slotType, int modelId) override
    {
        modelWord[slotType] = modelId;
        modelWords.push_back(modelId);
    }
    void writeDynamicsMix(int slotType, bool on, float mix, float gainDb) override
    {
        mixes.push_back({on, mix, gainDb});
        lastMixSlot = slotType;
    }
    void writeDynamicsWords(int slotType, const float* data, bool crossoverArea, int offset, int count,
                            bool load) override
    {
        writes.push_back({slotType, crossoverArea, offset, count, load});
        if (onWrite)
            onWrite(writes.back());
        uint32_t* area = crossoverArea ? xoverArea[slotType] : words[slotType];
        std::memcpy(area + offset, data + offset, sizeof(float) * (size_t) count);
    }
    void setKeySource(int slotType, int source, int tapIndex) override
    {
        keySource[slotType] = source;
        keyTap[slotType] = tapIndex;
    }
    void writeXoverSoloFilter() override { ++xoverSoloWrites; }
    float* keySection(int slotType) override { return keySections[slotType]; }
    float* crossoverSection() override { return xover; }

    float wordAt(int slotType, int k) const
    {
        float f;
        std::memcpy(&f, &words[slotType][k], sizeof f);
        return f;
    }
    int32_t intAt(int slotType, int k) const { return (int32_t) words[slotType][k]; }

    void clearLog()
    {
        writes.clear();
        mixes.clear();
        modelWords.clear();
    }

    uint32_t words[4][64] = {};
    uint32_t xoverArea[4][10] = {};
    int modelWord[4] = {-2, -2, -2, -2};
    std::vector<int> modelWords;
    std::vector<Write> writes;
    std::vector<Mix> mixes;
    int lastMixSlot = -1;
    int keySource[4] = {-9, -9, -9, -9};
    int keyTap[4] = {-9, -9, -9, -9};
    float keySections[4][5] = {};
    float xover[5] = {};
    int xoverSoloWrites = 0;
    /** Called after each coefficient write, on the writing thread. */
    std::function<void(const Write&)> onWrite;
};

/**
    A strip as the audio-engine root builds it: the dynamics node, then its key filter and (for channel and bus-side
    dynamics) its crossover, linked to one recording block. Nodes are destroyed before the strip.
*/
struct DynStrip
{
    DynStrip(ncl::Cnode* parent, int slotType, int blockIndex)
        : strip(parent, "strip", nullptr, 0), dyn(&strip, slotType, blockIndex, &block),
          keyFilter(&strip, slotType, blockIndex, &block)
    {
        if (slotType == ae::dynSlotChannel || slotType == ae::dynSlotBus)
            crossover = std::make_unique<ae::Ccompxover>(&strip, slotType, blockIndex, &block);
        dyn.setKeyFilter(&keyFilter);
        dyn.setCrossover(crossover.get());
    }

    /** Selects a catalogue row through the slot's list and runs the update the tree would run. */
    void selectRow(int row)
    {
        const auto& list = ae::dynModelList(dyn.getSlotType());
        for (int k = 0; k < list.count; ++k)
            if (list.rows[k] == row)
                dyn.getModel().setIndex(k);
        dyn.onUpdate(5);
    }

    FakeDynamicsBlock block;
    ncl::Cnode strip;
    ae::Cdynamics dyn;
    ae::Cdynsidechain keyFilter;
    std::unique_ptr<ae::Ccompxover> crossover;
};
} // namespace zarn::test
