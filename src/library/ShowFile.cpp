// Show files: the editor-local scene list written as a "showfile.1" document and read back.
#include "library/ShowFile.h"

#include "ce/CcontrolEngine.h"
#include "library/DocumentFrame.h"
#include "library/FileTypes.h"
#include "library/JsonPath.h"
#include "library/LibraryFeedback.h"
#include "library/LibraryFolder.h"
#include "ncl/Console.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

using namespace library;

namespace
{
/** Text of a record's field, never reading past it. */
template <size_t N> std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

/** Copies at most limit characters of a member that is a text; anything else leaves the field as it was. */
template <size_t N> void copyText(char (&field)[N], ncl::JsonVariant member, size_t limit)
{
    const char* text = member.asString();
    if (text == nullptr)
        return;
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
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->library : nullptr;
}

namespace fs = std::filesystem;

/**
    Where path really leads: its longest part that exists with every link resolved, followed by the rest as written.
    Empty when a link on the way leads nowhere or cannot be followed, or when the rest climbs with "..".
*/
fs::path realLocation(const fs::path& path)
{
    std::vector<fs::path> parts;
    for (const auto& part : path)
        if (!part.empty() && part != ".")
            parts.push_back(part);

    std::error_code error;
    size_t existing = parts.size();
    fs::path base;
    for (; existing > 0; --existing)
    {
        base.clear();
        for (size_t i = 0; i < existing; ++i)
            base /= parts[i];
        if (fs::symlink_status(base, error).type() != fs::file_type::not_found && !error)
            break;
    }
    fs::path real = fs::canonical(existing > 0 ? base : fs::current_path(error), error);
    if (error)
        return {};
    for (size_t i = existing; i < parts.size(); ++i)
    {
        if (parts[i] == "..")
            return {};
        real /= parts[i];
    }
    return real;
}

/** True when inner is outer or lies below it, both taken as the component lists realLocation gives. */
bool liesWithin(const fs::path& inner, const fs::path& outer)
{
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

/** True for a file text with a ".." component; either separator counts. */
bool climbs(const char* file)
{
    for (const char* part = file; *part != 0;)
    {
        const size_t length = std::strcspn(part, "/\\");
        if (length == 2 && part[0] == '.' && part[1] == '.')
            return true;
        part += length;
        if (*part != 0)
            ++part;
    }
    return false;
}

/** The one alert for the scenes a load dropped or a save left out, by the worse of the reasons met. */
void reportRefusedScenes(const char* title, const char* detail, int outside, bool show)
{
    showError(title, outside > 0 ? "FILE OUTSIDE SHOW FOLDER" : "PATH TOO LONG", detail, show);
}

/** "1 SCENE <what>" or "n SCENES <what>". */
juce::String sceneCount(int n, const char* what)
{
    return juce::String(n) + (n == 1 ? " SCENE " : " SCENES ") + what;
}

/**
    The "file" a save writes for a scene, as a load would read it back: its path relative to the show folder. The
    refusal is set when a load would refuse the scene.
*/
ShowPath savedScenePath(const ce::LibraryEntry& entry, const std::string& folder)
{
    const std::string path = fieldText(entry.path);
    std::string relative;
    if (!folder.empty() && path.compare(0, folder.size(), folder) == 0)
        relative = path.substr(folder.size());
    else if (!isAbsoluteLibraryPath(path.c_str()))
        relative = path;
    else
        return {{}, ShowPath::Refusal::outsideFolder};
    auto resolved = resolveShowPath(folder, relative.c_str());
    resolved.path = relative;
    return resolved;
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
    if (entry.kind == fileTypeFx)
        scene.getOrAddMember("target").setInt(entry.target);
    if (isChannelPresetType(entry.kind))
    {
        auto targets = scene.getOrAddMember("targets");
        targets.setEmptyArray();
        for (int value :
             {entry.target, entry.preInsertTarget, entry.postInsertTarget, entry.preInsertModel, entry.postInsertModel})
            targets.addElement().setInt(value);
        scene.getOrAddMember("scope_content").setString(fieldText(entry.scopeContent).c_str());
        scene.getOrAddMember("scope_main").setString(fieldText(entry.scopeMain).c_str());
        scene.getOrAddMember("scope_send").setString(fieldText(entry.scopeSend).c_str());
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
    outsideFolder,
    pathTooLong
};

SceneRead readScene(ncl::JsonVariant scene, ce::LibraryEntry& entry, const std::string& folder)
{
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
        const auto resolved = resolveShowPath(folder, file);
        if (resolved.refusal == ShowPath::Refusal::tooLong)
            return SceneRead::pathTooLong;
        if (!resolved.accepted())
            return SceneRead::outsideFolder;
        std::memcpy(entry.path, resolved.path.c_str(), resolved.path.size() + 1);
    }

    entry.kind = type;
    if (type == fileTypeFx)
        entry.target = readIntMember(scene.getMember("target"));
    if (isChannelPresetType(type))
    {
        const auto targets = scene.getMember("targets");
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
    return file.getFullPathName().replaceCharacter('\\', '/').toStdString();
}

std::string showFolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

bool isAbsoluteLibraryPath(const char* path)
{
    if (path == nullptr || path[0] == 0)
        return false;
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    return separator(path[0]) || (path[1] == ':' && separator(path[2]));
}

ShowPath resolveShowPath(const std::string& folder, const char* file)
{
    if (file == nullptr || isAbsoluteLibraryPath(file) || climbs(file))
        return {{}, ShowPath::Refusal::outsideFolder};
    std::string path = folder + file;
    if (path.size() > (size_t) maxShowPathLength)
        return {{}, ShowPath::Refusal::tooLong};
    // The text stays within the folder; a link inside it may still lead out.
    const auto realFolder = realLocation(folder);
    const auto realFile = realLocation(path);
    if (realFolder.empty() || realFile.empty() || !liesWithin(realFile, realFolder))
        return {{}, ShowPath::Refusal::outsideFolder};
    return {std::move(path), ShowPath::Refusal::none};
}

bool saveShowFile(const juce::File& file)
{
    auto* library = localLibrary();
    const std::string path = libraryPathText(file);
    if (library == nullptr || path.size() > (size_t) maxShowPathLength)
    {
        if (consoleStream != nullptr)
            consoleStream->printf("FIO error \n");
        return false;
    }
    const std::string folder = showFolderOf(path);
    library->setShowFolder(folder.c_str());

    ncl::JsonDocument document(getDocumentLimits(DocumentKind::showFile).pool);
    auto scenes = startDocument(document, DocumentKind::showFile).getOrAddMember("scenes");
    scenes.setEmptyObject();
    scenes.getOrAddMember("count").setInt(0);
    int saved = 0;
    int outside = 0;
    int tooLong = 0;
    for (int i = 0; i < library->getCount(); ++i)
    {
        const auto& entry = library->getEntry(i);
        const auto scenePath = savedScenePath(entry, folder);
        if (!scenePath.accepted())
        {
            ++(scenePath.refusal == ShowPath::Refusal::tooLong ? tooLong : outside);
            continue;
        }
        auto scene = scenes.getOrAddMember(std::to_string(++saved).c_str());
        scene.setEmptyObject();
        writeScene(scene, entry, scenePath.path);
    }
    document.root().getMember("scenes").getMember("count").setInt(saved);

    setLibraryFolder(file.getParentDirectory());
    const bool written = saveLibraryDocument(document, DocumentKind::showFile, file);
    if (outside + tooLong > 0)
        reportRefusedScenes(sceneCount(outside + tooLong, "NOT SAVED").toRawUTF8(), nullptr, outside, true);
    return written;
}

bool loadShowFile(const juce::File& file, Quiet quiet)
{
    auto* library = localLibrary();
    const bool show = quiet == Quiet::no;
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::showFile).pool);
    if (library == nullptr || !readLibraryDocument(file, DocumentKind::showFile, document, "SHOW LOAD ERROR", show))
        return false;
    const std::string path = libraryPathText(file);
    if (path.size() > (size_t) maxShowPathLength)
    {
        // "$actshow" and the show folder could only hold it cut, and scenes would be looked for elsewhere.
        showError("SHOW LOAD ERROR", "PATH TOO LONG", nullptr, show);
        return false;
    }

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
    int kept = 0;
    int outside = 0;
    int tooLong = 0;
    for (int64_t i = 1; i <= count && kept < ce::Clibrary::capacity; ++i)
    {
        switch (readScene(scenes.getMember(std::to_string(i).c_str()), library->getEntry(kept), folder))
        {
            case SceneRead::kept:
                ++kept;
                break;
            case SceneRead::outsideFolder:
                ++outside;
                break;
            case SceneRead::pathTooLong:
                ++tooLong;
                break;
            case SceneRead::dropped:
                break;
        }
    }
    library->setCount(kept);
    library->rebuildList();

    if (outside + tooLong > 0)
        reportRefusedScenes("SHOW LOAD ERROR", sceneCount(outside + tooLong, "DROPPED").toRawUTF8(), outside, show);
    return true;
}
