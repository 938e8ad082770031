// The document engine as the library's tab pages call it: one small interface, so a test can record each call.
#pragma once

#include "library/SnapshotLoad.h"
#include "library/SnapshotSave.h"

#include <juce_core/juce_core.h>

namespace library
{
/**
    The snapshot, snippet and show operations of the tab pages, with the arguments and results of the functions they
    stand for (loadSnapshotFile, saveSnapshotFile, saveSnippet, loadSnippet, saveShowFile, loadShowFile). The default
   forwards to them. Message thread only.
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

    /** The engine the pages use unless they are handed another. */
    static DocumentEngine& standard();
};
} // namespace library
