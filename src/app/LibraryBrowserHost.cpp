// The library page's stand-in host of the file browser.
#include "app/LibraryBrowserHost.h"

#include "ae/CaudioEngine.h"
#include "ae/Caudiorecorder.h"
#include "ce/CcontrolEngine.h"
#include "popups/AlertWin.h"
#include "views/CallbackEvent.h"

namespace
{
using gui_modules::Placement;
using Layout = LibraryBrowserHost::Layout;

// Runs the file browser on a black page. The constructor collects the engine nodes the browser
// follows, builds it over the host's own list and points it at the library's home folder. Later
// the browser reports back by message, and handleMessage brings up the shared alert it has
// prepared.
FileBrowserNodes browserNodes()
{
    FileBrowserNodes nodes;
    if (auto* local = CcontrolEngine::getLocal())
    {
        nodes.fileOrder = local->globals->fileOrder;
        nodes.filesChanged = local->localState != nullptr ? local->localState->trigger : nullptr;
        nodes.activeShow = local->library->activeShow;
        nodes.activeScene = local->library->activeScene;
        nodes.libraryHome = local->localPrefs != nullptr ? local->localPrefs->libraryHome : nullptr;
    }
    if (audioEngine != nullptr && audioEngine->recorder != nullptr)
        nodes.recorderState = &audioEngine->recorder->actstate;
    return nodes;
}
} // namespace

constexpr Placement Layout::placements[Layout::childCount] = {
    {Layout::browser, 8, 64, LibraryBrowserHost::browserWidth, LibraryBrowserHost::browserHeight},
};

LibraryBrowserHost::LibraryBrowserHost()
{
    const auto nodes = browserNodes();
    // The browser gets the list's address; list is declared before browser in the class, so it
    // outlives it.
    browser = std::make_unique<FileBrowser>(browserWidth, browserHeight, &list, filebrowser::libraryUsage, nodes);
    addAndMakeVisible(*browser);

    const char* home = ncl::textOf(nodes.libraryHome);
    if (*home != 0)
    {
        // A relative path is resolved against the working directory and an absolute one is taken
        // as it is: from /work, "shows" gives /work/shows, while "/data/shows" stays unchanged.
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(home));
        if (!folder.isDirectory())
            folder.createDirectory();
    }
    // Also called with an empty text, for which no folder is created.
    browser->setFolder(home);
}

LibraryBrowserHost::~LibraryBrowserHost() = default;

juce::Component* LibraryBrowserHost::childAt(int child, int n)
{
    return child == Layout::browser && n == 0 ? browser.get() : nullptr;
}

void LibraryBrowserHost::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
}

void LibraryBrowserHost::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void LibraryBrowserHost::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    // Only a libraryRefresh event with the value alertPrepared passes; other messages are ignored.
    if (event == nullptr || event->code != CallbackEvent::libraryRefresh || event->value != FileBrowser::alertPrepared)
        return;
    if (alertWin != nullptr)
    {
        // The alert's texts are left as they are, and false raises it without taking the keyboard
        // focus.
        alertWin->setVisible(true);
        alertWin->toFront(false);
    }
}
