// Kills saves at random moments: a child process saves one kind of file over and over, alternating between two
// contents, and is killed with SIGKILL after a random delay; then the file must hold one of the two contents whole,
// and nothing a file browser lists may be left beside it. Runs every kind of library document, the persistent
// configuration, the key mappings and the state storage's four rotating slot files (each of which must then hold a
// whole snapshot), each in its own folder, in parallel.
//
//   zarn_save_kill_loop [--kills N] [--kind NAME]...     the loop (under a display: the key mappings need one)
//   zarn_save_kill_loop --child NAME FOLDER              one saving child (started by the loop)
#include "ae/CaudioEngine.h"
#include "ae/Csysconfig.h"
#include "app/KeyMappingsFile.h"
#include "ce/CcontrolEngine.h"
#include "docs/AppDataFiles.h"
#include "docs/FileBytes.h"
#include "engine/EngineStart.h"
#include "engine/StateSnapshot.h"
#include "library/ChannelPreset.h"
#include "library/ConsoleSnapshot.h"
#include "library/FaderLayerDocument.h"
#include "library/FxPreset.h"
#include "library/LibraryFolder.h"
#include "library/ShowFile.h"
#include "library/SnapshotSave.h"
#include "library/Snippet.h"
#include "ncl/Cpar.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <mutex>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
/** One kind of file that is saved: how the child sets up each of the two contents and saves. */
struct Kind
{
    const char* name;
    /** The saved file, below the kind's folder (the folder is HOME for the configuration and the key mappings). */
    const char* target;
    bool needsEngine;
    /** Puts the state that the save of content 0 or 1 writes. */
    void (*prepare)(int content);
    bool (*save)(const juce::File& target);
    /** The files the saves replace, below the kind's folder, when they are more than the target alone. */
    std::vector<const char*> rotated = {};
    /** Whether a file holds a whole save; null: one of the two contents that the child saved first as references. */
    bool (*isWhole)(const juce::File& file) = nullptr;
};

ncl::Cpar& parameter(ncl::Cnode* root, const char* path)
{
    auto* node = root->resolvePath(path);
    if (node == nullptr || node->asPar() == nullptr)
    {
        std::fprintf(stderr, "no parameter %s\n", path);
        std::exit(2);
    }
    return *node->asPar();
}

void setText(ncl::Cnode* root, const char* path, int content)
{
    parameter(root, path).setFromText(content == 0 ? "AAAA" : "BBBBBBBB", -1, ncl::noForce, ncl::editorSource);
    audioEngine->waitIdle();
}

void prepareStrip(int content)
{
    setText(audioEngine, "ch.1.name", content);
}

ae::Csysconfig& configNode()
{
    static ae::Csysconfig config;
    return config;
}

/** A command for the key mappings to map, alone in its target. */
class OneCommand final : public juce::ApplicationCommandTarget
{
public:
    static constexpr int id = 0x7001;
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& commands) override { commands.add(id); }
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo("Kill loop", "A command to map", "Test", 0);
    }
    bool perform(const InvocationInfo&) override { return true; }
};

juce::ApplicationCommandManager& commands()
{
    static OneCommand target;
    static auto* manager = []
    {
        auto* m = new juce::ApplicationCommandManager();
        m->registerAllCommandsForTarget(&target);
        return m;
    }();
    return *manager;
}

void prepareShow(int content)
{
    auto& library = *CcontrolEngine::getLocal()->library;
    auto& entry = library.getEntry(0);
    std::memset(&entry, 0, sizeof entry);
    std::strcpy(entry.name, content == 0 ? "AAAA" : "BBBBBBBB");
    std::strcpy(entry.path, "scene.snap");
    library.setCount(1);
    library.rebuildList();
}

/** A state that no slot holds yet, so that every state save writes: a new name, whatever the previous child left. */
void prepareState(int)
{
    const auto name = juce::String::toHexString(juce::Random::getSystemRandom().nextInt()).paddedLeft('0', 8);
    parameter(audioEngine, "ch.1.name").setFromText(name.toRawUTF8(), -1, ncl::noForce, ncl::editorSource);
    audioEngine->waitIdle();
}

