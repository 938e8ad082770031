// The document engine's default: the library's own snapshot and show functions.
#include "library/DocumentEngine.h"

#include "library/ShowFile.h"
#include "library/Snippet.h"

namespace library
{
bool DocumentEngine::loadSnapshot(const juce::File& file, ce::Cscopes* applyScope, ce::Cscopes* storedScope,
                                  SnapshotApplyMode mode, Quiet quiet, RoutingOnly routingFile)
{
    return loadSnapshotFile(file, applyScope, storedScope, mode, quiet, routingFile);
}

bool DocumentEngine::saveSnapshot(const juce::File& file, ce::Cscopes* scope, SnapshotSaveKind kind)
{
    return saveSnapshotFile(file, scope, kind);
}

bool DocumentEngine::saveSnippet(const juce::File& file)
{
    return ::saveSnippet(file);
}

bool DocumentEngine::loadSnippet(const juce::File& file)
{
    return ::loadSnippet(file);
}

bool DocumentEngine::saveShow(const juce::File& file)
{
    return saveShowFile(file);
}

bool DocumentEngine::loadShow(const juce::File& file, Quiet quiet)
{
    return loadShowFile(file, quiet);
}

DocumentEngine& DocumentEngine::standard()
{
    static DocumentEngine engine;
    return engine;
}
} // namespace library
