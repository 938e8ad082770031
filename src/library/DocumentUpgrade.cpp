// Bringing snapshot documents of older versions to the current layout (the document in memory only).
#include "library/DocumentUpgrade.h"

#include "console/ConsoleLayout.h"
#include "library/DocumentFrame.h"
#include "library/JsonPath.h"
#include "library/SnapshotLayout.h"

#include <juce_core/juce_core.h>

namespace
{
using library::isPresent;
using library::jsonAt;
using library::jsonCopy;
using library::jsonMake;
using library::stripGroups;

// Rewrites a parsed snapshot tree in place, step by step, until its members stand where the
// current layout has them. upgradeSnapshotDocument reads the version from "type" and chooses the
// steps: version 4 takes the delay step and then V6 to V10, version 9 only V9 and V10. The steps
// must run in rising order, because later ones read what earlier ones wrote; V6 puts "tapflash"
// into ce_data.cfg, from where V7 copies it to ce_globals. Strips and inputs are reached through
// forEachStrip and forEachInput, which pass over those that are not in the document.
constexpr size_t tagTextLimit = 80;
constexpr size_t monitorTagLimit = 23;
constexpr size_t scopeTextLimit = 23;
constexpr int silentLevel = -144;

std::string number(int n)
{
    return std::to_string(n);
}

std::string path(std::initializer_list<std::string> keys)
{
    // A key may itself hold points: "ae_data.io.user" and "5" give "ae_data.io.user.5".
    std::string joined;
    for (const auto& key : keys)
    {
        if (!joined.empty())
            joined += '.';
        joined += key;
    }
    return joined;
}

/** Calls fn with the object of every strip of group n (1-based) that exists as an object. */
template <typename Fn> void forEachStrip(ncl::JsonVariant audioData, int group, Fn&& fn)
{
    const auto& g = stripGroups[group];
    const auto members = audioData.getMember(g.key);
    for (int n = 1; n <= g.count; ++n)
    {
        auto strip = members.getMember(number(n).c_str());
        // Skipping what is not an object keeps the upgrade from inventing strips in a snapshot
        // that holds only some of them.
        if (strip.isObject())
            fn(strip);
    }
}

/** Calls fn with the object of every input k of the input groups first..last that exists as an object. */
template <typename Fn> void forEachInput(ncl::JsonVariant audioData, int lastGroup, Fn&& fn)
{
    const auto inputs = jsonAt(audioData, "io.in");
    // lastGroup is included, so inputGroupCount - 1 visits every group and inputGroupCount - 2
    // leaves out the last one.
    for (int g = 0; g <= lastGroup; ++g)
    {
        const auto group = inputs.getMember(library::inputGroupKey(g));
        for (int k = 1; k <= library::inputGroupSize(g); ++k)
        {
            auto input = group.getMember(number(k).c_str());
            if (input.isObject())
                fn(input);
        }
    }
}

bool equalsIgnoringCase(ncl::JsonVariant value, const char* text)
{
    const char* s = value.asString();
    // A value that is not a text compares as unequal, so callers need not test for a missing
    // member first.
    return s != nullptr && juce::String(s).equalsIgnoreCase(text);
}

/** Appends entry to a comma-separated list of at most limit characters; more is cut. */
void appendEntry(std::string& list, const std::string& entry, size_t limit)
{
    if (!list.empty())
        list += ',';
    list += entry;
    // Six entries such as "#D1" with five commas take 6 * 3 + 5 = 23 characters, just the monitor
    // limit. The cut is made by characters, not by entries.
    if (list.size() > limit)
        list.resize(limit);
}

// Moves a bus's numbered sends to the "MX" keys: what was send "1" becomes "MX1". The numbered
// keys stay, but switched off. It must run only once on a tree, since a second run would copy the
// silenced sends over the real ones.
void upgradeBusSends(ncl::JsonVariant bus)
{
    auto sends = bus.getOrAddMember("send");
    for (int k = 1; k <= console::strips::matrices.count; ++k)
    {
        const auto matrixKey = "MX" + number(k);
        // The target is made first: adding it moves the members that the copy is then taken from.
        auto target = sends.getOrAddMember(matrixKey.c_str());
        target.setCopyOf(sends.getMember(number(k).c_str()));
        jsonMake(sends.getMember(matrixKey.c_str()), "pre").setBool(false);
    }
    // A loop of its own after the copying, because it overwrites the very members that the first
    // loop copies from.
    for (int k = 1; k <= console::strips::matrices.count; ++k)
    {
        auto send = sends.getOrAddMember(number(k).c_str());
        send.getOrAddMember("on").setBool(false);
        send.getOrAddMember("lvl").setInt(silentLevel);
        send.getOrAddMember("pre").setBool(false);
    }
}

// Unlike a bus, a main keeps no numbered sends: each one is copied to its "MX" key and then
// removed, in that order.
void upgradeMainSends(ncl::JsonVariant main)
{
    auto sends = main.getOrAddMember("send");
    for (int k = 1; k <= console::strips::matrices.count; ++k)
    {
        const auto matrixKey = "MX" + number(k);
        jsonCopy(sends, number(k).c_str(), matrixKey.c_str());
        jsonMake(sends, (matrixKey + ".pre").c_str()).setBool(false);
        sends.removeMember(number(k).c_str());
    }
}

void upgradeChannelDelay(ncl::JsonVariant channel)
{
    auto set = jsonAt(channel, "in.set");
    if (!set.isObject())
        return;
    const double delay = set.getMember("dly").asDouble();
    // The switch is derived from the time: a delay of 5 gives 1, while 0 or 0.005 gives 0.
    set.getOrAddMember("dlyon").setInt(delay >= 0.01 ? 1 : 0);
    set.getOrAddMember("dly").setDouble(delay);
}

void upgradeAuxProcessing(ncl::JsonVariant aux)
{
    jsonMake(aux, "dyn.on").setInt(0);
    jsonMake(aux, "eq.3g").setInt(0);
    jsonMake(aux, "eq.4g").setInt(0);
}

void convertTags(ncl::JsonVariant root, ncl::JsonVariant object, bool mutegroupsOnly)
{
    const auto tags = object.getMember("tags");
    // Without this return, strips that have no tags would be handed on as a null or empty text.
    if (!tags.isString() || tags.stringLength() == 0)
        return;
    // The result is a text of its own, so the old tags can be replaced although it was built from
    // them.
    const auto converted = convertTagReferences(root, tags.asString(), mutegroupsOnly);
    object.getOrAddMember("tags").setString(converted.c_str());
}

/** The scope text with its sense turned round: '+' becomes out, everything else in. */
std::string invertedScope(ncl::JsonVariant text)
{
    // The caller must have checked that the value is a text. At most 23 characters are taken, and
    // the length is otherwise kept: "+ +" becomes " + ".
    std::string inverted(text.asString(), std::min(text.stringLength(), scopeTextLimit));
    for (auto& c : inverted)
        c = c == '+' ? ' ' : '+';
    return inverted;
}

// One renamed crossover type. Two old names can share a new one, as "LO6" and "HI6" both become
// "S6"; negatesDepth then keeps them apart by the sign of the depth.
struct CrossoverRename
{
    const char* from;
    const char* to;
    bool negatesDepth;
};

// No new name appears in the first column, so a type that has been converted is not matched again.
constexpr CrossoverRename crossoverTypes[] = {
    {"PC", "PEAK", false}, {"LO6", "S6", false}, {"LO12", "S12", false}, {"HI6", "S6", true}, {"HI12", "S12", true}};
} // namespace