/** A slot file holds one valid snapshot, padded to whole blocks. */
bool holdsWholeSnapshot(const juce::File& slot)
{
    juce::MemoryBlock bytes;
    if (readFileBytes(slot, ce::snapshot::bufferSize, bytes) != FileRead::ok ||
        bytes.getSize() < (size_t) ce::snapshot::headerSize || bytes.getSize() % ce::snapshot::fileBlockSize != 0)
        return false;
    const auto* data = static_cast<const uint8_t*>(bytes.getData());
    const size_t size = ce::snapshot::readWord(data + ce::snapshot::sizeOffset);
    return size <= bytes.getSize() && bytes.getSize() - size < (size_t) ce::snapshot::fileBlockSize &&
           ce::validateStateSnapshot(data);
}

// clang-format off
const Kind kinds[] = {
    {"snapshot", "docs/live.snap", true, prepareStrip,
     [](const juce::File& f) { return saveSnapshotFile(f, nullptr, SnapshotSaveKind::NewFile); }},
    {"console-snapshot", "docs/console.snap", true, prepareStrip,
     [](const juce::File& f) { return saveConsoleSnapshot(f); }},
    {"fx-preset", "docs/verb.fx", true,
     [](int c)
     {
         parameter(audioEngine, "fx.1.mdl").setFromText("HALL");
         parameter(audioEngine, "fx.1.fxmix").setValue(c == 0 ? 40.0f : 60.0f);
         audioEngine->waitIdle();
     },
     [](const juce::File& f) { return saveFxPreset(f, 0); }},
    {"channel-preset", "docs/kick.chn", true, prepareStrip,
     [](const juce::File& f) { return saveChannelPreset(f, 0); }},
    {"snippet", "docs/part.snip", true,
     [](int c) { prepareStrip(c); parameter(audioEngine, "ch.1.name").setRecorded(true); },
     [](const juce::File& f) { return saveSnippet(f); }},
    {"show", "docs/live.show", true, prepareShow, [](const juce::File& f) { return saveShowFile(f); }},
    {"fader-layer", "docs/user.layer", true,
     [](int c)
     {
         CcontrolEngine::getMirror()->getArea(ce::editArea)->getLayer(0)->name->setFromText(c == 0 ? "AAAA" : "BBBBBBBB");
         audioEngine->waitIdle();
     },
     [](const juce::File& f) { return saveFaderLayerFile(ce::editArea, 0, f); }},
    {"config", ".config/ZarnEdit/persistent_data_file.txt", false,
     [](int c) { configNode().consolename.setFromText(c == 0 ? "AAAA" : "BBBBBBBB"); },
     [](const juce::File&) { configNode().saveIfChanged(); return true; }},
    {"key-mappings", ".config/ZarnEdit/zarn_edit.keys", false,
     [](int c)
     {
         auto& mappings = *commands().getKeyMappings();
         mappings.clearAllKeyPresses();
         mappings.addKeyPress(OneCommand::id, juce::KeyPress::createFromDescription(c == 0 ? "ctrl + A" : "shift + B"));
     },
     [](const juce::File&) { saveKeyMappings(commands()); return true; }},
    {"state-slots", ".config/ZarnEdit/.state_data_file_2.bin.0", true, prepareState,
     [](const juce::File&) { return CcontrolEngine::getLocal()->stateStorage->write(); },
     {".config/ZarnEdit/.state_data_file_2.bin.0", ".config/ZarnEdit/.state_data_file_2.bin.1",
      ".config/ZarnEdit/.state_data_file_2.bin.2", ".config/ZarnEdit/.state_data_file_2.bin.3"},
     holdsWholeSnapshot},
};
// clang-format on

/** The files that the saves of kind replace, below folder. */
juce::Array<juce::File> savedFiles(const Kind& kind, const juce::File& folder)
{
    juce::Array<juce::File> files;
    for (const auto* name : kind.rotated)
        files.add(folder.getChildFile(name));
    if (files.isEmpty())
        files.add(folder.getChildFile(kind.target));
    return files;
}

