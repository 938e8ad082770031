// The I/O node "io": every source the console can route and every output it can feed, the routing and preamplifier
// word tables handed to the engine driver, signal levels with their present holds, and the console-model maps.
//
// Who calls whom, on which thread, under which lock:
// - Sources, output nodes, user signals and channel inputs queue this node (queueUpdate) from any thread; its
//   onUpdate runs on the tree's update thread and is the only writer of the word tables and the driver calls.
// - Source links are attached and walked under the audio-engine root's source-link lock (linkLock); the routing
//   hook reads each link's source pointer without it.
// - The level setters and getters run on the message thread without a lock: a torn read only shows a stale meter.
// - applyConsoleModel and applyModelInputMap run on the message thread when the console-model preference changes.
#pragma once

#include "ae/IoGroups.h"
#include "ae/SourceLink.h"
#include "console/ConsoleLayout.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"

#include <cstdint>
#include <memory>
#include <vector>

class CaudioEngine;

namespace ae
{
class Csource;
class Ciooutnode;
class Cchinput;

class Cio : public ncl::Cnode
{
public:
    /** Codes of the child-updated hook. */
    enum UpdateCode : uint16_t
    {
        codeAltSwitch = 0x1,
        codeRouting = 0x2,
        codePreampPush = 0x4,
        codeRoutePush = 0x8
    };

    static constexpr int fxLinkCount = 16;
    static constexpr int aes50Count = 144;
    static constexpr int noLevel = -30720;
    /** A level at or above this restarts the signal-present hold. */
    static constexpr int presentLevel = -51;
    /** Meter updates a signal stays present after its last level at or above presentLevel. */
    static constexpr int holdUpdates = 62;

    /** True unless the editor-local preferences name the rack or the compact model (full-size without them). */
    static bool isFullSize();

    /** Marks the first count members of source group 0..18 as existing and the others as not (stream counts). */
    void setSourcesExisting(int group, int count);
    /** The same for output group 0..10. */
    void setOutputsExisting(int group, int count);
    /** The silence signal: 0 for the full-size model, 15 for the others. */
    static int offSignal();

    /** Per group, how many members exist for the console model (sources 0..18, outputs 0..10). */
    static int sourceExists[sourceGroupCount];
    static int outputExists[outputGroupCount];

    Cio();
    ~Cio() override;

    /** Level and present flag of an input signal; groupEntry > 0 wants meter group 7 entry groupEntry - 1. */
    void getInputLevel(int signal, int* level, bool* present, int groupEntry);
    /** Stores an input signal's level with the hold rule (online: the level; offline: no value). */
    void setInputLevel(int signal, int level);
    /** Level and present flag of output position 0..373; groupEntry >= 0 wants meter group 8 entry groupEntry. */
    void getOutputLevel(int output, int* level, bool* present, int groupEntry);
    void setOutputLevel(int output, int level);

    /** Queues this node's hook with codes (UpdateCode bits); nothing before the tree is started. */
    void queueUpdate(uint16_t codes);
    void queueRouting() { queueUpdate(codeRouting); }

    /** Marks which sources and outputs exist for the console model. */
    void applyConsoleModel();
    /** Points the no-source source and the first 32 sources at the model's physical inputs. */
    void applyModelInputMap();

    void onUpdate(uint16_t codes) override;

    /** The source with global number w, or null outside 0..540. */
    Csource* source(int w) const { return w >= 0 && w < globalSourceCount ? sources[w] : nullptr; }
    /** Strips whose input selects sources: the 40 channels, then the 8 aux channels. */
    static constexpr int selectingInputCount = console::strips::inputs.count;
    /** The input of channel i (0..39) or of aux channel i - 40; null while the node is not under a root. */
    Cchinput* selectingInput(int i) const;
    /** The audio-engine root this node is a child of, or null. */
    CaudioEngine* engine() const;
    /** The root's source-link lock; a lock of this node's own while it is not under a root. */
    juce::CriticalSection& linkLock();

    ncl::CparBool* altSwitch = nullptr;
    ncl::CparBool* altOverride = nullptr;
    ncl::Cnode* inNode = nullptr;
    ncl::Cnode* outNode = nullptr;
    ncl::Cnode* sourceGroupNodes[sourceGroupCount] = {};
    ncl::Cnode* outputGroupNodes[outputGroupCount] = {};
    Csource* sources[globalSourceCount] = {};
    Csource* aes50Sources[aes50Count] = {};
    Ciooutnode* outputs[ioOutputCount] = {};
    Ciooutnode* aes50Outputs[aes50Count] = {};
    int32_t preampWords[signalTableSize] = {};
    ncl::Cnode* cardOutGroup = nullptr;
    ncl::Cnode* moduleOutGroup = nullptr;
    int32_t inputHold[signalTableSize] = {};
    int32_t outputHold[signalTableSize] = {};
    uint32_t routeSent[signalTableSize] = {};
    uint32_t routeWords[signalTableSize] = {};
    uint32_t preampSent[signalTableSize] = {};
    int32_t inputLevels[signalTableSize];
    int32_t outputLevels[signalTableSize];

    /** The effects units' input links (owner kind 1, slot 448 + 2 x unit). */
    SourceLink fxLinks[fxLinkCount];

private:
    void buildSources();
    void buildOutputs();
    void markExisting();
    void computeRouting();
    void writeLinkWords(const SourceLink& link, int off);
    void pushRoutes();
    void pushPreamps();
    void followAltSwitch();

    juce::CriticalSection ownLinkLock;
    std::vector<std::unique_ptr<ncl::Cnode>> owned;
};

/** Attaches the effects units' source links to the I/O node of their own tree, under its source-link lock. */
class IoFxSourceLinks : public FxSourceLinks
{
public:
    juce::CriticalSection& sourceLinkLock(const Cfxunit& unit) override;
    void attach(Cfxunit& unit, int source) override;
};
} // namespace ae