int upgradeSnapshotDocument(ncl::JsonVariant root)
{
    const int version = readDocumentVersion(root);
    // These three branches exclude each other, while the tests from version 6 on are separate, so
    // an old document falls through all of them.
    if (version <= 2)
        upgradeBusMatrixSends(root.getMember("ae_data"), SendUpgradeTarget::audioData);
    else if (version == 3)
        upgradeInputPolarity(root.getMember("ae_data"));
    else if (version <= 5)
        upgradeChannelDelayAndMainLink(root.getMember("ae_data"), DelayUpgradeTarget::audioData);
    if (version <= 6)
        upgradeSnapshotV6(root);
    if (version <= 7)
        upgradeSnapshotV7(root);
    if (version <= 8)
        upgradeSnapshotV8(root);
    if (version <= 9)
        upgradeSnapshotV9(root);
    if (version <= lastOldDocumentVersion)
        upgradeSnapshotV10(root);
    // Runs for every version, current and unversioned documents included.
    dropRtaSettings(root.getMember("ae_data"));
    // The version found at the start; "type" itself is not rewritten, so reading it again still
    // gives the old number.
    return version;
}

// For the whole audio data the function calls itself for each bus and main strip; the other two
// targets convert a single strip that is passed in directly.
void upgradeBusMatrixSends(ncl::JsonVariant object, SendUpgradeTarget target)
{
    switch (target)
    {
        case SendUpgradeTarget::audioData:
            forEachStrip(object, library::busGroup,
                         [](ncl::JsonVariant bus) { upgradeBusMatrixSends(bus, SendUpgradeTarget::bus); });
            forEachStrip(object, library::mainGroup,
                         [](ncl::JsonVariant main) { upgradeBusMatrixSends(main, SendUpgradeTarget::main); });
            break;
        case SendUpgradeTarget::bus:
            upgradeBusSends(object);
            break;
        case SendUpgradeTarget::main:
            upgradeMainSends(object);
            break;
    }
    // Looks for "io.in" in whatever object was passed, so it has an effect on audio data and
    // passes over a strip without inputs.
    upgradeInputPolarity(object);
}