/** What the engine's start-up itself keeps beside the state slots. */
bool isStartUpFile(const juce::File& file)
{
    return file.getFileName() == "persistent_data_file.txt";
}

const Kind* findKind(const std::string& name)
{
    for (const auto& kind : kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

/** The text with the dates of the long header blanked: two saves of one content differ only there. */
std::string normalised(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes))
        return {};
    auto text = bytes.toString().toStdString();
    for (const std::string key : {"\"created\": \"", "\"updated\": \""})
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at))
        {
            at += key.size();
            const auto end = text.find('"', at);
            if (end == std::string::npos)
                break;
            text.erase(at, end - at);
        }
    return text;
}

juce::File referenceFile(const juce::File& folder, int content)
{
    return folder.getChildFile("reference").getChildFile(juce::String(content));
}

bool holdsAReference(const juce::File& file, const juce::File& folder)
{
    const auto text = normalised(file);
    return text == normalised(referenceFile(folder, 0)) || text == normalised(referenceFile(folder, 1));
}

/** The child's report to the loop: its own descriptor, since the engine prints on the standard streams. */
constexpr int reportFd = 3;

/** The child: both contents saved once as references, then saves back to back until it is killed. */
int runChild(const Kind& kind, const juce::File& folder)
{
    juce::ScopedJuceInitialiser_GUI juce;
    initAppDataBaseFolder();
    if (kind.needsEngine)
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = 100000000;
        startEngine(options);
        library::setLibraryFolder(folder.getChildFile("docs"));
    }
    const auto target = folder.getChildFile(kind.target);
    target.getParentDirectory().createDirectory();
    referenceFile(folder, 0).getParentDirectory().createDirectory();
    for (int content : {0, 1})
    {
        kind.prepare(content);
        if (!kind.save(target) || (kind.isWhole == nullptr && !target.copyFileTo(referenceFile(folder, content))))
            return 2;
    }

    // The loop announces itself with the mean time one save takes, so the killer can aim within it.
    const auto start = std::chrono::steady_clock::now();
    constexpr int timed = 4;
    for (int n = 0; n < timed; ++n)
    {
        kind.prepare(n % 2);
        kind.save(target);
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() / timed;
    const std::string ready = "ready " + std::to_string((long long) micros) + "\n";
    if (::write(reportFd, ready.data(), ready.size()) != (ssize_t) ready.size())
        return 2;
    for (int n = 0;; ++n)
    {
        kind.prepare(n % 2);
        kind.save(target);
    }
}

struct Figures
{
    int kills = 0;
    int midSave = 0; // a temporary file lay beside the target after the kill: the kill came between create and rename
    int missing = 0; // no file under the target's name (under one of the rotated names)
    int damaged = 0; // a file that is neither content whole (a slot without a whole snapshot)
    int listed = 0;  // kills after which something a browser would list lay beside the target
    int maxLeftovers = 0;
    int failedStarts = 0;
};

