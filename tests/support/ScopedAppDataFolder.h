// A fresh application-data folder for one test.
#pragma once

#include "docs/AppDataFiles.h"

#include <juce_core/juce_core.h>

namespace zarn::test
{
/** Points the base folder at a new empty folder (with its "ZarnEdit" child) and removes it afterwards. */
class ScopedAppDataFolder
{
public:
    ScopedAppDataFolder()
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getNonexistentChildFile("zarn-appdata", "", false))
    {
        folder.getChildFile("ZarnEdit").createDirectory();
        setAppDataBaseFolder((folder.getFullPathName() + "/").toRawUTF8());
    }
    ~ScopedAppDataFolder()
    {
        setAppDataBaseFolder("");
        folder.deleteRecursively();
    }
    ScopedAppDataFolder(const ScopedAppDataFolder&) = delete;
    ScopedAppDataFolder& operator=(const ScopedAppDataFolder&) = delete;

    juce::File file(const juce::String& relative) const { return folder.getChildFile(relative); }
    juce::File slotFile(int slot) const { return file("ZarnEdit/.state_data_file_2.bin." + juce::String(slot)); }

    juce::File folder;
};

} // namespace zarn::test
