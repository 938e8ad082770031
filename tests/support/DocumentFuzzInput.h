// Feeds arbitrary bytes to every loader of the library's documents on the started engine's trees, which are put back
// as they were after each input; used by the fuzzer and the corpus test.
#pragma once

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cscopes.h"
#include "console/ConsoleLayout.h"
#include "library/ChannelPreset.h"
#include "library/ConsoleSnapshot.h"
#include "library/DocumentFrame.h"
#include "library/FaderLayerDocument.h"
#include "library/FxPreset.h"
#include "library/LibraryFolder.h"
#include "library/ShowFile.h"
#include "library/ShowNavigation.h"
#include "library/SnapshotLoad.h"
#include "library/SnapshotSave.h"
#include "library/Snippet.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"
#include "support/ChannelPresetPage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <juce_core/juce_core.h>
#include <string>
#include <vector>

namespace zarn::test
{
/** Every parameter below some nodes with the value and marks it had when it was taken; put back on request. */
class TreeState
{
public:
    /** Writes every parameter's own value back once (which ends its "never set" state), then takes the values. */
    void take(const std::vector<ncl::Cnode*>& nodes)
    {
        saved.clear();
        for (auto* node : nodes)
            collect(*node);
        for (auto& s : saved)
            write(s);
        if (audioEngine != nullptr)
            audioEngine->waitIdle();
        for (auto& s : saved)
            read(s);
    }

    /** Sets back what differs, again while hooks move what was set back; the number of parameters set back. */
    int restore()
    {
        int total = 0;
        for (int pass = 0; pass < 4; ++pass)
        {
            int changed = 0;
            for (auto& s : saved)
                changed += putBack(s) ? 1 : 0;
            if (audioEngine != nullptr)
                audioEngine->waitIdle();
            total += changed;
            if (changed == 0)
                break;
        }
        return total;
    }

private:
    struct Saved
    {
        ncl::Cpar* par;
        bool isString;
        float position;
        std::string text;
        bool readOnly, visible, recorded;
    };

    void collect(ncl::Cnode& node)
    {
        if (auto* par = node.asPar())
        {
            Saved s{par, par->getKind() == ncl::kindString, 0.0f, {}, false, false, false};
            read(s);
            saved.push_back(std::move(s));
        }
        ncl::forEachChild(node, [this](ncl::Cnode& child) { collect(child); });
    }

    static void read(Saved& s)
    {
        s.position = s.par->getPosition();
        // The tree's own threads rewrite texts while the hooks run (a strip's active look, for one).
        if (s.isString)
            s.text = ncl::copiedText(s.par);
        s.readOnly = s.par->isReadOnly();
        s.visible = s.par->isVisible();
        s.recorded = (s.par->getFlags() & ncl::flagRecorded) != 0;
    }

    static void write(const Saved& s)
    {
        if (s.isString)
            s.par->setFromText(s.text.c_str(), (int) s.text.size(), ncl::force, ncl::editorSource, false);
        else
            s.par->setPositionChecked(s.position, ncl::force, ncl::editorSource);
    }

    static bool textDiffers(const Saved& s) { return ncl::copiedText(s.par) != s.text; }

    static bool putBack(const Saved& s)
    {
        const auto flags = s.par->getFlags();
        const bool marksDiffer = ((flags & ncl::flagReadOnly) != 0) != s.readOnly ||
                                 ((flags & ncl::flagHidden) == 0) != s.visible ||
                                 ((flags & ncl::flagRecorded) != 0) != s.recorded;
        const bool valueDiffers = s.isString ? textDiffers(s) : s.par->getPosition() != s.position;
        if (marksDiffer)
        {
            s.par->setReadOnly(s.readOnly);
            s.par->setVisible(s.visible);
            s.par->setRecorded(s.recorded);
        }
        if (valueDiffers)
            write(s);
        return marksDiffer || valueDiffers;
    }

    std::vector<Saved> saved;
};

/**
    The library's loaders on arbitrary bytes. The first byte of an input picks the entry point, the rest is the
    document, written into the folder under the entry's file name (and as "scene", which a show's scenes may name):
    0 snapshot Load within a scope node that the document fills, 1 Restore, 2 routing load, 3 the stored scopes read
    and the file updated within them, 4 Load with globals and no scope (a snippet scene), 5 effects preset (its
    information, then the load), 6 channel preset (information, load, scopes rewritten), 7 snippet (information and
    record marks), 8 show (loaded, then its first scenes recalled), 9 fader layer, 10 whole-console snapshot.

    Needs the started engine. After every input the trees are set back to the values they had when the rig was made,
    the open show is emptied and the library folder is the rig's folder again, so each input meets the same trees.
*/
class DocumentFuzzRig
{
public:
    static constexpr int entryCount = 11;

