// The saving tabs' one SAVE flow: name, path, overwrite question, write, and the open show.
#include "library/pages/LibrarySave.h"

#include "ce/Clibrary.h"
#include "library/FileTypes.h"
#include "library/pages/LibShow.h"
#include "library/pages/ShowFileList.h"
#include "ncl/Cpar.h"
#include "popups/AlertQuestion.h"
#include "popups/FileBrowser.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "shell/FileTypeTable.h"

namespace
{
// Takes one save from a typed name to a written file. The name stays in the shared parameter, and
// named() and overwriteConfirmed() each compose the path from it afresh, so nothing is stored
// between the overwrite question and its answer. An accepted path goes to write(), where the tab
// does the writing, and from there to addToShow() if a show is open in SHOW mode.
constexpr int editorWidth = 464;
constexpr int editorHeight = 160;
constexpr const char* cannotBeUndone = "THIS ACTION CANNOT BE UNDONE";

juce::File fileAt(const std::string& path)
{
    return juce::File(juce::String::fromUTF8(path.c_str()));
}
} // namespace

LibrarySave::LibrarySave(Tab& tabIn, juce::Component& ownerIn, ncl::Cpar& nameIn, AlertQuestion& questionIn,
                         const Texts& textsIn, const Places& placesIn)
    : tab(tabIn), owner(ownerIn), name(nameIn), question(questionIn), texts(textsIn), places(placesIn)
{
}

void LibrarySave::openEditor(juce::Component& at)
{
    NameEditor::Request request;
    request.target = &name;
    request.title = texts.editorTitle;
    request.actionText = "SAVE";
    request.actionIcon = resources::getImage("saveX24Y24_png");
    request.closeText = "CLOSE";
    request.width = editorWidth;
    request.height = editorHeight;
    request.owner = &owner;
    request.mode = texts.editorMode;
    NameEditor::launchPlain(at, request, nameLength);
}

bool LibrarySave::showMode() const
{
    return libraryMode().getIndex() == libraryModeShow;
}

library::SavePath LibrarySave::path() const
{
    std::string folder;
    // In SHOW mode without a local show the browser's folder is used instead; with neither, folder
    // stays empty.
    if (showMode() && places.local != nullptr)
        folder = places.local->getShowFolder();
    else if (places.browser != nullptr)
        folder = filebrowser::pathPrefixOf(places.browser->getFolderText());
    auto composed = library::composeSavePath(folder, ncl::textOf(&name), fileTypeName(tab.savedKind(), false));
    // An accepted path can still be relative, for instance with an empty folder, and juce::File
    // needs an absolute one. Turning it into a refusal gives callers a single test, accepted().
    if (composed.accepted() && !juce::File::isAbsolutePath(juce::String::fromUTF8(composed.path.c_str())))
        composed = {{}, library::SavePathRefusal::emptyOrDriveOnly};
    if (!composed.accepted())
        AlertQuestion::showError("FILE I/O ERROR", "WRONG FILE NAME");
    return composed;
}

void LibrarySave::named()
{
    // An empty name ends here silently, before path() could raise its alert.
    if (*ncl::textOf(&name) == 0)
        return;
    const auto composed = path();
    if (!composed.accepted())
        return;
    if (fileAt(composed.path).exists())
        question.showConfirm(texts.existsTitle, texts.existsText, texts.overwriteQuestion, cannotBeUndone);
    else
        write(composed.path);
}

void LibrarySave::overwriteConfirmed()
{
    // A name, mode or folder that changed while the question stood open counts here, because the
    // path is not carried over from named().
    const auto composed = path();
    if (composed.accepted())
        write(composed.path);
}

void LibrarySave::write(const std::string& path)
{
    // A file that was not written never joins the show: the scene would name a missing or stale file.
    if (!tab.writeSaved(path))
        return;
    if (places.local != nullptr && *ncl::textOf(places.local->activeShow) != 0 && showMode())
        addToShow(path);
}

void LibrarySave::addToShow(const std::string& path)
{
    if (places.local == nullptr)
        return;
    const auto kind = tab.savedKind();
    // added.displayName only points into this string, so scene must live until addScene() has
    // returned.
    const std::string scene = library::sceneNameOf(path, fileTypeName(kind, false), ce::LibraryEntry::nameSize - 2);
    showlist::AddedFile added;
    added.displayName = scene.c_str();
    added.path = path;
    added.fileKind = kind;
    // A negative result means no scene was added, so the show is not marked modified and the list
    // is not refreshed.
    if (showlist::addScene(*places.local, added, tab.sceneSources()) < 0)
        return;
    if (places.showPage != nullptr)
        places.showPage->markModified();
    if (places.localList != nullptr)
        places.localList->refresh();
}
