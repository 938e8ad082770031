// The library's working folder: where the last library file was read or written, and where file dialogs start.
#pragma once

#include <juce_core/juce_core.h>

namespace library
{
/**
    The folder that loaders move to when they read a file and that the library's dialogs open in. It is the
    library's own state: the process's working directory never changes. It starts at the working directory the
    program was started in. Safe to call from any thread.
*/
juce::File getLibraryFolder();

/** Makes folder the library folder. */
void setLibraryFolder(const juce::File& folder);
} // namespace library
