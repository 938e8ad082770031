// Saving snapshot documents: a new file of the whole state, the scopes stored in one, or its parts in a scope.
#include "library/SnapshotSave.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cglobals.h"
#include "ae/Cgroup.h"
#include "ce/CcontrolEngine.h"
#include "library/DocumentApply.h"
#include "library/DocumentFrame.h"
#include "library/DocumentUpgrade.h"
#include "library/JsonPath.h"
#include "library/LibraryFeedback.h"
#include "library/ScopeGate.h"
#include "library/ScopedItems.h"
#include "library/SnapshotLoad.h"
#include "library/StripSections.h"

#include <cmath>
#include <string>

using namespace library;

namespace
{
/** The oldest layout that an update may rewrite in place; older files must be saved anew first. */
constexpr int oldestUpdatableVersion = 7;

// Document keys count from 1 while the loops here count from 0, so callers pass index + 1: k = 0
// becomes "main.1". The returned string is a temporary, so its c_str() may be used only within the
// same full expression.
std::string key(int n)
{
    return std::to_string(n);
}

/** Writes the node's children into an object the file already has; nothing otherwise. */
void exportInto(ncl::Cnode* node, ncl::JsonVariant object)
{
    // Callers hand in the results of findNode, jsonAt and getMember unchecked, so a node or member
    // that does not exist has to end here quietly.
    if (node != nullptr && object.isObject())
        node->exportJson(object, nullptr, false);
}

/** One value into its member (added when missing), in the form the save table gives. */
void writeValue(ncl::JsonVariant member, const ncl::Cpar& par, WriteForm form)
{
    // The forms none, object and rebuilt describe nodes rather than single values; they fall to
    // the default and leave the member as it is.
    switch (form)
    {
        case WriteForm::flag:
            // An index of 0 is false and every higher one true.
            member.setBool(par.getIndex() > 0);
            break;
        case WriteForm::integer:
            // Cuts toward zero instead of rounding: 2.9 is stored as 2 and -2.9 as -2.
            member.setInt((int64_t) std::trunc(ncl::documentValue(par)));
            break;
        case WriteForm::number:
            member.setFloat(ncl::documentValue(par));
            break;
        case WriteForm::text:
            // A string's text, or a list's live names, may be rewritten meanwhile, by a hook or by the console
            // link's reader.
            member.setString(par.copyText(false).c_str());
            break;
        default:
            break;
    }
}

// Writes one table entry. The path is looked up below the strip; when this strip has no such node,
// the file's member stays untouched.
void writeStripMember(ae::Cchannel& strip, ncl::JsonVariant object, const SectionMember& member)
{
    auto* node = findNode(&strip, member.path);
    if (node == nullptr)
        return;
    switch (member.write)
    {
        // Entries such as "in.set.$g" take part in recall only, so a partial update keeps what the
        // file holds for them.
        case WriteForm::none:
            return;
        // The path serves as a plain member name here, which holds because the rebuilt entries of
        // stripMembers ("flt", "gate", "dyn", "eq") contain no dot.
        case WriteForm::rebuilt:
            // Rebuilt whole, so that members the node no longer has do not linger.
            object.removeMember(member.path);
            node->exportJson(object, member.path, false);
            return;
        case WriteForm::object:
            exportInto(node, jsonAt(object, member.path));
            return;
        // The value forms. The parameter is checked before jsonMake runs, so a node that is no
        // parameter does not leave an empty member behind.
        default:
            if (auto* par = node->asPar())
                writeValue(jsonMake(object, member.path), *par, member.write);
            return;
    }
}

// Either exports the strip whole or goes through the table and the two kinds of sends, depending
// on how much the section flags cover.
void writeStrip(ae::Cchannel& strip, ncl::JsonVariant object, const SectionFlags& flags)
{
    // With every flag set the tree's own export does the work, and the return keeps the same
    // members from being written a second time by the table.
    if (flags.all())
    {
        strip.exportJson(object, nullptr, false);
        return;
    }
    for (int i = 0; i < stripMemberCount; ++i)
        if (flags.sections[stripMembers[i].section])
            writeStripMember(strip, object, stripMembers[i]);
    // Sends have one flag each instead of a table entry. exportInto fills only objects already
    // present, so a send the file lacks is not added.
    for (int k = 0; k < mainSendCount; ++k)
        if (flags.mainSends[k])
            exportInto(strip.mainSend[k], jsonAt(object, ("main." + key(k + 1)).c_str()));
    for (int s = 0; s < sendCount; ++s)
        if (flags.sends[s])
            exportInto(strip.send[s], jsonAt(object, (std::string("send.") + sendKey(s)).c_str()));
}

// Works like writeStripMember, but the group keys have no dots, so findChild on the group itself
// is enough. The same section flags serve strips and groups.
void writeGroup(ae::Cgroup& group, ncl::JsonVariant object, const SectionFlags& flags, bool dca)
{
    for (int i = 0; i < groupMemberCount; ++i)
    {
        const auto& member = groupMembers[i];
        // Without dca only "name" and "mute" can pass, as the other entries of groupMembers are
        // marked dcaOnly.
        if (!flags.sections[member.section] || (member.dcaOnly && !dca))
            continue;
        auto* node = group.findChild(member.key);
        if (node != nullptr && node->asPar() != nullptr)
            writeValue(jsonMake(object, member.key), *node->asPar(), member.write);
    }
}

/** Everything of the state that scope covers, written into the document's existing sections. */
class ScopedUpdate
{
public:
    ScopedUpdate(ncl::JsonVariant rootIn, const ce::Cscopes* scopeIn)
        : root(rootIn), gate(scopeIn, nullptr), flags(SectionFlags::of(scopeIn)), engine(audioEngine),
          mirror(CcontrolEngine::getMirror())
    {
    }

