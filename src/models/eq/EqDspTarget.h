// What an equaliser node needs of its strip's DSP block: the coefficient sections it fills, the listen sections of
// its band solo, and the writers that send both to the DSP. One adapter per kind of block.
#pragma once

#include <memory>

class ChannelDspBlock;
class BusDspBlock;
class AuxDspBlock;
struct BusDspTable;

class EqDspTarget
{
public:
    virtual ~EqDspTarget() = default;

    /** The coefficient area the node's sections live in. */
    virtual float* sections() = 0;
    virtual const float* sections() const = 0;
    virtual int sectionCount() const = 0;
    /** The three band-listen sections, or null where the equaliser has no band solo. */
    virtual float* listenSections() { return nullptr; }

    /** Writes the sections to the DSP, or the block's bypass set when off; parallel selects the channel's scaled
        bypass set that a parallel model needs. */
    virtual void writeSections(bool on, bool parallel) = 0;
    /** Writes the listen path through the listen sections (the pre EQ: through its own sections). */
    virtual void writeListenFilter() {}
    /** The channel equaliser's routing mode (0 serial, 2 parallel); other blocks have none. */
    virtual void setEqMode(int) {}

    /** Channel main equaliser: the block's six EQ sections and band-solo sections. */
    static std::unique_ptr<EqDspTarget> channelEq(ChannelDspBlock& block);
    /** Channel pre equaliser: the block's three pre-EQ sections. */
    static std::unique_ptr<EqDspTarget> channelPreEq(ChannelDspBlock& block);
    /** Bus, main or matrix equaliser: ten sections and three listen sections. */
    static std::unique_ptr<EqDspTarget> busEq(BusDspBlock& block);
    /** Aux equaliser: six sections and three listen sections. */
    static std::unique_ptr<EqDspTarget> auxEq(AuxDspBlock& block);
    /** Monitor 0 or 1: its eight sections in the bus-side table. */
    static std::unique_ptr<EqDspTarget> monitorEq(BusDspTable& table, int monitor);
    /** Sections of its own that reach no DSP, for a node built without a block. */
    static std::unique_ptr<EqDspTarget> detached(int sectionCount, bool withListen);
};
