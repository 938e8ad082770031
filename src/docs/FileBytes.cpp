// Files as bytes: atomic replacement through a temporary file in the same folder, and bounded reads.
#include "docs/FileBytes.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** Every temporary file ends so; no library document, configuration or key-mappings file does. */
constexpr const char* temporarySuffix = ".saving";

/** Writes of the file's bytes go in pieces no larger than this, so one call never asks for gigabytes at once. */
constexpr size_t writeChunk = 1 << 20;

std::string pathOf(const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

/**
    The start of the temporary files' names for file: "." and a 64-bit FNV-1a hash of its name in hex, then "-".
    Hidden, a fixed 18 characters whatever the name's length, and the same at every save, so that the next save finds
    what a killed one left.
*/
std::string temporaryPrefix(const juce::File& file)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto name = file.getFileName();
    for (const char* c = name.toRawUTF8(); *c != 0; ++c)
    {
        hash ^= (uint8_t) *c;
        hash *= 0x100000001b3ull;
    }
    char text[24];
    std::snprintf(text, sizeof text, ".%016" PRIx64 "-", hash);
    return text;
}

/** A new temporary file in folder, created exclusively (never through a link that lies in wait); -1 on failure. */
int createTemporary(const juce::File& folder, const std::string& prefix, std::string& path)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        char unique[40];
        std::snprintf(unique, sizeof unique, "%x-%x", (unsigned) ::getpid(), counter.fetch_add(1));
        path = pathOf(folder.getChildFile(juce::String(prefix + unique + temporarySuffix)));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, std::min(size, writeChunk));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= (size_t) written;
    }
    return true;
}

/** Makes the rename itself durable; a folder that cannot be synced does not undo a save that took place. */
void syncFolder(const juce::File& folder)
{
    const int fd = ::open(pathOf(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

/**
    Opens file for reading when it is a regular file, links followed; fd is left -1 unless the result is ok, and
    status then describes the opened file. Opening a pipe or a device can wait or act, so the name's kind is looked at
    before the open and the descriptor's kind after it (the name may have been given to something else meanwhile);
    the open never waits for a pipe's writer.
*/
FileRead openRegularFile(const juce::File& file, int& fd, struct stat& status)
{
    fd = -1;
    const std::string path = pathOf(file);
    if (::stat(path.c_str(), &status) != 0)
        return FileRead::unreadable;
    if (!S_ISREG(status.st_mode))
        return FileRead::notAFile;
    const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return FileRead::unreadable;
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(opened);
        return FileRead::notAFile;
    }
    fd = opened;
    return FileRead::ok;
}
} // namespace

juce::String getTemporaryFilePattern(const juce::File& file)
{
    return juce::String(temporaryPrefix(file)) + "*" + temporarySuffix;
}

bool writeFileBytes(const juce::File& file, const char* data, int size)
{
    if (size < 0 || (data == nullptr && size > 0) || file.isDirectory())
        return false;

    const auto folder = file.getParentDirectory();
    const std::string prefix = temporaryPrefix(file);
    for (const auto& leftover : folder.findChildFiles(juce::File::findFiles, false, getTemporaryFilePattern(file)))
        leftover.deleteFile();

    std::string temporary;
    const int fd = createTemporary(folder, prefix, temporary);
    if (fd < 0)
        return false;

    const std::string target = pathOf(file);
    struct stat previous;
    if (::stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode))
        ::fchmod(fd, previous.st_mode & 07777);

    bool written = writeAll(fd, data, (size_t) size);
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    // rename() replaces the target in one step: the old content stays until the new one is whole on disk.
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

FileRead readFileBytes(const juce::File& file, size_t limit, juce::MemoryBlock& bytes)
{
    bytes.reset();
    int fd = -1;
    struct stat status;
    if (const auto opened = openRegularFile(file, fd, status); opened != FileRead::ok)
        return opened;
    if ((uint64_t) status.st_size > (uint64_t) limit)
    {
        ::close(fd);
        return FileRead::tooLarge;
    }

    // One byte more than the limit is asked for, to see a file that grew meanwhile.
    juce::MemoryBlock content(std::min((size_t) status.st_size, limit) + 1);
    size_t used = 0;
    auto result = FileRead::ok;
    for (;;)
    {
        if (used == content.getSize())
            content.setSize(std::min(content.getSize() * 2, limit + 1));
        const ssize_t n = ::read(fd, static_cast<char*>(content.getData()) + used, content.getSize() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            result = FileRead::unreadable;
            break;
        }
        if (n == 0)
            break;
        used += (size_t) n;
        if (used > limit)
        {
            result = FileRead::tooLarge;
            break;
        }
    }
    ::close(fd);
    if (result == FileRead::ok)
    {
        content.setSize(used);
        bytes.swapWith(content);
    }
    return result;
}

FileRead readFileRange(const juce::File& file, uint64_t offset, void* data, size_t size)
{
    int fd = -1;
    struct stat status;
    if (const auto opened = openRegularFile(file, fd, status); opened != FileRead::ok)
        return opened;
    auto result = FileRead::ok;
    if ((uint64_t) status.st_size < offset || (uint64_t) status.st_size - offset < size)
        result = FileRead::tooShort;
    for (size_t done = 0; result == FileRead::ok && done < size;)
    {
        const ssize_t n = ::pread(fd, static_cast<char*>(data) + done, size - done, (off_t) (offset + done));
        if (n > 0)
            done += (size_t) n;
        else if (n == 0)
            result = FileRead::tooShort; // it shrank while it was read
        else if (errno != EINTR)
            result = FileRead::unreadable;
    }
    ::close(fd);
    return result;
}