    // Sets audioData and controlData, which the write methods below rely on, so none of them may
    // run before it. A side whose tree is null or whose section is no object is skipped, and the
    // file's data for it stays.
    void run()
    {
        root.getOrAddMember("updated").setString(formatDocumentTime().toRawUTF8());
        audioData = root.getMember("ae_data");
        controlData = root.getMember("ce_data");
        if (engine != nullptr && audioData.isObject())
        {
            writeStrips();
            writeEffects();
            writeGroups();
            if (gate.allows([](const ce::Cscopes& s) { return s.setup; }, setupConfig))
            {
                exportInto(engine->config, audioData.getMember("cfg"));
                exportInto(engine->cards, audioData.getMember("cards"));
            }
            writeInputsAndOutputs();
        }
        if (mirror != nullptr && controlData.isObject())
        {
            if (gate.allows([](const ce::Cscopes& s) { return s.setup; }, setupSurface))
                exportInto(mirror->config, controlData.getMember("cfg"));
            writeUserControls();
            writeFaderAreas();
            // Has to follow writeFaderAreas: both write the editor area's "sel", and the editor's
            // own selection must be the one that remains.
            writeEditorLayers();
            if (gate.allows([](const ce::Cscopes& s) { return s.setup; }, setupPrefs))
            {
                exportInto(mirror->globals, root.getMember("ce_globals"));
                exportInto(mirror->dawEngine, controlData.getMember("daw"));
                exportInto(mirror->midiEngine, controlData.getMember("midi"));
            }
        }
        // Comes after the exports so that it also catches what they have just written, and runs
        // even when the audio-engine part was skipped.
        dropRtaSettings(root.getMember("ae_data"));
    }

private:
    void writeStrips()
    {
        forEachStripInScope(*engine, audioData, gate,
                            [this](ae::Cchannel& strip, ncl::JsonVariant object) { writeStrip(strip, object, flags); });
    }

    void writeEffects()
    {
        auto* units = findNode(engine, "fx");
        for (int n = 0; n < fxUnitCount; ++n)
        {
            if (!gate.allows([](const ce::Cscopes& s) { return s.fx; }, n))
                continue;
            // Unlike the strips' sends, a missing "fx" is created here, so units in scope get into
            // a file that had none.
            auto effects = audioData.getOrAddMember("fx");
            // Removed before the export, so that members only the earlier content of this unit had
            // do not stay beside the new ones. For n = 0 this is "fx.1".
            effects.removeMember(key(n + 1).c_str());
            if (auto* unit = findNode(units, key(n + 1).c_str()))
                unit->exportJson(effects, key(n + 1).c_str(), false);
        }
    }

    void writeGroups()
    {
        forEachGroupInScope(*engine, audioData, gate,
                            [this](ae::Cgroup& group, ncl::JsonVariant object, bool dca)
                            { writeGroup(group, object, flags, dca); });
    }

    // Signals are exported whole; the section flags play no part, only the gate.
    void writeInputsAndOutputs() { forEachSignalInScope(*engine, audioData, gate, exportInto); }

    void writeUserControls()
    {
        auto users = controlData.getMember("user");
        // Becomes true once a layer from firstSelectingUserLayer upward is in scope and stays so.
        // Otherwise the file keeps its "sel", since none of the layers it can point to were
        // updated.
        bool selecting = false;
        for (int i = 0; i < userLayerCount; ++i)
        {
            if (!gate.allows([](const ce::Cscopes& s) { return s.custom; }, i))
                continue;
            exportInto(findNode(mirror->userControls, userLayerKeys[i]), users.getMember(userLayerKeys[i]));
            selecting = selecting || i >= firstSelectingUserLayer;
        }
        auto* selected = findNode(mirror->userControls, "sel");
        if (selecting && users.isObject() && selected != nullptr && selected->asPar() != nullptr)
            writeValue(users.getOrAddMember("sel"), *selected->asPar(), WriteForm::integer);
    }

