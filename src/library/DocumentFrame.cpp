// The frame every library document shares: kinds and limits, header, version rule, reading and writing files.
#include "library/DocumentFrame.h"

#include "ae/CaudioEngine.h"
#include "ae/Csysconfig.h"
#include "ce/CcontrolEngine.h"
#include "docs/FileBytes.h"
#include "driver/CaudioEngineDriver.h"
#include "library/LibraryFeedback.h"
#include "library/LibraryFolder.h"
#include "ncl/Console.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace
{
// Carries library documents to and from files under limits looked up by kind. To save,
// startDocument empties the root and writes the header, and saveLibraryDocument checks the
// finished document against its kind's row, writes it and tells the file browsers. To load,
// readLibraryDocument goes through readDocument to parseDocument, after which the version
// functions can read "type". Both directions take their size limit from the same table, so a text
// that may be written may also be read back.
constexpr size_t bigPool = 0x300000;
constexpr size_t smallPool = 0x10000;
constexpr size_t bigText = 0x300000;
constexpr size_t mediumText = 0x200000;
constexpr size_t smallText = 0x10000;

// clang-format off
const DocumentLimits documentKinds[] = {
    {"snapshot.11",  bigPool,   mediumText, "SNAPSHOT SAVE ERROR",       nullptr},               // snapshot
    {"snapshot.11",  bigPool,   bigText,    "SNAPSHOT SAVE ERROR",       nullptr},               // master section
    {"fxpreset.11",  smallPool, smallText,  "FX PRESET SAVE ERROR",      nullptr},               // effects preset
    {"chpreset.11",  smallPool, smallText,  "CHANNEL PRESET SAVE ERROR", nullptr},               // channel preset
    {"snippet.11",   bigPool,   mediumText, "FILE WRITE ERROR",          "DURING SNIPPET SAVE"}, // snippet
    {"showfile.1",   bigPool,   mediumText, "SHOW SAVE ERROR",           nullptr},               // show: 1000 scenes
    {"faderlayer.1", bigPool,   mediumText, "FADER LAYER SAVE ERROR",    nullptr},               // fader layer
};
// clang-format on
static_assert(std::size(documentKinds) == (size_t) DocumentKind::faderLayer + 1, "one row per kind, in order");

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/** The two characters after the first '.' of "type", or null when there is no usable "type". */
const char* versionDigits(ncl::JsonVariant root)
{
    const char* type = root.getMember("type").asString();
    if (type == nullptr)
        return nullptr;
    // The first point counts, not the last. A text that ends in its point gives a pointer to the
    // terminator, an empty text rather than null.
    const char* point = std::strchr(type, '.');
    return point != nullptr ? point + 1 : nullptr;
}

/** The version from its first digit and, when the character after it is a digit too, that one. */
int combineDigits(int first, const char* digits)
{
    // The test for 0 comes first so that digits[1] is not read past the end of an empty text. "11"
    // gives 1 * 10 + 1 = 11, "9" stays 9, and a third character is ignored: "123" gives 12.
    return digits[0] != 0 && isDigit(digits[1]) ? first * 10 + (digits[1] - '0') : first;
}

void setTextOrNull(ncl::JsonVariant root, const char* key, const char* text)
{
    // The member is added before the text is looked at, so a missing text still leaves its key in
    // the header, in its place.
    auto member = root.getOrAddMember(key);
    if (text != nullptr)
        member.setString(text);
    else
        member.setNull();
}

/** "creator_name": the console name of the program's "$syscfg", or null before start-up made it. */
void setCreatorName(ncl::JsonVariant root)
{
    auto* config = audioEngine != nullptr ? audioEngine->sysconfig : nullptr;
    // Connected, the link's reader writes the console's name.
    setTextOrNull(root, "creator_name", config != nullptr ? ncl::copiedText(&config->consolename).c_str() : nullptr);
}
} // namespace

const DocumentLimits& getDocumentLimits(DocumentKind kind)
{
    // The enum value is the row number, so a new kind needs its row at the same position as its
    // enumerator.
    return documentKinds[(size_t) kind];
}

