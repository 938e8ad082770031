// What a user-control assignment acts on: the one parameter its type and assignment parameters name; and the names
// of the audio-engine tree that its display text shows.
#include "surface/ConsoleUserControlTargets.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Cautomix.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Cmetercfg.h"
#include "ae/Cmoncfg.h"
#include "ae/Csolocfg.h"
#include "ae/Ctalkback.h"
#include "ce/CcontrolEngine.h"
#include "ce/daw/Cdawengine.h"
#include "ce/user/CuserControlElement.h"
#include "ce/user/CuserControls.h"
#include "ce/user/DawFunctions.h"
#include "console/ConsoleLayout.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "surface/ConsoleAudioEngine.h"

namespace sfc
{
using namespace ce;

namespace
{
/** The item after an effects unit's parameters is its mix. */
constexpr int fxMixItem = console::fxParameterCount;
// Entries 24 to 47 of the DAW encoder assignment belong to strips 0 to 23; the other entries share
// one push parameter.
constexpr int firstDawTurnEntry = 24;
constexpr int dawTurnEntries = 24;
// GPIO items 0 to 7 lead to the GPIO states; from item 8 on they lead to the audio engine's
// switches.
constexpr int firstDelaySwitchItem = 8;

/** The parts of the trees the targets live in; any may be null. */
struct Trees
{
    // The roots are looked up when a Trees is built. resolveTarget builds a new one on each call,
    // so no pointer is carried from one call to the next.
    CaudioEngine* audio = getConsoleAudioEngine();
    CcontrolEngine* local = CcontrolEngine::getLocal();
    CcontrolEngine* mirror = CcontrolEngine::getMirror();
};

ae::Cchannel* stripOf(const Trees& trees, int s)
{
    // A strip number beyond the table counts as the first strip.
    if (trees.audio == nullptr)
        return nullptr;
    // So -1 resolves to strip 0 here, while getStripLabel answers "?" for the same number.
    return trees.audio->strips[s >= 0 && s < CaudioEngine::stripCount ? s : 0];
}

/** The level of strip t's send to destination e (buses 0..15, mains 16..19, matrices 20..27), or null. */
ncl::Cpar* sendLevel(const Trees& trees, int t, int e)
{
    namespace destinations = console::destinations;
    // A source has to come before the first matrix strip, as the matrices have no sends of their
    // own to resolve.
    if (trees.audio == nullptr || t < 0 || t >= console::strips::matrices.first || e < 0 || e >= destinations::count)
        return nullptr;
    const auto* strip = trees.audio->strips[t];
    if (strip == nullptr)
        return nullptr;
    // The mains send only to the matrices.
    if (t >= console::strips::mains.first && !destinations::matrices.contains(e))
        return nullptr;
    // The main sends live in their own table, indexed from the first main: destination 17 is main
    // send 1.
    if (destinations::mains.contains(e))
    {
        const auto* main = strip->mainSend[destinations::mains.offsetOf(e)];
        return main != nullptr ? main->level : nullptr;
    }
    // Buses and matrices share the strip's send table, in which the mains have no place, so a
    // destination number must go through slotOf before it can be used as an index.
    const auto* send = strip->send[console::sends::slotOf(e)];
    return send != nullptr ? send->level : nullptr;
}

ncl::Cpar* fxTarget(const Trees& trees, int unit, int parameter)
{
    if (trees.audio == nullptr || trees.audio->fx == nullptr)
        return nullptr;
    // Out-of-range numbers still find a target: a unit outside the table becomes unit 0, and a
    // parameter outside 0 to fxMixItem - 1, negative ones included, becomes the mix.
    auto& fx = trees.audio->fx->unit(unit >= 0 && unit < CaudioEngine::fxUnitCount ? unit : 0);
    return parameter >= 0 && parameter < fxMixItem ? fx.param(parameter) : &fx.fxMix();
}

CuserControls* localUser(const Trees& trees)
{
    return trees.local != nullptr ? trees.local->userControls : nullptr;
}

ae::Czarnlive_stat* sdStatus(int slot)
{
    // The cards are reached through their own instance and not through Trees. The callers pass
    // slot 0 for A and 1 for B.
    auto* cards = ae::Ccards::getInstance();
    return cards != nullptr ? &cards->stat(slot) : nullptr;
}

ncl::Cpar* sdEncoderTarget(const Trees& trees, int slot, int s)
{
    auto* user = localUser(trees);
    // Item 0 needs only the card's status, so it is answered before the user controls are checked.
    // Item 1 is the marker position, and every other number falls to the session position.
    if (s == 0)
    {
        auto* status = sdStatus(slot);
        return status != nullptr ? &status->etime : nullptr;
    }
    if (user == nullptr)
        return nullptr;
    return s == 1 ? user->markerPosition[slot] : user->sessionPosition[slot];
}

ncl::Cpar* sdTransportTarget(const Trees& trees, int slot, int s)
{
    auto* status = sdStatus(slot);
    auto* user = localUser(trees);
    // Several items share one parameter: 0 to 5 the card's state, 6 to 8 its marker position. The
    // target alone therefore does not tell which item was assigned. Items 9 to 11 lead to the
    // local user controls instead of the card.
    if (s >= 0 && s <= 5)
        return status != nullptr ? &status->state : nullptr;
    if (s >= 6 && s <= 8)
        return status != nullptr ? &status->markerpos : nullptr;
    if (s == 9 || s == 10)
        return user != nullptr ? user->markerPosition[slot] : nullptr;
    if (s == 11)
        return user != nullptr ? user->sessionPosition[slot] : nullptr;
    if (s == 12 || s == 13)
        return status != nullptr ? &status->sessionpos : nullptr;
    return nullptr;
}

ncl::Cpar* dawButtonTarget(const Trees& trees, int f)
{
    auto* daw = trees.local != nullptr ? trees.local->dawEngine : nullptr;
    if (daw == nullptr || f < 0 || f >= dawFunctionCount)
        return nullptr;
    // The order is that of the select functions counted from firstSelectFunction. The index is
    // bounded only by the dawFunctionCount check above, so a new select function needs an entry
    // here too.
    ncl::Cpar* const selects[] = {daw->buttonSelectTouch, daw->buttonSelectVpot, daw->buttonSelectRecordReady,
                                  daw->buttonSelectAuto,  daw->buttonSelectVsel, daw->buttonSelectInsert};
    const bool hui = daw->isHui();
    if (f >= firstSelectFunction)
    {
        // The Mackie emulation has only the first three select functions.
        const int i = f - firstSelectFunction;
        return hui || i < 3 ? selects[i] : nullptr;
    }
    // The light that belongs to a function depends on the emulation, and a negative number means
    // that it has none.
    const int light = getDawButtonLight(f, hui);
    return light >= 0 ? daw->lights[light] : nullptr;
}

ncl::Cpar* otherTarget(const Trees& trees, int s)
{
    auto* audio = trees.audio;
    auto* config = audio != nullptr ? audio->config : nullptr;
    auto* solo = config != nullptr ? config->solo : nullptr;
    auto* user = localUser(trees);
    auto* status = trees.local;
    // Items that act on the same setting return the same parameter, such as 4 to 6 for the monitor
    // bus or 11 to 13 for the fixed fader. What tells them apart is s, not the target.
    switch (s)
    {
        case 0:
        case 1:
            // Items 0 and 1 serve directly as the index of the talkback channel.
            return config != nullptr && config->talkback != nullptr ? config->talkback->channels[s]->on : nullptr;
        case 2:
            return audio != nullptr && audio->io != nullptr ? audio->io->altSwitch : nullptr;
        case 3:
            return status != nullptr && status->dawEngine != nullptr ? status->dawEngine->dawOn : nullptr;
        case 4:
        case 5:
        case 6:
            return solo != nullptr ? solo->monitorBus : nullptr;
        case 7:
            return solo != nullptr ? solo->dim : nullptr;
        case 8:
            return solo != nullptr ? solo->mono : nullptr;
        case 9:
            return solo != nullptr ? solo->flip : nullptr;
        case 10:
            return solo != nullptr ? solo->mute : nullptr;
        case 11:
        case 12:
        case 13:
            return user != nullptr ? user->fixedFader : nullptr;
        case 14:
        case 15:
            if (config == nullptr || config->automix == nullptr)
                return nullptr;
            return s == 14 ? config->automix->x : config->automix->y;
        case 16:
        case 17:
            return status != nullptr ? status->selectedStrip : nullptr;
        case 18:
            return solo != nullptr ? solo->channelTap : nullptr;
        case 19:
            return solo != nullptr ? solo->busTap : nullptr;
        case 20:
            return solo != nullptr ? solo->mainTap : nullptr;
        case 21:
            return solo != nullptr ? solo->matrixTap : nullptr;
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
            if (config == nullptr || config->meter == nullptr || config->meter->surfaceMetering == nullptr)
                return nullptr;
            // Item 22 is metering target 0 and item 26 is target 4.
            return config->meter->surfaceMetering->targets[s - 22];
        case buttonOtherCcBank:
            return user != nullptr ? user->selectedLayer : nullptr;
        default:
            return nullptr;
    }
}

ncl::Cpar* encoderTarget(const Trees& trees, int type, int s, int d, ncl::Cpar* third)
{
    auto* audio = trees.audio;
    // What s and d mean depends on the type: a strip, a DCA, an effects unit and its parameter, or
    // a plain item number. Each case therefore does its own range check.
    switch (type)
    {
        case encoderFader:
            return stripOf(trees, s) != nullptr ? stripOf(trees, s)->fdr : nullptr;
        case encoderPan:
            return stripOf(trees, s) != nullptr ? stripOf(trees, s)->pan : nullptr;
        case encoderDca:
            // A DCA number outside the table falls back to the first DCA, unlike the DCA mute
            // button, which then has no target.
            return audio != nullptr ? audio->dcas[s >= 0 && s < CaudioEngine::dcaCount ? s : 0]->fader : nullptr;
        case encoderSelectedSend:
            // Here the source is the strip selected on the local engine and s is the destination.
            // For a fixed send s is the source and d the destination.
            return trees.local != nullptr ? sendLevel(trees, trees.local->selectedStrip->getIndex(), s) : nullptr;
        case encoderFixedSend:
            return sendLevel(trees, s, d);
        case encoderFx:
            return fxTarget(trees, s, d);
        case encoderMonitor:
        {
            auto* config = audio != nullptr ? audio->config : nullptr;
            if (config == nullptr || s < 0 || s > 2)
                return nullptr;
            // Items 0 and 1 are the two monitor levels and item 2 is the talkback level.
            if (s < 2)
                return config->monitor[s] != nullptr ? config->monitor[s]->level : nullptr;
            return config->talkback != nullptr ? config->talkback->level : nullptr;
        }
        case encoderOther:
        {
            auto* lights =
                trees.local != nullptr && trees.local->config != nullptr ? trees.local->config->lights : nullptr;
            if (lights == nullptr)
                return nullptr;
            // The array order is the item order: 0 lamp, 1 glow, 2 patch.
            ncl::Cpar* const brightness[] = {lights->lamp, lights->glow, lights->patch};
            return s >= 0 && s < 3 ? brightness[s] : nullptr;
        }
        case encoderMidiCc:
            // A MIDI assignment acts on no mixer parameter; its target is the element's own third
            // parameter.
            return third;
        case encoderSdA:
        case encoderSdB:
            return sdEncoderTarget(trees, type == encoderSdA ? 0 : 1, s);
        default:
            return nullptr;
    }
}

ncl::Cpar* buttonTarget(const Trees& trees, int type, int s, int d, ncl::Cpar* third)
{
    auto* audio = trees.audio;
    // Looked up for every type, even where s is no strip number. That does no harm, since stripOf
    // brings any number into its table and only the strip cases use the result.
    auto* strip = stripOf(trees, s);
    auto* local = trees.local;
    switch (type)
    {
        case buttonMute:
            // The target is the effective mute, not the strip's mute parameter that
            // ConsoleMidiMixing reads and writes.
            return strip != nullptr ? strip->effectiveMute : nullptr;
        case buttonSolo:
            return strip != nullptr ? strip->soloLed : nullptr;
        case buttonInsertPre:
            return strip != nullptr && strip->preInsert != nullptr ? strip->preInsert->on : nullptr;
        case buttonInsertPost:
            return strip != nullptr && strip->postInsert != nullptr ? strip->postInsert->on : nullptr;
        case buttonMuteGroup:
            // A mute group outside the table gives no target; there is no fallback to the first
            // one as there is for strips.
            return audio != nullptr && s >= 0 && s < CaudioEngine::muteGroupCount ? audio->muteGroups[s]->mute
                                                                                  : nullptr;
        case buttonDcaMute:
            return audio != nullptr && s >= 0 && s < CaudioEngine::dcaCount ? audio->dcas[s]->mute : nullptr;
        case buttonSendsOnFader:
            return local != nullptr ? local->sendsOnFader : nullptr;
        case buttonSpill:
        {
            // An area number out of range counts as area 0.
            auto* area = local != nullptr ? local->getArea(s >= 0 && s < areaCount ? s : 0) : nullptr;
            return area != nullptr ? area->spillSelection : nullptr;
        }
        case buttonFxParameter:
            return fxTarget(trees, s, d);
        case buttonDawButton:
            return dawButtonTarget(trees, s);
        case buttonDawEncoder:
        {
            auto* daw = local != nullptr ? local->dawEngine : nullptr;
            if (daw == nullptr)
                return nullptr;
            // Entry 24 is the ring of DAW strip 0 and entry 47 that of strip 23.
            if (s >= firstDawTurnEntry && s < firstDawTurnEntry + dawTurnEntries)
                return daw->strips[s - firstDawTurnEntry]->ringCentre;
            return daw->commonPush;
        }
        case buttonChannelPage:
        case buttonGlobalPage:
        case buttonFaderPage:
        case buttonViewPage:
            // All four page assignments watch the one page index, so a change of page concerns
            // each of them.
            return local != nullptr ? local->pageIndex : nullptr;
        case buttonOther:
            return otherTarget(trees, s);
        case buttonGpio:
            // Eight items fall on four GPIO states: items 1 and 5 both lead to state 1.
            if (s >= 0 && s < firstDelaySwitchItem)
                return local != nullptr ? local->gpio[s % 4]->gpioState : nullptr;
            // Item 8 is switch 0, and the range ends with the switch table.
            if (s >= firstDelaySwitchItem && s < firstDelaySwitchItem + CaudioEngine::switchCount)
                return audio != nullptr ? audio->switches[s - firstDelaySwitchItem] : nullptr;
            return nullptr;
        case buttonFaderStart:
            return strip != nullptr ? strip->effectiveFdr : nullptr;
        case buttonShowControl:
        case buttonScenes:
        {
            // The library window in "MIXER" mode works on the console's library, otherwise on the editor's own.
            auto* engine = getLibraryWindowMode().getIndex() == 0 ? trees.mirror : local;
            if (engine == nullptr || engine->library == nullptr)
                return nullptr;
            // Both types share the choice of library above and differ only in the parameter: the
            // active show or the active id.
            if (type == buttonShowControl)
                return engine->library->activeShow;
            return engine->library->activeId;
        }
        case buttonMidiCcToggle:
        case buttonMidiCcPush:
        case buttonMidiNoteToggle:
        case buttonMidiNotePush:
            return third;
        case buttonMidiProgram:
            return localUser(trees) != nullptr ? localUser(trees)->programChange : nullptr;
        case buttonUsb:
            if (audio == nullptr || s < 0 || s > 10)
                return nullptr;
            // Items 0 to 6 follow the player's state and items 7 to 10 the recorder's.
            if (s <= 6)
                return &audio->player->actstate;
            return &audio->recorder->actstate;
        case buttonSdRecorderA:
        case buttonSdRecorderB:
            return sdTransportTarget(trees, type == buttonSdRecorderA ? 0 : 1, s);
        case buttonSessionA:
        case buttonSessionB:
        {
            // Session and marker buttons take only the slot from their type; s has no part in the
            // choice.
            auto* status = sdStatus(type == buttonSessionA ? 0 : 1);
            return status != nullptr ? &status->sessionpos : nullptr;
        }
        case buttonMarkerA:
        case buttonMarkerB:
        {
            auto* status = sdStatus(type == buttonMarkerA ? 0 : 1);
            return status != nullptr ? &status->markerpos : nullptr;
        }
        default:
            return nullptr;
    }
}
bool hasText(const char* text)
{
    return text != nullptr && text[0] != 0;
}

/** The display label of a node, else its key, else "?". */
const char* labelOf(const ncl::Cnode* node)
{
    if (node == nullptr)
        return "?";
    // An empty label counts as missing, so the key is shown rather than a blank.
    if (hasText(node->getLabel()))
        return node->getLabel();
    return hasText(node->getName()) ? node->getName() : "?";
}
} // namespace

ncl::Cpar* ConsoleUserControlTargets::resolveTarget(const CuserControlElement& element) const
{
    const Trees trees;
    const int type = element.getType();
    const int s = element.parIndex(0);
    const int d = element.parIndex(1);
    // The first two parameters are read as plain indices, but the third is passed on as a node,
    // because for MIDI assignments it is itself the target.
    auto* third = element.params[2];
    return element.isEncoder() ? encoderTarget(trees, type, s, d, third) : buttonTarget(trees, type, s, d, third);
}

const char* ConsoleUserControlTargets::getStripLabel(int strip) const
{
    const auto* engine = getConsoleAudioEngine();
    return labelOf(engine != nullptr && strip >= 0 && strip < CaudioEngine::stripCount ? engine->strips[strip]
                                                                                       : nullptr);
}

const char* ConsoleUserControlTargets::getBusSideLabel(int busSide) const
{
    const auto* engine = getConsoleAudioEngine();
    // The number is a destination in the order sendLevel uses: buses from 0, mains from 16,
    // matrices from 20.
    return labelOf(engine != nullptr && busSide >= 0 && busSide < console::destinations::count
                       ? engine->busSide[busSide]
                       : nullptr);
}

const char* ConsoleUserControlTargets::getGroupName(int group) const
{
    const auto* text = ae::Cgroup::nameText(group);
    // This hands out a pointer to the name's text, with an empty string when there is none. A
    // caller that needs a string of its own uses copiedGroupName.
    return text != nullptr ? text->getText() : "";
}

std::string ConsoleUserControlTargets::copiedGroupName(int group) const
{
    return ae::Cgroup::copiedName(group);
}

const char* ConsoleUserControlTargets::getFxParameterKey(int unit, int parameter) const
{
    auto* engine = getConsoleAudioEngine();
    // A unit outside the table gives null here, whereas fxTarget falls back to unit 0. A caller
    // has to expect null for a missing parameter as well.
    if (engine == nullptr || engine->fx == nullptr || unit < 0 || unit >= CaudioEngine::fxUnitCount)
        return nullptr;
    const auto* par = engine->fx->unit(unit).param(parameter);
    return par != nullptr ? par->getName() : nullptr;
}
} // namespace sfc
