// Loading snapshot documents into the trees: by scope and safes, with globals, whole, or only their scopes.
#include "library/SnapshotLoad.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cglobals.h"
#include "ae/Cgroup.h"
#include "ce/CcontrolEngine.h"
#include "library/ChannelRecall.h"
#include "library/DocumentApply.h"
#include "library/DocumentFrame.h"
#include "library/DocumentUpgrade.h"
#include "library/JsonPath.h"
#include "library/LibraryFeedback.h"
#include "library/ScopeGate.h"
#include "library/ScopedItems.h"
#include "library/SnapshotDocument.h"
#include "library/StripSections.h"

#include <string>

using namespace library;

namespace
{
/** Documents before this version store their scopes in the old form. */
constexpr int firstScopeStringVersion = 7;
/** Documents up to this version left the strips' custom link on. */
constexpr int lastCustomLinkVersion = 4;
// The scoped modes refuse a document of this version; it can still be restored whole or have its
// scopes read.
constexpr int firstVersion = 1;
/** More than any scope string holds: each keeps as many as it has room for. */
constexpr int scopeFill = 64;

// Document keys count from 1, so callers holding a 0-based index pass n + 1: index 0 gives "1".
std::string key(int n)
{
    return std::to_string(n);
}

// A space means out and '+' means in, as in setScopeChar. A null string is passed over.
void fillScope(ncl::CparStr* string, bool in)
{
    if (string != nullptr)
        string->setFromText(std::string(scopeFill, in ? '+' : ' ').c_str(), -1, ncl::noForce, ncl::editorSource, false);
}

void setScopeChar(ncl::CparStr* string, int position, bool in)
{
    if (string != nullptr)
        string->setChar(position, in ? '+' : ' ', ncl::noForce, ncl::editorSource);
}

/** An old scope member counts when it is true, a number other than 0, a text, an object or an array. */
bool isMarked(ncl::JsonVariant value)
{
    if (!isPresent(value))
        return false;
    // Only booleans and numbers are tested by value; a text such as "0" still counts as marked
    // below.
    if (value.isBool() || value.isNumber())
        return value.asBool();
    return true;
}

/** The scopes of documents before version 7: one member per item or per group of items. */
void convertOldScopes(ncl::JsonVariant old, ce::Cscopes& scope)
{
    // Old keys count from 1 and scope positions from 0: the mark "ch.3" lands on position 2 of the
    // channel string.
    for (int g = 0; g < (int) std::size(stripGroups); ++g)
        for (int n = 0; n < stripGroups[g].count; ++n)
            setScopeChar(stripScope(scope, g), n,
                         isMarked(jsonAt(old, (std::string(stripGroups[g].key) + "." + key(n + 1)).c_str())));
    for (int n = 0; n < fxUnitCount; ++n)
        setScopeChar(scope.fx, n, isMarked(jsonAt(old, ("fx." + key(n + 1)).c_str())));

    // The old form has a single mark for all inputs, so it is spread over every source string;
    // outputs work the same way.
    const bool routeIn = isMarked(old.getMember("routin"));
    for (auto* string : scope.sources)
        fillScope(string, routeIn);
    const bool routeOut = isMarked(old.getMember("routout"));
    for (auto* string : scope.outputs)
        fillScope(string, routeOut);

    const bool groups = isMarked(jsonAt(old, "cfg.groups"));
    fillScope(scope.dcas, groups);
    fillScope(scope.muteGroups, groups);
    setScopeChar(scope.setup, setupConfig, isMarked(jsonAt(old, "cfg.audio")));
    // One old mark covers what are now two positions, SFC and PREFS. The SAFES position is not
    // written here and keeps what the caller filled in.
    const bool surface = isMarked(jsonAt(old, "cfg.surface"));
    setScopeChar(scope.setup, setupSurface, surface);
    setScopeChar(scope.setup, setupPrefs, surface);
    fillScope(scope.custom, isMarked(jsonAt(old, "cfg.custom")));
    for (int a = 0; a < faderAreaCount; ++a)
        fillScope(scope.areas[a], isMarked(jsonAt(old, (std::string("area.") + faderAreaKey(a)).c_str())));

    // The old data groups, each standing for a set of strip sections.
    const std::initializer_list<int> dataSections[] = {
        {sectionConn},
        {sectionIn, sectionDelay},
        {sectionConfig, sectionCustom, sectionTags},
        {sectionFilter, sectionGate, sectionDyn, sectionEq, sectionInsert1, sectionInsert2},
        {},
        {},
        {sectionMute},
        {sectionPan},
        {sectionFader}};
    // d + 1 is the old group number: "data.2" (d = 1) sets the input and delay sections together.
    // The two empty rows keep the numbering in step for groups 5 and 6, which go to the send
    // strings below.
    for (int d = 0; d < (int) std::size(dataSections); ++d)
    {
        const bool marked = isMarked(jsonAt(old, ("data." + key(d + 1)).c_str()));
        for (int section : dataSections[d])
            setScopeChar(scope.contents, section, marked);
    }
    fillScope(scope.mainSends, isMarked(jsonAt(old, "data.5")));
    fillScope(scope.busSends, isMarked(jsonAt(old, "data.6")));
}

/** The routing part of the old form: per source or output group, '1' when the group is in. */
void convertOldRoutingScopes(ncl::JsonVariant old, ce::Cscopes& scope)
{
    // A missing member puts every group in. Otherwise position g of the text decides: "101" gives
    // groups 0 and 2 in, group 1 out, and every group past the end of the text out as well. A
    // member that is not a text leaves all groups out.
    auto convert = [](ncl::JsonVariant groups, ncl::CparStr* const* strings, int count)
    {
        const char* text = groups.asString();
        const size_t length = groups.stringLength();
        for (int g = 0; g < count; ++g)
            fillScope(strings[g], !isPresent(groups) || (text != nullptr && (size_t) g < length && text[g] == '1'));
    };
    convert(old.getMember("in"), scope.sources, inputGroupCount);
    convert(old.getMember("out"), scope.outputs, outputGroupCount);
}

/** Fills scopeNode from the document's stored scopes; everything in (out for a routing load) where it has none. */
void loadDocumentScopes(ncl::JsonVariant root, int version, ce::Cscopes& scopeNode, RoutingOnly routingOnly)
{
    // The default is filled in first, so any scope string the document does not give keeps it. The
    // branches below then overwrite only what they find.
    forEachScopeString(scopeNode, [&](ncl::CparStr* string) { fillScope(string, routingOnly == RoutingOnly::no); });
    const auto scopes = root.getMember("scopes");
    // From version 7 on the stored scopes have the shape of the scope node and apply directly;
    // older ones must be converted, with a different old form for routing loads.
    if (version >= firstScopeStringVersion)
        applyJson(scopeNode, scopes);
    else if (scopes.isObject() && routingOnly == RoutingOnly::yes)
        convertOldRoutingScopes(scopes, scopeNode);
    else if (scopes.isObject())
        convertOldScopes(scopes, scopeNode);
}

// Both the scoped load and the restore call this once the layers are written, as the strip counts
// belong to the local engine's state while the layers were loaded into the mirror.
void recountEditorLayers()
{
    auto* local = CcontrolEngine::getLocal();
    if (local == nullptr || local->localState == nullptr)
        return;
    for (int layer = 0; layer < Clocal::editLayers; ++layer)
        local->localState->updateLayerStripCount(layer);
}

// Decides whether ScopedLoad hands the console's safes to its gate; for the other modes the gate
// gets a null pointer instead.
bool respectsSafes(SnapshotApplyMode mode)
{
    return mode == SnapshotApplyMode::Load || mode == SnapshotApplyMode::LoadWithGlobals;
}

bool appliesGlobals(SnapshotApplyMode mode)
{
    return mode == SnapshotApplyMode::LoadWithGlobals || mode == SnapshotApplyMode::LoadWithGlobalsIgnoringSafes;
}

/** The load of the modes 0 to 3: every item in scope and, where the mode asks, not safe. */
class ScopedLoad
{
public:
    ScopedLoad(ncl::JsonVariant rootIn, const ce::Cscopes* scopeIn, SnapshotApplyMode modeIn, int versionIn)
        : root(rootIn), scope(scopeIn), mode(modeIn), version(versionIn), engine(audioEngine),
          mirror(CcontrolEngine::getMirror()),
          gate(scopeIn, respectsSafes(modeIn) && mirror != nullptr ? mirror->scopes : nullptr),
          flags(SectionFlags::of(scopeIn)), audioData(root.getMember("ae_data")), controlData(root.getMember("ce_data"))
    {
    }

