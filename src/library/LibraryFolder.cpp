// The library's working folder, kept as state instead of the process's working directory.
#include "library/LibraryFolder.h"

#include <mutex>

namespace library
{
namespace
{
std::mutex folderLock;

juce::File& folder()
{
    static juce::File current = juce::File::getCurrentWorkingDirectory();
    return current;
}
} // namespace

juce::File getLibraryFolder()
{
    const std::lock_guard<std::mutex> hold(folderLock);
    return folder();
}

void setLibraryFolder(const juce::File& newFolder)
{
    const std::lock_guard<std::mutex> hold(folderLock);
    folder() = newFolder;
}
} // namespace library
