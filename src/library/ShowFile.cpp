// Show files: the editor-local scene list written as a "showfile.1" document and read back.
#include "library/ShowFile.h"

#include "ce/CcontrolEngine.h"
#include "library/DocumentFrame.h"
#include "library/FileTypes.h"
#include "library/JsonPath.h"
#include "library/LibraryFeedback.h"
#include "ncl/Console.h"

#include <algorithm>
#include <cstring>

using namespace library;

namespace
{
/** Text of a record's field, never reading past it. */
template <size_t N> std::string fieldText(const char (&field)[N])
{
    // strnlen stops at N, so a field filled to its last byte without a terminator still gives a
    // text of N characters.
    return std::string(field, strnlen(field, N));
}

/** Copies at most limit characters of a member that is a text; anything else leaves the field as it was. */
template <size_t N> void copyText(char (&field)[N], ncl::JsonVariant member, size_t limit)
{
    const char* text = member.asString();
    if (text == nullptr)
        return;
    // The shortest of three lengths wins: the member's, the caller's limit and the room before the
    // terminator. With a limit of 15, a text of 20 characters keeps its first 15. Only the text
    // and its terminator are written; bytes after them keep what they held.
    const size_t n = std::min({member.stringLength(), limit, N - 1});
    std::memcpy(field, text, n);
    field[n] = 0;
}

/** An element of "targets": 0 unless it is a number. */
int readTarget(ncl::JsonVariant element)
{
    return element.isNumber() ? readIntMember(element) : 0;
}

ce::Clibrary* localLibrary()
{
    // Null when there is no local engine, so callers must test the result before they use it.
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->library : nullptr;
}

/** "1 SCENE <what>" or "n SCENES <what>". */
juce::String sceneCount(int n, const char* what)
{
    return juce::String(n) + (n == 1 ? " SCENE " : " SCENES ") + what;
}

/** The "file" a save writes for a scene: its path relative to the show folder when it begins with it, else whole. */
std::string savedSceneFile(const ce::LibraryEntry& entry, const std::string& folder)
{
    const std::string path = fieldText(entry.path);
    // The comparison is byte for byte. With folder "/a/", "/a/b/x" is written as "b/x" and "/c/x"
    // stays whole; readScene joins the first to the folder again through resolveShowPath.
    if (!folder.empty() && path.compare(0, folder.size(), folder) == 0)
        return path.substr(folder.size());
    return path;
}

void writeScene(ncl::JsonVariant scene, const ce::LibraryEntry& entry, const std::string& file)
{
    scene.getOrAddMember("name").setString(fieldText(entry.name).c_str());
    scene.getOrAddMember("skip").setBool(entry.flagS != 0);
    scene.getOrAddMember("link").setBool(entry.flagL != 0);
    scene.getOrAddMember("type").setString(libraryFileTypeText((unsigned) entry.kind, true));
    scene.getOrAddMember("info").setString(fieldText(entry.info).c_str());
    scene.getOrAddMember("tag").setString(fieldText(entry.tag).c_str());
    scene.getOrAddMember("midi_tx").setString(fieldText(entry.midiText).c_str());
    // An effects preset stores its target as a single number, a channel preset as the first
    // element of "targets"; other types write neither.
    if (entry.kind == fileTypeFx)
        scene.getOrAddMember("target").setInt(entry.target);
    if (isChannelPresetType(entry.kind))
    {
        auto targets = scene.getOrAddMember("targets");
        targets.setEmptyArray();
        // readScene assigns these five by position, so the order here and in its fields array must
        // change together.
        for (int value :
             {entry.target, entry.preInsertTarget, entry.postInsertTarget, entry.preInsertModel, entry.postInsertModel})
            targets.addElement().setInt(value);
        scene.getOrAddMember("scope_content").setString(fieldText(entry.scopeContent).c_str());
        scene.getOrAddMember("scope_main").setString(fieldText(entry.scopeMain).c_str());
        scene.getOrAddMember("scope_send").setString(fieldText(entry.scopeSend).c_str());
        // Left out when empty. On reading, the missing member leaves the cleared field as it is,
        // so the scene comes back the same.
        if (entry.scopeFeed[0] != 0)
            scene.getOrAddMember("scope_feed").setString(fieldText(entry.scopeFeed).c_str());
    }
    scene.getOrAddMember("file").setString(file.c_str());
}

/** What became of one scene of a show file. */
enum class SceneRead
{
    kept,
    dropped,
    pathTooLong
};

// Fills the caller's record in place, even when it ends up refused: a result other than kept may
// leave it partly filled, so the caller must not count that slot.
SceneRead readScene(ncl::JsonVariant scene, ce::LibraryEntry& entry, const std::string& folder)
{
    // Clearing comes first because the slot may hold an older scene, and copyText leaves a field
    // alone when its member is no text.
    std::memset(&entry, 0, sizeof entry);
    if (!scene.isObject())
        return SceneRead::dropped;
    const int type = findLibraryFileType(scene.getMember("type").asString());
    if (type < 0)
        return SceneRead::dropped;

    copyText(entry.name, scene.getMember("name"), 63);
    entry.flagS = scene.getMember("skip").asBool() ? 1 : 0;
    entry.flagL = scene.getMember("link").asBool() ? 1 : 0;
    copyText(entry.info, scene.getMember("info"), 15);
    copyText(entry.midiText, scene.getMember("midi_tx"), 63);
    copyText(entry.tag, scene.getMember("tag"), 11);

    if (const char* file = scene.getMember("file").asString())
    {
        const std::string path = resolveShowPath(folder, file);
        // For a file text that is not empty, an empty path can only mean that it was too long. An
        // empty file text is let through and resolves to the folder itself.
        if (path.empty() && *file != 0)
            return SceneRead::pathTooLong;
        // The copy includes the terminator. It relies on resolveShowPath returning at most
        // maxShowPathLength characters, which leaves room for that last byte.
        std::memcpy(entry.path, path.c_str(), path.size() + 1);
    }

    entry.kind = type;
    if (type == fileTypeFx)
        entry.target = readIntMember(scene.getMember("target"));
    if (isChannelPresetType(type))
    {
        const auto targets = scene.getMember("targets");
        // Same order as the writer's list. An element that is no number gives 0 through
        // readTarget.
        int* const fields[] = {&entry.target, &entry.preInsertTarget, &entry.postInsertTarget, &entry.preInsertModel,
                               &entry.postInsertModel};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = readTarget(targets.getElement(i));
        copyText(entry.scopeContent, scene.getMember("scope_content"), 15);
        copyText(entry.scopeMain, scene.getMember("scope_main"), 5);
        copyText(entry.scopeSend, scene.getMember("scope_send"), 25);
        copyText(entry.scopeFeed, scene.getMember("scope_feed"), 49);
    }
    return SceneRead::kept;
}
} // namespace

