// Channel input: parameters by strip kind, source selection and links, the input matrix and the input delay.
#include "ae/Cchinput.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cio.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/DelayUnits.h"
#include "ae/Dorvik.h"
#include "ae/IoGroups.h"
#include "console/ConsoleLayout.h"
#include "driver/CaudioEngineDriver.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "ncl/NodeBuilder.h"

#include <atomic>

namespace ae
{
namespace
{
// Decides which source feeds a strip and applies its input settings. Bus, main and matrix strips
// get only phase, trim and balance; channel and aux strips add source selection, preamp control
// and delay. onChange turns each group and input choice into a source number, stores it in an id
// parameter and attaches the matching link to that source. onUpdate follows whichever of the main
// and alternative source is active for mode and look, and writes matrix and delay to the
// processing blocks while no console is connected.
const char* const modeNames[] = {"M", "ST", "M/S", "MONO", "STEREO", "MID/SIDE"};
constexpr int selectableGroups = 17;
constexpr int modeMono = 0;
constexpr int modeStereo = 1;
constexpr float silentGainDb = -144.0f;
} // namespace

int Cchinput::sourceNumber(int group, int input)
{
    // Inputs count from 1 in the parameters but from 0 in sourceNumberOf, so input 1 is passed as
    // 0.
    return sourceNumberOf(group, input - 1);
}

Cchinput::Cchinput(ncl::Cnode* strip, int processingIndexIn, unsigned kindIn)
    : ncl::Cnode(strip, "in", "INPUT", 0), processingIndex(processingIndexIn), kind(kindIn)
{
    const bool selects = kind == stripChannel || kind == stripAux;
    ncl::NodeBuilder b(this, owned);
    settings = b.make<Csettings>();
    ncl::NodeBuilder set(settings, owned);
    if (selects)
    {
        mode = set.list("$mode", "MODE", codeMatrix | codeMode, 3, modeNames, true);
        srcauto = set.boolean("srcauto", "ALT AUTOSW", codeAuto);
        altsrc = set.boolean("altsrc", "ALT INPUT", codeAltSelect);
    }
    invert = set.boolean("inv", "PHASE INV", codeMatrix);
    trim = set.linear("trim", "TRIM", codeMatrix | ncl::unitDb, -18.0f, 18.0f, -0.1f, "%+.1f", 0.0f);
    balance = set.linear("bal", "BAL", codeMatrix | ncl::unitDb, -9.0f, 9.0f, -0.1f, "%+.1f", 0.0f);
    balance->setValue(0.0f, ncl::force, ncl::editorSource);
    // Bus-side strips stop here and never get the parameters below, so later code has to check
    // selectsSources() or the pointer before using them.
    if (!selects)
        return;

    gain = set.linear("$g", "GAIN", codeGain | ncl::unitDb, -3.0f, 45.5f, 0.5f, "%.1f", 0.0f);
    phantom = set.boolean("$vph", "PHANTOM", codePhantom);
    delayMode = set.list("dlymode", "DLY MODE", codeDelayMode, 4, delayModeNames, true);
    delay = set.linear("dly", "DELAY", codeDelay | ncl::unitMeter, 0.0f, 150.0f, 0.1f, "%.1f", 0.0f);
    delayOn = set.boolean("dlyon", "DELAY", codeDelay);

    connection = b.make<Cconnection>();
    ncl::NodeBuilder conn(connection, owned);
    mainGroup = conn.list("grp", "MAIN GROUP", codeMainSource, selectableGroups, channelSourceGroupNames, true);
    mainInput = conn.integer("in", "MAIN IN", codeMainSource, 1, 64);
    altGroup = conn.list("altgrp", "ALT GROUP", codeAltSource, selectableGroups, channelSourceGroupNames, true);
    altInput = conn.integer("altin", "ALT IN", codeAltSource, 1, 64);
    // With no parent given, the two ids are not children of the strip, which lets them share a
    // name; owned keeps them alive.
    ncl::NodeBuilder detached(nullptr, owned);
    mainId = detached.integer("$id", nullptr, 0, 0, 504);
    altId = detached.integer("$id", nullptr, 0, 0, 504);

    for (auto* link : {&mainLink, &altLink})
    {
        link->ownerKind = 0;
        // The owner index runs over all strips, so an aux adds the first aux strip's number, while
        // a channel's index is used as it is.
        link->ownerIndex = kind == stripAux ? console::strips::aux.first + processingIndex : processingIndex;
        link->slot = kind == stripAux ? auxInputSlot(processingIndex) : channelInputSlot(processingIndex);
        link->modeParam = mode;
        link->altSelect = altsrc;
    }
    mainLink.isMain = true;
    altLink.isMain = false;
    // Only the main link receives the strip's phantom and gain parameters, which matches onChange,
    // where both go to the main source alone.
    mainLink.phantomCopy = phantom;
    mainLink.gainCopy = gain;
}

Cchinput::~Cchinput() = default;

CaudioEngine* Cchinput::engine() const
{
    // Strip, its group node, then the root; the strip may not be linked yet.
    auto* strip = getParent();
    auto* groupNode = strip != nullptr ? strip->getParent() : nullptr;
    // Gives null if the top node is not a CaudioEngine, so each caller has to test the result.
    return groupNode != nullptr ? dynamic_cast<CaudioEngine*>(groupNode->getParent()) : nullptr;
}

int Cchinput::activeSourceNumber() const
{
    if (!selectsSources())
        return 0;
    // An id of 0 stands for no source, the same answer that strips without source selection give
    // above.
    return altsrc->isOn() ? altId->getIndex() : mainId->getIndex();
}

int Cchinput::delaySamples() const
{
    if (delay == nullptr)
        return 0;
    // Without a driver the length is worked out at 48 kHz.
    const float fs = audioEngineDriver != nullptr ? audioEngineDriver->sampleRate.load() : 48000.0f;
    return delayInSamples(delayMode->getIndex(), delay->getValue(), fs);
}

void Cchinput::selectSource(bool alternative, CaudioEngine* e)
{
    auto* groupParam = alternative ? altGroup : mainGroup;
    auto* inputParam = alternative ? altInput : mainInput;
    int number = sourceNumber(groupParam->getIndex(), (int) inputParam->getValue());
    if (e != nullptr && e->config != nullptr && e->config->solo != nullptr)
    {
        const auto solo = e->config->solo->getSourceSoloState();
        auto* strip = dynamic_cast<Cchannel*>(getParent());
        // While this strip plays the source solo, the soloed source replaces its own choice, or 0
        // when the solo is off. The group and input parameters keep their values, so the strip's
        // choice isn't lost.
        if (strip != nullptr && solo.strip >= 0 && solo.strip == strip->stripNumber)
            number = solo.on ? sourceNumber(solo.group, solo.input) : 0;
    }
    (alternative ? altId : mainId)->setInt(number, ncl::force, ncl::editorSource);
    // Uses the same number as the id just stored, so link and id name one source.
    if (e != nullptr && e->io != nullptr)
        (alternative ? altLink : mainLink).attach(e->io->source(number));
}

void Cchinput::onChange(uint16_t code)
{
    if (!selectsSources())
        return;
    // The delay value is read in the unit of the current mode, so its definition has to change
    // along with the mode.
    if ((code & codeDelayMode) != 0)
        defineDelayForMode(*delay, delayMode->getIndex(), codeDelay);

    auto* e = engine();
    if ((code & codeAuto) != 0 && e != nullptr && e->io != nullptr)
    {
        if (srcauto->isOn())
        {
            // Under automatic switching altsrc follows the console-wide switch and is locked,
            // unless altOverride allows changes by hand.
            altsrc->setReadOnly(!e->io->altOverride->isOn());
            altsrc->setIndex(e->io->altSwitch->getIndex(), ncl::force, ncl::editorSource);
        }
        else
        {
            // Leaving automatic mode only unlocks altsrc; it keeps its last setting.
            altsrc->setReadOnly(false);
        }
    }
    // Runs before mainId is read below, so gain and phantom reach the newly chosen source when the
    // bits arrive together. It also comes before the connected check, so the ids stay current with
    // a console attached.
    if ((code & codeMainSource) != 0)
        selectSource(false, e);
    if ((code & codeAltSource) != 0)
        selectSource(true, e);

    if (ncl::isEditorConnected() || e == nullptr || e->io == nullptr)
        return;
    // Looks at the main source even while the alternative one is active.
    auto* selected = mainId->getIndex() > 0 ? e->io->source(mainId->getIndex()) : nullptr;
    if (selected == nullptr || !selected->hasPreamp())
        return;
    // Only a differing gain is passed on, so a value that came from the source isn't written back
    // to it.
    if ((code & codeGain) != 0 && selected->gain->getValue() != gain->getValue())
        selected->gain->setValue(gain->getValue(), ncl::noForce, ncl::editorSource);
    if ((code & codePhantom) != 0)
        selected->phantom->setIndex(phantom->getIndex(), ncl::noForce, ncl::editorSource);
}

void Cchinput::onUpdate(uint16_t codes)
{
    auto* e = engine();
    auto* strip = dynamic_cast<Cchannel*>(getParent());
    const bool connected = ncl::isEditorConnected();
    if (selectsSources() && (codes & codeAltSelect) != 0)
    {
        auto* bridge = dorvikSeam.get();
        // Refreshed ahead of the connected check, so the surface follows a source switch in either
        // state.
        if (bridge != nullptr && strip != nullptr && bridge->findStrip(strip->stripNumber) >= 0)
            bridge->refreshChannel(strip->stripNumber);
        if (connected)
            return;
        if (e != nullptr && e->io != nullptr)
        {
            const auto* used = e->io->source(activeSourceNumber());
            // The strip takes over the mode of the source now in use, or mono without one. It is
            // set before the matrix step below, which reads it.
            mode->setIndex(used != nullptr ? used->mode->getIndex() : modeMono, ncl::force, ncl::editorSource);
            e->io->queueRouting();
        }
    }
    else if (connected)
    {
        return;
    }

    const bool alternative = selectsSources() && altsrc->isOn();
    // A change to the idle source doesn't count: with altsrc on, codeMainSource alone leaves the
    // look as it is.
    const bool usedSourceChanged = (codes & codeAltSelect) != 0 || ((codes & codeMainSource) != 0 && !alternative) ||
                                   ((codes & codeAltSource) != 0 && alternative);
    if (usedSourceChanged && selectsSources() && strip != nullptr && ncl::isOn(strip->clink))
        strip->updateActiveLook();

    if (e == nullptr)
        return;
    if ((codes & codeMatrix) != 0)
        writeInputMatrix(*e);
    if (selectsSources() && (codes & (codeDelayMode | codeDelay)) != 0)
        writeDelay(*e);
}

void Cchinput::writeInputMatrix(CaudioEngine& e)
{
    const bool inv = invert->isOn();
    switch (kind)
    {
        case stripChannel:
        {
            const int m = mode->getIndex();
            // Mono has no two sides to balance, so 0 is passed and a setting left over from stereo
            // has no effect.
            e.channelBlocks->getChannelBlock(processingIndex)
                .writeInputMatrix(m, trim->getValue(), m != modeMono ? balance->getValue() : 0.0f, inv);
            break;
        }
        case stripAux:
        {
            const int m = mode->getIndex();
            // The aux writer takes no mode, so the gain has to carry it: mono and stereo pass the
            // trim, while mode 2 is silenced at -144 dB. Balance counts in stereo only.
            const float g = m <= modeStereo ? trim->getValue() : silentGainDb;
            const float bal = m == modeStereo ? balance->getValue() : 0.0f;
            e.busBlocks->getAuxBlock(processingIndex).writeInputMatrix(g, bal, inv);
            break;
        }
        default:
            e.busBlocks->getBusBlock(processingIndex).writeInputMatrix(trim->getValue(), balance->getValue(), inv);
            break;
    }
}

void Cchinput::writeDelay(CaudioEngine& e)
{
    // Computed even with the delay off, since the switch is passed separately from the length.
    const int samples = delaySamples();
    // A channel's delay is written through the bus table, not its channel block, so the engine's
    // busBlocks must exist for both kinds.
    if (kind == stripChannel)
        writeChannelDelay(e.busBlocks.get(), processingIndex, delayOn->isOn(), samples);
    else
        e.busBlocks->getAuxBlock(processingIndex).writeDelay(delayOn->isOn(), samples);
}
} // namespace ae
