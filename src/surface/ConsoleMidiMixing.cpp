// The MIDI engine's reach into the console mirror's audio-engine tree: mixing values, effects items, remote commands.
#include "surface/ConsoleMidiMixing.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Csysconfig.h"
#include "driver/BuildVersion.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cparser.h"
#include "ncl/Cstr.h"
#include "surface/ConsoleAudioEngine.h"

#include <algorithm>

namespace sfc
{
namespace
{
// Items 0 to 2 are the insert switch, the mix and the model, so item 3 is the unit's parameter 0.
constexpr int firstFxParameterItem = 3;
constexpr int valueTextCapacity = 24;

int faderValue(const ncl::Cpar& fader)
{
    // Adding 512 before the division rounds to the nearest MIDI step: a scaled index of 512 gives
    // 64, and 516 is the first to give 65.
    return (fader.getIndexScaled(1024) * 128 + 512) / 1024;
}

int onValue(const ncl::Cpar& on)
{
    return on.isOn() ? 127 : 0;
}

int panValue(const ncl::Cpar& pan)
{
    // The offset of 64 goes in before the cast, so truncation rounds both sides alike: -100 gives
    // 1, 0 gives 64 and 100 gives 127.
    const int p = (int) (((double) pan.getValue() * 63.0 + 50.0) / 100.0 + 64.0);
    // A negative result would look like the -1 that getValue returns for a strip that does not
    // exist.
    return std::max(p, 0);
}

ae::Cchannel* stripOf(CaudioEngine* engine, int strip)
{
    return engine != nullptr && strip >= 0 && strip < CaudioEngine::stripCount ? engine->strips[strip] : nullptr;
}

ae::Cgroup* groupOf(CaudioEngine* engine, ce::MidiMixingControl control, int entry)
{
    if (engine == nullptr || entry < 0)
        return nullptr;
    // Only the DCA fader control reads the DCA table; every other control that gets here addresses
    // the mute groups' table.
    if (control == ce::midiDcaFader)
        return entry < CaudioEngine::dcaCount ? engine->dcas[entry] : nullptr;
    return entry < CaudioEngine::groupCount ? engine->groups[entry] : nullptr;
}

ae::Cfxunit* fxUnit(int unit)
{
    auto* engine = getConsoleAudioEngine();
    if (engine == nullptr || engine->fx == nullptr || unit < 0 || unit >= CaudioEngine::fxUnitCount)
        return nullptr;
    return &engine->fx->unit(unit);
}

/** The "on" switch of the insert that holds the unit, or null while it sits in none. */
ncl::Cpar* insertSwitchOf(ae::Cfxunit& unit)
{
    // The channel index counts from 1. Index 0 becomes strip -1, which stripOf turns into null, so
    // an unassigned unit has no switch.
    auto* strip = stripOf(getConsoleAudioEngine(), unit.assignedChannel().getIndex() - 1);
    if (strip == nullptr)
        return nullptr;
    auto* insert = unit.assignedPosition().getIndex() == 0 ? strip->preInsert : strip->postInsert;
    return insert != nullptr ? insert->on : nullptr;
}

/** The remote channel's writes stay inside the mirrored console state: never the system configuration, nor a node
    that the console link does not carry. */
bool mayRemoteWrite(const ncl::Cnode& target)
{
    const auto* engine = getConsoleAudioEngine();
    // The walk starts at the target itself and climbs to the root, so a parameter deep inside a
    // barred branch is refused as well as the branch node.
    for (const auto* node = &target; node != nullptr; node = node->getParent())
        if ((engine != nullptr && node == engine->sysconfig) || node->isUnlisted())
            return false;
    return true;
}
} // namespace

int ConsoleMidiMixing::getValue(ce::MidiMixingControl control, int entry) const
{
    auto* engine = getConsoleAudioEngine();
    // This relies on the order of the enum: everything up to midiStripPan is a strip control,
    // everything after it a DCA or group control.
    if (control <= ce::midiStripPan)
    {
        const auto* s = stripOf(engine, entry);
        if (s == nullptr)
            return -1;
        if (control == ce::midiStripFader)
            return faderValue(*s->fdr);
        return control == ce::midiStripMute ? onValue(*s->mute) : panValue(*s->pan);
    }
    const auto* group = groupOf(engine, control, entry);
    if (group == nullptr)
        return -1;
    return control == ce::midiDcaFader ? faderValue(*group->fader) : onValue(*group->mute);
}

void ConsoleMidiMixing::setValue(ce::MidiMixingControl control, int entry, int value)
{
    auto* engine = getConsoleAudioEngine();
    // The upper half of the MIDI range, 64 to 127, switches on.
    const bool on = value >= 64;
    if (control <= ce::midiStripPan)
    {
        auto* strip = stripOf(engine, entry);
        if (strip == nullptr)
            return;
        // The fader index moves in steps of eight, so 64 sets 512 and 127 sets 1016. Pan is
        // centred on 64: 1 gives -100 and 127 gives 100, the inverse of panValue.
        if (control == ce::midiStripFader)
            strip->fdr->setIndex(value * 8);
        else if (control == ce::midiStripMute)
            strip->mute->setIndex(on ? 1 : 0);
        else
            strip->pan->setValue((float) ((value - 64) * 100.0 / 63.0));
        return;
    }
    auto* group = groupOf(engine, control, entry);
    if (group == nullptr)
        return;
    if (control == ce::midiDcaFader)
        group->fader->setIndex(value * 8);
    else
        group->mute->setIndex(on ? 1 : 0);
}

int ConsoleMidiMixing::getFxValue(int unitNumber, int item) const
{
    auto* unit = fxUnit(unitNumber);
    if (unit == nullptr)
        return -1;
    if (item == 0)
    {
        // A unit that sits in no insert has no switch to report, which differs from a switch that
        // is off: -1 against 0.
        const auto* on = insertSwitchOf(*unit);
        return on != nullptr ? onValue(*on) : -1;
    }
    if (item == 1)
    {
        auto& mix = unit->fxMix();
        // Only the lowest step reads 0; the rest is spread over 1 to 127, so a mix of 50 gives 64
        // and one of 100 gives 127.
        if (mix.getIndex() <= 0)
            return 0;
        return std::clamp((int) (((double) mix.getValue() * 126.0 + 50.0) / 100.0 + 1.0), 0, 127);
    }
    if (item == 2)
        return std::clamp(unit->model().getIndex(), 0, 127);
    const auto* par = unit->param(item - firstFxParameterItem);
    if (par == nullptr || !par->isVisible())
        return -1;
    // Position 0.5 gives 64. The full position would give 128, one more than a MIDI value can
    // hold, hence the limit.
    return std::min((int) (par->getPosition() * 128.0f), 127);
}

void ConsoleMidiMixing::setFxValue(int unitNumber, int item, int value)
{
    auto* unit = fxUnit(unitNumber);
    if (unit == nullptr)
        return;
    if (item == 0)
    {
        if (auto* on = insertSwitchOf(*unit))
            on->setIndex(value >= 64 ? 1 : 0);
    }
    else if (item == 1)
    {
        // The inverse of the reading in getFxValue: 1 gives 0, 64 gives 50 and 127 gives 100.
        unit->fxMix().setValue((float) ((value - 1) * 100.0 / 126.0));
    }
    else if (item == 2)
    {
        unit->model().setIndex(value);
    }
    else if (auto* par = unit->param(item - firstFxParameterItem))
    {
        par->setPositionChecked((float) value / 128.0f);
    }
}

void ConsoleMidiMixing::writeIdentity(Cstrref& out) const
{
    auto* engine = getConsoleAudioEngine();
    auto* config = engine != nullptr ? engine->sysconfig : nullptr;
    // Without a configuration node each number reads 0, so the identity line keeps its number of
    // fields.
    const auto spare = [config](int i) { return config != nullptr ? (int) config->getSpareInt(i).getValue() : 0; };
    // Asked on the MIDI input thread, while the message thread may rename the console.
    const auto name = ncl::copiedText(config != nullptr ? &config->consolename : nullptr);
    // The fourth text is one that nothing fills.
    out.printf("ZARN,%d.%d.%d.%d,%s,%s,%s,%s", spare(0), spare(1), spare(2), spare(3), name.c_str(), "zarn", "",
               buildVersion);
}

int ConsoleMidiMixing::runText(const char* text, int length)
{
    auto* engine = getConsoleAudioEngine();
    if (engine == nullptr)
        return ncl::statusNodeNotFound;
    ncl::Cparser parser(engine, 0, false, false);
    // The guard has to be in place before the first character is fed, because it decides which
    // nodes the text may write.
    parser.writeGuard = &mayRemoteWrite;
    // The text is taken by its length and need not end in a zero.
    for (int i = 0; i < length; ++i)
        ncl::ncl_text(&parser, text[i], false);
    return (int) parser.finish();
}

bool ConsoleMidiMixing::writeNode(const char* path, bool describe, Cstrref& out) const
{
    auto* engine = getConsoleAudioEngine();
    auto* node = engine != nullptr ? engine->resolvePath(path) : nullptr;
    if (node == nullptr)
        return false;
    // A path that resolves gives one of three texts: the node's description on request, the bare
    // value of a parameter, or the dump of any other node. An unresolved path returns false with
    // nothing written.
    if (describe)
    {
        node->describeText(out, false);
    }
    else if (auto* par = node->asPar())
    {
        Cstr<valueTextCapacity> value;
        par->formatValue(value, false, false, false);
        out.writeText(value.getText());
    }
    else
    {
        node->dumpText(out, false);
    }
    return true;
}
} // namespace sfc
