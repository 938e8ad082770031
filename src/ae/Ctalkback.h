// Talkback ("cfg"."talk") and its two talk channels "A" and "B": the strip that carries the talkback microphone,
// the talk level, and which buses, matrices and mains each talk channel reaches and dims.
#pragma once

#include "console/ConsoleLayout.h"
#include "ncl/Cpar.h"

#include <cstdint>
#include <memory>
#include <vector>

class CaudioEngine;

namespace ae
{
class Cchannel;
class Ctalkback;

/**
    Talk channel A (index 0) or B (1). Destinations 0..15 are buses 1..16, 16..23 matrices 1..8, 24..27 mains
    1..4; a destination is talking while its switch and "$on" are both on.

    Threads: onUpdate on the update thread; the hooks it runs directly run inside the same batch.
*/
class Ctalkbackch : public ncl::Cnode
{
public:
    /** The send slots (buses, then matrices), then the mains. */
    static constexpr int sendDestinations = console::sends::count;
    static constexpr int destinationCount = sendDestinations + console::strips::mains.count;

    Ctalkbackch(ncl::Cnode* parent, int talkIndex);
    ~Ctalkbackch() override;

    /** Re-routing (0x4), the sends of changed destinations (0x4, 0x20), bus dim (0x10), monitor dim (0x4, 0x8). */
    void onUpdate(uint16_t codes) override;

    const int talkIndex;
    /** Hashes of "TALKA.ON" and "TALKA.S" (talk channel A) or "TALKB.ON" and "TALKB.S". */
    const uint32_t onTagHash;
    const uint32_t soloTagHash;
    uint8_t talking[destinationCount] = {};

    ncl::CparBool* on = nullptr;
    ncl::CparEnum* mode = nullptr;
    ncl::CparLinFloat* monDim = nullptr;
    ncl::CparLinFloat* busDim = nullptr;
    ncl::CparBool* individual = nullptr;
    ncl::CparBool* destinations[destinationCount] = {};

private:
    Ctalkback& talkback() const;
    void applyChangedDestinations(CaudioEngine& engine);
    void applyBusDim(CaudioEngine& engine);

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};

/**
    The talkback node. The strip hook reads "assign", "lvl" and both "$on" to unmute the talkback strip at the talk
    level while a talk channel is on; the send hook reads the talk channels' routing and bus dim; the monitor hook
    their monitor dim.
*/
class Ctalkback : public ncl::Cnode
{
public:
    /** Indices of "assign". */
    enum Assign
    {
        assignOff = 0,
        assignChannel40 = 1,
        assignAux8 = 2
    };

    Ctalkback(ncl::Cnode* parent, const char* key, const char* label);
    ~Ctalkback() override;

    /** Re-routing (0x2), talk tags (0x40), talk level (0x1). */
    void onUpdate(uint16_t codes) override;

    /** The strip that carries talkback (channel 40 or aux channel 8), null when "assign" is "OFF". */
    Cchannel* talkbackStrip(CaudioEngine& engine) const;
    /** True while talk channel A or B is on. */
    bool isActive() const;

    /** Hashes of "TALK.ON" and "TALK.S". */
    const uint32_t onTagHash;
    const uint32_t soloTagHash;

    ncl::CparEnum* assign = nullptr;
    ncl::CparLevel* level = nullptr;
    Ctalkbackch* channels[2] = {};

private:
    void applyTalkTags(CaudioEngine& engine);

    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};
} // namespace ae
