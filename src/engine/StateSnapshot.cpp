// The state snapshot: the three trees dumped as text blobs into one checksummed buffer, and its validation and apply.
#include "engine/StateSnapshot.h"

#include "driver/CaudioEngineDriver.h"
#include "ncl/Console.h"
#include "ncl/Cpar.h"
#include "ncl/Crc.h"
#include "ncl/Cstr.h"

#include <cstring>
#include <ctime>

namespace ce
{
namespace snapshot
{
// Assembles the word from single bytes, so it works at any alignment and on any host byte order.
// The bytes 78 56 34 12 give 0x12345678. The cast before each shift keeps a high at[3] from
// shifting into the sign bit of an int.
uint32_t readWord(const uint8_t* at)
{
    return (uint32_t) at[0] | ((uint32_t) at[1] << 8) | ((uint32_t) at[2] << 16) | ((uint32_t) at[3] << 24);
}

// The inverse of readWord: each cast keeps only the low 8 bits of the shifted value.
void writeWord(uint8_t* at, uint32_t value)
{
    at[0] = (uint8_t) value;
    at[1] = (uint8_t) (value >> 8);
    at[2] = (uint8_t) (value >> 16);
    at[3] = (uint8_t) (value >> 24);
}
} // namespace snapshot

namespace
{
using namespace snapshot;

// Stamps the header with the driver's clock, or with the system's local time while there is no
// driver. The format yields 19 characters, which leaves room in the 32-byte field.
void writeTimeText(uint8_t* buffer)
{
    uint8_t hour = 0, minute = 0, second = 0, day = 0, month = 0, year = 0;
    if (audioEngineDriver != nullptr)
    {
        audioEngineDriver->getDateTime(&hour, &minute, &second, &day, &month, &year);
    }
    else
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        hour = (uint8_t) local.tm_hour;
        minute = (uint8_t) local.tm_min;
        second = (uint8_t) local.tm_sec;
        day = (uint8_t) local.tm_mday;
        // tm_mon counts from 0, the printed month from 1.
        month = (uint8_t) (local.tm_mon + 1);
        // tm_year counts from 1900, so 2025 arrives as 125 and is kept as 25 to fit the byte; the
        // printf below adds the 2000 back.
        year = (uint8_t) (local.tm_year % 100);
    }
    Cstrref text(reinterpret_cast<char*>(buffer + timeTextOffset), timeTextSize, true);
    text.printf("%04d-%02d-%02d %02d:%02d:%02d", year + 2000, month, day, hour, minute, second);
}

/** Dumps node and, behind the path that leads to it, the dump of extra. */
void dumpWith(Ctextstream& out, ncl::Cnode* node, const char* path, ncl::Cnode* extra)
{
    // Without the main node extra is dropped too, so the blob stays empty instead of starting with
    // a bare path.
    if (node == nullptr)
        return;
    node->dumpText(out, true);
    if (extra == nullptr)
        return;
    out.writeText(path);
    extra->dumpText(out, true);
}

// The cases must pair up with treeOfBlob: what is written here for an index is later run on the
// tree returned there for the same index. An unknown index writes nothing, which the caller takes
// as an empty blob.
void writeBlobText(const StateTrees& trees, int index, Ctextstream& out)
{
    switch (index)
    {
        case 0:
            dumpWith(out, trees.audioEngine, "$globals.", trees.audioGlobals);
            break;
        case 1:
            // dumpWith would skip a null engine by itself, but the active entry below would still
            // be written and leave a blob without its tree.
            if (trees.localEngine == nullptr)
                break;
            dumpWith(out, trees.localEngine, "$globals.", trees.localGlobals);
            if (trees.libraryActive != nullptr)
            {
                // The path gets its leading dot only when a globals dump stands before it;
                // otherwise it follows the engine's own dump directly, as "$globals." does.
                out.writeText(trees.localGlobals != nullptr ? ".lib.$active" : "lib.$active");
                trees.libraryActive->dumpText(out, true);
            }
            break;
        case 2:
            dumpWith(out, trees.mirror, "$globals.", trees.mirrorGlobals);
            break;
        default:
            break;
    }
}

// Validation accepts up to maxBlobs blobs, so an index above 2 can get here; null tells
// applyStateSnapshot to skip it.
ncl::Cnode* treeOfBlob(const StateTrees& trees, uint32_t index)
{
    switch (index)
    {
        case 0:
            return trees.audioEngine;
        case 1:
            return trees.localEngine;
        case 2:
            return trees.mirror;
        default:
            return nullptr;
    }
}

void print(const char* fmt, ...)
{
    if (consoleStream == nullptr)
        return;
    va_list args;
    va_start(args, fmt);
    consoleStream->vprintf(fmt, args);
    va_end(args);
}
} // namespace

