// A gate or dynamics slot of a strip: on switch, model choice, mix, gain, 19 re-typed model parameters, the model's
// words and the dynamics meters.
#pragma once

#include "models/dynamics/DynModelInfo.h"
#include "ncl/Cpar.h"

#include <memory>

namespace ae
{
class Cdynsidechain;
class Ccompxover;

/**
    One dynamics slot. The strip builds it, then its key-filter and crossover nodes, and hands their pointers over
    with setKeyFilter and setCrossover.

    Threads: onChange (a model change re-types the parameters) runs on the writer's thread, onUpdate on the tree's
    update thread. Both hold the tree's critical section (Croot::getCriticalSection) while they touch the parameter
    definitions and the model state, so an update never reads a parameter array halfway through a re-typing. The
    curve and the meters are read on the message thread without a lock.
*/
class Cdynamics : public ncl::Cnode
{
public:
    /** Builds the node under the strip with the key and label of its slot type; block may be null (nothing is
        written then). The parameters stay hidden "n/a" until the first model change. */
    Cdynamics(ncl::Cnode* strip, int slotType, int blockIndex, DynamicsBlockPort* block);

    /** Builds the shared model list of this node's slot type if it does not exist yet. */
    void buildModelList();

    /** The model id of list entry listIndex of this slot type; a negative index means the current "mdl" entry.
        -1 for an entry outside the list. */
    int modelId(int listIndex = -1) const;
    /** The catalogue row of the model whose parameters the node carries. */
    int currentRow() const { return row; }
    /** The main control k (0..3, others taken as 0) of the current model, or null. */
    ncl::Cpar* mainKnob(int k) const;
    /** Output level in dB of the current model's static curve at inputDb. */
    float transferCurve(float inputDb) const;

    /** Marks the strip's meters as wanted for the next subscription, for readers of the other meter words. */
    void wantMeters() const;
    /** Meter getters: these two also mark the strip's meters as wanted for the next subscription. */
    int getKeyLevel() const;
    float getGainReduction() const;
    float getBand1Gain() const { return band1Gain; }
    float getBand2Gain() const { return band2Gain; }
    int getMeterState() const { return meterState; }

    /** Meter setters (message thread): the value is stored while the editor is connected, 0 otherwise. */
    void setKeyLevel(int v);
    void setGainReduction(float v);
    void setMeterState(int v);
    void setBand1Gain(float v);
    /** Stores the second band gain and derives the gain reduction of the dual dynamic EQ from both. */
    void setBand2Gain(float v);

    void setKeyFilter(Cdynsidechain* node);
    void setCrossover(Ccompxover* node);
    Cdynsidechain* getKeyFilter() const { return keyFilter; }
    Ccompxover* getCrossover() const { return crossover; }

    int getSlotType() const { return slotType; }
    int getBlockIndex() const { return blockIndex; }
    /** The strip's number among all 76 strips (channels, auxes, buses, mains, matrices), used for its meters. */
    int getStripNumber() const { return stripNumber; }
    DynamicsBlockPort* getBlock() const { return block; }

    bool usesKey() const { return keyUsed; }
    bool offersKeyFilter() const { return keyFilterOffered; }
    bool ignoresCrossover() const { return crossoverIgnored; }
    /** The current model writes the slot's crossover area itself; the crossover node keeps out of it. */
    bool ownsCrossoverArea() const { return crossoverAreaOwned; }

    ncl::CparBool& getOn() { return on; }
    ncl::CparEnum& getModel() { return model; }
    ncl::CparLinFloat& getMix() { return mix; }
    ncl::CparLinFloat& getGain() { return gain; }
    /** Generic parameter i (0..18). */
    ncl::Cpar& getParam(int i) { return *params[i]; }
    const DynModelState& getModelState() const { return modelState; }

    void resetToDefaults() override;
    void onUpdate(uint16_t codes) override;
    void onChange(uint16_t code) override;

private:
    void changeModel();
    DynSlot slot() const { return {slotType, blockIndex, block}; }

    int keyLevel = 0;
    float gainReduction = 0.0f;
    float band1Gain = 0.0f;
    float band2Gain = 0.0f;
    int meterState = 0;

    ncl::CparBool on;
    ncl::CparEnum model;
    ncl::CparLinFloat mix;
    ncl::CparLinFloat gain;
    std::unique_ptr<ncl::CparVar> generic[dynParamCount];
    ncl::Cpar* params[dynParamCount] = {};

    Ccompxover* crossover = nullptr;
    Cdynsidechain* keyFilter = nullptr;
    int blockIndex;
    int slotType;
    int stripNumber;
    DynamicsBlockPort* block;
    const DynModelList* list = nullptr;

    // The row whose parameters are defined, and whether any model was defined yet; both change under the tree's
    // critical section together with the definitions.
    int row = 0;
    bool modelDefined = false;
    bool keyUsed = false;
    bool keyFilterOffered = false;
    bool crossoverIgnored = false;
    bool crossoverAreaOwned = false;
    DynModelState modelState;
};

/** The same value as Cdynamics::getMeterState. */
int dynamicsMeterState(const Cdynamics* node);

/** A strip's number among all strips from its dynamics slot type and block index. */
int dynamicsStripNumber(int slotType, int blockIndex);
} // namespace ae
