// What the library window's six tab pages share: their place, their title, the selection the window told them last,
// and the scope editor their keys open.
#pragma once

#include "ce/Clibrary.h"
#include "shell/FileList.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <string>

namespace ce
{
class Cscopes;
}

/**
    A tab page of the library window: the window tells it the browser's file or the show's entry selected now, with
    the item's full path (both pointers may be null, the path empty); each page keeps the last one. Message thread
    only.
*/
class LibraryTabPage : public juce::Component
{
public:
    struct Selection
    {
        const FileListEntry* file = nullptr;
        const ce::LibraryEntry* entry = nullptr;
        std::string path;
    };

    LibraryTabPage(const char* title, int width, int height);

    virtual void setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path);

    /** The selection told last. */
    const Selection& getSelection() const { return selection; }
    const juce::String& getTitle() const { return title; }

    /** What a key that opens the scope editor shows: an action key posting its event to a page, or only CLOSE. */
    struct ScopeKey
    {
        /** Null: no action key, and CLOSE in place of CANCEL. */
        const char* action = nullptr;
        const char* image = nullptr;
        juce::Component* target = nullptr;
        int event = 0;
        int notifyMode = 0;
    };
    /** The scope editor on scope in bindMode, in a call-out box at the key `at`. */
    static void openScopeEditor(juce::Component& at, ce::Cscopes* scope, int bindMode, const ScopeKey& key);

private:
    const juce::String title;
    Selection selection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LibraryTabPage)
};