    // Loads the audio side, then the control side; a missing engine or mirror skips its own half
    // only. The console's safes come last because the gate was built on mirror->scopes: replacing
    // them earlier could change what the remaining steps let through.
    void run()
    {
        if (engine != nullptr)
        {
            loadStrips();
            loadEffects();
            loadGroups();
            const bool config = setupAllows(setupConfig);
            if (config)
                applyJsonTo(engine->config, audioData.getMember("cfg"));
            // The audio globals need both the CONFIG position and a mode that applies globals.
            if (config && appliesGlobals(mode))
                applyJsonTo(engine->globals, root.getMember("ae_globals"));
            if (config)
                applyJsonTo(engine->cards, audioData.getMember("cards"));
            loadInputsAndOutputs();
        }
        if (mirror == nullptr)
            return;
        // Surface settings go to the local engine and the mirror alike, while the rest of the
        // control data goes to the mirror alone.
        if (setupAllows(setupSurface))
        {
            auto* local = CcontrolEngine::getLocal();
            applyJsonTo(local != nullptr ? local->config : nullptr, controlData.getMember("cfg"));
            applyJsonTo(mirror->config, controlData.getMember("cfg"));
        }
        loadUserControls();
        loadFaderAreas();
        // Must follow loadFaderAreas, which may have changed the layers being counted.
        recountEditorLayers();
        // Here "ce_globals" depends on the PREFS position alone, whatever the mode, unlike
        // "ae_globals" above.
        if (setupAllows(setupPrefs))
        {
            applyJsonTo(mirror->globals, root.getMember("ce_globals"));
            applyJsonTo(mirror->dawEngine, controlData.getMember("daw"));
            applyJsonTo(mirror->midiEngine, controlData.getMember("midi"));
        }
        // Only a scope that has the SAFES item can select the console's safes.
        if (scope != nullptr && setupAllows(setupSafes))
            applyJsonTo(mirror->scopes, controlData.getMember("safes"));
    }

private:
    bool setupAllows(int position) const
    {
        return gate.allows([](const ce::Cscopes& s) { return s.setup; }, position);
    }