juce::String formatDocumentTime()
{
    uint8_t hour = 0, minute = 0, second = 0, day = 0, month = 0, year = 0;
    // Without a driver the fields stay 0 and the text is "2000-00-00 00:00:00".
    if (audioEngineDriver != nullptr)
        audioEngineDriver->getDateTime(&hour, &minute, &second, &day, &month, &year);
    char text[32];
    // The longest result, with every byte at 255, has 24 characters, so 32 hold it with its
    // terminator.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 2000 + year, month, day, hour, minute, second);
    return text;
}

void writeDocumentHeader(ncl::JsonVariant root, const char* type)
{
    setTextOrNull(root, "type", type);
    setTextOrNull(root, "creator_fw", documentCreator::firmware);
    setTextOrNull(root, "creator_sn", documentCreator::serial);
    setTextOrNull(root, "creator_model", documentCreator::model);
    setTextOrNull(root, "creator_version", documentCreator::version);
    setCreatorName(root);
    setTextOrNull(root, "created", formatDocumentTime().toRawUTF8());
}

ncl::JsonVariant startDocument(ncl::JsonDocument& document, DocumentKind kind)
{
    auto root = document.root();
    // Whatever the root held is dropped here, so sections may be added only after this call; they
    // then follow the header.
    root.setEmptyObject();
    writeDocumentHeader(root, getDocumentLimits(kind).type);
    return root;
}

void writeShortDocumentHeader(ncl::JsonVariant root, const char* type)
{
    setTextOrNull(root, "type", type);
    setTextOrNull(root, "creator", documentCreator::shortName);
    setTextOrNull(root, "creator_vers", documentCreator::version);
    setTextOrNull(root, "creator_model", documentCreator::consoleModel);
    setCreatorName(root);
}

int readDocumentVersion(ncl::JsonVariant root)
{
    const char* digits = versionDigits(root);
    if (digits == nullptr)
        return unversionedDocument;
    // A version of 99 lies above lastOldDocumentVersion, so a document without a usable number is
    // loaded as it stands and not upgraded.
    const int first = digits[0] >= '1' && digits[0] <= '9' ? digits[0] - '0' : unversionedDocument;
    return combineDigits(first, digits);
}

int readSavedSnapshotVersion(ncl::JsonVariant root)
{
    const char* digits = versionDigits(root);
    if (digits == nullptr)
        return 0;
    // Falling back to 0 makes an unclear "type" look older than any numbered version, where
    // readDocumentVersion would make it look current. ".05" gives 0 * 10 + 5 = 5 here.
    const int first = digits[0] >= '1' && digits[0] <= '9' ? digits[0] - '0' : 0;
    return combineDigits(first, digits);
}

size_t getDocumentFileLimit(DocumentKind kind)
{
    switch (kind)
    {
        case DocumentKind::snapshot:
        case DocumentKind::chooserSnapshot:
        case DocumentKind::snippet:
            // The longest of the three buffers is 0x300000, so the limit is 3145727 bytes. The 1
            // taken off matches writeDocument, which accepts only texts shorter than the buffer.
            return std::max({getDocumentLimits(DocumentKind::snapshot).textBuffer,
                             getDocumentLimits(DocumentKind::chooserSnapshot).textBuffer,
                             getDocumentLimits(DocumentKind::snippet).textBuffer}) -
                   1;
        default:
            return getDocumentLimits(kind).textBuffer - 1;
    }
}

ncl::JsonDocument::ParseResult parseDocument(ncl::JsonDocument& document, const juce::MemoryBlock& bytes)
{
    const auto result =
        document.parse(static_cast<const char*>(bytes.getData()), bytes.getSize(), documentNestingLimit);
    if (result != ncl::JsonDocument::ParseResult::ok || document.root().isObject())
        return result;
    // The input parsed but its root is no object; clearing keeps a caller from finding that
    // content in a document reported as invalid.
    document.clear();
    return ncl::JsonDocument::ParseResult::invalidInput;
}