    void writeFaderAreas()
    {
        for (int a = 0; a < faderAreaCount; ++a)
            writeArea(
                a, [a](const ce::Cscopes& s) { return s.areas[a]; }, mirror->getArea(a)->selected);
    }

    /** The editor's own layers once more, by their own scope string and with the editor's selected layer. */
    void writeEditorLayers()
    {
        auto* local = CcontrolEngine::getLocal();
        auto* prefs = local != nullptr ? local->localPrefs : nullptr;
        const ncl::Cpar* selected = prefs != nullptr ? prefs->surfaces[editorArea]->layer : nullptr;
        writeArea(
            editorArea, [](const ce::Cscopes& s) { return s.editLayers; }, selected);
    }

    // Writes the layers of area a that the scope string chosen by pick covers, then the selection.
    // A null selected leaves the file's "sel" alone.
    template <typename Pick> void writeArea(int a, Pick pick, const ncl::Cpar* selected)
    {
        auto object = jsonAt(controlData, (std::string("layer.") + faderAreaKey(a)).c_str());
        if (!object.isObject())
            return;
        auto* area = mirror->getArea(a);
        bool any = false;
        // Runs over the layers the document knows, which can be more than the area has now; the
        // count check below keeps getLayer within range.
        for (int n = 0; n < documentedLayers(a); ++n)
        {
            if (!gate.allows(pick, n))
                continue;
            // Set before the count check, so a layer in scope counts for "sel" even when the area
            // no longer has it.
            any = true;
            if (n < area->getLayerCount())
                exportInto(area->getLayer(n), object.getMember(key(n + 1).c_str()));
        }
        if (any && selected != nullptr)
            writeValue(object.getOrAddMember("sel"), *selected, WriteForm::integer);
    }

    // The variants refer into the caller's document, which must outlive this object; writing
    // through them changes that document directly.
    ncl::JsonVariant root;
    // The gate decides which numbered items are covered, the flags below which parts of a strip or
    // group; both come from the same scope.
    ScopeGate gate;
    SectionFlags flags;
    CaudioEngine* engine;
    CcontrolEngine* mirror;
    ncl::JsonVariant audioData;
    ncl::JsonVariant controlData;
};

// Builds the document from the live trees alone, without reading any file that is already there.
bool saveNewFile(const juce::File& file, ce::Cscopes* scope)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snapshot).pool);
    auto root = startDocument(document, DocumentKind::snapshot);
    auto* mirror = CcontrolEngine::getMirror();
    if (audioEngine != nullptr)
        audioEngine->exportJson(root, "ae_data", false);
    if (mirror != nullptr)
        mirror->exportJson(root, "ce_data", false);
    if (audioEngine != nullptr)
        audioEngine->globals->exportJson(root, "ae_globals", false);
    if (mirror != nullptr)
        mirror->globals->exportJson(root, "ce_globals", false);
    if (scope != nullptr)
        scope->exportJson(root, "scopes", false);
    dropRtaSettings(root.getMember("ae_data"));
    return saveLibraryDocument(document, DocumentKind::snapshot, file);
}

bool saveExistingFile(const juce::File& file, ce::Cscopes* scope, SnapshotSaveKind kind)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snapshot).pool);
    if (!readSnapshotFile(file, document, Quiet::no))
        return false;
    auto root = document.root();
    // Checked before anything changes: version 6 is refused, 7 passes. The document is not
    // upgraded here, so parts outside the scope keep the layout they were saved in.
    if (readSavedSnapshotVersion(root) < oldestUpdatableVersion)
    {
        showError("SNAPSHOT ERROR", "FILE TOO OLD", "PLEASE SAVE/OVERWRITE FILE FIRST");
        return false;
    }

    if (kind == SnapshotSaveKind::RewriteScopes)
    {
        // A null scope means everything for an update, but here there would be nothing to export,
        // so the file is left alone.
        if (scope == nullptr)
            return false;
        scope->exportJson(root, "scopes", false);
    }
    else
    {
        ScopedUpdate(root, scope).run();
    }
    return saveLibraryDocument(document, DocumentKind::snapshot, file);
}
} // namespace

bool saveSnapshotFile(const juce::File& file, ce::Cscopes* scope, SnapshotSaveKind kind)
{
    // Lives until the function returns, so the busy screen covers reading, exporting and writing.
    const BusyScope busy;
    switch (kind)
    {
        case SnapshotSaveKind::NewFile:
            return saveNewFile(file, scope);
        case SnapshotSaveKind::RewriteScopes:
        case SnapshotSaveKind::UpdateInScope:
            return saveExistingFile(file, scope, kind);
    }
    // Reached only by a value cast from outside the enumerators. Without a default label the
    // compiler can warn when a new kind is not handled.
    return true;
}
