// The frame every library document shares: its kinds and limits, the header, the version rule, and how a document
// is read from and written to its file.
#pragma once

#include "ncl/Json.h"

#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>

/** The kinds of library document; each has its type text, memory pool and text buffer. */
enum class DocumentKind
{
    snapshot,
    chooserSnapshot,
    fxPreset,
    channelPreset,
    snippet,
    showFile,
    faderLayer
};

struct DocumentLimits
{
    /** The "type" text the kind is written with. */
    const char* type;
    /** Bytes of the memory pool a document of the kind may take, built or parsed. */
    size_t pool;
    /** Characters of the text buffer; the text may hold one fewer. */
    size_t textBuffer;
    /** The title of the alert that tells of a failed save of the kind. */
    const char* saveErrorTitle;
    /** Its message line, or null when the reason takes that line (else the reason is the third line). */
    const char* saveErrorMessage;
};

/** The type text and limits of kind. */
const DocumentLimits& getDocumentLimits(DocumentKind kind);

/** The deepest nesting of objects and arrays that a library document may have. */
constexpr int documentNestingLimit = 10;

/** The constants of the long header, and of the short header written by the snapshot and fader-layer choosers. */
namespace documentCreator
{
constexpr const char* firmware = "VERSION_FULL";
constexpr const char* serial = "NO_SERIAL";
constexpr const char* model = "ZARN-EDIT";
constexpr const char* version = "3.3.4";
constexpr const char* shortName = "ZARN Edit";
/** The console model text, the one that start-up gives "$syscfg"."$cnsmdl". */
constexpr const char* consoleModel = "zarn";
} // namespace documentCreator

/** The engine driver's local date and time as "YYYY-MM-DD hh:mm:ss" (the year 2000 plus the driver's two digits);
    the driver exists from start-up on. */
juce::String formatDocumentTime();

/**
    Adds the long header to a document's root object, in this order: "type", "creator_fw", "creator_sn",
    "creator_model", "creator_version", "creator_name" (the console name of "$syscfg") and "created" (the driver's
    date and time). A member whose text is missing is set to null.
*/
void writeDocumentHeader(ncl::JsonVariant root, const char* type);

/** Makes the document's root an empty object with the long header of kind; returns the root. */
ncl::JsonVariant startDocument(ncl::JsonDocument& document, DocumentKind kind);

/** Adds the short header: "type", "creator", "creator_vers", "creator_model" and "creator_name"; no date. */
void writeShortDocumentHeader(ncl::JsonVariant root, const char* type);

/**
    The version a loader reads from "type": the digit after its first '.' ('1' to '9'; any other character counts
    99), times ten plus the next character when that is a digit too ("snapshot.11" 11, ".0" 99, ".05" 995). A
    missing "type", one that is not a text or one without '.' gives 99. Every version above 10 is current.
*/
int readDocumentVersion(ncl::JsonVariant root);

/** The versions at or below which an older layout is upgraded; above it a document is current. */
constexpr int lastOldDocumentVersion = 10;
/** The version of a document whose "type" gives none: current. */
constexpr int unversionedDocument = 99;

/**
    The stricter version that a snapshot update checks before it rewrites a file: as above, but a character other
    than '1' to '9' after the point counts 0, and a missing or unusable "type" gives 0.
*/
int readSavedSnapshotVersion(ncl::JsonVariant root);

/**
    The largest file a loader of kind reads: the longest text a writer of the kind makes. Snapshots, snippets and
    the snapshots saved from the master section are read by the same loaders, so they share the longest of their
    texts.
*/
size_t getDocumentFileLimit(DocumentKind kind);

/**
    Parses bytes into document (made with its kind's pool) under the nesting limit. A document is one object: any
    other root (null, an array, a text) is invalid input, as are bytes after it other than white space.
*/
ncl::JsonDocument::ParseResult parseDocument(ncl::JsonDocument& document, const juce::MemoryBlock& bytes);

/** How reading a document from its file ended. */
enum class DocumentRead
{
    ok,
    /** Missing, or it could not be opened or read. */
    unreadable,
    /** Not a regular file, larger than the kind's file limit, or it does not parse as a document of the kind's
        limits. */
    invalid
};

/**
    Reads file into document (made with the kind's pool) as every loader does: only a regular file (links followed)
    of at most the kind's file limit is read, and a pipe or a device is never opened. Unless the file is unreadable
    the library folder moves to the file's folder; the caller reports what failed in its own words.
*/
DocumentRead readDocument(const juce::File& file, DocumentKind kind, ncl::JsonDocument& document);

/**
    Why size bytes could not be written into file, in the few upper-case words of an alert, from what stands there
    now and the error the write met (errno, 0 when none is known): "A FOLDER HAS THIS NAME", "FOLDER NOT WRITABLE"
    (also when it cannot be made), "DISK FULL" (no room, or less left than size), else "FILE NOT WRITTEN".
*/
const char* describeWriteFailure(const juce::File& file, int64_t size, int error);

/**
    Writes a document in the pretty text form into file, creating missing folders, through a temporary file that
    replaces the old one only when complete, and makes the file's folder the library folder. A document that
    outgrew the kind's pool or whose text does not fit the kind's text buffer is refused whole: "LIB: document too
    large to save\n" and nothing is written. Every failure prints "FIO error \n" on the console stream, shows the
    kind's save error with its reason ("DOCUMENT TOO LARGE", or describeWriteFailure) on the library's alert, and
    gives false.
*/
bool writeDocument(const ncl::JsonDocument& document, DocumentKind kind, const juce::File& file);

/** Tells the library's file browsers that files changed (the editor-local "_local" trigger). */
void notifyLibraryFilesChanged();

/** writeDocument, then notifyLibraryFilesChanged whether or not the write succeeded; the result of the write. */
bool saveLibraryDocument(const ncl::JsonDocument& document, DocumentKind kind, const juce::File& file);

/**
    How a library page reads a document: readDocument, and a missing or unreadable file gives false without a
    message; an invalid one (see DocumentRead) puts errorTitle / "INVALID FILE" on the alert, shown when showAlert is
    set, and gives false.
*/
bool readLibraryDocument(const juce::File& file, DocumentKind kind, ncl::JsonDocument& document, const char* errorTitle,
                         bool showAlert);
