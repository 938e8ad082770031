// Playing a show: cursor moves over skipped scenes and chains, recall requests to the console, and the recall of
// the open show's scenes with their MIDI.
#include "library/ShowNavigation.h"

#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ce/CcontrolEngine.h"
#include "library/ChannelPreset.h"
#include "library/FileTypes.h"
#include "library/FxPreset.h"
#include "library/LibraryFolder.h"
#include "library/ShowFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace
{
/** "$action" GO, and the player's "~action_int" PLAY. */
constexpr int consoleActionGo = 3;
constexpr int playerActionPlay = 2;
constexpr int maxBank = 128;
constexpr int bankSize = 128;
constexpr int maxShowControl = 16384;

/** Serialises the recall of one scene of the open show between the message thread and the MIDI input thread. */
std::recursive_mutex showRecallLock;

/** The scenes of one library node as the moves see them: one whole listing, whatever the console sends meanwhile. */
class SceneList
{
public:
    explicit SceneList(ce::Clibrary& libraryIn) : library(libraryIn), listing(libraryIn.listing()) {}

    int count() const { return listing->count; }
    bool skipped(int i) const { return listing->entries[i].flagS != 0; }
    bool linked(int i) const { return listing->entries[i].flagL != 0; }
    int cursor() const { return library.listPosition->getIndex(); }
    void setCursor(int i, bool force = false) { library.listPosition->setIndex(i, force, ncl::editorSource); }

    /** The cursor, kept within the list (0 on an empty one). */
    int clampedCursor() const { return std::max(0, std::min(cursor(), count() - 1)); }

    /** The head of the chain that scene p belongs to. */
    int chainHead(int p) const
    {
        while (p > 0 && linked(p - 1))
            --p;
        return p;
    }

    /** True when scene a lies in the chain of the cursor. */
    bool inCursorChain(int a) const
    {
        if (a == cursor())
            return true;
        const int head = chainHead(clampedCursor());
        if (a < head || a >= count())
            return false;
        for (int m = head + 1; m <= a; ++m)
            if (!linked(m - 1))
                return false;
        return true;
    }

    /** Back to the previous chain head that is not skipped; false (cursor on its chain's head) when there is none. */
    bool moveBack()
    {
        const int p = chainHead(clampedCursor());
        setCursor(p);
        for (int e = p; e > 0; --e)
            if (!skipped(e - 1) && !(e >= 2 && linked(e - 2)))
            {
                setCursor(e - 1);
                return true;
            }
        return false;
    }

    /** On to the next chain head that is not skipped; false (cursor kept) when there is none. */
    bool moveForward()
    {
        const int c = clampedCursor();
        setCursor(c);
        for (int j = c + 1; j < count(); ++j)
            if (!skipped(j) && !linked(j - 1))
            {
                setCursor(j);
                return true;
            }
        return false;
    }

    /** The move of a navigation action; false for GO and for a move that failed. */
    bool move(int action)
    {
        if (action == showPrev || action == showGoPrev)
            return moveBack();
        if (action == showNext || action == showGoNext)
            return moveForward();
        return false;
    }

    ce::Clibrary& library;
    const std::shared_ptr<const ce::Clibrary::Listing> listing;
};

ae::Caudioplayer* player()
{
    return audioEngine != nullptr ? audioEngine->player : nullptr;
}

/** An audio scene recalled in a chain holds the walk while it plays. */
bool playerHolds()
{
    auto* p = player();
    return p != nullptr && p->libnext.isOn();
}

/** Whether a walk goes on from scene j to the next. */
bool chainGoesOn(const SceneList& list, int j)
{
    return !playerHolds() && j < list.count() - 1 && list.linked(j);
}

void consoleGoWalk(SceneList& list)
{
    for (int j = list.cursor(); j < list.count(); ++j)
    {
        if (!list.skipped(j))
        {
            list.library.actionIndex->setInt(j + 1, ncl::noForce, ncl::editorSource);
            list.library.action->setIndex(consoleActionGo, ncl::noForce, ncl::editorSource);
            list.setCursor(j);
            return;
        }
        if (!chainGoesOn(list, j))
            return;
    }
}

void localGoWalk(SceneList& list, Quiet quiet)
{
    for (int j = list.cursor(); j < list.count(); ++j)
    {
        if (!list.skipped(j))
            recallLocalScene(j, ChainRecall::yes, quiet);
        if (!chainGoesOn(list, j))
            return;
    }
}

ce::Clibrary* libraryOf(CcontrolEngine* engine)
{
    return engine != nullptr ? engine->library : nullptr;
}

juce::File fileOf(const std::string& path)
{
    const auto text = juce::String::fromUTF8(path.c_str());
    return juce::File::isAbsolutePath(text) ? juce::File(text) : library::getLibraryFolder().getChildFile(text);
}

/** The scope a show's snapshot recall reads each snapshot's own stored scope into; kept to process exit. */
ce::Cscopes& fullScope()
{
    static auto* scope = new ce::Cscopes(nullptr, false, 0);
    return *scope;
}

/** A channel-preset scene's scope: its four scope texts and its two insert targets. */
ChannelPresetScope presetScopeOf(const ce::LibraryEntry& scene)
{
    ChannelPresetScope scope;
    scope.content.assign(scene.scopeContent, strnlen(scene.scopeContent, sizeof scene.scopeContent));
    scope.main.assign(scene.scopeMain, strnlen(scene.scopeMain, sizeof scene.scopeMain));
    scope.send.assign(scene.scopeSend, strnlen(scene.scopeSend, sizeof scene.scopeSend));
    scope.feed.assign(scene.scopeFeed, strnlen(scene.scopeFeed, sizeof scene.scopeFeed));
    scope.targets[0] = scene.preInsertTarget;
    scope.targets[1] = scene.postInsertTarget;
    return scope;
}

/** Loads the scene's file by its type; true when it loaded (an audio scene, which only plays, counts as loaded). */
bool loadSceneFile(const ce::LibraryEntry& scene, const std::string& path, Quiet quiet)
{
    if (path.empty())
        return false;
    const auto file = fileOf(path);
    switch (scene.kind)
    {
        case fileTypeSnapshot:
        {
            auto* local = CcontrolEngine::getLocal();
            auto* mirror = libraryOf(CcontrolEngine::getMirror());
            if (mirror != nullptr && !local->isConnected())
                mirror->activeScene->setFromText("", -1, ncl::force, ncl::editorSource);
            local->library->activeScene->setFromText(path.c_str(), -1, ncl::force, ncl::editorSource);
            return loadSnapshotFile(file, nullptr, &fullScope(), SnapshotApplyMode::Load, quiet, RoutingOnly::no);
        }
        case fileTypeFx:
            return scene.target >= 1 && loadFxPreset(file, (unsigned) (scene.target - 1), quiet);
        case fileTypeSnippet:
            return loadSnapshotFile(file, nullptr, nullptr, SnapshotApplyMode::LoadWithGlobals, quiet, RoutingOnly::no);
        default:
            return isChannelPresetType(scene.kind) && scene.target >= 1 &&
                   loadChannelPreset(file, scene.kind - fileTypeChannel, (unsigned) (scene.target - 1),
                                     presetScopeOf(scene), quiet);
    }
}

void sendTag(const ce::LibraryEntry& scene, ce::Cmidiengine* midi, ce::Clibrary& library)
{
    const SceneTag tag = readSceneTag(scene.tag, sizeof scene.tag);
    if (tag.program > 0 && midi != nullptr)
        midi->sendShowControl(tag.program);
    library.activeId->setInt(tag.activeId, ncl::force, ncl::editorSource);
}

void startAudio(const std::string& path, ChainRecall chain)
{
    auto* p = player();
    if (p == nullptr || path.empty())
        return;
    p->playfile.setFromText(path.c_str(), -1, ncl::noForce, ncl::editorSource);
    p->libnext.setIndex(chain == ChainRecall::yes ? 1 : 0, ncl::noForce, ncl::editorSource);
    p->actionInt.setIndex(playerActionPlay, ncl::noForce, ncl::editorSource);
}
} // namespace

