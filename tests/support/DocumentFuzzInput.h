// Feeds arbitrary bytes to the snapshot document parser, the upgrade chain and the reading of stored scopes; used by
// the fuzzer and the corpus test.
#pragma once

#include "ce/Cscopes.h"
#include "library/DocumentFrame.h"
#include "library/SnapshotLoad.h"

#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>

namespace zarn::test
{
/**
    Parses the bytes as a snapshot loader does; what parses is upgraded and its stored scopes read into a scope node
    as the snapshot tab reads them (a routing load for inputs of odd length), then written in the pretty form.
*/
inline void runDocumentInput(const uint8_t* data, size_t size)
{
    static ce::Cscopes scopes(nullptr, false, 1);
    ncl::JsonDocument document(getDocumentLimits(DocumentKind::snapshot).pool);
    const juce::MemoryBlock bytes(data, size);
    if (parseDocument(document, bytes) != ncl::JsonDocument::ParseResult::ok)
        return;
    readSavedSnapshotVersion(document.root());
    applySnapshotDocument(document, nullptr, &scopes, SnapshotApplyMode::ReadScopes,
                          size % 2 == 0 ? RoutingOnly::no : RoutingOnly::yes);
    document.toPrettyText();
}
} // namespace zarn::test