// Sets "pol" to false even where the input already has a value.
void upgradeInputPolarity(ncl::JsonVariant audioData)
{
    // Every group but the oscillators.
    forEachInput(audioData, library::inputGroupCount - 2,
                 [](ncl::JsonVariant input) { input.getOrAddMember("pol").setBool(false); });
}

void upgradeChannelDelayAndMainLink(ncl::JsonVariant object, DelayUpgradeTarget target)
{
    // A single channel or aux returns from inside the switch; only whole audio data goes on to the
    // strips and the main link below.
    switch (target)
    {
        case DelayUpgradeTarget::channel:
            upgradeChannelDelay(object);
            return;
        case DelayUpgradeTarget::aux:
            upgradeAuxProcessing(object);
            return;
        case DelayUpgradeTarget::audioData:
            break;
    }
    forEachStrip(object, library::channelGroup, upgradeChannelDelay);
    forEachStrip(object, library::auxGroup, upgradeAuxProcessing);
    auto config = object.getMember("cfg");
    if (!config.isObject())
        return;
    const auto link = config.getMember("mainlink");
    // Only false or the number 0 counts as off. Thus 0 gives "OFF", while 1, true, a text or a
    // missing member gives "2-4". It is worked out before the removal, because link refers to the
    // member that is removed.
    const bool off = (link.isBool() || link.isNumber()) && !link.asBool();
    config.removeMember("mainlink");
    config.getOrAddMember("mainlink").setString(off ? "OFF" : "2-4");
}