SceneTag readSceneTag(const char* tag, size_t size)
{
    SceneTag result;
    if (tag == nullptr || size < 2 || tag[0] != '#' || tag[1] == 0)
        return result;
    int bank = -1;
    int value = 0;
    for (size_t i = 1; i < size && tag[i] != 0; ++i)
    {
        const char c = tag[i];
        if (c == '.')
        {
            bank = value;
            value = 0;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        if (value > (INT_MAX - digit) / 10)
            return result;
        value = value * 10 + digit;
    }
    if (bank < 0 && value >= 1 && value <= maxShowControl)
        result.program = value;
    else if (bank >= 1 && bank <= maxBank && value >= 1 && value <= bankSize)
        result.program = (bank - 1) * bankSize + value;
    result.activeId = value >= 1 && value <= bankSize ? value : 0;
    return result;
}

std::string sceneFilePath(const ce::LibraryEntry& scene, const ce::Clibrary& library)
{
    const std::string path(scene.path, strnlen(scene.path, sizeof scene.path));
    const auto* show = library.activeShow->getString();
    return resolveShowPath(showFolderOf(show != nullptr ? show->getText() : ""), path.c_str());
}

void navigateConsoleShow(int action)
{
    auto* library = libraryOf(CcontrolEngine::getMirror());
    if (library == nullptr)
        return;
    SceneList list(*library);
    const bool moved = list.move(action);
    if (action == showGo || ((action == showGoPrev || action == showGoNext) && moved))
        consoleGoWalk(list);
}

void navigateLocalShow(int action, Quiet quiet)
{
    auto* library = libraryOf(CcontrolEngine::getLocal());
    if (library == nullptr)
        return;
    SceneList list(*library);
    const bool goMove = action == showGoPrev || action == showGoNext;
    if (goMove && !list.inCursorChain(library->activeIndex->getIndex() - 1))
    {
        // The scene recalled last lies elsewhere: recall what the cursor shows rather than move past it.
        list.setCursor(list.cursor(), true);
        localGoWalk(list, quiet);
        return;
    }
    const bool moved = list.move(action);
    if (action == showGo || (goMove && moved))
        localGoWalk(list, quiet);
}

void recallLocalScene(int index, ChainRecall chain, Quiet quiet)
{
    const std::lock_guard<std::recursive_mutex> hold(showRecallLock);
    auto* local = CcontrolEngine::getLocal();
    auto* library = libraryOf(local);
    if (auto* p = player())
        p->libnext.setIndex(0, ncl::noForce, ncl::editorSource);
    if (library == nullptr || library->activeShow->getString() == nullptr ||
        library->activeShow->getString()->getLength() == 0 || index < 0 || index >= library->getCount())
        return;

    library->activeIndex->setInt(index + 1, ncl::force, ncl::editorSource);
    auto& scene = library->getEntry(index);
    const std::string path = sceneFilePath(scene, *library);
    if (scene.kind != fileTypeAudio)
    {
        const uint8_t failed = loadSceneFile(scene, path, quiet) ? 0 : 1;
        if (failed != scene.flagE)
        {
            scene.flagE = failed;
            library->rebuildList();
        }
    }

    auto* midi = local->midiEngine;
    if (midi != nullptr)
        midi->sendSceneChange(index);
    sendTag(scene, midi, *library);
    if (midi != nullptr && scene.midiText[0] != 0)
        midi->sendSceneMidi(scene.midiText, (int) sizeof scene.midiText);
    if (scene.kind == fileTypeAudio)
        startAudio(path, chain);
}

void recallSceneByProgramTag(int program, Quiet quiet)
{
    auto* library = libraryOf(CcontrolEngine::getLocal());
    if (library == nullptr || program <= 0)
        return;
    SceneList list(*library);
    for (int i = 0; i < list.count(); ++i)
        if (readSceneTag(library->getEntry(i).tag, sizeof library->getEntry(i).tag).program == program)
        {
            list.setCursor(i);
            localGoWalk(list, quiet);
            return;
        }
}
