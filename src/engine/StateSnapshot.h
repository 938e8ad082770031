// The state snapshot: the three trees dumped as text blobs into one checksummed buffer, and its validation and apply.
#pragma once

#include <cstdint>

namespace ncl
{
class Cnode;
class Cpar;
} // namespace ncl

namespace ce
{
/**
    The nodes a snapshot is made of. Blob 0 is the audio-engine tree and its globals, blob 1 the editor-local
    control engine, its globals and the library's active entry, blob 2 the console mirror and its globals. A null
    globals node or active entry leaves its piece out of the blob; a null tree makes its blob empty, which ends
    the snapshot there.
*/
struct StateTrees
{
    ncl::Cnode* audioEngine = nullptr;
    ncl::Cnode* audioGlobals = nullptr;
    ncl::Cnode* localEngine = nullptr;
    ncl::Cnode* localGlobals = nullptr;
    ncl::Cpar* libraryActive = nullptr;
    ncl::Cnode* mirror = nullptr;
    ncl::Cnode* mirrorGlobals = nullptr;
};

/**
    Layout of a snapshot buffer (and of the start of a slot file), all words 32-bit little-endian:
    number, total size, blob count, CRC-32 of the blobs' text areas, a 32-byte time text, then the blobs, each
    number, index, text length L (a multiple of 4) and L bytes of text followed by 1 to 4 zero bytes.
*/
namespace snapshot
{
constexpr int bufferSize = 1048576;
constexpr int headerSize = 48;
constexpr int blobHeaderSize = 12;
constexpr int maxBlobs = 100;
constexpr int timeTextOffset = 16;
constexpr int timeTextSize = 32;
/** Slot files hold whole multiples of this many bytes. */
constexpr int fileBlockSize = 32768;

enum Field
{
    numberOffset = 0,
    sizeOffset = 4,
    countOffset = 8,
    checksumOffset = 12
};

uint32_t readWord(const uint8_t* at);
void writeWord(uint8_t* at, uint32_t value);
} // namespace snapshot

/**
    Fills buffer (snapshot::bufferSize bytes) with a snapshot of the trees numbered number, stamped with the
    engine driver's date and time. Every byte behind the snapshot is zero. False when the state does not fit in
    the buffer; the buffer then holds no valid snapshot.
*/
bool buildStateSnapshot(const StateTrees& trees, uint8_t* buffer, uint32_t number);

/** True when the header and every blob are consistent and the checksum matches; nothing is applied. */
bool validateStateSnapshot(const uint8_t* buffer);

/**
    Validates buffer and runs each blob's text on its tree; a blob whose commands fail is reported and the next
    one still runs. False only when the buffer did not validate.
*/
bool applyStateSnapshot(const StateTrees& trees, const uint8_t* buffer);
} // namespace ce