DocumentRead readDocument(const juce::File& file, DocumentKind kind, ncl::JsonDocument& document)
{
    juce::MemoryBlock bytes;
    const auto read = readFileBytes(file, getDocumentFileLimit(kind), bytes);
    // This return comes before the folder is moved, so a missing file leaves the library folder
    // alone, while a file that turns out invalid still moves it.
    if (read == FileRead::unreadable)
        return DocumentRead::unreadable;
    library::setLibraryFolder(file.getParentDirectory());
    if (read != FileRead::ok || parseDocument(document, bytes) != ncl::JsonDocument::ParseResult::ok)
        return DocumentRead::invalid;
    return DocumentRead::ok;
}

const char* describeWriteFailure(const juce::File& file, int64_t size, int error)
{
    // The most specific cause is tested first, since a folder in the file's place can also raise
    // one of the permission errors below.
    if (file.isDirectory())
        return "A FOLDER HAS THIS NAME";
    const auto folder = file.getParentDirectory();
    if (!folder.isDirectory() || !folder.hasWriteAccess() || error == EACCES || error == EPERM || error == EROFS)
        return "FOLDER NOT WRITABLE";
    // The free space is compared even when error is 0: 2000000 bytes to write with 1500000 free
    // gives "DISK FULL".
    if (error == ENOSPC || error == EDQUOT || error == EFBIG || folder.getBytesFreeOnVolume() < size)
        return "DISK FULL";
    return "FILE NOT WRITTEN";
}

bool writeDocument(const ncl::JsonDocument& document, DocumentKind kind, const juce::File& file)
{
    const auto& limits = getDocumentLimits(kind);
    // A document that outgrew its pool is incomplete, so no text is made from it.
    const std::string text = document.overflowed() ? std::string() : document.toPrettyText();
    const bool fits = !document.overflowed() && text.size() < limits.textBuffer;
    if (!fits && consoleStream != nullptr)
        consoleStream->printf("LIB: document too large to save\n");
    // Cleared so that an error left by some earlier call is not taken for the cause of this
    // failure.
    errno = 0;
    // The order matters: a document that does not fit creates no folder and leaves the old file
    // untouched. It also keeps the cast to int in range, as a fitting text is shorter than
    // 0x300000.
    const bool written =
        fits && file.getParentDirectory().createDirectory() && writeFileBytes(file, text.data(), (int) text.size());
    // Copied at once, because the console and file calls below may change errno.
    const int error = errno;
    if (written)
    {
        library::setLibraryFolder(file.getParentDirectory());
        return true;
    }
    if (consoleStream != nullptr)
        consoleStream->printf("FIO error \n");
    // Nothing else tells the user: a save that did not happen must not look like one that did.
    const char* reason = fits ? describeWriteFailure(file, (int64_t) text.size(), error) : "DOCUMENT TOO LARGE";
    // A snippet shows its own message with the reason below it; the other kinds have no message,
    // so the reason moves up into that line.
    if (limits.saveErrorMessage != nullptr)
        library::showError(limits.saveErrorTitle, limits.saveErrorMessage, reason);
    else
        library::showError(limits.saveErrorTitle, reason);
    return false;
}

void notifyLibraryFilesChanged()
{
    auto* local = CcontrolEngine::getLocal();
    // Each link is tested, so a save made before the local engine has its trigger simply notifies
    // nobody.
    if (local != nullptr && local->localState != nullptr && local->localState->trigger != nullptr)
        local->localState->trigger->notifyChange();
}

bool saveLibraryDocument(const ncl::JsonDocument& document, DocumentKind kind, const juce::File& file)
{
    const bool written = writeDocument(document, kind, file);
    // Comes after the write, so that browsers that look again find the new file. A failed write is
    // announced too, as it may already have created the folder.
    notifyLibraryFilesChanged();
    return written;
}

bool readLibraryDocument(const juce::File& file, DocumentKind kind, ncl::JsonDocument& document, const char* errorTitle,
                         bool showAlert)
{
    const auto read = readDocument(file, kind, document);
    if (read == DocumentRead::invalid)
        library::showError(errorTitle, "INVALID FILE", nullptr, showAlert);
    // Both kinds of failure give false, so a caller cannot tell a missing file from an invalid
    // one.
    return read == DocumentRead::ok;
}
