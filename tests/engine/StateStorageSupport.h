// Small trees standing in for the three state trees.
#pragma once

#include "engine/StateSnapshot.h"
#include "ncl/Cpar.h"
#include "support/ScopedAppDataFolder.h"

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
} // namespace zarn::test
