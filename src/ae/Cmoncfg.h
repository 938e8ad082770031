// Monitor outputs A (phones) and B (speakers) under "cfg"."mon": their settings, delay, group membership and the
// effective monitor level.
#pragma once

#include "ncl/Cpar.h"

#include <cstdint>
#include <memory>
#include <vector>

struct BusDspTable;

namespace ae
{
class Cequalizer;
class CparTag;

/** The monitor delay "dly": stored, mirrored and shown; nothing computes with it. */
class Cmondly : public ncl::Cnode
{
public:
    Cmondly(ncl::Cnode* parent, int monitorIndex);
    ~Cmondly() override;

    const int monitorIndex;
    ncl::CparBool* on = nullptr;
    ncl::CparLinFloat* distance = nullptr;

private:
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};

/**
    Monitor output A (index 0) or B (1): indexed child monitorIndex + 1 of "mon".

    Threads: onUpdate on the update thread; the meter pair is written and read on the message thread without a lock.
*/
class Cmoncfg : public ncl::Cnode
{
public:
    /** Places of the monitors in the groups' member tables: 525 for A, 526 for B. */
    static constexpr int memberBase = 525;

    /** The monitor equaliser works on the monitor sections of busBlocks (null: no processing block). */
    Cmoncfg(ncl::Cnode* parent, int monitorIndex, BusDspTable* busBlocks = nullptr);
    ~Cmoncfg() override;

    /** Group membership (0x4), the effective level while not connected (0x2, 0x4), direct input (0x8). */
    void onUpdate(uint16_t codes) override;

    /** Copies the meter pair and asks the console link to keep sending meter group 9. */
    void getMeters(int* left, int* right);
    /** Stores the pair while connected, "no value" otherwise. */
    void setMeters(int left, int right);

    const int monitorIndex;
    int meters[2];

    ncl::CparLevel* ownLevel = nullptr;
    ncl::CparLevel* level = nullptr;
    ncl::CparBool* invert = nullptr;
    ncl::CparLinFloat* pan = nullptr;
    ncl::CparLinFloat* width = nullptr;
    Cequalizer* eq = nullptr;
    ncl::CparLinFloat* limiter = nullptr;
    Cmondly* delay = nullptr;
    ncl::CparLinFloat* dim = nullptr;
    ncl::CparLinFloat* pflDim = nullptr;
    ncl::CparLinFloat* bandSoloTrim = nullptr;
    ncl::CparLevel* sourceLevel = nullptr;
    ncl::CparLevel* sourceMix = nullptr;
    ncl::CparEnum* source = nullptr;
    ncl::CparEnum* directInput = nullptr;
    ncl::CparLevel* activeLevel = nullptr;
    CparTag* tags = nullptr;

private:
    void updateLevel();

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
