// The document engine as the library's tab pages call it: one small interface, so a test can record each call.
#pragma once

#include "library/ChannelPreset.h"
#include "library/SnapshotLoad.h"
#include "library/SnapshotSave.h"

#include <juce_core/juce_core.h>

namespace library
{
/**
    The snapshot, snippet, show and preset operations of the tab pages, with the arguments and results of the
    functions they stand for (loadSnapshotFile, saveSnapshotFile, saveSnippet, loadSnippet, saveShowFile,
    loadShowFile, the channel and effects preset functions). The default forwards to them. Message thread only.
*/
class DocumentEngine
{
public:
    virtual ~DocumentEngine() = default;

    virtual bool loadSnapshot(const juce::File& file, ce::Cscopes* applyScope, ce::Cscopes* storedScope,
                              SnapshotApplyMode mode, Quiet quiet, RoutingOnly routingFile);
    virtual bool saveSnapshot(const juce::File& file, ce::Cscopes* scope, SnapshotSaveKind kind);
    virtual bool saveSnippet(const juce::File& file);
    virtual bool loadSnippet(const juce::File& file);
    virtual bool saveShow(const juce::File& file);
    virtual bool loadShow(const juce::File& file, Quiet quiet);
    virtual bool saveChannelPreset(const juce::File& file, unsigned strip);
    virtual bool loadChannelPreset(const juce::File& file, int kind, unsigned strip, const ChannelPresetScope& scope,
                                   Quiet quiet);
    virtual bool updateChannelPresetScopes(const juce::File& file, const ChannelPresetScope& scope);
    virtual bool saveFxPreset(const juce::File& file, unsigned unit);
    virtual bool loadFxPreset(const juce::File& file, unsigned unit, Quiet quiet);

    /** The engine the pages use unless they are handed another. */
    static DocumentEngine& standard();
};
} // namespace library