    explicit DocumentFuzzRig(const juce::File& folderIn) : folder(folderIn)
    {
        folder.createDirectory();
        state.take({audioEngine, CcontrolEngine::getLocal()});
    }

    void run(const uint8_t* data, size_t size)
    {
        if (size == 0)
            return;
        const int entry = data[0] % entryCount;
        const char* bytes = reinterpret_cast<const char*>(data + 1);
        const auto file = folder.getChildFile(entryFileNames[entry]);
        file.replaceWithData(bytes, size - 1);
        folder.getChildFile("scene").replaceWithData(bytes, size - 1);
        library::setLibraryFolder(folder);
        runEntry(entry, file, size);
        reset();
    }

private:
    static constexpr const char* entryFileNames[entryCount] = {
        "a.snap", "b.snap", "c.snap", "d.snap", "e.snip", "f.fx", "g.chn", "h.snip", "i.show", "j.layer", "k.snap"};

    void runEntry(int entry, const juce::File& file, size_t size)
    {
        switch (entry)
        {
            case 0:
                loadSnapshotFile(file, nullptr, &scope, SnapshotApplyMode::Load, Quiet::yes, RoutingOnly::no);
                break;
            case 1:
                loadSnapshotFile(file, nullptr, nullptr, SnapshotApplyMode::Restore, Quiet::yes, RoutingOnly::no);
                break;
            case 2:
                loadSnapshotFile(file, nullptr, &scope, SnapshotApplyMode::Load, Quiet::yes, RoutingOnly::yes);
                break;
            case 3:
                if (loadSnapshotFile(file, nullptr, &scope, SnapshotApplyMode::ReadScopes, Quiet::yes, RoutingOnly::no))
                    saveSnapshotFile(file, &scope, SnapshotSaveKind::UpdateInScope);
                break;
            case 4:
                loadSnapshotFile(file, nullptr, nullptr, SnapshotApplyMode::LoadWithGlobals, Quiet::yes,
                                 RoutingOnly::no);
                break;
            case 5:
            {
                Cstr<64> info;
                readFxPresetInfo(file, &info, &page.source);
                loadFxPreset(file, (unsigned) (size % console::fxUnitCount), Quiet::yes);
                break;
            }
            case 6:
                loadChannelPreset6(file, size);
                break;
            case 7:
            {
                unsigned count = 0;
                readSnippetInfo(file, &count);
                loadSnippet(file);
                break;
            }
            case 8:
                if (loadShowFile(file, Quiet::yes))
                    for (int i = 0; i < 4; ++i)
                        recallLocalScene(i, ChainRecall::no, Quiet::yes);
                break;
            case 9:
                loadFaderLayerFile((int) (size % ce::areaCount), 0, file);
                break;
            default:
                loadConsoleSnapshot(file);
                break;
        }
    }

    void loadChannelPreset6(const juce::File& file, size_t size)
    {
        // One strip of each kind, in turn: a channel, an aux, a bus, a main and a matrix.
        static constexpr unsigned strips[] = {0, 40, 48, 64, 68};
        const int kind = (int) (size % std::size(strips));
        readChannelPresetInfo(file, page.targets());
        ChannelPresetScope presetScope;
        presetScope.content = std::string(15, '+');
        presetScope.main = std::string(4, '+');
        presetScope.send = std::string(24, '+');
        presetScope.feed = std::string(48, '+');
        presetScope.targets[0] = 1;
        presetScope.targets[1] = 2;
        loadChannelPreset(file, kind, strips[kind], presetScope, Quiet::yes);
        updateChannelPresetScopes(file, presetScope);
    }

    void reset()
    {
        if (auto* local = CcontrolEngine::getLocal(); local != nullptr && local->library != nullptr)
        {
            local->library->setCount(0);
            local->library->rebuildList();
            local->library->setShowFolder("");
        }
        state.restore();
        library::setLibraryFolder(folder);
    }

    juce::File folder;
    ce::Cscopes scope{nullptr, false, 1};
    ChannelPresetPage page;
    TreeState state;
};
} // namespace zarn::test
