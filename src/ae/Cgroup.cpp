// DCA and mute groups: their parameters, tag, name table, member recompute, meters and feedback.
#include "ae/Cgroup.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Dorvik.h"
#include "ae/SourceLookup.h"
#include "console/ConsoleLayout.h"
#include "models/MeterSubscription.h"
#include "models/MidiFeedback.h"
#include "ncl/NodeBuilder.h"

#include <atomic>

namespace ae
{
namespace
{
const char* const monitorBusNames[] = {"A", "B", "A+B"};
// Stored by setMeters in place of readings while no editor is connected. It differs from
// meterInitial, which the constructor alone writes.
constexpr int noMeterValue = -30720;
constexpr int meterInitial = -32768;
// The surface numbers a group after the strips.
constexpr int firstSurfaceGroupEntry = console::strips::count;

// Lets nameText and copiedName find a group by number without a node at hand. An entry is null
// before its group is built and after it is destroyed.
std::atomic<ncl::Cpar*> nameTable[Cgroup::groupCount] = {};
} // namespace

// The group number runs on across both kinds: DCA index 2 stays 2, while mute group index 2
// becomes dcaCount + 2 = 18.
Cgroup::Cgroup(unsigned number, int kindIn, const char* tagFormat)
    : ncl::Cnode(nullptr, (int) number + 1, nullptr, 0), kind(kindIn),
      groupNumber(kindIn == kindDca ? (int) number : console::dcaCount + (int) number)
{
    for (auto& pair : meters)
        pair[0] = pair[1] = meterInitial;
    ncl::NodeBuilder b(this, owned);
    name = b.string("name", "NAME", 0, 16);
    if (groupNumber >= 0 && groupNumber < groupCount)
        nameTable[groupNumber].store(name);
    const bool dca = kindIn == kindDca;
    // On a mute group these pointers stay null, so code that serves both kinds has to test them
    // first.
    if (dca)
    {
        col = b.integer("col", "COLOR", 0, 1, 18);
        icon = b.integer("icon", "ICON", 0, 0, 999);
        led = b.boolean("led", "LED", 0);
    }
    tagText.printf(tagFormat, (int) number + 1);
    // The hash is taken from the formatted text, so the printf must come first. DCA index 0 with
    // "#D%d" gives "#D1".
    tagHash = CparTag::tagHash(tagText.getText(), tagText.getLength());
    mute = b.boolean("mute", "MUTE", 0x1);
    if (dca)
    {
        fader = b.level("fdr", "FADER", 0x2);
        solo = b.boolean("$solo", "SOLO", 0x4);
        soloLed = b.integer("$sololed", "SOLO LED", 0, 0, 2);
        mon = b.list("mon", "MON BUS", 0x4, 3, monitorBusNames, false);
    }
}

Cgroup::~Cgroup()
{
    if (groupNumber >= 0 && groupNumber < groupCount)
    {
        // The exchange clears the entry only if it still holds this group's name, so a group built
        // later under the same number keeps its own. It needs a local copy because a failed
        // exchange overwrites the expected value.
        ncl::Cpar* mine = name;
        nameTable[groupNumber].compare_exchange_strong(mine, nullptr);
    }
}

Cstrref* Cgroup::nameText(int number)
{
    auto* par = number >= 0 && number < groupCount ? nameTable[number].load() : nullptr;
    return par != nullptr ? par->getString() : nullptr;
}

std::string Cgroup::copiedName(int number)
{
    return ncl::copiedText(number >= 0 && number < groupCount ? nameTable[number].load() : nullptr);
}

void Cgroup::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    // Mute and fader both change what the members put out, so strips and monitor outputs are
    // queued for either bit. Member sources are queued below for the mute bit alone.
    if ((codes & 0x3) != 0)
    {
        for (int s = 0; s < CaudioEngine::stripCount; ++s)
            if (members[s] != 0)
                engine->enqueueUpdate(engine->strips[s]->tags, 0x80);
        for (int m = 0; m < 2; ++m)
            if (members[525 + m] != 0)
                engine->enqueueUpdate(engine->config->monitor[m], 0x2);
    }
    // Only done while no editor is connected. Clearing the override on the member strips lets a
    // new group mute take effect on strips that had been overridden by hand.
    if ((codes & 0x1) != 0 && kind == kindMuteGroup && !ncl::isEditorConnected())
    {
        queueMemberSources();
        for (int s = 0; s < CaudioEngine::stripCount; ++s)
            if (members[s] != 0)
                engine->strips[s]->muteOverride->setIndex(0, ncl::noForce, ncl::editorSource);
    }
    if ((codes & 0x4) != 0)
    {
        engine->enqueueUpdate(engine->config->solo, 0x10);
        // DCA 3 is surface entry 76 + 3 = 79. Mute groups have no solo parameter and stop at the
        // null test.
        const int entry = firstSurfaceGroupEntry + groupNumber;
        if (auto* bridge = dorvikSeam.get(); bridge != nullptr && solo != nullptr && bridge->findStrip(entry) >= 0)
            bridge->setSoloLed(entry, solo->getIndex());
    }
    if ((codes & 0x2) != 0 && kind == kindDca)
        midi::sendDcaFader(groupNumber);
    if ((codes & 0x1) != 0)
        midi::sendGroupMute(groupNumber);
}

void Cgroup::queueMemberSources()
{
    // The engine is used unchecked here, because onUpdate has already returned if there is none.
    auto* engine = CaudioEngine::of(*this);
    forEachInputSource(*engine,
                       [this, engine](int number, ncl::Cnode& source)
                       {
                           // Source 448 uses entry 76 + 448 = 524. Without the limit, source 449
                           // would read entry 525, which belongs to monitor A.
                           if (number > maxMemberSource || members[sourceBase + number] == 0)
                               return;
                           if (auto* tags = source.findChild("tags"))
                               engine->enqueueUpdate(tags, 0x40);
                       });
}

void Cgroup::getMeters(int* left, int* right, uint8_t pair)
{
    // A pair number above 1 is read as pair 1, which keeps the index inside the table.
    const int p = pair > 1 ? 1 : pair;
    *left = meters[p][0];
    *right = meters[p][1];
    wantMeter(5, groupNumber, 0);
}

void Cgroup::setMeters(int left, int right, uint8_t pair)
{
    const int p = pair > 1 ? 1 : pair;
    const bool connected = ncl::isEditorConnected();
    meters[p][0] = connected ? left : noMeterValue;
    meters[p][1] = connected ? right : noMeterValue;
}
} // namespace ae