void upgradeSnapshotV6(ncl::JsonVariant root)
{
    // User input 5 goes from "ae_data.io.user.5" to "ae_data.io.in.USR.5.user"; numbers that are
    // not in the document are passed over.
    for (int k = 1; k <= 56; ++k)
        if (jsonAt(root, path({"ae_data.io.user", number(k)}).c_str()).isObject())
            jsonCopy(root, path({"ae_data.io.user", number(k)}).c_str(),
                     path({"ae_data.io.in.USR", number(k), "user"}).c_str());
    for (int k = 1; k <= 3; ++k)
        jsonCopy(root, path({"ae_data.cfg.osc", number(k)}).c_str(),
                 path({"ae_data.io.in.OSC", number(k), "osc"}).c_str());
    jsonCopy(root, "ce_data.user.usrmode", "ce_data.cfg.usrmode");
    jsonCopy(root, "ce_data.user.tapflash", "ce_data.cfg.tapflash");
    jsonMake(root, "ae_data.cfg.amix.x").setBool(true);
    jsonMake(root, "ae_data.cfg.amix.y").setBool(true);

    auto audioData = root.getMember("ae_data");
    // Gives each main send of these strips a "pre" of false, replacing any value it had.
    for (int group : {library::channelGroup, library::auxGroup, library::busGroup})
        forEachStrip(audioData, group,
                     [](ncl::JsonVariant strip)
                     {
                         for (int k = 1; k <= library::mainSendCount; ++k)
                             jsonMake(strip, path({"main", number(k), "pre"}).c_str()).setBool(false);
                     });

    // Strips may refer to DCAs and mute groups, inputs to mute groups only; hence the false here
    // and the true for the inputs below.
    for (int group = 0; group < (int) std::size(stripGroups); ++group)
        forEachStrip(audioData, group, [&](ncl::JsonVariant strip) { convertTags(root, strip, false); });
    forEachInput(audioData, library::inputGroupCount - 1,
                 [&](ncl::JsonVariant input) { convertTags(root, input, true); });

    // Monitors 1 and 2 now find the groups that used to steer them by name.
    std::string first, second;
    // Names are compared exactly, case included. With DCA 1 named "MON A" and mute group 1 named
    // "MON LVL", first becomes "#D1,#M1" and second "#M1".
    auto collect = [&](const char* groupKey, int count, const char* reference)
    {
        for (int n = 1; n <= count; ++n)
        {
            const auto name = jsonAt(root, path({"ae_data", groupKey, number(n), "name"}).c_str());
            const char* text = name.asString();
            if (text == nullptr)
                continue;
            const std::string entry = reference + number(n);
            const bool both = std::strcmp(text, "MON LVL") == 0;
            if (both || std::strcmp(text, "MON A") == 0)
                appendEntry(first, entry, monitorTagLimit);
            if (both || std::strcmp(text, "MON B") == 0)
                appendEntry(second, entry, monitorTagLimit);
        }
    };
    collect("dca", library::dcaCount, "#D");
    collect("mgrp", library::muteGroupCount, "#M");
    // Written even when no name matched, so older tags of the two monitors give way to an empty
    // text.
    jsonMake(root, "ae_data.cfg.mon.1.tags").setString(first.c_str());
    jsonMake(root, "ae_data.cfg.mon.2.tags").setString(second.c_str());
}

void upgradeSnapshotV7(ncl::JsonVariant root)
{
    for (const char* key : {"clkrate", "clksrc", "startmute", "usbacfg", "txcfg"})
        jsonCopy(root, path({"ae_data.cfg", key}).c_str(), path({"ae_globals", key}).c_str());
    for (const char* key : {"harmt", "custsync"})
        if (jsonAt(root, path({"ae_data.cfg", key}).c_str()).isObject())
            jsonCopy(root, path({"ae_data.cfg", key}).c_str(), path({"ae_globals", key}).c_str());
    jsonCopy(root, "ae_data.cfg.muteovr", "ce_data.cfg.muteovr");
    for (const char* key : {"eqdecay", "eqdet", "eqrange", "eqgain", "eqauto"})
        jsonCopy(root, path({"ce_data.cfg.rta", key}).c_str(), path({"ae_data.cfg.rta", key}).c_str());
    for (const char* key : {"mtrsfc", "mtrpage", "mainmtr", "mainpos"})
    {
        // "mtrsfc" and "mtrpage" are copied only when they are objects; the other two keys are
        // copied without that test.
        const bool objectOnly = std::strcmp(key, "mtrsfc") == 0 || std::strcmp(key, "mtrpage") == 0;
        if (!objectOnly || jsonAt(root, path({"ce_data.cfg", key}).c_str()).isObject())
            jsonCopy(root, path({"ce_data.cfg", key}).c_str(), path({"ae_data.cfg.mtr", key}).c_str());
    }
    // Takes "tapflash" from the place where upgradeSnapshotV6 puts it, so that step must have run
    // first on a document that old.
    for (const char* key : {"fdrsel", "fdrres", "fdrspd", "mousetchdis", "mousespd", "tapflash", "srcdisp", "lockmtr",
                            "timefmt", "datefmt", "filesort"})
        jsonCopy(root, path({"ce_data.cfg", key}).c_str(), path({"ce_globals", key}).c_str());

    // Keep this part last: a snapshot without scopes leaves the function here, and anything placed
    // after it would be skipped.
    auto scopes = root.getMember("scopes");
    if (!scopes.isObject())
        return;
    // Each row names the old text and the new member that receives it with the sense turned round;
    // the old member stays.
    const char* const scopeTexts[][2] = {{"filters", "contents"}, {"mainflt", "mainsend"}, {"sendflt", "bussend"}};
    for (const auto& text : scopeTexts)
    {
        const auto old = scopes.getMember(text[0]);
        if (!old.isString())
            continue;
        // Taken before the new member is added, which moves the old one.
        const auto inverted = invertedScope(old);
        scopes.getOrAddMember(text[1]).setString(inverted.c_str());
    }
}

