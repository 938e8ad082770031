// Small trees standing in for the three state trees, and arbitrary bytes read back as slot files onto them.
#pragma once

#include "engine/Cstatestorage.h"
#include "engine/StateSnapshot.h"
#include "ncl/Cpar.h"
#include "support/ConsoleLines.h"
#include "support/ScopedAppDataFolder.h"

#include <cstddef>
#include <cstdint>

namespace zarn::test
{
/** Three small trees shaped like the real ones: each with a "$globals" child, the local one with "lib.$active". */
struct SmallTrees
{
    ncl::Cnode audio{nullptr, "ae", nullptr, 0};
    ncl::Cpar gain{&audio};
    ncl::Cnode audioGlobals{&audio, "$globals", nullptr, 0};
    ncl::Cpar clockRate{&audioGlobals};

    ncl::Cnode local{nullptr, "ce", nullptr, 0};
    ncl::Cpar page{&local};
    ncl::Cnode localGlobals{&local, "$globals", nullptr, 0};
    ncl::Cpar noAutoSave{&localGlobals};
    ncl::Cnode lib{&local, "lib", nullptr, 0};
    ncl::Cpar active{&lib};

    ncl::Cnode mirror{nullptr, "ce", nullptr, 0};
    ncl::Cpar name{&mirror};
    ncl::Cnode mirrorGlobals{&mirror, "$globals", nullptr, 0};
    ncl::Cpar mode{&mirrorGlobals};

    SmallTrees()
    {
        gain.defineInt("gain", nullptr, 0, 0, 100);
        clockRate.defineInt("clkrate", nullptr, 0, 0, 100000);
        page.defineInt("page", nullptr, 0, 0, 30);
        noAutoSave.defineInt("$noautosave", nullptr, 0, 0, 1);
        active.defineString("$active", nullptr, ncl::flagReadOnly, 32);
        name.defineString("name", nullptr, 0, 16);
        mode.defineInt("mode", nullptr, 0, 0, 3);
    }

    ce::StateTrees trees() { return {&audio, &audioGlobals, &local, &localGlobals, &active, &mirror, &mirrorGlobals}; }
};

/**
    Reads arbitrary bytes as the start-up reads the slot files back, on a folder of its own: the low four bits of the
    first byte say which slots hold a file, the rest is shared out among those in slot order (the first ones take
    what does not divide evenly), and the storage's load restores the newest valid slot onto fresh small trees.
    True when one was restored. Used by the fuzzer and the corpus test.
*/
class SlotBytesRig
{
public:
    bool run(const uint8_t* data, size_t size)
    {
        if (size == 0)
            return false;
        const int present = data[0] & 0x0f;
        int files = 0;
        for (int k = 0; k < ce::Cstatestorage::slotCount; ++k)
            files += (present >> k) & 1;
        const size_t rest = size - 1;
        const uint8_t* piece = data + 1;
        int placed = 0;
        for (int k = 0; k < ce::Cstatestorage::slotCount; ++k)
        {
            appData.slotFile(k).deleteFile();
            if (((present >> k) & 1) == 0)
                continue;
            const size_t length = rest / (size_t) files + ((size_t) placed < rest % (size_t) files ? 1 : 0);
            appData.slotFile(k).replaceWithData(piece, length);
            piece += length;
            ++placed;
        }

        SmallTrees fresh;
        storage.setTrees(fresh.trees(), &fresh.noAutoSave);
        const bool restored = storage.load(true);
        storage.setTrees({}, nullptr);
        return restored;
    }

private:
    ConsoleLines quiet{ConsoleLines::discard};
    ScopedAppDataFolder appData;
    /** Never wakes to write: its trees are gone between inputs. */
    ce::Cstatestorage storage{3600000};
};
} // namespace zarn::test
