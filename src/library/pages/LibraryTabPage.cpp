// What the library window's tab pages share: the selection they were last told and the scope editor their keys open.
#include "library/pages/LibraryTabPage.h"

#include "ce/CcontrolEngine.h"
#include "gui_modules/CallOutLauncher.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "resources/ImageCatalogue.h"

// Keeps the selection a tab page was last told and builds the scope editor that its keys open.
LibraryTabPage::LibraryTabPage(const char* titleIn, int width, int height) : title(titleIn)
{
    setSize(width, height);
}

void LibraryTabPage::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    // A std::string must not be built from a null pointer, so a null path becomes an empty one.
    selection = {file, entry, path != nullptr ? path : ""};
}

void LibraryTabPage::openScopeEditor(juce::Component& at, ce::Cscopes* scope, int bindMode, const ScopeKey& key)
{
    auto editor = std::make_unique<SnapshotScopeEdit>(nullptr, CcontrolEngine::getMirror());
    if (key.action != nullptr)
    {
        // The image name is read on this branch alone, so a key without an action may leave it
        // null.
        editor->setActionButton(key.action, resources::getImage(key.image), key.target, key.event, key.notifyMode);
        editor->setCancelButton(nullptr, 0);
    }
    else
    {
        editor->setActionButton(nullptr, {}, nullptr, 0, 0);
        editor->setCloseButton(nullptr, 0);
    }
    editor->bindScopes(scope, bindMode);
    // Ownership of the editor passes on here, so its buttons and scopes are set before.
    gui_modules::launchCallOut(std::move(editor), at);
}