void upgradeSnapshotV8(ncl::JsonVariant root)
{
    // The one shared value goes to both talkbacks, before the loop below looks at "A" and "B".
    jsonCopy(root, "ae_data.cfg.talk.indiv", "ae_data.cfg.talk.A.indiv");
    jsonCopy(root, "ae_data.cfg.talk.indiv", "ae_data.cfg.talk.B.indiv");
    for (const char* talkback : {"A", "B"})
    {
        auto talk = jsonAt(root, path({"ae_data.cfg.talk", talkback}).c_str());
        if (!talk.isObject())
            continue;
        // The switch becomes a number: true gives 20 and false gives 0. A talkback without the
        // member is not given one.
        if (isPresent(talk.getMember("mondim")))
        {
            const bool dims = talk.getMember("mondim").asBool();
            talk.getOrAddMember("mondim").setInt(dims ? 20 : 0);
        }
        for (int k = 1; k <= console::strips::matrices.count; ++k)
            talk.getOrAddMember(("MX" + number(k)).c_str()).setBool(false);
    }

    auto audioData = root.getMember("ae_data");
    for (int group : {library::mainGroup, library::matrixGroup})
        forEachStrip(audioData, group,
                     [](ncl::JsonVariant strip)
                     {
                         auto delay = strip.getMember("dly");
                         // Strips without "m" keep their delay as it is; only those that have it
                         // get "m" copied to "dly" and the mode "M".
                         if (!delay.isObject() || !isPresent(delay.getMember("m")))
                             return;
                         jsonCopy(delay, "m", "dly");
                         delay.getOrAddMember("mode").setString("M");
                     });
}

void upgradeSnapshotV9(ncl::JsonVariant root)
{
    forEachStrip(root.getMember("ae_data"), library::channelGroup,
                 [](ncl::JsonVariant channel)
                 {
                     const auto width = channel.getMember("tapwid");
                     // Only a width of exactly 150 is changed to 100; a width of 120 stays.
                     if (width.isNumber() && width.asDouble() == 150.0)
                         channel.getOrAddMember("tapwid").setInt(100);
                     // The test is needed because jsonMake would otherwise create "flt" on
                     // channels that have none.
                     if (isPresent(channel.getMember("flt")))
                     {
                         jsonMake(channel, "flt.lcs").setInt(24);
                         jsonMake(channel, "flt.hcs").setInt(12);
                     }
                 });
}

void upgradeSnapshotV10(ncl::JsonVariant root)
{
    auto audioData = root.getMember("ae_data");
    // Aux strips are not in this list, so their models are left unchanged.
    for (int group : {library::channelGroup, library::busGroup, library::mainGroup, library::matrixGroup})
        forEachStrip(audioData, group, upgradeStripModels);
}

