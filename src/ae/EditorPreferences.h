// What the audio-engine tree asks of the editor's own preferences, which the editor-local control engine holds.
#pragma once

#include "ncl/Seam.h"

namespace ae
{
/**
    The editor-local preferences the processing side follows. While none is installed the editor edits a full-size
    console and keeps every meter. Called on any thread.
*/
class EditorPreferences
{
public:
    virtual ~EditorPreferences() = default;

    /** The console model preference is the full-size console. */
    virtual bool isFullSizeConsole() const = 0;
    /** The "reducemeter" preference is on: the console link asks for fewer meters. */
    virtual bool reducesMeters() const = 0;
};

/** The editor-local control engine's preferences. */
extern ncl::Seam<EditorPreferences> editorPreferencesSeam;

/** What the installed preferences say, or the defaults above while none is installed. */
bool isFullSizeConsole();
bool reducesMeters();
} // namespace ae