std::string libraryPathText(const juce::File& file)
{
    // Backslashes are turned here because showFolderOf looks only for '/'.
    return file.getFullPathName().replaceCharacter('\\', '/').toStdString();
}

std::string showFolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    // The slash is kept so that a file name can be appended directly: "/a/b/x.show" gives "/a/b/".
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

bool isAbsoluteLibraryPath(const char* path)
{
    if (path == nullptr || path[0] == 0)
        return false;
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    // The tests run left to right so that none reads past the terminator: path[2] is looked at
    // only after path[1] proved to be ':'. "C:/x" is absolute, "C:x" is not.
    return separator(path[0]) || (path[1] == ':' && separator(path[2]));
}

std::string resolveShowPath(const std::string& folder, const char* file)
{
    if (file == nullptr)
        return {};
    // The parts are joined as text, without resolving "..": "/a/" and "../b/x" give "/a/../b/x".
    // The length limit applies to that unresolved form.
    std::string path = isAbsoluteLibraryPath(file) ? std::string(file) : folder + file;
    // A longer path could only be kept cut, naming another file.
    return path.size() <= (size_t) maxShowPathLength ? path : std::string();
}

bool saveShowFile(const juce::File& file)
{
    auto* library = localLibrary();
    const std::string path = libraryPathText(file);
    if (library == nullptr || path.size() > (size_t) maxShowPathLength)
    {
        if (consoleStream != nullptr)
            consoleStream->printf("FIO error \n");
        // With a library present, the length is the only reason left for being here, so the alert
        // can name it. Neither the show folder nor the file has been touched yet.
        if (library != nullptr)
            showError("SHOW SAVE ERROR", "PATH TOO LONG");
        return false;
    }
    // The same rule gives loadShowFile its folder, so files written relative to it here are found
    // again, also after the show and its scenes have moved together.
    const std::string folder = showFolderOf(path);
    library->setShowFolder(folder.c_str());

    ncl::JsonDocument document(getDocumentLimits(DocumentKind::showFile).pool);
    auto scenes = startDocument(document, DocumentKind::showFile).getOrAddMember("scenes");
    scenes.setEmptyObject();
    scenes.getOrAddMember("count").setInt(library->getCount());
    for (int i = 0; i < library->getCount(); ++i)
    {
        const auto& entry = library->getEntry(i);
        // Entry 0 becomes member "1"; loadShowFile counts from 1 as well.
        auto scene = scenes.getOrAddMember(std::to_string(i + 1).c_str());
        scene.setEmptyObject();
        writeScene(scene, entry, savedSceneFile(entry, folder));
    }
    return saveLibraryDocument(document, DocumentKind::showFile, file);
}

