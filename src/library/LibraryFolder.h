// The library's working folder: where the last library file was read or written, and where file dialogs start.
#pragma once

#include <juce_core/juce_core.h>

namespace library
{
/**
    The folder that the library's dialogs open in: the folder used last. It is the library's own state, apart from
    the process's working directory. The library window sets it to the library folder ("libhomedir") when it is
    made at start (until then it is the working directory the program was started in); every successful save of a
    document and every read of one moves it to the file's folder. Safe to call from any thread.
*/
juce::File getLibraryFolder();

/** Makes folder the library folder. */
void setLibraryFolder(const juce::File& folder);
} // namespace library
