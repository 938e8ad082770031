// The key-filter node of a dynamics slot: key filter section, key source and tap, and the key listen switch.
#pragma once

#include "ncl/Cpar.h"

namespace ae
{
class Cdynamics;
class DynamicsBlockPort;

/**
    Designs the slot's key filter into the strip block's key section and sets the slot's key source. Its hook runs
    on the tree's update thread; filterResponseDb reads the stored section on the message thread without a lock.
*/
class Cdynsidechain : public ncl::Cnode
{
public:
    /** Builds "gatesc" (slot type 0) or "dynsc" under the strip; block may be null. */
    Cdynsidechain(ncl::Cnode* strip, int slotType, int blockIndex, DynamicsBlockPort* block);

    /** The dynamics node whose capability flags decide whether the section takes effect (set by that node). */
    void setOwner(Cdynamics* node) { owner = node; }

    /** Magnitude in dB at freqHz of the key section stored in the strip's block; 0 without a block. */
    float filterResponseDb(double freqHz) const;

    ncl::CparEnum& getType() { return type; }
    ncl::CparLogFloat& getFreq() { return freq; }
    ncl::CparLogFloat& getQ() { return q; }
    ncl::CparEnum& getSource() { return source; }
    ncl::CparEnum& getTap() { return tap; }
    ncl::CparBool& getSolo() { return solo; }
    int getSlotType() const { return slotType; }
    int getBlockIndex() const { return blockIndex; }

    void onUpdate(uint16_t codes) override;

private:
    ncl::CparEnum type;
    ncl::CparLogFloat freq;
    ncl::CparLogFloat q;
    ncl::CparEnum source;
    ncl::CparEnum tap;
    ncl::CparBool solo;
    int blockIndex;
    int slotType;
    DynamicsBlockPort* block;
    Cdynamics* owner = nullptr;
};
} // namespace ae