    void loadStrips()
    {
        forEachStripInScope(*engine, audioData, gate,
                            [this](ae::Cchannel& strip, ncl::JsonVariant object) { loadStrip(strip, object); });
    }

    void loadStrip(ae::Cchannel& strip, ncl::JsonVariant object)
    {
        // What older documents did not store goes to the value they implied before the strip's data applies.
        if (version <= lastCustomLinkVersion && strip.clink != nullptr)
            strip.clink->setIndex(0, ncl::noForce, ncl::editorSource);
        // The text is set only on aux strips that have such a node, and before the strip's data,
        // so a stored model replaces it.
        if (version <= lastOldDocumentVersion && strip.kind == ae::stripAux)
            if (auto* model = findNode(&strip, "dyn.mdl"))
                model->asPar()->setFromText("CMB", -1, ncl::noForce, ncl::editorSource, false);
        // With every section in, the whole object applies at once; otherwise only the members
        // belonging to the chosen sections and sends are recalled.
        if (flags.all())
            applyJson(strip, object);
        else
            recallChannelSections(strip, object, flags.sections, flags.mainSends, flags.sends, nullptr);
    }

    void loadEffects()
    {
        auto* units = findNode(engine, "fx");
        // Unit n is gated by position n of the effects string but named n + 1 in both the tree and
        // the document.
        for (int n = 0; n < fxUnitCount; ++n)
            if (gate.allows([](const ce::Cscopes& s) { return s.fx; }, n))
                applyJsonTo(findNode(units, key(n + 1).c_str()), jsonAt(audioData, ("fx." + key(n + 1)).c_str()));
    }

    void loadGroups()
    {
        forEachGroupInScope(*engine, audioData, gate,
                            [this](ae::Cgroup& group, ncl::JsonVariant object, bool dca)
                            { loadGroup(group, object, dca); });
    }

    // Works through the groupMembers table, so a group follows the same section flags as a strip.
    // Members marked dcaOnly are passed over for mute groups, and the table also says whether a
    // value is recalled as text or as a number.
    void loadGroup(ae::Cgroup& group, ncl::JsonVariant object, bool dca)
    {
        for (int i = 0; i < groupMemberCount; ++i)
        {
            const auto& member = groupMembers[i];
            if (!flags.sections[member.section] || (member.dcaOnly && !dca))
                continue;
            auto* target = group.findChild(member.key);
            if (member.recall == RecallForm::text)
                applyText(target, object.getMember(member.key));
            else
                applyNumber(target, object.getMember(member.key));
        }
    }

    void loadInputsAndOutputs() { forEachSignalInScope(*engine, audioData, gate, applyJsonTo); }

    void loadUserControls()
    {
        const auto users = controlData.getMember("user");
        // Becomes true once a numbered, U, MM or D layer has loaded. Loading only "daw1" (i = 2)
        // leaves the selection alone, while layer "1" (i = 6) brings the stored "sel" with it.
        bool selecting = false;
        for (int i = 0; i < userLayerCount; ++i)
        {
            const auto layer = users.getMember(userLayerKeys[i]);
            if (!isPresent(layer) || !gate.allows([](const ce::Cscopes& s) { return s.custom; }, i))
                continue;
            applyJsonTo(findNode(mirror->userControls, userLayerKeys[i]), layer);
            selecting = selecting || i >= firstSelectingUserLayer;
        }
        if (selecting)
            applyNumber(findNode(mirror->userControls, "sel"), users.getMember("sel"));
    }

