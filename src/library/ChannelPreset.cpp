// Channel presets: one strip with its inserts' effects units, as a "chpreset.11" document.
#include "library/ChannelPreset.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cinsert.h"
#include "ce/CcontrolEngine.h"
#include "library/ChannelRecall.h"
#include "library/DocumentApply.h"
#include "library/DocumentFrame.h"
#include "library/DocumentUpgrade.h"
#include "library/FxPreset.h"
#include "library/JsonPath.h"
#include "library/LibraryFeedback.h"
#include "library/ScopeGate.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cstr.h"

#include <cstring>
#include <string>
#include <utility>

using namespace library;

namespace
{
/** Everything but CONN, every main and bus or matrix send, no feeding send. */
const std::string defaultContentScope = " " + std::string(sectionCount - 1, '+');
// One character per send, '+' for in scope; readFlags turns such texts into flags when a preset is
// loaded.
const std::string defaultMainScope(mainSendCount, '+');
const std::string defaultSendScope(sendCount, '+');
const std::string defaultFeedScope(feedCount, ' ');

// This table and the next two are indexed by insert slot, pre insert first, and must keep the same
// order.
constexpr const char* insertKeys[2] = {"preins", "postins"};
constexpr const char* insertDataKeys[2] = {"preins_data", "postins_data"};
constexpr int insertSections[2] = {sectionInsert1, sectionInsert2};

/** Versions up to which the document needs the upgrade steps of the snapshot chain. */
constexpr int lastBusSendVersion = 2;
// The delay step applies to a closed range of versions, 4 and 5, unlike the other steps, which
// have just an upper limit.
constexpr int firstDelayVersion = 4;
constexpr int lastDelayVersion = 5;
constexpr int lastMainTapVersion = 6;
/** Old "scopes" texts: the character that each content position takes, and those of the main and bus sends. */
constexpr int oldContentCharacters[sectionCount] = {0, 2, 5, 5, 6, 8, 7, 9, 10, 4, 3, 16, 14, 15, 13};
// Main and bus sends have a single character each in the old text; readOldScopes spreads it over
// the whole main or send scope.
constexpr size_t oldMainCharacter = 11;
constexpr size_t oldSendCharacter = 12;

bool hasFeeds(const ae::Cchannel& strip)
{
    return strip.kind == ae::stripBus || strip.kind == ae::stripMatrix;
}

ae::Cinsert* insertOf(const ae::Cchannel& strip, int slot)
{
    // Any slot other than the pre insert yields the post insert. The result may be null, which
    // callers test.
    return slot == preInsertSlot ? strip.preInsert : strip.postInsert;
}

/** The effects unit an insert uses, 1..16; 0 for none and for an insert the strip does not have. */
int insertUnit(const ae::Cchannel& strip, int slot)
{
    const auto* insert = insertOf(strip, slot);
    return insert != nullptr ? insert->ins->getIndex() : 0;
}

ae::Cfxunit& fxUnit(int target)
{
    // Targets count from 1 and units from 0, so target 0 must be ruled out with isTarget before
    // this is called.
    return audioEngine->fx->unit(target - 1);
}

bool isTarget(int target)
{
    return target >= 1 && target <= fxUnitCount;
}

// Existing members are overwritten, so the same code serves a new document and the scope update of
// a stored one.
void setTexts(ncl::JsonVariant root, const ChannelPresetScope& scope, bool withFeed)
{
    root.getOrAddMember("scopes_content").setString(scope.content.c_str());
    root.getOrAddMember("scopes_main").setString(scope.main.c_str());
    root.getOrAddMember("scopes_send").setString(scope.send.c_str());
    if (withFeed)
        root.getOrAddMember("scopes_feed").setString(scope.feed.c_str());
}

void setTargets(ncl::JsonVariant root, const int (&targets)[2])
{
    auto array = root.getOrAddMember("target_fx");
    // Emptied first, so that updating a stored preset replaces its two targets instead of
    // appending to them.
    array.setEmptyArray();
    for (int target : targets)
        array.addElement().setInt(target);
}

/** The input's gain and phantom power: internal parameters, so the plain export leaves them out. */
void addInputSettings(const ae::Cchinput& input, ncl::JsonVariant data)
{
    const std::pair<const char*, const ncl::Cpar*> settings[] = {{"in.set.$g", input.gain},
                                                                 {"in.set.$vph", input.phantom}};
    for (const auto& [path, par] : settings)
        if (par != nullptr)
            jsonMake(data, path).setFloat(ncl::documentValue(*par));
}

/** The sends of channels 1..40 and aux 1..8 into this bus or matrix. */
void addFeeds(ae::Cchannel& strip, ncl::JsonVariant data)
{
    auto feeds = data.getOrAddMember("bus_feed");
    feeds.setEmptyObject();
    // Each feeding strip holds its sends in an array by destination; this is the place of the
    // current bus or matrix in it.
    const int slot = strip.sendTargetIndex;
    // Keys count from 1, so strips[0] is stored as "1". A strip without a send to this destination
    // gets no entry.
    for (int i = 0; i < feedCount; ++i)
        if (auto* send = audioEngine->strips[i]->send[slot])
            send->exportJson(feeds, std::to_string(i + 1).c_str(), false);
}

// The gate is built from the mirror's scopes alone, and the strip counts as safe when that gate
// does not allow its number within the scope of its kind.
bool isStripSafe(const ae::Cchannel& strip)
{
    auto* mirror = CcontrolEngine::getMirror();
    const ScopeGate safes(nullptr, mirror != nullptr ? mirror->scopes : nullptr);
    const int group = (int) strip.kind;
    return !safes.allows([group](const ce::Cscopes& s) { return stripScope(s, group); }, strip.number);
}

template <size_t N> void readFlags(const std::string& text, bool (&flags)[N])
{
    // Characters are matched by position: "+ +" gives on, off, on. Flags past the end of a short
    // text are off, surplus characters are ignored, and anything but '+' means off.
    for (size_t i = 0; i < N; ++i)
        flags[i] = i < text.size() && text[i] == '+';
}

/** The steps of the snapshot upgrade that a strip object of an older version needs. */
void upgradeStripData(ncl::JsonVariant data, unsigned kind, int version)
{
    // Without a strip object there is nothing to upgrade.
    if (!data.isObject())
        return;
    // The steps build on each other's ranges rather than excluding one another: a version 5
    // channel strip gets the delay step and the main tap step below, while a version 2 bus strip
    // gets the send step and the main tap step.
    if (version <= lastBusSendVersion && kind == ae::stripMain)
        upgradeBusMatrixSends(data, SendUpgradeTarget::main);
    if (version <= lastBusSendVersion && kind == ae::stripBus)
        upgradeBusMatrixSends(data, SendUpgradeTarget::bus);
    if (version >= firstDelayVersion && version <= lastDelayVersion && kind == ae::stripAux)
        upgradeChannelDelayAndMainLink(data, DelayUpgradeTarget::aux);
    if (version >= firstDelayVersion && version <= lastDelayVersion && kind == ae::stripChannel)
        upgradeChannelDelayAndMainLink(data, DelayUpgradeTarget::channel);
    // Relies on the order of the strip kinds: every kind numbered up to stripBus gets an explicit
    // tap setting for each of its main sends.
    if (version <= lastMainTapVersion && kind <= ae::stripBus)
        for (int k = 1; k <= mainSendCount; ++k)
            jsonMake(data, ("main." + std::to_string(k) + ".pre").c_str()).setBool(false);
    if (version <= lastOldDocumentVersion && kind != ae::stripAux)
        upgradeStripModels(data);
}

/** True when the document's post insert joins an automixer group: without a target it stays as stored. */
bool isStoredAutomix(ncl::JsonVariant data)
{
    const auto mode = jsonAt(data, "postins.mode");
    // True in the JSON sense: any text, true, or a number other than 0.
    if (!mode.isString() && !mode.asBool())
        return false;
    return !mode.isString() || std::strcmp(mode.asString(), "FX") != 0;
}

/** The unit leaves the insert of another strip that holds it. */
void releaseUnit(ae::Cfxunit& unit, int stripIndex)
{
    const int holder = (int) unit.assignedChannel().getValue();
    // The holder counts from 1 and stripIndex from 0, so for stripIndex 4 a holder of 5 is the
    // strip itself and keeps the unit. Values outside the strips mean there is no holder to
    // release.
    if (holder < 1 || holder == stripIndex + 1 || holder > CaudioEngine::stripCount)
        return;
    auto* insert = insertOf(*audioEngine->strips[holder - 1], (int) unit.assignedPosition().getValue());
    // Index 0 is NONE, which takes the unit away from the other strip's insert.
    if (insert != nullptr)
        insert->ins->setIndex(0, ncl::noForce, ncl::editorSource);
}

/** One insert in scope: NONE without a target, else the target unit with the preset's data. */
void recallInsert(ae::Cchannel& strip, int stripIndex, int slot, int target, ncl::JsonVariant root)
{
    // The insert's settings are edited in the document, not on the strip. They reach the strip
    // when loadChannelPreset passes the same data to recallChannelSections, so this must run
    // before that.
    auto data = root.getMember("ch_data");
    const std::string key = insertKeys[slot];
    if (!isTarget(target))
    {
        if ((slot == postInsertSlot && isStoredAutomix(data)) || !data.isObject())
            return;
        jsonMake(data, (key + ".on").c_str()).setBool(false);
        jsonMake(data, (key + ".ins").c_str()).setString("NONE");
        return;
    }

    const auto unitData = root.getMember(insertDataKeys[slot]);
    // A preset saved without a unit in this slot has no unit data. The target unit then stays
    // untouched and the insert settings in the document remain as stored.
    if (!unitData.isObject())
        return;
    auto& unit = fxUnit(target);
    // The unit is freed before this strip's insert asks for it, so that two strips do not claim it
    // together.
    releaseUnit(unit, stripIndex);
    if (data.isObject())
    {
        // The post insert of a channel strip can also be stored in an automixer mode, so it is
        // switched to FX explicitly, whatever the document says.
        if (slot == postInsertSlot && strip.kind == ae::stripChannel)
        {
            jsonMake(data, "postins.mode").setString("FX");
            jsonMake(data, "postins.w").setInt(0);
        }
        // The stored unit number is replaced by the chosen one: target 3 writes "FX3", even if the
        // preset was saved with another unit.
        jsonMake(data, (key + ".ins").c_str()).setString(("FX" + std::to_string(target)).c_str());
    }
    // Unlike the insert settings, the effect's data goes straight into the unit.
    applyJson(unit, unitData);
}

/** True when every insert in scope that takes a unit carries a model that unit can take. */
bool insertModelsFit(ncl::JsonVariant root, const SectionFlags& flags, const int (&targets)[2])
{
    for (int slot : {preInsertSlot, postInsertSlot})
    {
        const auto unitData = root.getMember(insertDataKeys[slot]);
        // Tests the same conditions under which recallInsert loads unit data: the section is in
        // scope, the target is a real unit and the data is an object. Other slots cannot cause a
        // refusal. A negative result means the unit does not offer the model.
        if (flags.sections[insertSections[slot]] && isTarget(targets[slot]) && unitData.isObject() &&
            findUnitModel(fxUnit(targets[slot]), presetModelName(unitData)) < 0)
            return false;
    }
    return true;
}

/** The content, main and send scope positions from the single "scopes" text of older documents. */
void readOldScopes(const ncl::JsonVariant scopes, const ChannelPresetInfo& into)
{
    const std::string text(scopes.asString(), scopes.stringLength());
    // '1' means on in the old text; positions past its end read as off.
    auto in = [&text](size_t position) { return position < text.size() && text[position] == '1'; };
    // The table maps new positions to old characters, and one character may serve two of them:
    // content positions 2 and 3 both follow character 5.
    if (into.content != nullptr)
        for (int i = 0; i < sectionCount; ++i)
            into.content->setChar(i, in((size_t) oldContentCharacters[i]) ? '+' : ' ', ncl::noForce, ncl::editorSource);
    auto fill = [](ncl::Cpar* par, const std::string& text)
    {
        if (par != nullptr)
            par->setFromText(text.c_str(), -1, ncl::noForce, ncl::editorSource, false);
    };
    fill(into.main, std::string(mainSendCount, in(oldMainCharacter) ? '+' : ' '));
    fill(into.send, std::string(sendCount, in(oldSendCharacter) ? '+' : ' '));
    // The old text says nothing about feeds, so their scope is emptied rather than left from the
    // preset shown before.
    fill(into.feed, "");
}

/** Element slot of "target_fx" as an integer (0 when it is no number) into the page's target. */
void setTargetFromDocument(ncl::JsonVariant targets, const ChannelPresetInfo& into, int slot)
{
    if (into.targets[slot] != nullptr)
        into.targets[slot]->setIndex(readIntMember(targets.getElement((size_t) slot)), ncl::noForce, ncl::editorSource);
}

/** The insert targets and models of a preset, from "target_fx" or else from the inserts' own settings. */
void readInsertTargets(ncl::JsonVariant root, const ChannelPresetInfo& into)
{
    const auto targets = root.getMember("target_fx");
    const auto data = root.getMember("ch_data");
    for (int slot : {preInsertSlot, postInsertSlot})
    {
        auto* target = into.targets[slot];
        auto* model = into.models[slot];
        if (target == nullptr)
            continue;
        // Target and model are reset first, so that a preset without usable insert data does not
        // leave the previous preset's values on the page.
        target->setIndex(0, ncl::noForce, ncl::editorSource);
        if (model != nullptr)
            model->setIndex(0, ncl::noForce, ncl::editorSource);

        bool found = false;
        if (isPresent(targets))
        {
            setTargetFromDocument(targets, into, slot);
            // Counts as found even when the target is 0, so the stored model is still shown.
            found = true;
        }
        else if (const char* unit = jsonAt(data, (std::string(insertKeys[slot]) + ".ins").c_str()).asString())
        {
            // Compares whole names, so "FX12" is not taken for "FX1". A text such as "NONE"
            // matches no unit and leaves the target at 0.
            for (int n = 1; n <= fxUnitCount && !found; ++n)
                if (std::string(unit) == "FX" + std::to_string(n))
                {
                    target->setIndex(n, ncl::noForce, ncl::editorSource);
                    found = true;
                }
        }
        // A post insert stored in a mode other than FX has no unit, yet its model is still looked
        // up.
        if (!found && slot == postInsertSlot)
        {
            const char* mode = jsonAt(data, "postins.mode").asString();
            found = mode != nullptr && std::strcmp(mode, "FX") != 0;
        }
        if (found && model != nullptr && audioEngine != nullptr)
            model->setIndex(findUnitModel(fxUnit(1), presetModelName(root.getMember(insertDataKeys[slot]))) + 1,
                            ncl::noForce, ncl::editorSource);
    }
}
} // namespace

