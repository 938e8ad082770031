// Root of the audio-engine tree "ae": builds the console's processing side, its processing blocks and tables of
// references, and owns the triggers that drive the GUI's steady refresh.
//
// Who calls whom, on which thread, under which lock:
// - The start-up creates the one instance on the message thread (engine/AudioEngineTree) after the engine driver; the
//   constructor builds the whole tree, registers the driver's read-back areas and starts the tick timer. The control
//   engines belong to the layer above: it builds them through the constructor's builder, at their fixed place in the
//   tree. The tree is started and reset afterwards by the start-up.
// - The reference tables (strips, groups, blocks) are written only by the constructor and read by every thread
//   without a lock.
// - The timer runs on the message thread and notifies the tick trigger; listeners of the triggers hear them on the
//   message thread.
// - The source-link lock is taken by the input sources while they relink or walk their source links (update
//   thread), never by the root itself.
#pragma once

#include "console/ConsoleLayout.h"
#include "ncl/Cpar.h"
#include "ncl/Croot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ChannelDspTable;
struct BusDspTable;
class DspEngineBlock;
class FxDspBlock;
class CdummyAudioEngine;
class CcontrolEngine;

namespace ncl
{
class NodeBuilder;
}

namespace ae
{
class Cchannel;
class Cglobals;
class Caeconfig;
class Cstat;
class Csysconfig;
class Cfx;
class Cio;
class Cgroup;
class Ccards;
class Caudioplayer;
class Caudiorecorder;
} // namespace ae

class CaudioEngine : public ncl::Croot, public juce::Timer
{
public:
    // The console's numbering, under the names the tables below are sized by.
    static constexpr int stripCount = console::strips::count;
    static constexpr int channelCount = console::strips::channels.count;
    static constexpr int auxCount = console::strips::aux.count;
    static constexpr int busCount = console::strips::buses.count;
    static constexpr int mainCount = console::strips::mains.count;
    static constexpr int matrixCount = console::strips::matrices.count;
    static constexpr int busSideCount = console::destinations::count;
    static constexpr int dcaCount = console::dcaCount;
    static constexpr int muteGroupCount = console::muteGroupCount;
    static constexpr int groupCount = console::groupCount;
    static constexpr int fxUnitCount = console::fxUnitCount;
    static constexpr int switchCount = 7;
    static constexpr int readbackWords = 256;

    /** Period of the first tick after construction, and of every tick after it. */
    static constexpr int firstTickMs = 1000;
    static constexpr int tickMs = 50;

    /**
        Builds the control engines of a root during its construction, at their place among its children: the
        editor-local one detached through detached, then the console mirror under the root through underRoot; both
        feed the root's owner list. It fills the root's control-engine members and the plain nodes the tree reads
        from them.
    */
    using ControlEngineBuilder =
        std::function<void(CaudioEngine& root, ncl::NodeBuilder& underRoot, ncl::NodeBuilder& detached)>;

    /** Without a builder the tree has no control engines (the layer above always gives one). */
    explicit CaudioEngine(const ControlEngineBuilder& buildControlEngines = nullptr);
    /** Stops the tree threads and the timer before the tree goes. */
    ~CaudioEngine() override;

    /** The audio-engine root that node belongs to, or null when it is in no such tree (or not started yet). */
    static CaudioEngine* of(const ncl::Cnode& node);

    /** Restarts the timer at 50 ms and notifies the tick trigger once the global root pointer is set. */
    void timerCallback() override;
    /** Notifies the tick trigger (when the global root pointer is set); the timer calls it, or the program's tick
        clock, which stops this timer. */
    void tick();

    /** Makes every effects unit recompute what depends on the sample rate. */
    void reinitFxUnits();

    ae::Cstat* stat = nullptr;
    ae::Caeconfig* config = nullptr;
    ae::Csysconfig* sysconfig = nullptr;
    ae::Cio* io = nullptr;

    /** Channels 1..40 at 0..39, aux 1..8 at 40..47, buses 1..16 at 48..63, mains at 64..67, matrices at 68..75. */
    ae::Cchannel* strips[stripCount] = {};
    ae::Cchannel* channels[channelCount] = {};
    ae::Cchannel* auxes[auxCount] = {};
    /** Buses 1..16 at 0..15, mains 1..4 at 16..19, matrices 1..8 at 20..27: the order of the bus-side blocks. */
    ae::Cchannel* busSide[busSideCount] = {};
    ae::Cchannel* mains[mainCount] = {};
    ae::Cchannel* matrices[matrixCount] = {};

    /** DCA groups 1..16 at 0..15, mute groups 1..8 at 16..23. */
    ae::Cgroup* groups[groupCount] = {};
    ae::Cgroup* dcas[dcaCount] = {};
    ae::Cgroup* muteGroups[muteGroupCount] = {};
    ncl::Cnode* dcaNode = nullptr;
    ncl::Cnode* muteGroupNode = nullptr;

    /** The effects rack; its 16 units are fx->unit(0..15). */
    ae::Cfx* fx = nullptr;
    ae::Ccards* cards = nullptr;
    ae::Caudioplayer* player = nullptr;
    ae::Caudiorecorder* recorder = nullptr;
    /** The console mirror "$ctl", and the editor-local control engine (no parent) built just before it; filled by
        the builder of the layer above and never followed by the tree itself. */
    CcontrolEngine* controlEngine = nullptr;
    CcontrolEngine* localControlEngine = nullptr;
    /** The mirror's "MUTEGROUP/SIP OVERRIDE", handed over by the builder; null without a mirror. */
    ncl::Cpar* muteGroupOverride = nullptr;
    ae::Cglobals* globals = nullptr;

    std::unique_ptr<ChannelDspTable> channelBlocks;
    std::unique_ptr<BusDspTable> busBlocks;
    DspEngineBlock* dspEngines[2] = {};
    FxDspBlock* fxBlocks[fxUnitCount] = {};

    /** Notified by the console link after meter datagrams. */
    ncl::CparTrigger* meterTrigger = nullptr;
    /** Notified every 50 ms by the timer. */
    ncl::CparTrigger* tickTrigger = nullptr;
    ncl::CparBool* switch0 = nullptr;
    ncl::CparBool* switches[switchCount] = {};

    /** Per effects unit: low byte strip number + 1 of the strip inserting it (0 none), bits 8 up the insert slot. */
    int32_t fxInsertTable[fxUnitCount] = {};
    /** Per automixer slot: channel number + 1, 0 = free. */
    int32_t automixTable[fxUnitCount] = {};
    uint32_t readbackBuffer[readbackWords] = {};

    juce::CriticalSection sourceLinkLock;

    ncl::CparInt* msdMode = nullptr;
    ncl::CparInt* shutdownState = nullptr;

private:
    void buildBlocks();
    void createDetachedParameters();
    void registerReadbacks();
    void buildStrips();
    void buildGroups();
    void buildEffects();
    void wireDriver();

    CdummyAudioEngine* wiredDriver = nullptr;
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
    std::vector<std::unique_ptr<DspEngineBlock>> ownedEngineBlocks;
    std::vector<std::unique_ptr<FxDspBlock>> ownedFxBlocks;
};

/** The one audio-engine root of the program; null until the start-up has created it. */
extern CaudioEngine* audioEngine;

/**
    Names the expansion card in the shared name tables: the clock source's long name (when not null) and the source
    selector's and input groups' names. The texts are kept, not copied: they must outlive the tables.
*/
void setExpansionCardNames(const char* clockSourceName, const char* selectorGroupName, const char* inputGroupName);