bool loadShowFile(const juce::File& file, Quiet quiet)
{
    auto* library = localLibrary();
    const bool show = quiet == Quiet::no;
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::showFile).pool);
    // Everything that can fail runs before the list is touched, here and in the length check
    // below, so a refused file leaves the open show intact.
    if (library == nullptr || !readLibraryDocument(file, DocumentKind::showFile, document, "SHOW LOAD ERROR", show))
        return false;
    const std::string path = libraryPathText(file);
    if (path.size() > (size_t) maxShowPathLength)
    {
        // "$actshow" and the show folder could only hold it cut, and scenes would be looked for elsewhere.
        showError("SHOW LOAD ERROR", "PATH TOO LONG", nullptr, show);
        return false;
    }

    // From here on the old show is given up. The list is emptied and rebuilt before the path and
    // the indices are set, so whatever reacts to those finds no scenes of the old show.
    const std::string folder = showFolderOf(path);
    library->setShowFolder(folder.c_str());
    library->setCount(0);
    library->rebuildList();
    library->activeShow->setFromText(path.c_str(), -1, ncl::force, ncl::editorSource);
    library->activeIndex->setIndex(0, ncl::force, ncl::editorSource);
    library->activeId->setIndex(0, ncl::force, ncl::editorSource);
    library->listPosition->setIndex(0, ncl::noForce, ncl::editorSource);

    const auto scenes = document.root().getMember("scenes");
    // Scenes are numbered members of "scenes"; no number above its member count can be one of them.
    const int64_t count = std::min<int64_t>(scenes.getMember("count").asInt64(), (int64_t) scenes.size());
    // kept is both the number of scenes taken and the next free slot. If scene 2 of 3 is dropped,
    // scene 1 goes to slot 0, scene 2 is tried in slot 1, and scene 3 then takes slot 1, leaving
    // kept at 2.
    int kept = 0;
    int tooLong = 0;
    // The capacity bounds the scenes kept, not the numbers read, so dropped scenes take no room.
    // It also keeps getEntry(kept) within the list.
    for (int64_t i = 1; i <= count && kept < ce::Clibrary::capacity; ++i)
    {
        switch (readScene(scenes.getMember(std::to_string(i).c_str()), library->getEntry(kept), folder))
        {
            case SceneRead::kept:
                ++kept;
                break;
            case SceneRead::pathTooLong:
                ++tooLong;
                break;
            case SceneRead::dropped:
                break;
        }
    }
    // Set only now, so that the count takes in just the kept slots and leaves out a record that a
    // dropped last scene may have left behind them.
    library->setCount(kept);
    library->rebuildList();

    // Only scenes with too long a path are reported; those without a known type are left out of
    // the number. The load still counts as done, with the remaining scenes in place.
    if (tooLong > 0)
        showError("SHOW LOAD ERROR", "PATH TOO LONG", sceneCount(tooLong, "DROPPED").toRawUTF8(), show);
    return true;
}
