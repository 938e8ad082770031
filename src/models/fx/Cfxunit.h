// One effects unit: its model choice, FX MIX and external-loop settings, 40 generic parameters re-typed by the
// model, the shadows the model computes its DSP words in, its meters and its source link.
#pragma once

#include "console/ConsoleLayout.h"
#include "models/fx/FxModelInfo.h"
#include "ncl/Cpar.h"
#include "ncl/Seam.h"

#include <atomic>
#include <juce_events/juce_events.h>
#include <memory>

class FxDspBlock;

namespace ae
{
class Cfxunit;

/** Where effects units' source links attach: the input sources of the unit's own tree. */
class FxSourceLinks
{
public:
    virtual ~FxSourceLinks() = default;

    /** The source-link lock of the unit's tree. */
    virtual juce::CriticalSection& sourceLinkLock(const Cfxunit& unit) = 0;
    /** Moves the unit's source link to the input source with this number; called under the source-link lock. */
    virtual void attach(Cfxunit& unit, int source) = 0;
};

/** The I/O node's source links; while none is installed a unit only remembers its source. */
extern ncl::Seam<FxSourceLinks> fxSourceLinkSeam;

/**
    Effects unit 0..15 (units 1 to 8 of the console take the full model table, 9 to 16 the reduced one).

    Threads: onChange runs at once on the writer's thread and re-types the generic parameters on a model change;
    onUpdate runs on the tree's update thread under the batch lock and runs the model's DSP update, which may write
    "$esrc" and "$emode" back. The meters are written and read on the message thread.

    The re-typing and the model's DSP update take the unit's definition lock, so an update never reads definitions
    that change under it, and it runs the model the parameters are defined for: MODEL holds the new row before the
    re-typing starts.

    Lock order: the source-link lock (the audio-engine root's) is the outer lock; whoever holds it may write
    parameters and may wait for the tree's batch lock. So the unit never takes the source-link lock while it runs
    inside a batch: a change of "$esrc" made by its own update hook is attached later on the message thread. A
    change made anywhere else is attached at once.
*/
class Cfxunit : public ncl::Cnode
{
public:
    static constexpr int paramCount = console::fxParameterCount;
    static constexpr int programShadowWords = 310;
    static constexpr int coefficientShadowWords = 310;
    static constexpr int pairShadowWords = 90;
    static constexpr int extraMeterCount = 6;
    /** The meter pairs' mark for "no value". */
    static constexpr int noMeterValue = -30720;
    /** The largest input-source number "$esrc" takes. */
    static constexpr int maxSource = 448;

    /** Unit 0..15 under the rack; fullTable for units 0..7. The block may be null (no DSP words). */
    Cfxunit(ncl::Cnode* rack, int unit, bool fullTable, FxDspBlock* block);
    ~Cfxunit() override;

    void onUpdate(uint16_t codes) override;
    void onChange(uint16_t code) override;

    /** One step of the deferred DSP initialisation after a model or sample-rate change. */
    void countdownTick();
    /** Runs the current model's default preset, connected or not. */
    void applyDefaultPreset();
    /** Silences a unit of mix type 2 or 3 and arms its initialisation for the next tick; others are left alone.
        Returns true when the unit was re-armed. */
    bool restartAfterRateChange();

    /** The model id of a row of the unit's table (-1: the current MODEL row); row 0's id beyond the table. */
    int modelId(int row = -1) const;
    /** True when the row's DSP program needs a premium slot (program 32 or more). */
    bool isPremiumModel(int row = -1) const;
    /** The generic parameter named by the current row's first (which = 0) or second key parameter, or null. */
    ncl::Cpar* keyParameter(int which) const;
    /** True when the last write of a parameter with this change code came from a change sink (the console) and
        not from the editor. A model's update asks it so as not to answer the console's own writes. */
    bool lastWriteFromConsole(uint16_t code) const { return code != 0 && (consoleCodes.load() & code) == code; }
    /** The current row's mix type. */
    int mixType() const { return currentRow().mixType; }
    const FxModelInfo& currentRow() const;
    FxModelTable modelTable() const { return table; }

    /** Meters: the getters ask the console link for the unit's meters; the setters store what arrives. */
    void getInputMeters(int* left, int* right) const;
    void getOutputMeters(int* left, int* right) const;
    void setInputMeters(int left, int right);
    void setOutputMeters(int left, int right);
    int getExtraMeter(int i) const;
    void setExtraMeter(int i, int v);

    ncl::Cpar& model() { return *mdl; }
    ncl::Cpar& fxMix() { return *mix; }
    ncl::Cpar& extSource() { return *esrc; }
    ncl::Cpar& extMode() { return *emode; }
    ncl::Cpar& assignedChannel() { return *aChn; }
    ncl::Cpar& assignedPosition() { return *aPos; }
    /** Generic parameter i (0..39), the child with index i + 1. */
    ncl::Cpar* param(int i) const { return i >= 0 && i < paramCount ? params[i] : nullptr; }
    ncl::Cpar** genericParams() { return params; }
    FxDspBlock* dspBlock() const { return block; }

    int getUnit() const { return unit; }
    bool hasFullTable() const { return fullTable; }
    int getModelChangeCountdown() const { return modelChangeCountdown.load(); }
    /** The lock a model change re-types the generic parameters under, and a model's update reads them under. */
    const juce::CriticalSection& getDefinitionLock() const { return definitionLock; }
    uint32_t* programShadow() { return programWords; }
    uint32_t* coefficientShadow() { return coefficientWords; }
    /** The parameter-pair shadow, null for units 9 to 16. */
    uint32_t* pairShadow() { return fullTable ? pairWords : nullptr; }

    /** The source link's destination number, 448 + 2 * unit. */
    int linkDestination() const { return maxSource + 2 * unit; }
    /** The input source the link is attached to, -1 before the first attachment. */
    int linkedSource() const { return attachedSource.load(); }

private:
    class DeferredAttach;

    void retype();
    void runModelUpdate(uint32_t codes);
    void requestAttach();
    void attachSourceLink();
    void clearShadows();

    const int unit;
    const bool fullTable;
    FxDspBlock* const block;
    const FxModelTable table;

    std::unique_ptr<ncl::Cpar> mdl;
    std::unique_ptr<ncl::Cpar> mix;
    std::unique_ptr<ncl::Cpar> esrc;
    std::unique_ptr<ncl::Cpar> emode;
    std::unique_ptr<ncl::Cpar> aChn;
    std::unique_ptr<ncl::Cpar> aPos;
    std::unique_ptr<ncl::Cpar> paramStore[paramCount];
    ncl::Cpar* params[paramCount] = {};
    // The row whose definitions the generic parameters hold; guarded by definitionLock.
    juce::CriticalSection definitionLock;
    const FxModelInfo* definedRow;

    std::atomic<int> currentModelId{0};
    std::atomic<uint16_t> consoleCodes{0};
    std::atomic<int> modelChangeCountdown{0};
    uint32_t programWords[programShadowWords] = {};
    uint32_t coefficientWords[coefficientShadowWords] = {};
    uint32_t pairWords[pairShadowWords] = {};

    int inputMeters[2] = {};
    int outputMeters[2] = {};
    int extraMeters[extraMeterCount] = {};

    std::atomic<int> attachedSource{-1};
    std::unique_ptr<DeferredAttach> deferredAttach;
};
} // namespace ae