void dropRtaSettings(ncl::JsonVariant audioData)
{
    auto rta = jsonAt(audioData, "cfg.rta");
    // Only these four keys go; "eqdecay" and the others that upgradeSnapshotV7 copies into the
    // same object stay.
    for (const char* key : {"rtasrc", "rtatap", "rtadecay", "rtadet"})
        rta.removeMember(key);
}

// The single old name "H241" splits by where it stands, into "H241C" under "dyn" and "H241G" under
// "gate". The whole text is compared, so a name that already has its letter is not changed again.
void upgradeStripModels(ncl::JsonVariant strip)
{
    if (equalsIgnoringCase(jsonAt(strip, "dyn.mdl"), "H241"))
        jsonMake(strip, "dyn.mdl").setString("H241C");

    auto gate = strip.getMember("gate");
    if (equalsIgnoringCase(gate.getMember("mdl"), "H241"))
        gate.getOrAddMember("mdl").setString("H241G");
    if (equalsIgnoringCase(gate.getMember("mdl"), "WARM") && isPresent(gate.getMember("mix")))
        jsonCopy(gate, "mix", "wmix");

    // Everything after this return concerns the crossover only, so changes to other parts of the
    // strip belong above it.
    auto crossover = strip.getMember("dynxo");
    if (!crossover.isObject())
        return;
    // Set for every crossover, whether or not its type is in the table.
    crossover.getOrAddMember("q").setDouble(0.4);
    for (const auto& type : crossoverTypes)
    {
        if (!equalsIgnoringCase(crossover.getMember("type"), type.from))
            continue;
        crossover.getOrAddMember("type").setString(type.to);
        // "HI12" with a depth of 3 becomes "S12" with -3, while "LO12" with 3 becomes "S12" and
        // keeps 3.
        if (type.negatesDepth && isPresent(crossover.getMember("depth")))
        {
            const double depth = crossover.getMember("depth").asDouble();
            crossover.getOrAddMember("depth").setDouble(-depth);
        }
        return;
    }
}

// Replaces group names in a comma-separated tag list by numbered references. With DCA 2 named
// "Drums", the list "Drums,x" becomes "#D2,x". Both the text read and the text returned are held
// to 80 characters.
std::string convertTagReferences(ncl::JsonVariant root, const char* in, bool mutegroupsOnly)
{
    if (in == nullptr)
        return {};
    const std::string text(in, std::min(std::strlen(in), tagTextLimit));
    // Gives the number of the first group with exactly this name, so the lowest number wins among
    // equal names; 0 means none.
    auto findGroup = [&](const char* groupKey, int count, const std::string& item)
    {
        for (int n = 1; n <= count; ++n)
        {
            const auto name = jsonAt(root, path({"ae_data", groupKey, number(n), "name"}).c_str());
            if (name.isString() && std::string(name.asString(), name.stringLength()) == item)
                return n;
        }
        return 0;
    };

    std::string out;
    size_t start = 0;
    // The last item ends at text.size(), which sets start one past it and ends the loop. A
    // trailing comma just yields one more empty item.
    while (start <= text.size())
    {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        // Without this, the gap in "a,,b" would match the first group whose name is an empty text.
        if (item.empty())
            continue;
        // Both kinds are looked up, so a name shared by a DCA and a mute group yields two
        // references, the DCA first. With mutegroupsOnly, a name that only a DCA has stays as
        // plain text.
        const int dca = mutegroupsOnly ? 0 : findGroup("dca", library::dcaCount, item);
        const int muteGroup = findGroup("mgrp", library::muteGroupCount, item);
        if (dca > 0)
            appendEntry(out, "#D" + number(dca), tagTextLimit);
        if (muteGroup > 0)
            appendEntry(out, "#M" + number(muteGroup), tagTextLimit);
        // Items that name no group are kept word for word, so tags with another meaning survive.
        if (dca == 0 && muteGroup == 0)
            appendEntry(out, item, tagTextLimit);
    }
    return out;
}
