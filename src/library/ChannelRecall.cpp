// Recalling chosen sections of one strip from its object in a snapshot or channel preset.
#include "library/ChannelRecall.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "library/DocumentApply.h"
#include "library/JsonPath.h"
#include "library/StripSections.h"

#include <string>

using namespace library;

namespace
{
// Looks up one path twice, in the strip's tree and in its JSON object, so a table row works only
// while both use the same keys. A strip without that node is left alone.
void recallMember(ae::Cchannel& strip, ncl::JsonVariant stripObject, const SectionMember& member)
{
    auto* target = findNode(&strip, member.path);
    if (target == nullptr)
        return;
    const auto value = jsonAt(stripObject, member.path);
    switch (member.recall)
    {
        // Takes a whole subtree: a key that names nothing is reported on the console stream and
        // the remaining keys still apply.
        case RecallForm::apply:
            applyJson(*target, value);
            break;
        case RecallForm::number:
            applyNumber(target, value);
            break;
        case RecallForm::text:
            applyText(target, value);
            break;
        case RecallForm::none:
            break;
    }
}

/** The sends of the input strips into this bus or matrix, from "bus_feed"."1".."48". */
void recallFeeds(ae::Cchannel& strip, ncl::JsonVariant stripObject, const bool* feeds)
{
    const auto feedObject = stripObject.getMember("bus_feed");
    auto* engine = CaudioEngine::of(strip);
    if (!feedObject.isObject() || engine == nullptr)
        return;
    // The target's own index picks the same send slot in each feeding strip, so these writes land
    // in other strips, not in this one.
    const int slot = strip.sendTargetIndex;
    // Flags count from 0 but keys from 1: feeds[40] writes strips[40] from key "41", the first aux
    // after the 40 channels.
    for (int i = 0; i < feedCount; ++i)
        if (feeds[i])
            applyJsonTo(engine->strips[i]->send[slot], feedObject.getMember(std::to_string(i + 1).c_str()));
}
} // namespace

void recallChannelSections(ae::Cchannel& strip, ncl::JsonVariant stripObject, const bool (&sections)[sectionCount],
                           const bool (&mainSends)[mainSendCount], const bool (&sends)[sendCount], const bool* feeds)
{
    if (!stripObject.isObject())
        return;

    for (int i = 0; i < stripMemberCount; ++i)
    {
        const auto& member = stripMembers[i];
        // A section may name a node the strip must have; without it the section's members are
        // skipped even when its flag is set.
        const char* requirement = sectionRequirement(member.section);
        if (sections[member.section] && member.recall != RecallForm::none &&
            (requirement == nullptr || findNode(&strip, requirement) != nullptr))
            recallMember(strip, stripObject, member);
    }

    for (int k = 0; k < mainSendCount; ++k)
        if (mainSends[k])
            applyJsonTo(strip.mainSend[k], jsonAt(stripObject, ("main." + std::to_string(k + 1)).c_str()));

    // Strips without a send keep null there: a main has only the matrix sends, a matrix none.
    for (int s = 0; s < sendCount; ++s)
        if (sends[s])
            applyJsonTo(strip.send[s], jsonAt(stripObject, (std::string("send.") + sendKey(s)).c_str()));

    // The pointer carries no length, so a caller that passes flags must supply feedCount of them;
    // other strip kinds ignore them.
    if (feeds != nullptr && (strip.kind == ae::stripBus || strip.kind == ae::stripMatrix))
        recallFeeds(strip, stripObject, feeds);
}
