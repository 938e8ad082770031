// HOME in a folder of its own for the scope, so that the engine's start-up finds no earlier state and writes none
// where it matters.
#pragma once

#include <cstdlib>
#include <juce_core/juce_core.h>
#include <string>

namespace zarn::test
{
class ScopedHome
{
public:
    explicit ScopedHome(const char* prefix)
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

    const juce::File folder;

private:
    std::string previous;
};
} // namespace zarn::test
