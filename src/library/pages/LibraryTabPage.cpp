// The tab pages' shared stand-in: a titled panel that keeps what it is told.
#include "library/pages/LibraryTabPage.h"

#include "library/FileTypes.h"
#include "library/pages/LibShow.h"
#include "library/pages/ShowFileList.h"
#include "popups/AlertQuestion.h"
#include "popups/FileBrowser.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "shell/ShowList.h"

namespace
{
constexpr juce::uint32 pageColour = 0xff2b2b2b;
constexpr juce::uint32 titleColour = 0xff5f5f5f;
constexpr float titlePoints = 24.0f;
} // namespace

LibraryTabPage::LibraryTabPage(const char* titleIn, int width, int height) : title(titleIn)
{
    setSize(width, height);
}

void LibraryTabPage::setSelection(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    selections.push_back({file, entry, path != nullptr ? path : ""});
}

void LibraryTabPage::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(pageColour));
    g.setColour(juce::Colour(titleColour));
    g.setFont(juce::Font("Arial", titlePoints, juce::Font::bold));
    g.drawText(title, getLocalBounds(), juce::Justification::centred);
}

library::SavePath LibraryTabPage::savePathFor(const FileBrowser* browser, ce::Clibrary* local, const char* name,
                                              const char* extension)
{
    std::string folder;
    if (libraryMode().getIndex() == libraryModeShow && local != nullptr)
        folder = local->getShowFolder();
    else if (browser != nullptr)
        folder = filebrowser::pathPrefixOf(browser->getFolderText());
    auto composed = library::composeSavePath(folder, name, extension);
    if (composed.accepted() && !juce::File::isAbsolutePath(juce::String::fromUTF8(composed.path.c_str())))
        composed = {{}, library::SavePathRefusal::emptyOrDriveOnly};
    if (!composed.accepted())
        AlertQuestion::showError("FILE I/O ERROR", "WRONG FILE NAME");
    return composed;
}

void LibraryTabPage::openSaveEditor(juce::Component& at, juce::Component* owner, ncl::Cpar* name, const char* title,
                                    int mode)
{
    constexpr int maxLength = 64;
    NameEditor::Request request;
    request.target = name;
    request.title = title;
    request.actionText = "SAVE";
    request.actionIcon = resources::getImage("saveX24Y24_png");
    request.closeText = "CLOSE";
    request.width = 464;
    request.height = 160;
    request.owner = owner;
    request.mode = mode;
    NameEditor::launchPlain(at, request, maxLength);
}

void LibraryTabPage::addSavedToShow(ce::Clibrary* local, const std::string& path, const char* extension, uint32_t kind,
                                    LibShow* showPage, ShowFile* localList)
{
    if (local == nullptr)
        return;
    const std::string name = library::sceneNameOf(path, extension, ce::LibraryEntry::nameSize - 2);
    showlist::AddedFile added;
    added.displayName = name.c_str();
    added.path = path;
    added.fileKind = kind;
    if (showlist::addScene(*local, added, {}) < 0)
        return;
    if (showPage != nullptr)
        showPage->markModified();
    if (localList != nullptr)
        localList->refresh();
}
