// A show open in the editor for the show-control tests: three scenes, the cursor on the second, the library window in
// EDIT mode, and the way back to no show.
#pragma once

#include "ce/CcontrolEngine.h"
#include "ce/Clibrary.h"
#include "ce/user/CuserControls.h"
#include "library/ShowFile.h"

#include <cstdio>
#include <cstring>
#include <juce_core/juce_core.h>

namespace zarn::test
{
/** Opens the show "live.show" of folder with scenes s0 to s2 and puts the cursor on s1. */
inline void openShowInEditMode(const juce::File& folder)
{
    auto& library = *CcontrolEngine::getLocal()->library;
    for (int i = 0; i < 3; ++i)
    {
        auto& entry = library.getEntry(i);
        std::memset(&entry, 0, sizeof entry);
        std::snprintf(entry.path, sizeof entry.path, "s%d", i);
    }
    library.setCount(3);
    library.rebuildList();
    library.listPosition->setIndex(1);
    library.activeShow->setFromText(libraryPathText(folder.getChildFile("live.show")).c_str(), -1, ncl::force,
                                    ncl::editorSource);
    ce::getLibraryWindowMode().setIndex(1);
}

/** No show, no scene recalled, the library window back in its first mode. */
inline void closeShow()
{
    auto& library = *CcontrolEngine::getLocal()->library;
    library.setCount(0);
    library.rebuildList();
    library.activeShow->setFromText("", -1, ncl::force, ncl::editorSource);
    library.activeIndex->setInt(0, ncl::force, ncl::editorSource);
    ce::getLibraryWindowMode().setIndex(0);
}
} // namespace zarn::test
