// The I/O node: construction of the source and output trees, the routing and preamplifier hook, levels and the
// console-model maps.
#include "ae/Cio.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Ciooutnode.h"
#include "ae/Csource.h"
#include "ae/EditorPreferences.h"
#include "driver/CaudioEngineDriver.h"
#include "models/MeterSubscription.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/NodeBuilder.h"

#include <algorithm>
#include <atomic>

namespace ae
{
namespace
{

constexpr int meterGroupInputs = 7;
constexpr int meterGroupOutputs = 8;
constexpr int polarityBit = 15;
// The AES50 sources fill groups 3 to 5. On the output side they are groups 2 to 4, because the
// outputs have no "no source" group in front.
constexpr int firstAes50Group = 3;
constexpr int cardOutputGroup = 7;
constexpr int moduleOutputGroup = 8;
constexpr int auxOutputGroup = 1;

/** The effects unit's link follows the unit's "$esrc"; the rack's parent is the audio-engine root. */
/** The audio-engine root whose effects rack holds the unit, or null. */
CaudioEngine* engineOf(const Cfxunit& unit)
{
    auto* rack = unit.getParent();
    return rack != nullptr ? dynamic_cast<CaudioEngine*>(rack->getParent()) : nullptr;
}

bool isMuted(const Csource& s)
{
    // A source without an effective mute parameter counts as not muted.
    return s.effectiveMute != nullptr && s.effectiveMute->getIndex() != 0;
}

uint32_t word(int signal, const ncl::Cpar* polarity)
{
    // The polarity flag shares the word with the signal number: signal 5 with polarity on gives 5
    // + 32768 = 32773.
    return (uint32_t) signal | (ncl::isOn(polarity) ? 1u << polarityBit : 0u);
}

/** Hold rule shared by the input and output tables. */
void storeLevel(int32_t& level, int32_t& hold, int value)
{
    if (ncl::isEditorConnected())
    {
        level = value;
        // A level at or above the threshold refills the hold and returns before the countdown.
        // After that, each quieter update takes one off, so the signal counts as present until
        // holdUpdates quieter updates have passed.
        if (value >= Cio::presentLevel)
        {
            hold = Cio::holdUpdates;
            return;
        }
    }
    else
    {
        // The level drops at once when the editor disconnects, but the hold still counts down, so
        // the present flag goes out after further updates.
        level = Cio::noLevel;
    }
    if (hold > 0)
        --hold;
}
} // namespace

// How many members of each group exist, indexed by group number. Entry 0 is the "no source" group,
// which markExisting skips. The tables are static, so applyConsoleModel changes them for every
// instance.
int Cio::sourceExists[sourceGroupCount] = {1, 8, 8, 48, 48, 48, 32, 48, 64, 64, 4, 2, 56, 2, 32, 8, 16, 32, 4};
int Cio::outputExists[outputGroupCount] = {8, 8, 48, 48, 48, 32, 48, 64, 64, 4, 2};

bool Cio::isFullSize()
{
    return isFullSizeConsole();
}

// The signal number routed where nothing should be heard. computeRouting also keeps it out of the
// usage marks.
int Cio::offSignal()
{
    return isFullSize() ? 0 : 15;
}

Cio::Cio() : ncl::Cnode(nullptr, "io", "I/O", 0)
{
    std::fill(std::begin(inputLevels), std::end(inputLevels), noLevel);
    std::fill(std::begin(outputLevels), std::end(outputLevels), noLevel);

    ncl::NodeBuilder b(this, owned);
    altSwitch = b.boolean("altsw", "ALT INPUT", codeAltSwitch);
    altOverride = b.boolean("autoaltovr", "GLOBAL INPUT SELECT OVERRIDE", codeAltSwitch);
    inNode = b.node("in", "INPUT");
    outNode = b.node("out", "OUTPUT");
    buildSources();
    buildOutputs();
    // Needs the source and output tables filled, so it must follow both build calls.
    markExisting();

    for (int u = 0; u < fxLinkCount; ++u)
    {
        fxLinks[u].ownerKind = 1;
        fxLinks[u].ownerIndex = u;
        // The slot is the first of two neighbouring route words that writeLinkWords fills for this
        // unit, left and then right.
        fxLinks[u].slot = effectsInputSlot(u);
    }
}

Cio::~Cio() = default;

void Cio::buildSources()
{
    ncl::NodeBuilder in(inNode, owned);
    // Source 0 stands for "no source". It belongs to no group node, and the loop below therefore
    // starts at group 1.
    auto noSource =
        std::make_unique<Csource>(*this, 0, nullptr, 0, 0, false, sourceGroup(0).firstSignal, "", 0, 0, 1, nullptr);
    sources[0] = noSource.get();
    owned.push_back(std::move(noSource));
    int aes50 = 0;
    for (int g = 1; g < sourceGroupCount; ++g)
    {
        const auto& info = sourceGroup(g);
        auto* groupNode = in.node(info.key, info.label);
        sourceGroupNodes[g] = groupNode;
        for (int j = 0; j < info.count; ++j)
        {
            // Sources are numbered through all groups: the group's start plus the place within it.
            const int w = info.start + j;
            Csource* s = nullptr;
            switch (info.kind)
            {
                case SourceKind::localPreamp:
                    // Only the first eight get a signal here. applyModelInputMap later sets the
                    // signals of sources 1 to 32 to suit the console model.
                    s = new Csource(*this, w, groupNode, g, j, j < 8 ? info.firstSignal + j : 0, info.headampKind,
                                    false);
                    break;
                case SourceKind::internal:
                    s = new Csource(*this, w, groupNode, g, j, true, info.firstSignal + j, "", 0, 0, 1, nullptr);
                    break;
                case SourceKind::effectsSend:
                    // Two neighbouring sends share a number: j 0 and 1 give 1, j 2 and 3 give 2.
                    s = new Csource(*this, w, groupNode, g, j, true, info.firstSignal + j, "FX SEND", j / 2 + 1, 6, 10,
                                    nullptr);
                    break;
                case SourceKind::monitor:
                    s = new Csource(*this, w, groupNode, g, j, true, info.firstSignal + j,
                                    j < 2 ? "PHONES" : "SPEAKERS", 0, j < 2 ? 602 : 503, 6, nullptr);
                    break;
                default:
                    s = new Csource(*this, w, groupNode, g, j, info.firstSignal + j, info.headampKind,
                                    info.kind == SourceKind::oscillator);
                    break;
            }
            // The list takes ownership; sources[] and aes50Sources[] only point to the node.
            owned.emplace_back(s);
            sources[w] = s;
            // Lines the three AES50 groups up in one table, so the first source of group 4
            // directly follows the last of group 3.
            if (g >= firstAes50Group && g < firstAes50Group + 3)
                aes50Sources[aes50++] = s;
        }
    }
}

void Cio::buildOutputs()
{
    ncl::NodeBuilder out(outNode, owned);
    int aes50 = 0;
    for (int g = 0; g < outputGroupCount; ++g)
    {
        const auto& info = outputGroup(g);
        auto* groupNode = out.node(info.key, info.label);
        outputGroupNodes[g] = groupNode;
        ncl::NodeBuilder inGroup(groupNode, owned);
        for (int j = 0; j < info.count; ++j)
        {
            // The node is owned through the builder, and outputs[] is indexed across all groups by
            // the group's first output plus j.
            auto* o = inGroup.make<Ciooutnode>(g, j, info.firstSignal + j, true);
            outputs[info.firstOutput + j] = o;
            if (g >= 2 && g < 5)
                aes50Outputs[aes50++] = o;
        }
    }
    cardOutGroup = outputGroupNodes[cardOutputGroup];
    moduleOutGroup = outputGroupNodes[moduleOutputGroup];
}

// Marks the first count sources of the group as existing and the rest as not; 0 marks none. The
// count is not kept in sourceExists, so the next markExisting replaces the result.
void Cio::setSourcesExisting(int group, int count)
{
    if (group < 0 || group >= sourceGroupCount)
        return;
    const auto& info = sourceGroup(group);
    for (int j = 0; j < info.count; ++j)
        sources[info.start + j]->exists = j < count;
}

void Cio::setOutputsExisting(int group, int count)
{
    if (group < 0 || group >= outputGroupCount)
        return;
    const auto& info = outputGroup(group);
    for (int j = 0; j < info.count; ++j)
        outputs[info.firstOutput + j]->exists = j < count;
}

void Cio::markExisting()
{
    for (int g = 1; g < sourceGroupCount; ++g)
    {
        const auto& info = sourceGroup(g);
        for (int j = 0; j < info.count; ++j)
            sources[info.start + j]->exists = j < sourceExists[g];
    }
    for (int g = 0; g < outputGroupCount; ++g)
    {
        const auto& info = outputGroup(g);
        for (int j = 0; j < info.count; ++j)
        {
            // The aux outputs that exist are the last ones of the eight.
            const bool exists = g == auxOutputGroup ? j >= info.count - outputExists[g] : j < outputExists[g];
            // With eight aux outputs and a count of 2, j 6 and 7 exist. In the other groups a
            // count of 2 means j 0 and 1.
            outputs[info.firstOutput + j]->exists = exists;
        }
    }
}

// Index i covers the input channels first and then the aux channels, so i = channelCount is the
// first aux. Null stands for an index out of range, a missing engine or an input without a
// connection, and callers skip it.
Cchinput* Cio::selectingInput(int i) const
{
    auto* e = engine();
    if (e == nullptr || i < 0 || i >= selectingInputCount)
        return nullptr;
    auto* strip = i < CaudioEngine::channelCount ? e->channels[i] : e->auxes[i - CaudioEngine::channelCount];
    auto* input = strip != nullptr ? strip->input : nullptr;
    return input != nullptr && input->connection != nullptr ? input : nullptr;
}

CaudioEngine* Cio::engine() const
{
    // Null until the node hangs directly below an audio-engine root, so each use has to check it.
    return dynamic_cast<CaudioEngine*>(getParent());
}

// Below an engine the links share the engine's lock; otherwise this node's own lock serves. Ask
// for it anew each time, since the answer depends on the parent.
juce::CriticalSection& Cio::linkLock()
{
    auto* e = engine();
    return e != nullptr ? e->sourceLinkLock : ownLinkLock;
}

void Cio::queueUpdate(uint16_t codes)
{
    if (auto* r = getRoot())
        r->enqueueUpdate(this, codes);
}

void Cio::getInputLevel(int signal, int* level, bool* present, int groupEntry)
{
    // The input side counts group entries from 1 and 0 asks for no meter. getOutputLevel counts
    // from 0 and a negative entry asks for none.
    if (groupEntry > 0)
        wantMeter(meterGroupInputs, groupEntry - 1, 0);
    if (level != nullptr)
        *level = inputLevels[signal];
    // Presence is read from the hold and not from the level, so a short peak stays visible between
    // two reads. Either pointer may be null.
    if (present != nullptr)
        *present = inputHold[signal] > 0;
}

void Cio::setInputLevel(int signal, int level)
{
    storeLevel(inputLevels[signal], inputHold[signal], level);
}

void Cio::getOutputLevel(int output, int* level, bool* present, int groupEntry)
{
    if (groupEntry >= 0)
        wantMeter(meterGroupOutputs, groupEntry, 0);
    if (level != nullptr)
        *level = outputLevels[output];
    if (present != nullptr)
        *present = outputHold[output] > 0;
}

void Cio::setOutputLevel(int output, int level)
{
    storeLevel(outputLevels[output], outputHold[output], level);
}

void Cio::applyConsoleModel()
{
    const bool notFull = !isFullSize();
    // Changes the counts first and applies them with markExisting afterwards. The smaller models
    // have 24 local inputs, no aux inputs and 2 aux outputs.
    sourceExists[1] = notFull ? 24 : 8;
    sourceExists[2] = notFull ? 0 : 8;
    outputExists[0] = 8;
    outputExists[1] = notFull ? 2 : 8;
    markExisting();
}

void Cio::applyModelInputMap()
{
    const bool notFull = !isFullSize();
    const int off = offSignal();
    sources[0]->monoSignal = off;
    sources[0]->leftSignal = off;
    sources[0]->rightSignal = off;
    for (int w = 1; w <= 32; ++w)
    {
        int signal;
        if (w <= 24) // local inputs 1..24
        {
            const int j = w - 1;
            // Smaller models: input 1 is signal 496, input 16 is 511, input 17 is 0 and input 24
            // is 7. On the full-size console input 8 is 503, and inputs 9 to 24 get 0, its off
            // signal.
            if (notFull)
                signal = j < 16 ? 496 + j : j - 16;
            else
                signal = j < 8 ? 496 + j : 0;
        }
        else // aux inputs 1..8
        {
            // On the full-size console aux input 1 (w = 25) is signal 504 and aux input 8 is 511.
            signal = notFull ? off : 504 + (w - 25);
        }
        auto* s = sources[w];
        s->monoSignal = signal;
        s->leftSignal = signal;
        s->rightSignal = signal;
        // Storing the signal numbers announces nothing, so "mode" is announced again to have the
        // source take up the new ones.
        s->mode->notifyChange();
    }
}

void Cio::onUpdate(uint16_t codes)
{
    // Computing comes before pushing. computeRouting queues the two push codes itself, so its
    // words are sent even if this call carries the routing code alone.
    if ((codes & codeRouting) != 0)
        computeRouting();
    if ((codes & codeRoutePush) != 0)
        pushRoutes();
    if ((codes & codePreampPush) != 0)
        pushPreamps();
    if ((codes & codeAltSwitch) != 0)
        followAltSwitch();
}

void Cio::writeLinkWords(const SourceLink& link, int off)
{
    const int slot = link.slot;
    // The link writes two words, so the slot after the first must also lie inside the table.
    if (slot < 0 || slot + 1 >= signalTableSize)
        return;
    // Loaded once, so that the rest of the method works with one and the same source even if the
    // link is changed meanwhile.
    const Csource* s = link.source.load();
    if (s == nullptr || isMuted(*s))
    {
        routeWords[slot] = routeWords[slot + 1] = (uint32_t) off;
        return;
    }
    const Csource* leftSide = s;
    const Csource* rightSide = s;
    if (s->isStereo())
    {
        // In a stereo pair each side keeps the polarity of its own source. If source 6 is the
        // right member, its own signal differs from the left one, so the left polarity comes from
        // source 5; the right signal is its own.
        if (s->monoSignal.load() != s->leftSignal.load())
            leftSide = source(s->number - 1);
        if (s->monoSignal.load() != s->rightSignal.load())
            rightSide = source(s->number + 1);
    }
    routeWords[slot] = word(s->leftSignal, leftSide != nullptr ? leftSide->polarity : nullptr);
    routeWords[slot + 1] = word(s->rightSignal, rightSide != nullptr ? rightSide->polarity : nullptr);
}

void Cio::computeRouting()
{
    auto* e = engine();
    const int off = offSignal();
    bool marks[signalTableSize] = {};
    auto mark = [&marks](const SourceLink& link)
    {
        if (const Csource* s = link.source.load())
        {
            // The mask keeps the index inside the table and relies on signalTableSize being a
            // power of two.
            marks[s->leftSignal.load() & (signalTableSize - 1)] = true;
            marks[s->rightSignal.load() & (signalTableSize - 1)] = true;
        }
    };

    if (e != nullptr)
    {
        for (int i = 0; i < selectingInputCount; ++i)
        {
            auto* input = selectingInput(i);
            if (input == nullptr)
                continue;
            // Only the selected link is routed, but both are marked, so the source waiting on the
            // other link still counts as used.
            writeLinkWords(input->altsrc->isOn() ? input->altLink : input->mainLink, off);
            mark(input->mainLink);
            mark(input->altLink);
        }
    }

    // Any shutdown state above 0 turns the outputs off. The input and effects links keep their
    // words, and the preamps follow later, at state 2.
    const bool shut = e != nullptr && e->shutdownState->getValue() > 0.0f;
    for (auto* o : outputs)
    {
        const int id = o->sourceId->getIndex();
        const Csource* s = id > 0 ? source(id) : nullptr;
        const int destination = o->outputSignal & (signalTableSize - 1);
        if (shut || s == nullptr || isMuted(*s))
            routeWords[destination] = (uint32_t) off;
        else
            routeWords[destination] = word(s->monoSignal, s->polarity);
        // Marked even when the source is muted or the engine is shutting down, because usage
        // describes the patch and not what is heard.
        if (s != nullptr)
            marks[s->monoSignal.load() & (signalTableSize - 1)] = true;
    }

    for (const auto& link : fxLinks)
    {
        writeLinkWords(link, off);
        mark(link);
    }

    // Unpatched sources carry the off signal, such as local inputs 9 to 24 on the full-size
    // console. Without this line, one link to such a source would show them all as used.
    marks[off] = false;
    for (int w = 1; w <= lastRoutableSource; ++w)
    {
        auto* s = sources[w];
        const bool used = marks[s->monoSignal.load() & (signalTableSize - 1)];
        // Only sources whose usage changed are announced, which avoids a burst of updates on every
        // routing run.
        if (s->usage->isOn() != used)
        {
            s->usage->setIndex(used ? 1 : 0, ncl::noForce, ncl::editorSource);
            s->notifyChange();
        }
    }
    queueUpdate(codeRoutePush | codePreampPush);
}

void Cio::pushRoutes()
{
    auto* driver = audioEngineDriver;
    for (int d = 0; d < signalTableSize; ++d)
    {
        // The words already sent are kept in routeSent, so a run with one changed route makes one
        // driver call instead of one for the whole table.
        if (routeWords[d] == routeSent[d])
            continue;
        routeSent[d] = routeWords[d];
        if (driver != nullptr)
            driver->connectRouterStream(d, (int) routeWords[d]);
    }
}

void Cio::pushPreamps()
{
    auto* e = engine();
    const bool allOff = e != nullptr && e->shutdownState->getValue() >= 2.0f;
    auto* driver = audioEngineDriver;
    for (int signal = 0; signal < signalTableSize; ++signal)
    {
        // From shutdown state 2 on, every preamp word is taken as 0. preampWords stays untouched,
        // so the real settings are sent again once the state falls below 2.
        const uint32_t w = allOff ? 0u : (uint32_t) preampWords[signal];
        if (w == preampSent[signal])
            continue;
        preampSent[signal] = w;
        // The word holds three fields: bits 0 to 7, the flag in bit 8 and the value from bit 16
        // up. 0x00120105 is passed as 5, true and 18.
        if (driver != nullptr)
            driver->setHeadampSource(signal, (int) (w & 0xffu), (w & 0x100u) != 0, (int) (w >> 16));
    }
}

void Cio::followAltSwitch()
{
    auto* e = engine();
    if (e == nullptr)
        return;
    for (int i = 0; i < selectingInputCount; ++i)
    {
        auto* input = selectingInput(i);
        // Inputs with "srcauto" off keep their own choice of main or alternate source.
        if (input == nullptr || !input->srcauto->isOn())
            continue;
        // With the override off the input's own switch is locked to the global one. With it on the
        // switch can be changed, until the next run sets it to the global position again.
        input->altsrc->setReadOnly(!altOverride->isOn());
        input->altsrc->setIndex(altSwitch->getIndex(), ncl::force, ncl::editorSource);
    }
}
juce::CriticalSection& IoFxSourceLinks::sourceLinkLock(const Cfxunit& unit)
{
    // A unit outside any audio-engine tree has no links to guard; it still gets a lock of its own kind.
    static juce::CriticalSection detachedUnitsLock;
    auto* engine = engineOf(unit);
    return engine != nullptr && engine->io != nullptr ? engine->io->linkLock() : detachedUnitsLock;
}

void IoFxSourceLinks::attach(Cfxunit& unit, int source)
{
    // A unit outside an engine tree, or an engine without an I/O node, has no link to set, so the
    // call does nothing.
    auto* engine = engineOf(unit);
    if (engine == nullptr || engine->io == nullptr)
        return;
    const int u = unit.getUnit();
    // fxLinks is indexed by unit number. The source number is turned into its node here, and
    // computeRouting later reads that node from the link.
    if (u >= 0 && u < Cio::fxLinkCount)
        engine->io->fxLinks[u].attach(engine->io->source(source));
}
} // namespace ae