/** Starts the child for kind with its report on a pipe and its standard streams silenced; its pid, or -1. */
pid_t startChild(const std::string& self, const Kind& kind, const juce::File& folder, int& readEnd)
{
    // Close-on-exec, so that the children other threads start at the same time never hold this pipe open; the dup2
    // gives the child its own copy without the flag.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], reportFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string home = "HOME=" + folder.getFullPathName().toStdString();
    std::vector<std::string> environment = {home};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "HOME=", 5) != 0)
            environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string folderText = folder.getFullPathName().toStdString();
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                               const_cast<char*>(kind.name), const_cast<char*>(folderText.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

/** The child's announcement: the mean save time in microseconds, or -1 when it ended first. */
long long readReady(int fd)
{
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    long long micros = -1;
    return std::sscanf(line.c_str(), "ready %lld", &micros) == 1 ? micros : -1;
}

Figures runKind(const std::string& self, const Kind& kind, const juce::File& folder, int kills, unsigned seed)
{
    Figures figures;
    std::mt19937 random(seed);
    const auto target = folder.getChildFile(kind.target);
    for (int i = 0; i < kills; ++i)
    {
        int fd = -1;
        const pid_t pid = startChild(self, kind, folder, fd);
        const long long micros = pid > 0 ? readReady(fd) : -1;
        if (micros < 0)
        {
            ++figures.failedStarts;
            if (pid > 0)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            ::close(fd);
            continue;
        }
        // Anywhere within the next two saves.
        std::uniform_int_distribution<long long> delay(0, 2 * micros);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(fd);
        ++figures.kills;

        const auto saved = savedFiles(kind, folder);
        bool missing = false, damaged = false;
        int leftovers = 0;
        for (const auto& file : saved)
        {
            leftovers += file.getParentDirectory()
                             .findChildFiles(juce::File::findFiles, false, getTemporaryFilePattern(file))
                             .size();
            if (!file.existsAsFile())
                missing = true;
            else if (kind.isWhole != nullptr ? !kind.isWhole(file) : !holdsAReference(file, folder))
                damaged = true;
        }
        figures.midSave += leftovers > 0 ? 1 : 0;
        figures.maxLeftovers = std::max(figures.maxLeftovers, leftovers);
        figures.missing += missing ? 1 : 0;
        figures.damaged += damaged ? 1 : 0;
        const auto beside = target.getParentDirectory().findChildFiles(juce::File::findFilesAndDirectories, false, "*",
                                                                       juce::File::FollowSymlinks::no);
        figures.listed += std::any_of(beside.begin(), beside.end(),
                                      [&](const juce::File& entry)
                                      {
                                          return !saved.contains(entry) && !entry.getFileName().startsWith(".") &&
                                                 !(kind.needsEngine && isStartUpFile(entry));
                                      })
                              ? 1
                              : 0;
    }
    return figures;
}

int runLoop(const std::string& self, const std::vector<const Kind*>& chosen, int kills)
{
    const auto root =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("zarn-kill-loop", "");
    root.createDirectory();
    std::vector<Figures> results(chosen.size());
    std::vector<std::thread> threads;
    for (size_t k = 0; k < chosen.size(); ++k)
        threads.emplace_back(
            [&, k] {
                results[k] =
                    runKind(self, *chosen[k], root.getChildFile(chosen[k]->name), kills, (unsigned) (1234 + k));
            });
    for (auto& thread : threads)
        thread.join();

    bool whole = true;
    std::printf("%-17s %6s %9s %8s %8s %7s %10s %7s\n", "kind", "kills", "mid-save", "missing", "damaged", "listed",
                "leftovers", "starts");
    for (size_t k = 0; k < chosen.size(); ++k)
    {
        const auto& f = results[k];
        std::printf("%-17s %6d %9d %8d %8d %7d %10d %7d\n", chosen[k]->name, f.kills, f.midSave, f.missing, f.damaged,
                    f.listed, f.maxLeftovers, f.failedStarts);
        whole = whole && f.missing == 0 && f.damaged == 0 && f.listed == 0 && f.maxLeftovers <= 1 &&
                f.failedStarts == 0 && f.kills == kills;
    }
    std::printf("mid-save: kills after which a temporary file of an unfinished save lay beside the target; listed: "
                "kills after which a file that a browser lists lay beside it; leftovers: the most temporary files at "
                "once (the next save removes them)\n");
    root.deleteRecursively();
    return whole ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string self =
        juce::File::getSpecialLocation(juce::File::currentExecutableFile).getFullPathName().toStdString();
    if (argc == 4 && std::string(argv[1]) == "--child")
    {
        const auto* kind = findKind(argv[2]);
        return kind != nullptr ? runChild(*kind, juce::File(argv[3])) : 2;
    }

    int kills = 200;
    std::vector<const Kind*> chosen;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string option = argv[i];
        if (option == "--kills")
            kills = std::atoi(argv[i + 1]);
        else if (option == "--kind" && findKind(argv[i + 1]) != nullptr)
            chosen.push_back(findKind(argv[i + 1]));
        else
        {
            std::fprintf(stderr, "usage: %s [--kills N] [--kind NAME]...\n", argv[0]);
            return 2;
        }
    }
    if (chosen.empty())
        for (const auto& kind : kinds)
            chosen.push_back(&kind);
    return runLoop(self, chosen, kills);
}
