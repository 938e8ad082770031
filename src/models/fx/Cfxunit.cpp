// The effects unit: children, model re-typing, update hook, deferred initialisation, meters and source link.
#include "models/fx/Cfxunit.h"

#include "models/MeterSubscription.h"
#include "models/MidiFeedback.h"
#include "models/dspblocks/FxDspBlock.h"
#include "ncl/Croot.h"

#include <algorithm>
#include <cstring>

namespace ae
{
namespace
{
constexpr uint16_t codeMix = 0x2;
constexpr uint16_t codeSource = 0x4;
constexpr uint16_t codeModel = 0x8;
// Every bit from 0x1 to 0x100 except codeMix and codeSource, so a change of FX MIX, "$emode" or
// "$esrc" alone doesn't run the model's DSP update.
constexpr uint32_t codesForDspUpdate = 0x1f9;
// The same set without codeModel, which has its own feedback item.
constexpr uint32_t codesForParamFeedback = 0x1f1;
constexpr uint32_t allCodes = 0xffffffffu;
constexpr int meterGroupFx = 6;
// The MIDI feedback items of a unit's own hook (item 0 is the insert's).
constexpr int feedbackMix = 1;
constexpr int feedbackModel = 2;
constexpr int feedbackParameters = 3;

const char* const extModeNames[] = {"M", "ST", "M/S", "MONO", "STEREO", "MID/SIDE"};

// Set while this thread runs a unit's update hook, that is inside a batch of the tree's update thread.
thread_local int updateDepth = 0;

// Counts the hook's depth and restores it on every way out. requestAttach reads the count to tell
// whether the calling thread is inside a batch.
struct UpdateScope
{
    UpdateScope() { ++updateDepth; }
    ~UpdateScope() { --updateDepth; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;
};

/** The delay-memory map a premium slot gets at every model change: 18 pairs of 27121 k and 27121 k + 488178. */
struct DefaultDelayMap
{
    int32_t words[36];
};

// The second column starts at 488178 = 18 * 27121, right behind the last segment of the first. The
// last pair (k = 17) is 461057 and 949235.
constexpr DefaultDelayMap makeDefaultDelayMap()
{
    DefaultDelayMap map{};
    for (int k = 0; k < 18; ++k)
    {
        map.words[2 * k] = 27121 * k;
        map.words[2 * k + 1] = 27121 * k + 488178;
    }
    return map;
}

constexpr DefaultDelayMap defaultDelayMap = makeDefaultDelayMap();
} // namespace

ncl::Seam<FxSourceLinks> fxSourceLinkSeam{"effects source links"};

/** Attaches the source link on the message thread, outside any batch of the tree. */
class Cfxunit::DeferredAttach : public juce::AsyncUpdater
{
public:
    explicit DeferredAttach(Cfxunit& u) : owner(u) {}
    // Cancels a pending callback so that it can't reach a destroyed unit. The unit declares this
    // object as its last member, so it goes first, while the parameters the callback reads still
    // exist.
    ~DeferredAttach() override { cancelPendingUpdate(); }
    void handleAsyncUpdate() override { owner.attachSourceLink(); }

private:
    Cfxunit& owner;
};

// definedRow starts at row 0, so it is never null, even before the first re-typing. MODEL carries
// codeMix as well as codeModel, so a model change also passes through the mix branch of onUpdate.
Cfxunit::Cfxunit(ncl::Cnode* rack, int unitIndex, bool full, FxDspBlock* dspBlock)
    : ncl::Cnode(rack, unitIndex + 1, nullptr, 0), unit(unitIndex), fullTable(full), block(dspBlock),
      table(fxModelTable(full)), definedRow(&table.rows[0]), deferredAttach(std::make_unique<DeferredAttach>(*this))
{
    mdl = std::make_unique<ncl::CparEnum>(this);
    mdl->defineEnum("mdl", "MODEL", codeModel | codeMix, table.count, table.names, true);
    mix = std::make_unique<ncl::CparLinFloat>(this);
    mix->defineLin("fxmix", "FX MIX", codeMix | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.f", 100.0f);
    esrc = std::make_unique<ncl::CparInt>(this);
    esrc->defineInt("$esrc", "EXT SRC", codeSource, 0, maxSource);
    emode = std::make_unique<ncl::CparEnum>(this);
    emode->defineEnum("$emode", "EXT MODE", codeMix, 3, extModeNames, true);
    aChn = std::make_unique<ncl::CparInt>(this);
    aChn->defineInt("$a_chn", "ASSGN CH", 0, 0, 76);
    aPos = std::make_unique<ncl::CparInt>(this);
    aPos->defineInt("$a_pos", "ASSGN POS", 0, 0, 1);
    for (int i = 0; i < paramCount; ++i)
    {
        // The 40 parameter objects live as long as the unit; a model change only redefines them in
        // place, so pointers to them stay valid.
        paramStore[i] = std::make_unique<ncl::CparVar>(this, i + 1);
        paramStore[i]->defineInt("n/a", nullptr, ncl::flagHidden, 0, 0);
        params[i] = paramStore[i].get();
    }
    // The arrays start at 0, which would read as a level; going through the setters stores
    // noMeterValue while no editor is connected.
    setInputMeters(0, 0);
    setOutputMeters(0, 0);
}

Cfxunit::~Cfxunit() = default;

const FxModelInfo& Cfxunit::currentRow() const
{
    return table.rows[std::clamp(mdl->getIndex(), 0, table.count - 1)];
}

int Cfxunit::modelId(int row) const
{
    if (row < 0)
        return currentRow().modelId;
    return row < table.count ? table.rows[row].modelId : table.rows[0].modelId;
}

bool Cfxunit::isPremiumModel(int row) const
{
    const FxModelInfo& info = row < 0 ? currentRow() : table.rows[row < table.count ? row : 0];
    return info.dspProgram > fxLastStandardProgram;
}

ncl::Cpar* Cfxunit::keyParameter(int which) const
{
    const FxModelInfo& row = currentRow();
    // A key index outside 0..39 comes back from param() as null.
    const int index = which == 0 ? row.keyParam1 : row.keyParam2;
    return param(index);
}

void Cfxunit::onChange(uint16_t code)
{
    // Write sources 1 to maxSinks are change sinks: they set the bits of this code, any other
    // writer clears them. This runs before the re-typing, whose own writes may change the bits
    // again.
    const int source = ncl::currentWriteSource();
    if (source >= 1 && source <= ncl::Croot::maxSinks)
        consoleCodes.fetch_or(code);
    else
        consoleCodes.fetch_and((uint16_t) ~code);
    if ((code & codeSource) != 0)
        requestAttach();
    if ((code & codeModel) != 0)
        retype();
}

void Cfxunit::retype()
{
    const FxModelInfo& row = currentRow();
    {
        // The lock covers only the definitions and definedRow. It is released before "$esrc" is
        // written below, because that write can take the source-link lock.
        const juce::ScopedLock definitions(definitionLock);
        int next = 0;
        if (row.defineParams != nullptr)
            row.defineParams(params, &next);
        // next holds the number of parameters the model defined. The rest are reset, so nothing of
        // a longer previous model remains: after a model with 12 parameters, 12 to 39 are hidden.
        for (int i = next; i < paramCount; ++i)
            params[i]->defineInt("n/a", nullptr, ncl::flagHidden, 0, 0);
        // Changed under the same lock as the definitions, so runModelUpdate always finds the row
        // and the parameters matching.
        definedRow = &row;
    }
    currentModelId.store(row.modelId);

    // Only the external loop keeps a return source; every other model releases it.
    if (row.modelId != 1)
        esrc->setIndex(0, ncl::force, ncl::editorSource);

    if (block != nullptr)
    {
        // The mix is silenced before the running program is touched. The model's own program and
        // mix follow only at the end of the countdown.
        block->writeMix(fxMixSilent, false, 0.0f, 0);
        block->setRunning(0);
        if (fullTable)
            block->writeDelayMemoryMap(defaultDelayMap.words);
        block->setRunning(1);
        block->writeLatency(0);
    }
    // Counting from 10, the ninth tick initialises the model and the tenth starts it; counting
    // from 3, it's the second and the third. Another model change in between starts the count
    // again, so only the last choice gets initialised.
    modelChangeCountdown.store(fullTable ? 10 : 3);

    // While connected the console supplies the values instead.
    if (row.applyPreset != nullptr && !ncl::isEditorConnected())
        row.applyPreset(params, this);
}

void Cfxunit::onUpdate(uint16_t codes)
{
    const UpdateScope scope;
    const FxModelInfo& row = currentRow();
    // While the countdown runs, the mix is held back so the unit stays silent. Nothing is lost,
    // since the last tick sends the then current values.
    if ((codes & codeMix) != 0 && modelChangeCountdown.load() == 0 && block != nullptr)
        block->writeMix(row.mixType, true, mix->getValue(), emode->getIndex());
    if ((codes & codesForDspUpdate) != 0)
        runModelUpdate(codes);
    if ((codes & codeMix) != 0)
        midi::sendFxFeedback(unit, feedbackMix);
    if ((codes & codeModel) != 0)
        midi::sendFxFeedback(unit, feedbackModel);
    if ((codes & codesForParamFeedback) != 0)
        midi::sendFxFeedback(unit, feedbackParameters);
}

void Cfxunit::runModelUpdate(uint32_t codes)
{
    // Another model's update on these definitions would read their values by the wrong laws, its tables past
    // their ends among them.
    const juce::ScopedLock definitions(definitionLock);
    // Uses definedRow rather than currentRow(), which may already be a row whose parameters are
    // not defined yet.
    if (definedRow->dspUpdate != nullptr)
        definedRow->dspUpdate(*this, params, codes, programWords, coefficientWords, pairShadow());
}

void Cfxunit::clearShadows()
{
    std::fill(std::begin(programWords), std::end(programWords), 0u);
    std::fill(std::begin(coefficientWords), std::end(coefficientWords), 0u);
    std::fill(std::begin(pairWords), std::end(pairWords), 0u);
}

void Cfxunit::countdownTick()
{
    // A model change may store a new count on another thread between the load and the exchange.
    // The exchange then fails, reloads before and tries again, so the fresh count isn't
    // overwritten with an old one. At 0 the tick does nothing.
    int before = modelChangeCountdown.load();
    do
    {
        if (before <= 0)
            return;
    } while (!modelChangeCountdown.compare_exchange_weak(before, before - 1));

    const FxModelInfo& row = currentRow();
    // The shadows are zeroed first so no word of the previous model survives. Then the init fills
    // them, and an update with all codes set computes every word from the knobs. The order
    // matters, as the update works on the shadows the init leaves.
    if (before == 2)
    {
        clearShadows();
        if (row.dspInit != nullptr)
            row.dspInit(*this, programWords, coefficientWords, pairShadow());
        if (row.dspUpdate != nullptr)
            row.dspUpdate(*this, params, allCodes, programWords, coefficientWords, pairShadow());
    }
    // The program starts only now, one tick after its words were computed. The counter is already
    // 0 here, so the onUpdate call passes its countdown test and ends the silence.
    if (before == 1)
    {
        if (block != nullptr)
            block->setRunning(row.dspProgram);
        onUpdate(codeMix);
    }
}

bool Cfxunit::restartAfterRateChange()
{
    const int type = mixType();
    if (type != fxMixInsert && type != fxMixDryWet)
        return false;
    if (block != nullptr)
        block->writeMix(fxMixSilent, false, 0.0f, 0);
    // Starting at 2 skips the waiting ticks of a model change: the next tick initialises, the one
    // after starts the program and restores the mix. Parameters and model stay as they are.
    modelChangeCountdown.store(2);
    return true;
}

void Cfxunit::applyDefaultPreset()
{
    const FxModelInfo& row = currentRow();
    if (row.applyPreset != nullptr)
        row.applyPreset(params, this);
}

void Cfxunit::requestAttach()
{
    // Several triggers before the callback runs collapse into one. attachSourceLink reads "$esrc"
    // when it runs, so the latest source is the one attached.
    if (updateDepth > 0)
        deferredAttach->triggerAsyncUpdate();
    else
        attachSourceLink();
}

void Cfxunit::attachSourceLink()
{
    const int source = esrc->getIndex();
    auto* links = fxSourceLinkSeam.get();
    if (links == nullptr)
    {
        // Without installed links the number is still remembered, so linkedSource() reports it.
        attachedSource.store(source);
        return;
    }
    const juce::ScopedLock guard(links->sourceLinkLock(*this));
    attachedSource.store(source);
    links->attach(*this, source);
}

void Cfxunit::getInputMeters(int* left, int* right) const
{
    // Each read renews the request for the unit's meters; the output getter makes the same
    // request.
    wantMeter(meterGroupFx, unit, 0);
    *left = inputMeters[0];
    *right = inputMeters[1];
}

void Cfxunit::getOutputMeters(int* left, int* right) const
{
    wantMeter(meterGroupFx, unit, 0);
    *left = outputMeters[0];
    *right = outputMeters[1];
}

void Cfxunit::setInputMeters(int left, int right)
{
    // The connection is tested when a value arrives, so a stored level stays until the next call
    // after a disconnect.
    const bool connected = ncl::isEditorConnected();
    inputMeters[0] = connected ? left : noMeterValue;
    inputMeters[1] = connected ? right : noMeterValue;
}

void Cfxunit::setOutputMeters(int left, int right)
{
    const bool connected = ncl::isEditorConnected();
    outputMeters[0] = connected ? left : noMeterValue;
    outputMeters[1] = connected ? right : noMeterValue;
}

int Cfxunit::getExtraMeter(int i) const
{
    return i >= 0 && i < extraMeterCount ? extraMeters[i] : 0;
}

void Cfxunit::setExtraMeter(int i, int v)
{
    // An index outside 0..5 is ignored. Without a connection these meters hold 0 rather than
    // noMeterValue.
    if (i >= 0 && i < extraMeterCount)
        extraMeters[i] = ncl::isEditorConnected() ? v : 0;
}
} // namespace ae
