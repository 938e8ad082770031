// The document engine's default: the library's own snapshot and show functions.
#include "library/DocumentEngine.h"

#include "library/FxPreset.h"
#include "library/ShowFile.h"
#include "library/Snippet.h"

namespace library
{
// Passes each document operation to a free function outside the class, with the arguments in the
// same order, and returns that function's bool unchanged. The class has no data members, so
// nothing is remembered between calls. The methods are virtual, so a derived engine can replace
// any one of them while the others still forward; standard() hands out the shared default.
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
    // The leading :: is needed: inside the class the plain name finds this method, which would
    // call itself without end.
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

bool DocumentEngine::saveChannelPreset(const juce::File& file, unsigned strip)
{
    return ::saveChannelPreset(file, strip);
}

bool DocumentEngine::loadChannelPreset(const juce::File& file, int kind, unsigned strip,
                                       const ChannelPresetScope& scope, Quiet quiet)
{
    return ::loadChannelPreset(file, kind, strip, scope, quiet);
}

bool DocumentEngine::updateChannelPresetScopes(const juce::File& file, const ChannelPresetScope& scope)
{
    return ::updateChannelPresetScopes(file, scope);
}

bool DocumentEngine::saveFxPreset(const juce::File& file, unsigned unit)
{
    return ::saveFxPreset(file, unit);
}

bool DocumentEngine::loadFxPreset(const juce::File& file, unsigned unit, Quiet quiet)
{
    return ::loadFxPreset(file, unit, quiet);
}

DocumentEngine& DocumentEngine::standard()
{
    // Built on the first call and shared by every later caller.
    static DocumentEngine engine;
    return engine;
}
} // namespace library