bool saveChannelPreset(const juce::File& file, unsigned stripIndex)
{
    // The index counts from 0 and is unsigned, so one comparison covers the whole range.
    if (audioEngine == nullptr || stripIndex >= (unsigned) CaudioEngine::stripCount)
        return false;
    auto& strip = *audioEngine->strips[stripIndex];

    const BusyScope busy;
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::channelPreset).pool);
    auto root = startDocument(document, DocumentKind::channelPreset);
    // Stored counting from 1; readChannelPresetInfo subtracts the 1 again.
    root.getOrAddMember("source_channel").setInt(stripIndex + 1);
    char name[64] = {};
    strip.activeName->copyString(name, (int) sizeof name);
    root.getOrAddMember("info_text").setString(name);
    const ChannelPresetScope scope{defaultContentScope, defaultMainScope, defaultSendScope, defaultFeedScope};
    // The default targets are the units the strip uses at the moment of saving, so recalling with
    // unchanged targets addresses the same units.
    const int targets[2] = {insertUnit(strip, preInsertSlot), insertUnit(strip, postInsertSlot)};
    setTexts(root, scope, hasFeeds(strip));
    setTargets(root, targets);

    // Creates the "ch_data" member that the input settings and the feeds are then added to, so it
    // has to come first.
    strip.exportJson(root, "ch_data", false);
    if (strip.input != nullptr)
        addInputSettings(*strip.input, root.getMember("ch_data"));
    for (int slot : {preInsertSlot, postInsertSlot})
        if (isTarget(targets[slot]))
            fxUnit(targets[slot]).exportJson(root, insertDataKeys[slot], false);
    if (hasFeeds(strip))
        addFeeds(strip, root.getMember("ch_data"));
    return saveLibraryDocument(document, DocumentKind::channelPreset, file);
}

