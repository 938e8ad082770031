// What a dynamics slot needs of its strip's DSP block: model word, on/mix/gain words, the warmth model's mix words,
// coefficient writes, key source,
// the stored key and crossover sections and the crossover listen path.
#pragma once

namespace ae
{
/**
    The side of a strip's DSP block that the dynamics node, its key filter and its crossover talk to. The channel,
    bus-side and aux blocks each stand behind one of these; the calls run on the tree's update thread (the model
    word also on the writer's thread during a model change) and take no lock of their own.
*/
class DynamicsBlockPort
{
public:
    virtual ~DynamicsBlockPort() = default;

    /** The slot's dynamics model word: a model id, or -1 while the slot has no model loaded. */
    virtual void setDynamicsModel(int slotType, int modelId) = 0;

    /** The slot's on switch, wet share (0..1) and output gain in dB. */
    virtual void writeDynamicsMix(int slotType, bool on, float mix, float gainDb) = 0;

    /**
        Writes words data[offset] .. data[offset + count - 1] to the same word positions of the slot's coefficient
        area, or of its crossover area; data points at word 0 of the area. Integer words travel as their bit
        patterns. load marks initial words. A block without a crossover area (aux) drops crossover-area writes.
    */
    virtual void writeDynamicsWords(int slotType, const float* data, bool crossoverArea, int offset, int count,
                                    bool load) = 0;

    /**
        The warmth model's own dry/wet words, written in place of the on/mix/gain words: three words (make-up, dry,
        wet) on an input channel, four (dry, dry, wet, wet) on a bus-side strip. An aux strip has none.
    */
    virtual void writeWarmthMix(int slotType, const float* words) = 0;

    /** The slot's key source: source index (-1 = the strip itself) and tap index. */
    virtual void setKeySource(int slotType, int source, int tap) = 0;

    /** Rebuilds the crossover's listen path from the stored crossover section. */
    virtual void writeXoverSoloFilter() = 0;

    /** The stored key section of the slot (five floats), read by the response graphs. */
    virtual float* keySection(int slotType) = 0;

    /** The stored crossover section (five floats), or null when the block has none. */
    virtual float* crossoverSection() = 0;
};
} // namespace ae
