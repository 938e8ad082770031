// The crossover node of a channel or bus-side dynamics slot: one shaping section and its listen switch.
#pragma once

#include "ncl/Cpar.h"

namespace ae
{
class Cdynamics;
class DynamicsBlockPort;

/**
    Designs the slot's crossover section into the strip block and its crossover area, unless the current model keeps
    the crossover at identity. Its hook runs on the tree's update thread; filterResponseDb reads the stored section
    on the message thread without a lock.
*/
class Ccompxover : public ncl::Cnode
{
public:
    /** Builds "dynxo" under the strip; block may be null. */
    Ccompxover(ncl::Cnode* strip, int slotType, int blockIndex, DynamicsBlockPort* block);

    /** The dynamics node whose ignoresCrossover flag decides whether the section takes effect (set by that node). */
    void setOwner(Cdynamics* node) { owner = node; }

    /** Magnitude in dB at freqHz of the crossover section stored in the strip's block; 0 without one. */
    float filterResponseDb(double freqHz) const;

    ncl::CparLinFloat& getDepth() { return depth; }
    ncl::CparEnum& getType() { return type; }
    ncl::CparLogFloat& getFreq() { return freq; }
    ncl::CparLogFloat& getQ() { return q; }
    ncl::CparBool& getSolo() { return solo; }
    int getSlotType() const { return slotType; }
    int getBlockIndex() const { return blockIndex; }

    void onUpdate(uint16_t codes) override;

private:
    ncl::CparLinFloat depth;
    ncl::CparEnum type;
    ncl::CparLogFloat freq;
    ncl::CparLogFloat q;
    ncl::CparBool solo;
    int blockIndex;
    int slotType;
    DynamicsBlockPort* block;
    Cdynamics* owner = nullptr;
};
} // namespace ae