bool loadChannelPreset(const juce::File& file, int kind, unsigned stripIndex, const ChannelPresetScope& scope,
                       Quiet quiet)
{
    if (audioEngine == nullptr || stripIndex >= (unsigned) CaudioEngine::stripCount)
        return false;
    auto& strip = *audioEngine->strips[stripIndex];
    const bool show = quiet == Quiet::no;
    // Tested before the file is even read, so a safe strip is refused whatever the preset holds.
    if (isStripSafe(strip))
    {
        showError("PRESET LOAD ERROR", "CHANNEL IS SAFE", nullptr, show);
        return false;
    }
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::channelPreset).pool);
    if (!readLibraryDocument(file, DocumentKind::channelPreset, document, "PRESET LOAD ERROR", show))
        return false;
    // The kind comes from the caller and is compared with the strip's own; the document is not
    // consulted for it.
    if (kind != (int) strip.kind)
    {
        showError("PRESET LOAD FAILED", "CHANNEL TYPE DOES NOT MATCH", nullptr, show);
        return false;
    }

    auto root = document.root();
    SectionFlags flags;
    readFlags(scope.content, flags.sections);
    // Main, bus and matrix sends have their own flags beside the content sections, so single sends
    // can be recalled.
    readFlags(scope.main, flags.mainSends);
    readFlags(scope.send, flags.sends);
    bool feeds[feedCount];
    readFlags(scope.feed, feeds);
    // Checked before anything changes, so that a refused preset leaves every strip and unit as it was.
    if (!insertModelsFit(root, flags, scope.targets))
    {
        showError("PRESET LOAD ERROR", "EFFECT CANNOT BE LOADED INTO SELECTED SLOT", nullptr, show);
        return false;
    }

    const int version = readDocumentVersion(root);
    // The upgrade rewrites the document in memory, which lets the recall below work with one
    // layout for all versions. It must precede recallInsert, whose edits should land on upgraded
    // data.
    upgradeStripData(root.getMember("ch_data"), strip.kind, version);
    // For an old aux preset the dynamics model is set on the strip itself, as upgradeStripData
    // leaves out the model step for aux strips.
    if (version <= lastOldDocumentVersion && strip.kind == ae::stripAux)
        if (auto* model = findNode(&strip, "dyn.mdl"))
            model->asPar()->setFromText("CMB", -1, ncl::noForce, ncl::editorSource, false);
    // Both inserts are prepared before the sections are recalled, because recallChannelSections
    // reads the insert settings that recallInsert has just written into "ch_data". A slot out of
    // scope is skipped, so its unit keeps its settings.
    for (int slot : {preInsertSlot, postInsertSlot})
        if (flags.sections[insertSections[slot]])
            recallInsert(strip, (int) stripIndex, slot, scope.targets[slot], root);
    recallChannelSections(strip, root.getMember("ch_data"), flags.sections, flags.mainSends, flags.sends,
                          hasFeeds(strip) ? feeds : nullptr);
    return true;
}

