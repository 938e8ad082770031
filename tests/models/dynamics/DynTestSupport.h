// Fixtures of the dynamics tests: a strip block that records what a slot writes, a connected-state switch, and a
// strip with its dynamics, key-filter and crossover nodes.
#pragma once

#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/filters/Biquad.h"
#include "support/ConnectedScope.h"
#include "support/RecordingDriver.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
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
    void writeWarmthMix(int slotType, const float* words) override
    {
        warmthMixes.emplace_back(words, words + (isChannel(slotType) ? 3 : 4));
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

    float xoverWordAt(int slotType, int k) const
    {
        float f;
        std::memcpy(&f, &xoverArea[slotType][k], sizeof f);
        return f;
    }
    float wordAt(int slotType, int k) const
    {
        float f;
        std::memcpy(&f, &words[slotType][k], sizeof f);
        return f;
    }
    int32_t intAt(int slotType, int k) const { return (int32_t) words[slotType][k]; }

    static bool isChannel(int slotType) { return slotType == ae::dynSlotGate || slotType == ae::dynSlotChannel; }

    void clearLog()
    {
        writes.clear();
        warmthMixes.clear();
        mixes.clear();
        modelWords.clear();
    }

    uint32_t words[4][64] = {};
    uint32_t xoverArea[4][10] = {};
    int modelWord[4] = {-2, -2, -2, -2};
    std::vector<int> modelWords;
    std::vector<Write> writes;
    std::vector<Mix> mixes;
    std::vector<std::vector<float>> warmthMixes;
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

/** A model's callbacks run directly on a slot, for rows no place offers and for places a row is not offered in. */
struct DirectModel
{
    DirectModel(int row, int slotType) : info(ae::dynModelInfo(row)), slot{slotType, 0, &block}
    {
        for (int i = 0; i < ae::dynParamCount; ++i)
            params[i] = &holder.dyn.getParam(i);
        int next = 0;
        info.callbacks.defineParams(params, &next);
        info.callbacks.resetDsp(slot, state);
    }

    /** Runs a text on the parameters, then the model's computation. */
    void set(const char* text, bool on)
    {
        ASSERT_EQ(holder.dyn.execText(text), 0) << text;
        info.callbacks.computeDsp(slot, on, params, 2, state);
    }

    const ae::DynModelInfo& info;
    DynStrip holder{nullptr, ae::dynSlotBus, 0};
    FakeDynamicsBlock block;
    ae::DynSlot slot;
    ncl::Cpar* params[ae::dynParamCount] = {};
    float state[ae::dynStateSize] = {};
};

/** A model test at 48 kHz, offline, on one strip of the given slot type; set() runs a text and the update. */
class DynModelTest : public ::testing::Test
{
protected:
    explicit DynModelTest(int slotType = ae::dynSlotChannel) : s(nullptr, slotType, 0) {}

    void set(const char* text)
    {
        ASSERT_EQ(s.dyn.execText(text), 0) << text;
        s.dyn.onUpdate(6);
    }
    float word(int k) const { return s.block.wordAt(s.dyn.getSlotType(), k); }
    uint32_t bits(int k) const { return s.block.words[s.dyn.getSlotType()][k]; }
    /** The value the model keeps in its state for word k, sent or not. */
    float stateWord(int k) const { return s.dyn.getModelState().words[k]; }

    ScopedSampleRate rate{48000.0f};
    ConnectedScope offline{false};
    DynStrip s;
};
} // namespace zarn::test
