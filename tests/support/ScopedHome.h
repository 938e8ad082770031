// A fresh home folder for one test, so that the start-up's application-data folder starts empty.
#pragma once

#include <cstdlib>
#include <juce_core/juce_core.h>
#include <string>

namespace zarn::test
{
/** Points HOME at a new empty folder and restores it, removing the folder, afterwards. */
class ScopedHome
{
public:
    explicit ScopedHome(const char* prefix = "zarn-home")
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile(prefix, "")),
          previous(std::getenv("HOME") != nullptr ? std::getenv("HOME") : "")
    {
        folder.createDirectory();
        setenv("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }
    ~ScopedHome()
    {
        setenv("HOME", previous.c_str(), 1);
        folder.deleteRecursively();
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    /** A file of the application-data folder. */
    juce::File appData(const juce::String& name) const { return folder.getChildFile(".config/ZarnEdit/" + name); }

    juce::File folder;

private:
    std::string previous;
};
} // namespace zarn::test