bool updateChannelPresetScopes(const juce::File& file, const ChannelPresetScope& scope)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::channelPreset).pool);
    if (!readLibraryDocument(file, DocumentKind::channelPreset, document, "PRESET LOAD ERROR", true))
        return false;
    auto root = document.root();
    // The member written by saveChannelPreset marks a usable preset; without it the file is left
    // as it is.
    if (!isPresent(root.getMember("source_channel")))
        return false;
    // The feed scope is written for every kind of strip here, since no strip is at hand to ask
    // whether it has feeds.
    setTexts(root, scope, true);
    setTargets(root, scope.targets);
    return saveLibraryDocument(document, DocumentKind::channelPreset, file);
}

void readChannelPresetInfo(const juce::File& file, const ChannelPresetInfo& into)
{
    // Cleared before reading, so that a file that cannot be read leaves an empty text instead of
    // the previous preset's.
    if (into.info != nullptr)
        into.info->clear();
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::channelPreset).pool);
    if (!readLibraryDocument(file, DocumentKind::channelPreset, document, "PRESET LOAD ERROR", true))
        return;

    auto root = document.root();
    const int64_t source = root.getMember("source_channel").asInt64();
    // Numbers outside 1 to the strip count leave the page's strip unchanged; 1 selects index 0.
    if (into.sourceStrip != nullptr && source >= 1 && source <= CaudioEngine::stripCount)
        into.sourceStrip->setIndex((int) source - 1, ncl::noForce, ncl::editorSource);
    const auto text = root.getMember("info_text");
    if (into.info != nullptr && text.isString())
        into.info->assign(text.asString());
    readInsertTargets(root, into);

    // The old single text is read first and the separate scope texts after it, so where a document
    // holds both, the separate ones win.
    const auto oldScopes = root.getMember("scopes");
    if (oldScopes.isString())
        readOldScopes(oldScopes, into);
    const std::pair<const char*, ncl::Cpar*> scopeTexts[] = {{"scopes_content", into.content},
                                                             {"scopes_main", into.main},
                                                             {"scopes_send", into.send},
                                                             {"scopes_feed", into.feed}};
    for (const auto& [key, par] : scopeTexts)
    {
        const auto value = root.getMember(key);
        // A scope missing from the document, or a parameter the page did not supply, is skipped
        // and keeps its present state.
        if (par != nullptr && value.isString())
            par->setFromText(value.asString(), (int) value.stringLength(), ncl::noForce, ncl::editorSource, false);
    }
    // Setting the scopes may move the page's targets; the document's own have the last word.
    if (isPresent(root.getMember("target_fx")))
        for (int slot : {preInsertSlot, postInsertSlot})
            setTargetFromDocument(root.getMember("target_fx"), into, slot);
}