    void loadFaderAreas()
    {
        for (int a = 0; a < faderAreaCount; ++a)
        {
            auto* area = mirror->getArea(a);
            const auto object = jsonAt(controlData, (std::string("layer.") + faderAreaKey(a)).c_str());
            bool any = false;
            // Bounded by what documents hold and by what the area has: at most 11 layers for the
            // editor's area and 9 for the others, fewer if the area has fewer.
            for (int n = 0; n < std::min(documentedLayers(a), area->getLayerCount()); ++n)
            {
                const auto layer = object.getMember(key(n + 1).c_str());
                if (!isPresent(layer) || !gate.allows([a](const ce::Cscopes& s) { return s.areas[a]; }, n))
                    continue;
                applyJson(*area->getLayer(n), layer);
                any = true;
            }
            // The stored selection applies only if some layer of this area was loaded, so an area
            // wholly out of scope keeps its current one.
            if (any)
                applyNumber(area->selected, object.getMember("sel"));
        }
    }

    // Members initialise in this order: gate reads mirror, and audioData and controlData read
    // root, so mirror and root must stay declared above them.
    ncl::JsonVariant root;
    const ce::Cscopes* scope;
    SnapshotApplyMode mode;
    int version;
    CaudioEngine* engine;
    CcontrolEngine* mirror;
    ScopeGate gate;
    SectionFlags flags;
    ncl::JsonVariant audioData;
    ncl::JsonVariant controlData;
};

/** The routing load: "ae_data" becomes only the document's "routing_data", as its "io". */
void keepOnlyRouting(ncl::JsonVariant root)
{
    // Emptying "ae_data" first drops the strips, groups and settings the document stored there,
    // leaving nothing but the routing to load.
    root.getOrAddMember("ae_data").setEmptyObject();
    auto io = root.getMember("ae_data").getOrAddMember("io");
    io.setCopyOf(root.getMember("routing_data"));
}
} // namespace

void restoreSnapshotSections(ncl::JsonVariant root, int version)
{
    // Comes before the sections, so that values the document does store are applied on top of the
    // resets.
    applyVersionResets(version);
    auto* mirror = CcontrolEngine::getMirror();
    SnapshotTargets targets;
    targets.audioEngine = audioEngine;
    targets.audioGlobals = audioEngine != nullptr ? audioEngine->globals : nullptr;
    targets.controlEngine = mirror;
    targets.controlGlobals = mirror != nullptr ? mirror->globals : nullptr;
    applySnapshotSections(root, targets);
    recountEditorLayers();
}

// Prepares the document, fills scopeNode from it, then acts by mode. scopeNode receives the stored
// scopes even when scopeOverride is the one that gates the load.
bool applySnapshotDocument(ncl::JsonDocument& document, ce::Cscopes* scopeOverride, ce::Cscopes* scopeNode,
                           SnapshotApplyMode mode, RoutingOnly routingOnly)
{
    auto root = document.root();
    // Done before the upgrade, so that the upgrade finds the routing at its usual place under
    // "ae_data".
    if (routingOnly == RoutingOnly::yes)
        keepOnlyRouting(root);
    const int version = upgradeSnapshotDocument(root);
    if (scopeNode != nullptr)
        loadDocumentScopes(root, version, *scopeNode, routingOnly);

    switch (mode)
    {
        // The scopes were already read above, so this mode ends without touching the engines'
        // trees.
        case SnapshotApplyMode::ReadScopes:
            return true;
        case SnapshotApplyMode::Restore:
            restoreSnapshotSections(root, version);
            return true;
        default:
            break;
    }
    // Tested after the switch, so reading scopes and restoring still work for such a document.
    if (version == firstVersion)
    {
        // Shown even for a quiet recall: the user must learn why nothing was loaded.
        showError("SNAPSHOT ERROR", "FILE TOO OLD", "PLEASE USE RESTORE TO LOAD");
        return false;
    }
    // Both scopes may be null, as when a show recalls a snippet; the console's safes are then not
    // loaded from the document.
    ScopedLoad(root, scopeOverride != nullptr ? scopeOverride : scopeNode, mode, version).run();
    return true;
}

bool readSnapshotFile(const juce::File& file, ncl::JsonDocument& document, Quiet quiet)
{
    return readLibraryDocument(file, DocumentKind::snapshot, document, "SNAPSHOT LOAD ERROR", quiet == Quiet::no);
}

// A file that cannot be read ends the call before any scope or tree is changed.
bool loadSnapshotFile(const juce::File& file, ce::Cscopes* scopeOverride, ce::Cscopes* scopeNode,
                      SnapshotApplyMode mode, Quiet quiet, RoutingOnly routingOnly)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snapshot).pool);
    return readSnapshotFile(file, document, quiet) &&
           applySnapshotDocument(document, scopeOverride, scopeNode, mode, routingOnly);
}
