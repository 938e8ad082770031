// The console's derived values as rules over a state read by path: solo lamps, effective mutes and faders.
#include "ae/ConsoleDerivations.h"

#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Ctalkback.h"
#include "ae/IoGroups.h"
#include "console/ConsoleLayout.h"
#include "ncl/Cpar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace ae::derivations
{
namespace
{
namespace strips = console::strips;
using console::Range;

/** At or below this level a strip ignores its DCA groups. */
constexpr float dcaFloor = -140.0f;

// Runs parallel to strips::byKind: stripPath uses one index for both, so the order must match as
// well. The assert below checks only the number of entries.
const char* const stripKeys[] = {"ch", "aux", "bus", "main", "mtx"};
static_assert(std::size(stripKeys) == std::size(strips::byKind), "one key per strip kind");

// The items of the lists the rules read, in step order, as their values travel on the link.
const std::vector<std::string> soloModeItems{"LIVE", "STUDIO", "SIP"};
// A step is also the number of mains that follow main 1: "2-3" is step 2, so followsMainOne holds
// for offsets 1 and 2, which are mains 2 and 3.
const std::vector<std::string> mainLinkItems{"OFF", "2", "2-3", "2-4"};
// The position in this list is compared with the assign constants of Ctalkback in deriveAll, so
// the order must agree with them.
const std::vector<std::string> talkAssignItems{"OFF", "CH40", "AUX8"};

// The listen switches of a strip by kind, below the strip: any one on takes the solo bus for itself.
const std::vector<std::string> channelListens{"eq.$solo", "dynsc.$solo", "dynxo.$solo", "gatesc.$solo", "$presolo"};
const std::vector<std::string> auxListens{"eq.$solo", "dynsc.$solo"};
const std::vector<std::string> busSideListens{"eq.$solo", "dynsc.$solo", "dynxo.$solo"};

// A value the state does not hold reads as off; a number other than 0 reads as on.
bool isOn(const ConsoleState& state, const std::string& path)
{
    return state.number(path, 0.0f) != 0.0f;
}

/** A list's step: the item its name names, or its number. */
int stepOf(const ConsoleState& state, const std::string& path, const std::vector<std::string>& items)
{
    // The name is tried first and must match exactly: "SIP" gives 2. An empty or unknown text
    // falls through to the number.
    const auto text = state.text(path);
    for (size_t i = 0; i < items.size(); ++i)
        if (text == items[i])
            return (int) i;
    // The number is cut to an integer and not checked against the list's size, so callers compare
    // it rather than index with it.
    return (int) state.number(path, 0.0f);
}

/**
    The group tags ("#D1".."#D16", "#M1".."#M8") a tag list holds, read as the owners' tag lists read the text they
    keep: up to CparTag::maxTags comma-separated slots, compared case-folded, the first empty slot ending the list.
*/
class GroupTags
{
public:
    GroupTags()
    {
        // The tags are hashed once here, so that testing a strip's list later compares integers
        // only. Groups are numbered DCAs first, then mute groups, while tags count from 1 in each
        // kind: g = 0 is "#D1" and g = dcaCount is "#M1".
        for (int g = 0; g < console::groupCount; ++g)
        {
            char text[8];
            const bool dca = g < console::dcaCount;
            std::snprintf(text, sizeof text, dca ? CparTag::dcaTagFormat : CparTag::muteGroupTagFormat,
                          (dca ? g : g - console::dcaCount) + 1);
            hashes[(size_t) g] = CparTag::tagHash(text, (int) std::strlen(text));
        }
    }

    /** Membership of each group, in the groups' one numbering. */
    std::array<bool, console::groupCount> membership(const std::string& text) const
    {
        // Example: "#D1,#M2" sets entries 0 and dcaCount + 1. Tags that name no group match no
        // hash, but still use up one of the slots.
        std::array<bool, console::groupCount> member{};
        const int length = (int) text.size();
        int start = 0;
        for (int slot = 0; slot < CparTag::maxTags && start < length; ++slot)
        {
            int end = start;
            while (end < length && text[(size_t) end] != ',')
                ++end;
            // An overlong item is cut to maxLength before hashing, as CparTag cuts it when it
            // parses its slots.
            const uint32_t hash = CparTag::tagHash(text.data() + start, std::min(end - start, CparTag::maxLength));
            if (hash == 0)
                break;
            // The OR keeps what earlier slots found, so a repeated tag changes nothing.
            for (int g = 0; g < console::groupCount; ++g)
                member[(size_t) g] = member[(size_t) g] || hash == hashes[(size_t) g];
            start = end + 1;
        }
        return member;
    }

private:
    std::array<uint32_t, console::groupCount> hashes{};
};

/** A level as a level parameter keeps it: on its law, within its range. */
class StoredLevel
{
public:
    StoredLevel() { par.defineLevel("level", nullptr, 0); }

    float operator()(float dB)
    {
        par.setValue(dB, ncl::force, ncl::editorSource);
        return par.getValue();
    }

private:
    ncl::Cpar par{nullptr};
};

// What the rules need of one strip, read once up front because the solo evaluation and the main
// link look across strips.
struct Strip
{
    std::string path;
    bool mute = false;
    bool solo = false;
    bool soloSafe = false;
    bool muteOverride = false;
    bool listen = false;
    float fader = levelFloor;
    std::array<bool, console::groupCount> member{};
};

// One DCA or mute group. For mute groups solo and fader keep their defaults, since deriveAll reads
// those for DCAs only.
struct Group
{
    bool mute = false;
    bool solo = false;
    float fader = levelFloor;
};

// Buses, mains and matrices share the last list; channels and auxes have their own.
const std::vector<std::string>& listensOf(int strip)
{
    if (strips::channels.contains(strip))
        return channelListens;
    return strips::aux.contains(strip) ? auxListens : busSideListens;
}

std::string groupPath(int g)
{
    return g < console::dcaCount ? "dca." + std::to_string(g + 1) : "mgrp." + std::to_string(g - console::dcaCount + 1);
}

/** The solo evaluation's lamps: 1 soloed, 2 soloed but overridden by a solo of a higher rank. */
struct SoloState
{
    std::array<int, strips::count> stripLamps{};
    std::array<int, console::dcaCount> dcaLamps{};
    bool soloBus = false;
    bool soloInPlace = false;
};

// Works down the ranks from listen switches to DCA groups, carrying along whether something above
// has taken the solo already. Lamps are set for overridden solos too, but those do not count
// towards the solo bus.
SoloState evaluateSolo(const std::array<Strip, strips::count>& strip,
                       const std::array<Group, console::groupCount>& group, int soloMode)
{
    SoloState out;
    bool listen = false;
    for (const auto& s : strip)
        listen = listen || s.listen;

    bool inputSolo = false;
    for (int s = strips::inputs.first; s < strips::inputs.end(); ++s)
    {
        const bool on = strip[(size_t) s].solo;
        out.stripLamps[(size_t) s] = on ? (listen ? 2 : 1) : 0;
        // An input solo under an active listen lights 2 and has no further effect, not even
        // solo-in-place.
        if (!on || listen)
            continue;
        // In SIP mode an input solo mutes the other inputs in deriveAll instead of feeding the
        // solo bus. It leaves inputSolo false, so it does not override buses, mains, matrices or
        // DCAs.
        if (soloMode == Csolocfg::modeSip)
            out.soloInPlace = true;
        else
            inputSolo = true;
    }
    // Each rank lights 2 where one before it solos already, and solos itself only where none did.
    auto rank = [&](const Range& range, bool overridden)
    {
        bool any = false;
        for (int s = range.first; s < range.end(); ++s)
        {
            // The overridden flag is fixed for the whole range, so strips of one rank do not
            // override each other: two soloed buses both light 1.
            const bool on = strip[(size_t) s].solo;
            out.stripLamps[(size_t) s] = on ? (overridden ? 2 : 1) : 0;
            any = any || (on && !overridden);
        }
        return any;
    };
    // Two flags are needed: a listen overrides the ranks below, but is no strip solo, so it enters
    // higher and not ranked.
    bool higher = listen || inputSolo;
    bool ranked = inputSolo;
    // The order of the ranges is their priority. With a bus and a main soloed and nothing above
    // them, the bus lights 1 and makes higher true, so the main lights 2.
    for (const auto& range : {strips::buses, strips::mains, strips::matrices})
    {
        const bool solos = rank(range, higher);
        higher = higher || solos;
        ranked = ranked || solos;
    }
    bool dcaSolo = false;
    for (int d = 0; d < console::dcaCount; ++d)
    {
        const bool on = group[(size_t) d].solo;
        out.dcaLamps[(size_t) d] = on ? (higher ? 2 : 1) : 0;
        dcaSolo = dcaSolo || (on && !higher);
    }
    // A listen takes the solo bus even in SIP mode. Otherwise solo-in-place keeps the bus off,
    // even when a bus strip is soloed as well and its lamp shows 1.
    out.soloBus = listen || ((ranked || dcaSolo) && !out.soloInPlace);
    return out;
}
} // namespace

std::string stripPath(int strip)
{
    // Offsets count from 0 and paths from 1, so strip 0 becomes "ch.1".
    for (size_t k = 0; k < std::size(strips::byKind); ++k)
        if (strips::byKind[k].contains(strip))
            return std::string(stripKeys[k]) + "." + std::to_string(strips::byKind[k].offsetOf(strip) + 1);
    return {};
}

std::string sourcePath(int number)
{
    // Numbers outside 1 to maxMemberSource are turned away before the group lookup.
    if (number < 1 || number > Cgroup::maxMemberSource)
        return {};
    const auto& group = sourceGroup(groupOfSource(number));
    return std::string("io.in.") + group.key + "." + std::to_string(number - group.start + 1);
}

// Reads groups, strips and settings first, then applies the rules in the order of the output list;
// later steps use results of earlier ones.
std::vector<Derived> deriveAll(const ConsoleState& state)
{
    const GroupTags tags;
    StoredLevel stored;

    std::array<Group, console::groupCount> group;
    for (int g = 0; g < console::groupCount; ++g)
    {
        const auto path = groupPath(g);
        auto& grp = group[(size_t) g];
        grp.mute = isOn(state, path + ".mute");
        if (g < console::dcaCount)
        {
            grp.solo = isOn(state, path + ".$solo");
            grp.fader = state.number(path + ".fdr", levelFloor);
        }
    }

    std::array<Strip, strips::count> strip;
    for (int s = 0; s < strips::count; ++s)
    {
        auto& st = strip[(size_t) s];
        st.path = stripPath(s);
        const auto at = [&st](const char* key) { return st.path + "." + key; };
        st.mute = isOn(state, at("mute"));
        st.solo = isOn(state, at("$solo"));
        st.soloSafe = strips::inputs.contains(s) && isOn(state, at("solosafe"));
        st.muteOverride = isOn(state, at("$muteovr"));
        st.fader = state.number(at("fdr"), levelFloor);
        st.member = tags.membership(state.text(at("tags")));
        for (const auto& key : listensOf(s))
            st.listen = st.listen || isOn(state, st.path + "." + key);
    }

    // Decides how a muted DCA acts: when on, it holds its members' "$mute" at 2 as a mute group
    // does; when off, it drives their "$fdr" to the floor instead.
    const bool dcasMute = isOn(state, "cfg.dcamgrp");
    const int mainLink = stepOf(state, "cfg.mainlink", mainLinkItems);
    const int soloMode = stepOf(state, "cfg.solo.mode", soloModeItems);
    const bool overrideEnabled = isOn(state, "$ctl.cfg.muteovr");
    const bool talking = isOn(state, "cfg.talk.A.$on") || isOn(state, "cfg.talk.B.$on");
    const float talkLevel = state.number("cfg.talk.lvl", levelFloor);
    // Stays -1 when talkback is assigned to no strip, which matches no index in the loops below.
    int talkStrip = -1;
    switch (stepOf(state, "cfg.talk.assign", talkAssignItems))
    {
        case Ctalkback::assignChannel40:
            talkStrip = strips::channels.last();
            break;
        case Ctalkback::assignAux8:
            talkStrip = strips::aux.last();
            break;
        default:
            break;
    }
    // Mains 2 to 4 follow main 1 up to the main link's setting.
    auto followsMainOne = [mainLink](int s)
    { return strips::mains.contains(s) && strips::mains.offsetOf(s) >= 1 && strips::mains.offsetOf(s) <= mainLink; };

    std::vector<Derived> out;
    const auto solo = evaluateSolo(strip, group, soloMode);
    out.push_back({"$stat.solo", solo.soloBus ? 1.0f : 0.0f, false});
    out.push_back({"$stat.sip", solo.soloInPlace ? 1.0f : 0.0f, false});
    for (int s = 0; s < strips::count; ++s)
        out.push_back({strip[(size_t) s].path + ".$sololed", (float) solo.stripLamps[(size_t) s], false});
    for (int d = 0; d < console::dcaCount; ++d)
        out.push_back({groupPath(d) + ".$sololed", (float) solo.dcaLamps[(size_t) d], false});

    for (int s = 0; s < strips::count; ++s)
    {
        const auto& st = strip[(size_t) s];
        int mute = 0;
        if (st.mute)
            mute = 1;
        else
        {
            // Solo-in-place holds input strips that are neither soloed nor solo safe; other strips
            // are not touched by it.
            bool held = solo.soloInPlace && soloMode == Csolocfg::modeSip && strips::inputs.contains(s) && !st.solo &&
                        !st.soloSafe;
            for (int g = 0; g < console::groupCount && !held; ++g)
                held = (dcasMute || g >= console::dcaCount) && st.member[(size_t) g] && group[(size_t) g].mute;
            // The override lifts every kind of hold gathered above, but not the strip's own mute,
            // which took the branch before.
            mute = held ? (overrideEnabled && st.muteOverride ? 0 : 2) : 0;
        }
        // Tests main 1's own mute switch, not its derived mute: main 1 held by a mute group does
        // not mute the linked mains. It comes after the override, which therefore cannot lift it.
        if (mute == 0 && followsMainOne(s) && strip[(size_t) strips::mains.first].mute)
            mute = 2;
        // Replaces whatever was found above, the strip's own mute included.
        if (s == talkStrip)
            mute = talking ? 0 : 1;
        out.push_back({st.path + ".$mute", (float) mute, false});
    }

    // Relies on strips running in ascending order: main 1 is finished before the mains that add
    // its level.
    float mainOneFader = levelFloor;
    for (int s = 0; s < strips::count; ++s)
    {
        const auto& st = strip[(size_t) s];
        float level = st.fader;
        // DCA faders add in dB: a fader at -10 with DCAs at -5 and 3 gives -12. Once the sum
        // reaches dcaFloor, no further DCA is added, so none can raise it again.
        for (int d = 0; d < console::dcaCount && level > dcaFloor; ++d)
        {
            if (!st.member[(size_t) d])
                continue;
            if (!dcasMute && group[(size_t) d].mute)
            {
                level = levelFloor;
                break;
            }
            level += group[(size_t) d].fader;
        }
        if (followsMainOne(s))
            level += mainOneFader;
        if (s == talkStrip)
            level = talking ? talkLevel : levelFloor;
        const float effective = stored(level);
        // Keeps the level after storing, with main 1's DCAs included. With main 1 at -6, a linked
        // main at -3 comes to -9.
        if (s == strips::mains.first)
            mainOneFader = effective;
        out.push_back({st.path + ".$fdr", effective, true});
    }

    for (int w = 1; w <= Cgroup::maxMemberSource; ++w)
    {
        const auto path = sourcePath(w);
        int mute = isOn(state, path + ".mute") ? 1 : 0;
        if (mute == 0)
        {
            const auto member = tags.membership(state.text(path + ".tags"));
            // Starts after the DCAs: a DCA tag on a source has no effect on its mute, whatever
            // "cfg.dcamgrp" says.
            for (int g = console::dcaCount; g < console::groupCount && mute == 0; ++g)
                if (member[(size_t) g] && group[(size_t) g].mute)
                    mute = 2;
        }
        out.push_back({path + ".$mute", (float) mute, false});
    }
    return out;
}
} // namespace ae::derivations