bool buildStateSnapshot(const StateTrees& trees, uint8_t* buffer, uint32_t number)
{
    std::memset(buffer, 0, headerSize);
    writeWord(buffer + numberOffset, number);
    writeTimeText(buffer);

    // One running checksum spans the text of all blobs in order; validateStateSnapshot has to
    // start from the same value.
    uint32_t crc = 0xFFFFFFFFu;
    int position = headerSize;
    bool fits = true;
    for (int index = 0; index < 3; ++index)
    {
        // Bytes left for this blob's text once its header is taken off; for blob 0 that is 1048576
        // - 48 - 12 = 1048516.
        const int room = bufferSize - position - blobHeaderSize;
        // A previous blob may have filled the buffer to its last byte, which makes room -12; the
        // stream must not be given such a size.
        if (room <= 4)
        {
            fits = false;
            break;
        }
        auto* text = buffer + position + blobHeaderSize;
        Cstrref stream(reinterpret_cast<char*>(text), room, true);
        writeBlobText(trees, index, stream);
        const int length = stream.getLength();
        // An empty blob ends the snapshot even if a later tree exists, because validation wants
        // the indexes to run from 0 without a gap.
        if (length == 0)
            break;
        // Only a warning: from nine tenths of the room on, the blob is still stored if it passes
        // the check below.
        if (length >= room * 9 / 10)
            print("SNAPSTORE: WARNING running out of buffer size, blob #%d, %d/%d\n", index, length, room);

        // A stream that filled up may have cut the text; the padding must fit as well.
        const int padded = (length + 4) & ~3;
        if (length >= room - 1 || padded > room)
        {
            fits = false;
            break;
        }
        // Padding adds 1 to 4 zero bytes: length 5 becomes 8 and length 8 becomes 12, so the text
        // always ends in a zero.
        std::memset(text + length, 0, (size_t) (padded - length));
        // Repeating the snapshot number in each blob lets validation refuse a blob left over from
        // a snapshot with another number.
        writeWord(buffer + position, number);
        writeWord(buffer + position + 4, (uint32_t) index);
        // The stored length includes the padding, so a reader that adds it to the position lands
        // on the next blob header.
        writeWord(buffer + position + 8, (uint32_t) padded);
        crc32Update(&crc, text, padded);
        // Raised only after a blob is complete, so leaving the loop early keeps the count of
        // finished blobs.
        writeWord(buffer + countOffset, (uint32_t) index + 1);
        position += blobHeaderSize + padded;
    }

    // The filler behind the snapshot goes into the slot file: it must not carry stale bytes.
    std::memset(buffer + position, 0, (size_t) (bufferSize - position));
    writeWord(buffer + sizeOffset, (uint32_t) position);
    writeWord(buffer + checksumOffset, crc32Update(&crc, nullptr, 0));
    // Blobs written before the overflow are still in the buffer; a count of 0 makes
    // validateStateSnapshot refuse them.
    if (!fits)
        writeWord(buffer + countOffset, 0);
    return fits;
}

// Walks the blobs as applyStateSnapshot does, but checks each length before using it. The buffer
// must be bufferSize bytes long, since a stored size up to that is accepted.
bool validateStateSnapshot(const uint8_t* buffer)
{
    const uint32_t count = readWord(buffer + countOffset);
    const uint32_t size = readWord(buffer + sizeOffset);
    if (count < 1 || count > (uint32_t) maxBlobs || size < 1 || size > (uint32_t) bufferSize)
        return false;

    const uint32_t number = readWord(buffer + numberOffset);
    uint32_t crc = 0xFFFFFFFFu;
    uint32_t position = headerSize;
    for (uint32_t index = 0; index < count; ++index)
    {
        // The blob header must lie inside the stored size before it is read; this also refuses a
        // size smaller than the snapshot header.
        if (position + blobHeaderSize > size)
            return false;
        const uint8_t* blob = buffer + position;
        const uint32_t length = readWord(blob + 8);
        // The length is compared with what remains, which the check above keeps from going below
        // zero; adding a huge length to position could wrap around instead. With size 100 and
        // position 48, at most 40 bytes are accepted.
        if (readWord(blob) != number || readWord(blob + 4) != index || length > size - (position + blobHeaderSize))
            return false;
        crc32Update(&crc, blob + blobHeaderSize, (int) length);
        position += blobHeaderSize + length;
    }
    return crc32Update(&crc, nullptr, 0) == readWord(buffer + checksumOffset);
}

bool applyStateSnapshot(const StateTrees& trees, const uint8_t* buffer)
{
    if (!validateStateSnapshot(buffer))
        return false;

    // The extra byte ends the string even if the time field is filled to its last byte.
    char timeText[timeTextSize + 1] = {};
    std::memcpy(timeText, buffer + timeTextOffset, timeTextSize);
    print("SNAP: loading snapshot %08x, %s, %d bytes\n", readWord(buffer + numberOffset), timeText,
          (int) readWord(buffer + sizeOffset));

    const uint32_t count = readWord(buffer + countOffset);
    uint32_t position = headerSize;
    for (uint32_t index = 0; index < count; ++index)
    {
        const uint8_t* blob = buffer + position;
        const uint32_t length = readWord(blob + 8);
        // Moves on before the null check below, so a skipped blob does not leave the position
        // behind.
        position += blobHeaderSize + length;
        auto* tree = treeOfBlob(trees, index);
        if (tree == nullptr)
            continue;

        // Blob 1 carries the library's active entry, which has to be writable while that text
        // runs.
        const bool unlockActive = index == 1 && trees.libraryActive != nullptr;
        if (unlockActive)
            trees.libraryActive->setReadOnly(false);
        const int status = tree->execText(reinterpret_cast<const char*>(blob + blobHeaderSize), (int) length,
                                          ncl::editorSource, nullptr, false);
        // Locked again before the status is looked at, so failing commands do not leave the entry
        // writable.
        if (unlockActive)
            trees.libraryActive->setReadOnly(true);
        if (status != ncl::statusOk)
            print("SNAP: exec error blob #%d: %s\n", (int) index, ncl::statusText(status));
    }
    return true;
}
} // namespace ce
