// Feeds arbitrary bytes to the snapshot document parser and the upgrade chain; used by the fuzzer and the corpus
// test.
#pragma once

#include "library/DocumentFrame.h"
#include "library/DocumentUpgrade.h"

#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>

namespace zarn::test
{
/** Parses the bytes as a snapshot loader does, upgrades what parses and writes the result in the pretty form. */
inline void runDocumentInput(const uint8_t* data, size_t size)
{
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snapshot).pool);
    const juce::MemoryBlock bytes(data, size);
    if (parseDocument(document, bytes) != ncl::JsonDocument::ParseResult::ok)
        return;
    readSavedSnapshotVersion(document.root());
    upgradeSnapshotDocument(document.root());
    document.toPrettyText();
}
} // namespace zarn::test
