// Files as bytes: a write that never loses the previous content, and reads that never take more than asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>

/**
    Replaces the whole content of file by size bytes of data; the folder must exist.

    The bytes go to a hidden temporary file in the same folder, whose name ends in ".saving" (never a document's
    extension) and is short whatever the document's name; it is flushed to disk and then renamed over file in one
    step, so at every moment file holds either its previous content or the new one. Temporary files that a killed
    save of the same file left behind are removed first. A file that replaces an older one keeps its permissions.

    False when the temporary file could not be made, written or renamed into place (file then is as it was), and
    when file is a directory or a link to one, which is never replaced.
*/
bool writeFileBytes(const juce::File& file, const char* data, int size);

/**
    The wildcard pattern that every temporary file of a save of file matches (in file's folder): "." and a hash of
    file's name, then "-*.saving". What a killed save left of file is what matches it.
*/
juce::String getTemporaryFilePattern(const juce::File& file);

/** How a bounded read of a file ended. */
enum class FileRead
{
    /** The bytes are read. */
    ok,
    /** Nothing there, or it could not be opened or read. */
    unreadable,
    /** Something other than a regular file (a folder, a pipe, a device), links followed: never opened for reading. */
    notAFile,
    /** A regular file holding more than the limit: refused before its content is read. */
    tooLarge,
    /** A regular file holding fewer bytes than a range read asks for: refused before its content is read. */
    tooShort
};

/**
    Reads the whole of file into bytes when it is a regular file (links followed) of at most limit bytes. Anything
    else is refused without waiting or reading: a pipe with no writer, a device, a file that grows past the limit
    while it is read. bytes is emptied unless the result is ok.
*/
FileRead readFileBytes(const juce::File& file, size_t limit, juce::MemoryBlock& bytes);

/**
    Reads size bytes from offset of file into data, on the same terms as readFileBytes(): a regular file only (links
    followed), never waiting on a pipe or acting on a device, and holding at least offset + size bytes, which is known
    before anything is read; a file that shrinks while it is read is tooShort too. data may hold part of the bytes
    unless the result is ok.
*/
FileRead readFileRange(const juce::File& file, uint64_t offset, void* data, size_t size);
