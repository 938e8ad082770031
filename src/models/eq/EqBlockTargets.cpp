// The equaliser node's adapters onto the channel, bus, aux and monitor DSP blocks.
#include "models/dspblocks/AuxDspBlock.h"
#include "models/dspblocks/BusDspBlock.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/ChannelDspBlock.h"
#include "models/eq/EqDspTarget.h"

namespace
{
// Lets an equaliser node work on coefficient arrays that belong to a DSP block, without knowing
// which kind of block it has. The pointers from sections() and listenSections() lead straight into
// the block, so the node fills them in place and then calls the matching write method to send them
// on. Each adapter holds a plain reference and owns nothing, so the block or table must outlive
// it. The factories at the end hand the adapters out as the base type, whose virtual destructor
// makes deleting them through it correct.
class ChannelEqTarget : public EqDspTarget
{
public:
    explicit ChannelEqTarget(ChannelDspBlock& b) : block(b) {}
    float* sections() override { return block.eqSections; }
    const float* sections() const override { return block.eqSections; }
    // Six sections of 5 floats: low band, four bells and high band, the last one starting at float
    // 25.
    int sectionCount() const override { return 6; }
    float* listenSections() override { return block.bandSoloSections; }
    void writeSections(bool on, bool parallel) override { block.writeEqSections(on, parallel); }
    void writeListenFilter() override { block.writeEqSoloFilter(); }
    void setEqMode(int mode) override { block.setEqMode(mode); }

private:
    ChannelDspBlock& block;
};

// Keeps the base's null listen sections, so a solo that builds its filter there has to stop early;
// the listen writer works from the pre EQ's own sections instead. The parallel flag is dropped and
// setEqMode() stays empty, because routing belongs to the main equaliser.
class ChannelPreEqTarget : public EqDspTarget
{
public:
    explicit ChannelPreEqTarget(ChannelDspBlock& b) : block(b) {}
    float* sections() override { return block.preEqSections; }
    const float* sections() const override { return block.preEqSections; }
    int sectionCount() const override { return 3; }
    void writeSections(bool on, bool) override { block.writePreEqSections(on, false); }
    void writeListenFilter() override { block.writePreEqSoloFilter(); }

private:
    ChannelDspBlock& block;
};

class BusEqTarget : public EqDspTarget
{
public:
    explicit BusEqTarget(BusDspBlock& b) : block(b) {}
    float* sections() override { return block.eq; }
    const float* sections() const override { return block.eq; }
    // Two sections for the low band, six bells, one high band and the tilt.
    int sectionCount() const override { return 10; }
    float* listenSections() override { return block.listen; }
    void writeSections(bool on, bool) override { block.writeEqSections(on); }
    void writeListenFilter() override { block.writeEqSoloFilter(); }

private:
    BusDspBlock& block;
};

class AuxEqTarget : public EqDspTarget
{
public:
    explicit AuxEqTarget(AuxDspBlock& b) : block(b) {}
    float* sections() override { return block.eq; }
    const float* sections() const override { return block.eq; }
    int sectionCount() const override { return 6; }
    float* listenSections() override { return block.listen; }
    void writeSections(bool on, bool) override { block.writeEqSections(on); }
    void writeListenFilter() override { block.writeEqSoloFilter(); }

private:
    AuxDspBlock& block;
};

// The monitor number is used directly as a row index into the table, so it must be 0 or 1. Without
// listen sections or a listen writer, a solo has no effect here.
class MonitorEqTarget : public EqDspTarget
{
public:
    MonitorEqTarget(BusDspTable& t, int m) : table(t), monitor(m) {}
    float* sections() override { return table.monitorEq[monitor]; }
    const float* sections() const override { return table.monitorEq[monitor]; }
    int sectionCount() const override { return 8; }
    void writeSections(bool on, bool) override { writeMonitorEq(&table, monitor, on); }

private:
    BusDspTable& table;
    int monitor;
};

} // namespace

std::unique_ptr<EqDspTarget> EqDspTarget::channelEq(ChannelDspBlock& block)
{
    return std::make_unique<ChannelEqTarget>(block);
}

std::unique_ptr<EqDspTarget> EqDspTarget::channelPreEq(ChannelDspBlock& block)
{
    return std::make_unique<ChannelPreEqTarget>(block);
}

std::unique_ptr<EqDspTarget> EqDspTarget::busEq(BusDspBlock& block)
{
    return std::make_unique<BusEqTarget>(block);
}

std::unique_ptr<EqDspTarget> EqDspTarget::auxEq(AuxDspBlock& block)
{
    return std::make_unique<AuxEqTarget>(block);
}

std::unique_ptr<EqDspTarget> EqDspTarget::monitorEq(BusDspTable& table, int monitor)
{
    return std::make_unique<MonitorEqTarget>(table, monitor);
}
