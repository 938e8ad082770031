// The application-data base folder and the primitives for the persistent configuration file and the state slot files.
#include "docs/AppDataFiles.h"

#include "docs/FileBytes.h"
#include "ncl/Console.h"
#include "ncl/Cstr.h"

#include <cstdint>
#include <cstring>
#include <juce_core/juce_core.h>
#include <limits>

namespace
{
// Turns a shared base folder text and fixed relative names into file paths, then reads and writes
// the configuration and slot files through the byte functions of FileBytes. The base folder must
// be set first, since each path is built from it at the moment of the call. Failures come back as
// false or 0, and some also print a line on the console stream.
const char* const persistentFileName = "ZarnEdit/persistent_data_file.txt";
const char* const slotFileName = "ZarnEdit/.state_data_file_2.bin";

// A static inside the function is built at first use, so other start-up code can call it in any
// order.
Cstr<256>& baseFolder()
{
    static Cstr<256> text;
    return text;
}

juce::File fileAt(const Cstrref& path)
{
    const auto text = juce::String::fromUTF8(path.getText(), path.getLength());
    // Before start-up sets the base folder the paths are relative; JUCE wants them anchored.
    return juce::File::isAbsolutePath(text) ? juce::File(text)
                                            : juce::File::getCurrentWorkingDirectory().getChildFile(text);
}

// 300 characters are enough: at most 255 of base folder, 31 of slotFileName, then a dot and a
// digit make 288.
juce::File slotFile(int slot)
{
    Cstr<300> path;
    makeStateSlotPath(path, slot);
    return fileAt(path);
}

// All three numbers are passed whatever fmt uses, so fmt may hold up to three int conversions.
// Without a console stream the message is dropped.
void printConsole(const char* fmt, int a, int b = 0, int c = 0)
{
    if (consoleStream != nullptr)
        consoleStream->printf(fmt, a, b, c);
}
} // namespace

const Cstrref& getAppDataBaseFolder()
{
    return baseFolder();
}

// The path should end in "/", because makeAppDataPath() joins the two parts without adding a
// separator.
void setAppDataBaseFolder(const char* path)
{
    baseFolder().clear();
    baseFolder().assign(path);
}

void initAppDataBaseFolder()
{
    const auto folder = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory).getFullPathName();
    // The joined string is a temporary that lives until the call returns, so its raw pointer must
    // be copied by then.
    setAppDataBaseFolder((folder + "/").toRawUTF8());
}

void makeAppDataPath(Cstrref& out, const char* relativePath)
{
    out.assign(baseFolder().getText());
    out.append(relativePath);
}

juce::File appDataFile(const char* relativePath)
{
    Cstr<300> path;
    makeAppDataPath(path, relativePath);
    return fileAt(path);
}

void makeStateSlotPath(Cstrref& out, int slot)
{
    makeAppDataPath(out, slotFileName);
    out.appendChar('.');
    // Adds a single character, so it is a digit for slots 0 to 9 only; slot 2 ends in ".bin.2".
    out.appendChar((char) ('0' + slot));
}

void writePersistentConfigFile(const char* data, int size)
{
    const auto file = appDataFile(persistentFileName);
    // The folder comes first because writeFileBytes() needs it to exist. A failure is printed
    // regardless of the log flag that governs the success line.
    if (!file.getParentDirectory().createDirectory() || !writeFileBytes(file, data, size))
    {
        printConsole("FIO: persistent config write failed (%d bytes)\n", size);
        return;
    }
    if (isLogOn(logFileio))
        printConsole("FIO: persistent config write (%d bytes)\n", size);
}

int readPersistentConfigFile(void* buffer, int capacity)
{
    juce::MemoryBlock content;
    // A negative capacity becomes 0 instead of wrapping to a huge size_t. Reading into a separate
    // block leaves buffer untouched on failure.
    if (readFileBytes(appDataFile(persistentFileName), (size_t) juce::jmax(0, capacity), content) != FileRead::ok)
        return 0;
    const auto size = (int) content.getSize();
    // An empty file also returns 0, just like a missing one. No terminating zero is added to the
    // bytes.
    if (size > 0)
        std::memcpy(buffer, content.getData(), (size_t) size);
    if (isLogOn(logFileio))
        printConsole("FIO: persistent config read (%d bytes)\n", size);
    return size;
}

bool writeStateSlotFile(const void* data, int slot, int offset, unsigned size)
{
    // The sum is made in 64 bits so it cannot wrap, and must fit the int size writeFileBytes()
    // takes.
    if (offset < 0 || (uint64_t) offset + size > (uint64_t) std::numeric_limits<int>::max())
        return false;
    if (offset == 0)
        return writeFileBytes(slotFile(slot), static_cast<const char*>(data), (int) size);
    // What lies before offset reads as zeros, as it would behind a seek past the end of a truncated file.
    juce::MemoryBlock whole((size_t) offset + size, true);
    // Offset 16 with 4 bytes gives a 20-byte file. Earlier slot content is not merged in, so
    // writes at different offsets do not add up.
    whole.copyFrom(data, offset, size);
    return writeFileBytes(slotFile(slot), static_cast<const char*>(whole.getData()), (int) whole.getSize());
}

bool readStateSlotFile(void* data, unsigned slot, int offset, unsigned size)
{
    // A negative offset is caught before the cast would make it enormous, and counts as too short,
    // so it is logged as well. A missing file returns false without a line.
    const auto read =
        offset < 0 ? FileRead::tooShort : readFileRange(slotFile((int) slot), (uint64_t) offset, data, size);
    if (read == FileRead::tooShort && isLogOn(logFileio))
        printConsole("FIO: state data read (#%d, %d bytes @%d) error, not enough data\n", (int) slot, (int) size,
                     offset);
    return read == FileRead::ok;
}
