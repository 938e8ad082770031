// The whole-console snapshot files of the master section's LOAD and SAVE.
#include "library/ConsoleSnapshot.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "library/DocumentFrame.h"
#include "library/DocumentUpgrade.h"
#include "library/LibraryFeedback.h"
#include "library/SnapshotLoad.h"
#include "ncl/Console.h"

namespace
{
/** The file's name is the editor's active snapshot now; the console's is not while the console is away. */
void markActive(const juce::File& file)
{
    auto* local = CcontrolEngine::getLocal();
    auto* mirror = CcontrolEngine::getMirror();
    const bool connected = local != nullptr && local->isConnected();
    // A missing local engine counts as not connected, so the mirror's name is emptied then too.
    if (!connected && mirror != nullptr)
        mirror->library->activeScene->setFromText("", -1, ncl::force, ncl::editorSource);
    // Only the last extension goes: "Tour.v2.snap" becomes "Tour.v2".
    if (local != nullptr)
        local->library->activeScene->setFromText(file.getFileNameWithoutExtension().toRawUTF8(), -1, ncl::force,
                                                 ncl::editorSource);
}
} // namespace

// Builds the whole document in memory first and touches the file only in writeDocument, whose
// result decides whether the active names change.
bool saveConsoleSnapshot(const juce::File& file)
{
    const auto& limits = getDocumentLimits(DocumentKind::chooserSnapshot);
    ncl::JsonDocument document(limits.pool);
    auto root = document.root();
    root.setEmptyObject();
    writeShortDocumentHeader(root, limits.type);
    // Without an audio engine or a mirror the matching section is left out and the file is still
    // written.
    if (audioEngine != nullptr)
        audioEngine->exportJson(root, "ae_data", false);
    if (auto* mirror = CcontrolEngine::getMirror())
        mirror->exportJson(root, "ce_data", false);
    // Has to follow the audio-engine export, since it works on the "ae_data" member that export
    // creates.
    dropRtaSettings(root.getMember("ae_data"));

    const bool written = writeDocument(document, DocumentKind::chooserSnapshot, file);
    if (written)
        markActive(file);
    notifyLibraryFilesChanged();
    return written;
}

bool loadConsoleSnapshot(const juce::File& file)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::chooserSnapshot).pool);
    const auto read = readDocument(file, DocumentKind::chooserSnapshot, document);
    // Only a parse failure is reported here; any other failed read falls through to the plain
    // false below.
    if (read == DocumentRead::invalid)
    {
        if (consoleStream != nullptr)
            consoleStream->printf("LIB: Error parsing the file\n");
        library::showError("SNAPSHOT LOAD ERROR", "INVALID FILE");
    }
    if (read != DocumentRead::ok)
        return false;
    markActive(file);
    auto root = document.root();
    // The upgrade is evaluated as an argument, so it has finished with the document before the
    // restore starts, and its result tells the restore which resets the document needs.
    restoreSnapshotSections(root, upgradeSnapshotDocument(root));
    return true;
}
