// Snippets: the recorded parameters as a "snippet.11" document.
#include "library/Snippet.h"

#include "ae/CaudioEngine.h"
#include "ae/Cglobals.h"
#include "ce/CcontrolEngine.h"
#include "library/DocumentApply.h"
#include "library/DocumentFrame.h"
#include "library/DocumentUpgrade.h"
#include "library/JsonPath.h"
#include "library/LibraryFeedback.h"
#include "library/SnapshotLoad.h"

#include <array>

using namespace library;

namespace
{
/** The four sections of a snippet with the nodes they hold, in document order. */
struct SnippetSection
{
    const char* key;
    ncl::Cnode* node;
};

std::array<SnippetSection, 4> snippetSections()
{
    auto* mirror = CcontrolEngine::getMirror();
    return {{{"ae_data", audioEngine},
             {"ce_data", mirror},
             {"ae_globals", audioEngine != nullptr ? audioEngine->globals : nullptr},
             {"ce_globals", mirror != nullptr ? mirror->globals : nullptr}}};
}
} // namespace

bool saveSnippet(const juce::File& file)
{
    const BusyScope busy;
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snippet).pool);
    auto root = startDocument(document, DocumentKind::snippet);
    // The console mirror lies inside the audio-engine tree, so its marks are counted there too.
    root.getOrAddMember("num_pars").setInt(audioEngine != nullptr ? audioEngine->getRecordCount(false) : 0);
    for (const auto& section : snippetSections())
        if (section.node != nullptr && !section.node->exportJson(root, section.key, true))
            root.removeMember(section.key);
    dropRtaSettings(root.getMember("ae_data"));

    // Its failure is on the alert already; the browsers hear of a snippet only once it is there.
    const bool written = writeDocument(document, DocumentKind::snippet, file);
    if (written)
        notifyLibraryFilesChanged();
    return written;
}

void readSnippetInfo(const juce::File& file, unsigned* count)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snippet).pool);
    if (!readLibraryDocument(file, DocumentKind::snippet, document, "PRESET LOAD ERROR", true) || count == nullptr)
        return;
    const auto value = document.root().getMember("num_pars");
    *count = isPresent(value) ? (unsigned) value.asInt64() : ~0u;
}

bool loadSnippet(const juce::File& file)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snippet).pool);
    if (!readSnapshotFile(file, document, Quiet::no) || audioEngine == nullptr)
        return false;
    auto root = document.root();
    audioEngine->clearRecord(false);
    dropRtaSettings(root.getMember("ae_data"));
    for (const auto& section : snippetSections())
    {
        const auto value = root.getMember(section.key);
        if (section.node != nullptr && value.isObject())
            markJson(*section.node, value);
    }
    return true;
}
