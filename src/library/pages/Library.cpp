// The library window: its keys and pages, its three modes, the selection it hands to the pages, the alert
// questions it poses and the editing of the editor's own show.
#include "library/pages/Library.h"

#include "ce/CcontrolEngine.h"
#include "library/LibraryFolder.h"
#include "library/ShowFile.h"
#include "library/ShowNavigation.h"
#include "link/Link.h"
#include "ncl/Console.h"
#include "popups/AlertWin.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "views/CallbackEvent.h"

namespace
{
using gui_modules::Placement;
using Layout = Library::Layout;

constexpr int keyTop = 8;
constexpr int keyHeight = 48;
constexpr int navigationTop = 380;
constexpr int tabWidth = 88;
// paint repeats these numbers as literals, so change them together. The pages end at 64 + 308 =
// 372, where paint starts the bar behind the navigation keys, and at 564 + 538 = 1102 across,
// where that bar and the strip beside the tabs end.
constexpr int pageLeft = 564;
constexpr int pageTop = 64;
constexpr int pageWidth = 538;
constexpr int pageHeight = 308;
constexpr int channelPageHeight = 310;

constexpr juce::uint32 barColour = 0xff2b2b2b;
constexpr juce::uint32 modeAmber = 0xfff0cb5c;
constexpr juce::uint32 modeGrey = 0xff5f5f5f;
constexpr juce::uint32 fileOrderColour = 0xff4175c8;
constexpr juce::uint32 black = 0xff000000;
constexpr float showNamePoints = 18.0f;

/** A top-bar key: caption, picture, picture size, and the on, off and picture colours. */
struct KeySpec
{
    const char* caption;
    const char* image;
    int iconSize;
    juce::uint32 on;
    juce::uint32 off;
    juce::uint32 icon;
};

constexpr juce::uint32 grey = Library::keyColour;
// makeKeys reads row k for key k, so the rows must stay in the order of Library::Key. The on
// colour colours the caption, while the icon colour goes to the key as its off colour, which is
// what its picture is drawn in; the off column is kept apart in offColours.
constexpr KeySpec keySpecs[Library::keyCount] = {
    {"MIXER", "libMixerX16Y16_png", 32, modeAmber, modeGrey, modeGrey},
    {"EDIT", "libEditX16Y16_png", 32, modeAmber, modeGrey, modeGrey},
    {"SHOW", "libShowX16Y16_png", 32, Library::showOpenColour, Library::showOpenColour, Library::noShowColour},
    {"REMOVE", "libRemoveX16Y16_png", 32, grey, grey, grey},
    {"ADD", "libAddX12Y12_png", 24, grey, grey, grey},
    {"FOLDER", "libFolderX16Y16_png", 32, grey, grey, grey},
    {"RENAME", "libRenameX14Y14_png", 28, grey, grey, grey},
    {"SKIP", "libSkipX14Y14_png", 28, Library::skipColour, Library::skipColour, Library::skipColour},
    {"LINK", "libLinkX14Y14_png", 28, Library::linkColour, Library::linkColour, Library::linkColour},
    {"DELETE", "libDeleteX12Y12_png", 24, grey, grey, grey},
    {"UP", "libUpX14Y14_png", 28, grey, grey, grey},
    {"DOWN", "libDownX14Y14_png", 28, grey, grey, grey},
};

/** A navigation key: its caption ("|" between two lines), picture and show action. */
struct NavigationSpec
{
    const char* caption;
    const char* image;
    int action;
};

// The row order has to match the layout children from goPrev to go, because childAt turns a child
// into an index by subtracting goPrev. buttonClicked hands the action of the same row to the
// navigator.
constexpr NavigationSpec navigationSpecs[Library::navigationCount] = {
    {"  GO|PREV", "libGoPrevX12Y12_png", showGoPrev},
    {"  GO|NEXT", "libGoNextX12Y12_png", showGoNext},
    {"PREV", "libPrevX12Y12_png", showPrev},
    {"NEXT", "libNextX12Y12_png", showNext},
    {"GO", "libGoX12Y12_png", showGo},
};

/** Tab 1..6: caption and colour. */
struct TabSpec
{
    const char* caption;
    juce::uint32 colour;
};

// Row 0 belongs to tab 1, and so on. The pages array filled in makePages has the same order, so a
// tab, its colour and its page share one index.
constexpr TabSpec tabSpecs[Library::pageCount] = {
    {"SHOW", 0xff1eacff}, {"SNAP", 0xfff3a22f}, {"SNIP", 0xffe0b274},
    {"CLIP", 0xff98bb71}, {"FX", 0xffb87bba},   {"CHAN", 0xffe4e08a},
};

constexpr const char* fileOrderImages[4] = {"sortNameX24Y24_png", "sortTypeX24Y24_png", "sortDateUpX24Y24_png",
                                            "sortDateDownX24Y24_png"};

enum Tag : int
{
    modeTag = 1,
    tabTag = 3,
    showTag = 4,
    scenesTag = 5,
    syncTag = 11
};

void printLine(const char* text)
{
    if (consoleStream != nullptr)
        consoleStream->printf("%s", text);
}

// Nodes that cannot be found stay at their defaults: all of them without a local engine, or single
// ones when the local state or the preferences are absent.
FileBrowserNodes browserNodes(CcontrolEngine* local)
{
    FileBrowserNodes nodes;
    if (local == nullptr)
        return nodes;
    nodes.fileOrder = local->globals->fileOrder;
    nodes.filesChanged = local->localState != nullptr ? local->localState->trigger : nullptr;
    nodes.activeShow = local->library->activeShow;
    nodes.activeScene = local->library->activeScene;
    nodes.libraryHome = local->localPrefs != nullptr ? local->localPrefs->libraryHome : nullptr;
    return nodes;
}

// The console's library (MIXER) is written by the link's reader.
bool hasShow(const ce::Clibrary* library)
{
    // A show counts as open when the activeShow text is not empty, whatever the number of scenes
    // in it. A null library has no show.
    return library != nullptr && !ncl::copiedText(library->activeShow).empty();
}
} // namespace

// Several places overlap on purpose, because their keys appear in different views: REMOVE (182 to
// 246) and ADD (200 to 248), or LINK and DELETE. RENAME has two places, since in the show view it
// moves to where FOLDER stands otherwise. The show name covers the place of the SHOW key and is
// used in MIXER mode.
constexpr Placement Layout::placements[Layout::childCount] = {
    {Layout::mixer, 12, keyTop, 52, keyHeight},
    {Layout::edit, 64, keyTop, 52, keyHeight},
    {Layout::show, 124, keyTop, 52, keyHeight},
    {Layout::remove, 182, keyTop, 64, keyHeight},
    {Layout::add, 200, keyTop, 48, keyHeight},
    {Layout::folder, 256, keyTop, 56, keyHeight},
    {Layout::rename, 320, keyTop, 64, keyHeight},
    {Layout::renameInShowView, 256, keyTop, 64, keyHeight},
    {Layout::skip, 332, keyTop, 48, keyHeight},
    {Layout::link, 384, keyTop, 48, keyHeight},
    {Layout::erase, 392, keyTop, 56, keyHeight},
    {Layout::up, 444, keyTop, 48, keyHeight},
    {Layout::down, 496, keyTop, 48, keyHeight},
    {Layout::fileOrder, 456, keyTop, 96, keyHeight},
    {Layout::showName, 124, keyTop, 400, keyHeight},
    {Layout::browser, 8, pageTop, Library::browserWidth, Library::browserHeight},
    {Layout::localList, 8, pageTop, Library::browserWidth, Library::browserHeight},
    {Layout::consoleList, 8, pageTop, Library::browserWidth, Library::browserHeight},
    {Layout::goPrev, 572, navigationTop, 104, keyHeight},
    {Layout::goNext, 684, navigationTop, 104, keyHeight},
    {Layout::prev, 796, navigationTop, 96, keyHeight},
    {Layout::next, 900, navigationTop, 96, keyHeight},
    {Layout::go, 1004, navigationTop, 88, keyHeight},
    {Layout::tab, pageLeft, 4, tabWidth, 56, Library::pageCount, tabWidth},
    // SHOW, SNAP, SNIP, CLIP and FX share one place; one shows at a time.
    {Layout::page, pageLeft, pageTop, pageWidth, pageHeight, Library::pageCount - 1},
    {Layout::channelPage, pageLeft, pageTop, pageWidth, channelPageHeight},
};

// Turns the console's path into the text for the top bar. The drive letter becomes a prefix:
// "U:/Tour/A" gives "USB: /Tour/A". A path without a slash, or with its last slash before the
// third character, such as "/A", gives an empty text.
std::string Library::consoleShowName(const char* activeShow)
{
    const std::string path = activeShow != nullptr ? activeShow : "";
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash < 2)
        return {};
    std::string name;
    size_t from = 0;
    if (path[1] == ':')
    {
        if (path[0] == 'I')
            name = "INT: ";
        else if (path[0] == 'U')
            name = "USB: ";
        // For a file directly in the root the slash goes too: in "I:/A" the last slash is at 2, so
        // copying starts at 3 and gives "INT: A". With a folder in between, the last slash is
        // further on and copying starts at 2, which keeps the leading slash.
        from = slash == 2 && path[2] == '/' ? 3 : 2;
    }
    return name + path.substr(from);
}

// The order of construction matters. The browser and the lists come before makePages, which hands
// their pointers to the pages; the keys and pages come before the bindings, whose callbacks use
// them; the first layout comes last. Either engine may be null.
Library::Library() : local(CcontrolEngine::getLocal()), mirror(CcontrolEngine::getMirror())
{
    const auto nodes = browserNodes(local);
    browser = std::make_unique<FileBrowser>(browserWidth, browserHeight, &files, filebrowser::libraryUsage, nodes);
    addAndMakeVisible(*browser);
    localList = std::make_unique<ShowFile>(browserWidth, browserHeight, localLibrary(), false);
    // addChildComponent leaves the component hidden, unlike addAndMakeVisible. layOutMode decides
    // which of the two lists or the browser is seen.
    addChildComponent(*localList);
    consoleList =
        std::make_unique<ShowFile>(browserWidth, browserHeight, mirror != nullptr ? mirror->library : nullptr, true);
    addChildComponent(*consoleList);

    const char* home = ncl::textOf(nodes.libraryHome);
    if (*home != 0)
    {
        // getChildFile resolves a relative home against the current directory and takes an
        // absolute one as it is.
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(home));
        if (!folder.isDirectory())
            folder.createDirectory();
        // The file dialogs start here, not wherever the editor was started from, until a file is used elsewhere.
        if (folder.isDirectory())
            library::setLibraryFolder(folder);
    }
    browser->setFolder(home);
    // The mode is set before this window binds to it, so no callback of its own runs while the
    // keys and pages do not exist yet.
    libraryMode().setIndex(libraryModeEdit, ncl::noForce, ncl::editorSource);

    makeKeys();
    renameBuffer.defineString("", nullptr, 0, renameLength);
    makePages();

    bindings.bindQuietly(modeTag, &libraryMode(),
                         [this]
                         {
                             layOutMode();
                             showLabels();
                         });
    bindings.bindQuietly(tabTag, &libraryTab(), [this] { showTab(); });
    // MIXER can be pressed while the sync node's index is 1. Without a local state or setup
    // nothing is bound, and the key stays disabled as makeKeys left it.
    if (local != nullptr && local->localState != nullptr && local->localState->setup != nullptr)
        bindings.bind(syncTag, local->localState->setup->network->sync,
                      [this] { keys[mixerKey]->setEnabled(ncl::indexOf(bindings.parameterOf(syncTag)) == 1); });

    layOutMode();
    showLabels();
    libraryTab().setIndex(libraryTabSnap, ncl::noForce, ncl::editorSource);
    showTab();
}

Library::~Library()
{
    // The shared alert may still hold a question with this window as its owner, set in
    // askToDelete. Withdrawing it keeps the alert from answering to a destroyed window.
    if (alertWin != nullptr)
        alertWin->withdrawQuestion(this);
}

void Library::makeKeys()
{
    for (int k = 0; k < keyCount; ++k)
    {
        const auto& spec = keySpecs[k];
        auto key = std::make_unique<gui_modules::IconButton>(
            52, keyHeight, resources::getImage(spec.image), spec.caption, gui_modules::IconButton::plainCaptionBelow,
            juce::Colour(spec.on), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(spec.icon));
        key->iconWidth = spec.iconSize;
        key->iconHeight = spec.iconSize;
        key->iconTop = 0;
        key->addListener(this);
        // The key's own offColour is taken up by the picture (see setIconColour), so the off
        // colour from the table is stored beside the key and handed back to setKeyColours when
        // only the on colour changes.
        offColours[(size_t) k] = juce::Colour(spec.off);
        addChildComponent(*key);
        keys[(size_t) k] = std::move(key);
    }
    // MIXER and EDIT are shown here once. layOutMode does not touch their visibility, so the user
    // can change mode from any view.
    keys[mixerKey]->setVisible(true);
    keys[editKey]->setVisible(true);
    keys[mixerKey]->setEnabled(false);

    fileOrder = std::make_unique<gui_modules::QuadSwitch>(
        96, keyHeight, resources::getImage(fileOrderImages[0]), resources::getImage(fileOrderImages[1]),
        resources::getImage(fileOrderImages[2]), resources::getImage(fileOrderImages[3]));
    fileOrder->onColour = juce::Colour(fileOrderColour);
    fileOrder->offColour = juce::Colour(fileOrderColour);
    addChildComponent(*fileOrder);
    if (local != nullptr)
        fileOrder->setParameter(local->globals->fileOrder);

    showName = std::make_unique<gui_modules::TextLabel>(400, keyHeight, showNamePoints, juce::Colour(keyColour),
                                                        "SHOWNAME", juce::Justification::centred, 0);
    addChildComponent(*showName);

    for (int n = 0; n < navigationCount; ++n)
    {
        const auto& spec = navigationSpecs[n];
        constexpr bool outlined = true;
        auto key = std::make_unique<gui_modules::ActionButton>(96, keyHeight, resources::getImage(spec.image),
                                                               spec.caption, outlined);
        key->addListener(this);
        addAndMakeVisible(*key);
        navigation[(size_t) n] = std::move(key);
    }
    for (int t = 0; t < pageCount; ++t)
    {
        // Tab numbers start at 1, so field t stands for the value t + 1. The fields are given the
        // tab node itself and this window is not their listener; showTab follows the node through
        // its binding.
        tabs[(size_t) t] = std::make_unique<gui_modules::TabField>(
            tabWidth, 56, &libraryTab(), t + 1, tabSpecs[t].caption, juce::Image(), juce::Colour(tabSpecs[t].colour));
        addAndMakeVisible(*tabs[(size_t) t]);
    }
}

// The SHOW page is made first because the SNAP, SNIP, FX and CHAN pages receive a pointer to it.
// tellPages comes last, since it reaches into all six pages.
void Library::makePages()
{
    showPage = std::make_unique<LibShow>(pageWidth, pageHeight, this);
    snapPage = std::make_unique<LibSnap>(pageWidth, pageHeight, browser.get(), localList.get(), showPage.get());
    snipPage = std::make_unique<LibSnip>(pageWidth, pageHeight, browser.get(), localList.get(), showPage.get());
    fxPage = std::make_unique<LibFx>(pageWidth, pageHeight, browser.get(), localList.get(), showPage.get());
    channelPage =
        std::make_unique<LibChannel>(pageWidth, channelPageHeight, browser.get(), localList.get(), showPage.get());
    clipPage = std::make_unique<LibClip>(pageWidth, pageHeight, browser.get());
    // The index here is the tab number minus 1, which showTab counts on. It is not the order in
    // which the pages are made or told about a selection.
    pages = {showPage.get(), snapPage.get(), snipPage.get(), clipPage.get(), fxPage.get(), channelPage.get()};
    for (auto* page : pages)
        addChildComponent(*page);
    tellPages(nullptr, nullptr, "");
}

void Library::setSlotChooser(const std::function<FxSlotSelect*()>& chooser)
{
    fxPage->setSlotChooser(chooser);
    channelPage->setSlotChooser(chooser);
}

void Library::setNavigator(showlist::ShowNavigator* navigatorIn)
{
    // A null navigator brings back the window's own default, so buttonClicked can use the pointer
    // without a check.
    navigator = navigatorIn != nullptr ? navigatorIn : &defaultNavigator;
}

int Library::mode() const
{
    return libraryMode().getIndex();
}

ce::Clibrary* Library::localLibrary() const
{
    return local != nullptr ? local->library : nullptr;
}

// MIXER shows the console's library through the mirror, while EDIT and SHOW both work on the local
// one. The result can be null in either case.
ce::Clibrary* Library::modeLibrary() const
{
    if (mode() == libraryModeMixer)
        return mirror != nullptr ? mirror->library : nullptr;
    return localLibrary();
}

juce::Component* Library::childAt(int child, int n)
{
    if (child == Layout::tab)
        return n >= 0 && n < pageCount ? tabs[(size_t) n].get() : nullptr;
    if (child == Layout::page)
    {
        // The channel page, index 5, is left out because it has a layout entry of its own: it is
        // 310 pixels high where the other five are 308.
        constexpr int sharedPlace[] = {0, 1, 2, 3, 4};
        return n >= 0 && n < (int) std::size(sharedPlace) ? pages[(size_t) sharedPlace[n]] : nullptr;
    }
    if (n != 0)
        return nullptr;
    // Of the two rename places only one returns the key, depending on showView. That is why
    // layOutMode calls resized after it changes showView, even though the window's size is the
    // same.
    if (child == Layout::rename)
        return showView ? nullptr : keys[renameKey].get();
    if (child == Layout::renameInShowView)
        return showView ? keys[renameKey].get() : nullptr;
    // The layout has one more child than there are keys, because renameInShowView is a second
    // place for the same key. Children after rename are therefore moved back by one to find their
    // key.
    if (child >= Layout::mixer && child <= Layout::down)
        return keys[(size_t) (child > Layout::rename ? child - 1 : child)].get();
    if (child >= Layout::goPrev && child <= Layout::go)
        return navigation[(size_t) (child - Layout::goPrev)].get();
    switch (child)
    {
        case Layout::fileOrder:
            return fileOrder.get();
        case Layout::showName:
            return showName.get();
        case Layout::browser:
            return browser.get();
        case Layout::localList:
            return localList.get();
        case Layout::consoleList:
            return consoleList.get();
        case Layout::channelPage:
            return channelPage.get();
        default:
            return nullptr;
    }
}

void Library::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void Library::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(barColour));
    g.fillRect(8, 4, 548, 56);
    const bool mixerMode = mode() == libraryModeMixer;
    // The six tabs end at 564 + 6 * 88 = 1092, and this strip fills the 10 pixels up to the pages'
    // right edge at 1102. MIXER mode hides the tabs, so the strip goes with them.
    if (!mixerMode)
        g.fillRect(1092, 4, 10, 56);
    g.fillRect(564, 372, 538, 64);
    // The black cells lie exactly behind MIXER, EDIT and SHOW as the placement table puts them. In
    // MIXER mode the third is left out because the console's show name starts at the same place.
    g.setColour(juce::Colours::black);
    g.fillRect(12, 8, 52, 48);
    g.fillRect(64, 8, 52, 48);
    if (!mixerMode)
        g.fillRect(124, 8, 52, 48);
}

// This colours the caption and leaves the picture alone; a caller that wants both changed also
// calls setIconColour.
void Library::setKeyColours(Key key, juce::Colour on, juce::Colour off)
{
    auto& k = *keys[(size_t) key];
    k.onColour = on;
    offColours[(size_t) key] = off;
    // Unbound keys show their caption in the on colour, black over the lit picture area.
    k.caption.setColour(juce::Label::textColourId, k.getToggleState() ? juce::Colour(black) : on);
    k.repaint();
}

void Library::setIconColour(Key key, juce::Colour colour)
{
    // The keys draw no outline (plain caption below), so their off colour is the picture's colour.
    keys[(size_t) key]->offColour = colour;
    keys[(size_t) key]->repaint();
}

void Library::setToggle(Key key, bool on)
{
    auto& k = *keys[(size_t) key];
    // The state only mirrors the mode or a scene's flag. Sending a notification would report to
    // listeners a change the user did not make.
    k.setToggleState(on, juce::dontSendNotification);
    k.caption.setColour(juce::Label::textColourId, on ? juce::Colour(black) : k.onColour);
    k.repaint();
}

// Works out the whole arrangement afresh from the mode and its library, so it can run after a
// change of either. It runs on a mode change and when the active show of the followed library
// changes.
void Library::layOutMode()
{
    auto* library = modeLibrary();
    const int m = mode();
    showOpen = hasShow(library);
    for (auto& key : navigation)
        key->setEnabled(showOpen);
    setToggle(mixerKey, m == libraryModeMixer);
    setToggle(editKey, m == libraryModeEdit);

    // The bindings move only when the library itself changes, which happens between MIXER and the
    // other two modes. When the show binding's own callback calls this function the library is the
    // same, so a binding is not replaced while its callback is running.
    if (library != followed)
    {
        followed = library;
        bindings.bindQuietly(showTag, library != nullptr ? library->activeShow : nullptr,
                             [this]
                             {
                                 layOutMode();
                                 showLabels();
                             });
        bindings.bindQuietly(scenesTag, library != nullptr ? library->scenes : nullptr, [this] { showLabels(); });
    }

    if (m == libraryModeMixer)
    {
        // MIXER mode leaves the console's list and show name and hides everything that edits the
        // local show or browses files. showView is cleared so that RENAME goes to the browser
        // meaning until the next layout.
        showView = false;
        for (auto* child : std::initializer_list<juce::Component*>{
                 keys[showKey].get(), browser.get(), keys[folderKey].get(), fileOrder.get(), keys[deleteKey].get(),
                 keys[addKey].get(), keys[renameKey].get(), localList.get(), keys[linkKey].get(), keys[skipKey].get(),
                 keys[upKey].get(), keys[downKey].get(), keys[removeKey].get()})
            child->setVisible(false);
        for (auto& tab : tabs)
            tab->setVisible(false);
        for (auto* page : pages)
            page->setVisible(false);
        consoleList->setVisible(true);
        if (library != nullptr)
            linkDescribeNode(library->scenes);
        resized();
        repaint();
        return;
    }

    // SHOW mode alone is not enough: if the open show is closed while in that mode, showView turns
    // false and the browser comes back. Code that edits scenes therefore tests showView and not
    // the mode.
    showView = m == libraryModeShow && showOpen;
    setToggle(showKey, showView);
    setIconColour(showKey, juce::Colour(showView ? black : showOpen ? showOpenColour : noShowColour));
    keys[showKey]->setVisible(true);
    for (auto* child : std::initializer_list<juce::Component*>{browser.get(), keys[folderKey].get(), fileOrder.get(),
                                                               keys[deleteKey].get(), keys[addKey].get()})
        child->setVisible(!showView);
    // ADD, dimmed after it added a scene, stays so in the show view until a layout outside it or a selection.
    if (!showView)
    {
        addAccepting = true;
        keys[addKey]->clickable = true;
        setKeyColours(addKey, juce::Colour(keyColour), offColours[addKey]);
    }
    // The SHOW page's own add control follows the same rule as ADD here: off in the show view, on
    // otherwise until the selection is examined.
    showPage->setAddEnabled(!showView, true);

    keys[renameKey]->setVisible(true);
    consoleList->setVisible(false);
    for (auto* child :
         std::initializer_list<juce::Component*>{localList.get(), keys[linkKey].get(), keys[skipKey].get(),
                                                 keys[upKey].get(), keys[downKey].get(), keys[removeKey].get()})
        child->setVisible(showView);
    for (auto& tab : tabs)
        tab->setVisible(true);
    // MIXER mode hid every page, so the one for the current tab has to be brought back here.
    showTab();
    resized();
    // The browser's selection is followed through a posted message, after this layout has
    // finished, and followSelection then looks at the mode again. It also decides whether ADD
    // really stays visible for the selected file.
    if (!showView)
        postCallbackEvent(this, CallbackEvent::libraryRefresh, FileBrowser::selectionChanged, this);
    repaint();
}

void Library::showTab()
{
    // There is nothing to switch in MIXER mode, where the pages are hidden. The tab node may still
    // change, and layOutMode calls this again on leaving that mode.
    if (mode() == libraryModeMixer)
        return;
    const int tab = libraryTab().getIndex();
    for (int t = 0; t < pageCount; ++t)
        pages[(size_t) t]->setVisible(t + 1 == tab);
    // The kinds of file the browser lists depend on the tab and on whether a show is open, so this
    // has to run again when either changes.
    browser->setFileTypeFilter((int) showlist::fileKindOfTab(tab, hasShow(localLibrary())));
}

void Library::showLabels()
{
    if (mode() != libraryModeMixer)
    {
        auto* library = localLibrary();
        if (hasShow(library))
        {
            // With a show open the SHOW key carries the number of scenes as its caption, for
            // example "12 SCNS". The scenes binding calls showLabels to keep it current.
            keys[showKey]->caption.setText(juce::String::formatted("%d SCNS", library->getCount()),
                                           juce::dontSendNotification);
            setKeyColours(showKey, juce::Colour(showOpenColour), juce::Colour(showOpenColour));
        }
        else
        {
            keys[showKey]->caption.setText("SHOW", juce::dontSendNotification);
            setKeyColours(showKey, juce::Colour(noShowColour), juce::Colour(noShowColour));
        }
        showName->setVisible(false);
        return;
    }
    auto* library = modeLibrary();
    // The console's show is named once its list has entries. Until then the placeholder text is
    // shown in the neutral colour, even if a path is already there.
    const bool listed = library != nullptr && library->getCount() > 0;
    const std::string text = listed ? consoleShowName(ncl::copiedText(library->activeShow).c_str()) : noConsoleShowText;
    showName->setText(juce::String::fromUTF8(text.c_str()), juce::dontSendNotification);
    showName->setColour(juce::Label::textColourId, juce::Colour(listed ? showOpenColour : keyColour));
    showName->setVisible(true);
}

// At most one of file and entry is set: the browser passes a file, the show list an entry. With
// neither, the pages drop their selection.
void Library::tellPages(FileListEntry* file, ce::LibraryEntry* entry, const char* path)
{
    // The order the pages have always been told in.
    for (auto* page : std::initializer_list<LibraryTabPage*>{showPage.get(), snapPage.get(), snipPage.get(),
                                                             fxPage.get(), channelPage.get(), clipPage.get()})
        page->setSelection(file, entry, path);
}

// A lit key has a black picture and a black caption on its colour, so toggle and picture colour
// have to change together.
void Library::showFlags(bool skipOn, bool linkOn)
{
    setToggle(skipKey, skipOn);
    setIconColour(skipKey, juce::Colour(skipOn ? black : skipColour));
    setToggle(linkKey, linkOn);
    setIconColour(linkKey, juce::Colour(linkOn ? black : linkColour));
}

void Library::followSelection()
{
    if (mode() == libraryModeMixer)
        return;
    if (showView)
        followShowSelection();
    else
        followBrowserSelection();
}

void Library::followShowSelection()
{
    const int state = localList->selectionState();
    // A negative state holds one row: row 3 is reported as -4, and -1 - (-4) gives 3 back. Zero or
    // a positive state gives a negative row, which is no single selection. ~state is the same
    // number, as used below.
    auto* entry = localList->recordAt(-1 - state, &selectedPath);
    if (entry != nullptr && selectedPath.empty())
    {
        // A scene whose file would lead out of the show's folder, or past a path's length, is no selection.
        printLine("LIBRARY: scene path refused \n");
        entry = nullptr;
    }
    // The pages are told before the early return, so they also learn that nothing is selected. The
    // clip page must have its selection before loadSelected runs.
    tellPages(nullptr, entry, selectedPath.c_str());
    if (entry == nullptr)
    {
        showFlags(false, false);
        lastSelection = -1;
        return;
    }
    showFlags(entry->flagS != 0, entry->flagL != 0);
    if (entry->kind == fileTypeAudio)
        clipPage->loadSelected();
    // While the SHOW tab is open, selecting a scene for the first time leaves that tab in place; a
    // second notice for the same row opens the tab of the scene's type. With a later tab open, the
    // first selection switches at once.
    if (entry->selected != 0 && (libraryTab().getIndex() > libraryTabShow || lastSelection == ~state))
        libraryTab().setIndex(showlist::tabOfSceneType(entry->kind), ncl::noForce, ncl::editorSource);
    lastSelection = ~state;
}

void Library::followBrowserSelection()
{
    const int state = browser->countSelected();
    auto* file = browser->getEntry(-1 - state, nullptr);
    // The path is built from the file's real name, not from the display name that the rename
    // editor and the added scene use.
    selectedPath = file != nullptr ? filebrowser::childPath(browser->getFolderText(), file->fileName) : std::string();
    if (file != nullptr && selectedPath.size() > (size_t) maxShowPathLength)
    {
        // Cut, the path would name another file: no page acts on it.
        printLine("LIBRARY: path too long \n");
        file = nullptr;
        selectedPath.clear();
    }
    tellPages(file, nullptr, selectedPath.c_str());
    showFlags(false, false);

    const bool open = hasShow(localLibrary());
    // ADD appears for a selected file of a kind that can be a scene, and only with a show open.
    // The SHOW page's control gets the same answer below.
    const bool addable = file != nullptr && file->selected != 0 && showlist::canBeScene(file->type) && open;
    keys[addKey]->setVisible(addable);
    // A new selection makes ADD work again after addToShow dimmed it.
    addAccepting = true;
    keys[addKey]->clickable = true;
    setKeyColours(addKey, juce::Colour(keyColour), offColours[addKey]);
    showPage->setAddEnabled(addable, true);
    if (file != nullptr && file->type == FileTypeCode::audio)
        clipPage->loadSelected();
    // The rule is the one for scenes, with one case more: without an open show a selected file
    // switches the tab at once.
    if (file != nullptr && file->selected != 0 &&
        (!open || libraryTab().getIndex() > libraryTabShow || lastSelection == ~state))
    {
        const auto tab = showlist::tabOfFileKind(file->type);
        // A kind of file that has no tab leaves the current one open.
        if (tab != libraryTabNone)
            libraryTab().setIndex(tab, ncl::noForce, ncl::editorSource);
    }
    // The value -1 cannot equal the row of a single selected file, so the next selection counts as
    // a first one.
    lastSelection = file != nullptr ? ~state : -1;
}

void Library::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event == nullptr)
        return;
    if (event->code == CallbackEvent::libraryRefresh && event->value == FileBrowser::selectionChanged)
        followSelection();
    else if (event->code == CallbackEvent::libraryRefresh && event->value == FileBrowser::alertPrepared)
        showAlert();
    else if (event->code == CallbackEvent::showListChanged && event->value == 42)
    {
        // The notice presses ADD instead of calling addToShow, so it takes the same way through
        // buttonClicked as a user's click. A hidden ADD means that the selection cannot be added.
        if (keys[addKey]->isVisible())
            keys[addKey]->triggerClick();
    }
    else if (event->code == CallbackEvent::nameEditorDone)
        nameEntered();
}

void Library::showAlert()
{
    if (alertWin == nullptr)
        return;
    alertWin->setVisible(true);
    alertWin->toFront(false);
}

void Library::askToDelete()
{
    // The first call, with false, has nothing left to ask when it returns true. Otherwise the
    // alert is marked with this window as owner, and the deletion itself waits for
    // handleAlertAnswer.
    if (browser->deleteSelected(false) || alertWin == nullptr)
        return;
    alertWin->setQuestion(this, FileBrowser::deleteQuestion);
    askedToDelete = true;
    showAlert();
}

// Returns true when the click came from one of the alert's two buttons, so buttonClicked stops
// there. Files are deleted only for the first button, with askedToDelete set and the alert still
// carrying the delete question.
bool Library::handleAlertAnswer(juce::Button* button)
{
    if (alertWin == nullptr || (button != alertWin->button1.get() && button != alertWin->button2.get()))
        return false;
    // The alert hands over only the answers to this window's own question.
    const bool confirmed =
        button == alertWin->button1.get() && askedToDelete && alertWin->actionCode == FileBrowser::deleteQuestion;
    // Both marks are cleared before the deletion runs. If it fails, the alert stays open with the
    // reason, and the click on its OK comes back here unconfirmed, so it hides the alert and does
    // not delete again.
    askedToDelete = false;
    alertWin->actionCode = 0;
    if (confirmed && !browser->deleteSelected(true))
        return true; // the alert now says why, and its OK hides it
    alertWin->setVisible(false);
    return true;
}

void Library::buttonClicked(juce::Button* button)
{
    if (handleAlertAnswer(button))
        return;
    if (button == keys[mixerKey].get())
        return libraryMode().setIndex(libraryModeMixer, ncl::noForce, ncl::editorSource);
    if (button == keys[editKey].get())
        return libraryMode().setIndex(libraryModeEdit, ncl::noForce, ncl::editorSource);
    if (button == keys[showKey].get())
    {
        // Without an open show the key does nothing, so SHOW mode is not entered from here with an
        // empty list.
        if (showOpen)
            libraryMode().setIndex(libraryModeShow, ncl::noForce, ncl::editorSource);
        return;
    }
    if (button == keys[folderKey].get())
        return createFolder();
    if (button == keys[deleteKey].get())
        return askToDelete();
    for (int n = 0; n < navigationCount; ++n)
        if (button == navigation[(size_t) n].get())
            return navigator->navigate(mode(), navigationSpecs[n].action);
    // These keys share editShow, which decides by the view whether they act on the browser or on
    // the show.
    for (auto key : {linkKey, skipKey, renameKey, upKey, downKey, removeKey, addKey})
        if (button == keys[(size_t) key].get())
            return editShow(key);
}

void Library::openNameEditor(juce::Button& at, ncl::Cpar* target, const char* title, const char* action, int mode,
                             juce::Component* owner)
{
    constexpr bool withInitAndClear = false;
    constexpr bool withLoadSave = false;
    // The call-out box takes over the editor and deletes it when it closes, and this function
    // returns before the user has typed anything. The target parameter therefore has to outlive
    // the call: both callers' kinds, the browser's nameParameter and renameBuffer, are members.
    auto editor = std::make_unique<NameEditor>(withInitAndClear, FileBrowser::nameLength, withLoadSave);
    NameEditor::Request request;
    request.target = target;
    request.title = title;
    request.actionText = action;
    request.actionIcon = resources::getImage("doneButtonX16Y16_png");
    request.closeText = "CLOSE";
    request.width = 464;
    request.height = 160;
    request.owner = owner;
    request.mode = mode;
    editor->setup(request);
    // Without a parent component the box opens on the desktop, so the key's area is given in
    // screen coordinates.
    juce::CallOutBox::launchAsynchronously(std::move(editor), at.getScreenBounds(), nullptr);
}

void Library::createFolder()
{
    browser->nameParameter.setFromText("", -1, ncl::force, ncl::editorSource);
    // The pending action tells the browser what to do with the name once the editor is done. It is
    // set before the editor opens, and the browser is the editor's owner, so nameEntered in this
    // window is not involved.
    browser->pendingAction = FileBrowser::createFolderAction;
    openNameEditor(*keys[folderKey], &browser->nameParameter, "CREATE FOLDER", "CREATE", NameEditor::browserEntry,
                   browser.get());
}

void Library::renameInBrowser()
{
    const int state = browser->countSelected();
    auto* file = browser->getEntry(-1 - state, nullptr);
    // A state of zero or more is not a single selected row, and one name cannot serve several
    // files.
    if (state >= 0 || file == nullptr)
        return;
    browser->nameParameter.setFromText(file->displayName, -1, ncl::force, ncl::editorSource);
    browser->pendingAction = FileBrowser::renameAction;
    openNameEditor(*keys[renameKey], &browser->nameParameter, "RENAME ENTRY", "DONE", NameEditor::browserEntry,
                   browser.get());
}

void Library::renameShowEntry()
{
    auto* library = localLibrary();
    const int index = library != nullptr ? showlist::selectedIndex(*library) : -1;
    if (index < 0)
        return;
    // The entry's name is edited in a buffer, so the show stays unchanged until the editor's
    // notice reaches nameEntered. This window is the owner here, unlike in the two browser
    // actions.
    renameBuffer.setFromText(library->getEntry(index).name, -1, ncl::force, ncl::editorSource);
    openNameEditor(*keys[renameKey], &renameBuffer, "RENAME ENTRY", "DONE", NameEditor::renameEntry, this);
}

void Library::nameEntered()
{
    auto* library = localLibrary();
    // The editor finishes long after renameShowEntry has returned, so the selected scene is looked
    // up again. If none is selected by then, the name is dropped.
    const int index = library != nullptr ? showlist::selectedIndex(*library) : -1;
    if (index < 0)
        return;
    showlist::renameEntry(*library, index, ncl::textOf(&renameBuffer));
    showChanged();
}

// Belongs after each successful edit of the local show: it marks the show as modified on the SHOW
// page and brings the list up to date.
void Library::showChanged()
{
    showPage->markModified();
    localList->refresh();
}

void Library::editShow(Key key)
{
    if (key == addKey)
        return addToShow();
    // RENAME has two meanings: in the show view it renames the scene, elsewhere the file in the
    // browser. ADD has its own checks, and the remaining keys do nothing outside the show view.
    if (key == renameKey && !showView)
        return renameInBrowser();
    if (!showView)
        return;
    auto* library = localLibrary();
    const int index = library != nullptr ? showlist::selectedIndex(*library) : -1;
    if (index < 0)
        return;
    // A case that breaks has changed the show and goes on to showChanged; a case that returns has
    // not. A move that is refused returns, so the show is not marked as modified, and RENAME
    // returns because nameEntered reports the change later.
    switch (key)
    {
        case linkKey:
        {
            const bool on = showlist::toggleLink(*library, index);
            setToggle(linkKey, on);
            setIconColour(linkKey, juce::Colour(on ? black : linkColour));
            break;
        }
        case skipKey:
        {
            const bool on = showlist::toggleSkip(*library, index);
            setToggle(skipKey, on);
            setIconColour(skipKey, juce::Colour(on ? black : skipColour));
            break;
        }
        case renameKey:
            return renameShowEntry();
        case upKey:
            if (!showlist::moveUp(*library, index))
                return;
            break;
        case downKey:
            if (!showlist::moveDown(*library, index))
                return;
            break;
        case removeKey:
            showlist::removeEntry(*library, index);
            break;
        default:
            return;
    }
    showChanged();
}

void Library::addToShow()
{
    auto* library = localLibrary();
    // addAccepting turns false after a scene was added, so a second press does not add the same
    // file twice. A layout outside the show view or a new browser selection sets it again.
    if (!addAccepting || !keys[addKey]->isVisible() || library == nullptr)
        return;
    const int state = browser->countSelected();
    auto* file = browser->getEntry(-1 - state, nullptr);
    if (file == nullptr || file->selected == 0)
        return;
    showlist::AddedFile added;
    added.displayName = file->displayName;
    added.path = filebrowser::childPath(browser->getFolderText(), file->fileName);
    // The same limit applies as for a selection. It is checked before the library is touched, so a
    // path that is too long leaves the show as it was.
    if (added.path.size() > (size_t) maxShowPathLength)
    {
        printLine("LIBRARY: path too long \n");
        return;
    }
    added.fileKind = file->type;

    const int tab = libraryTab().getIndex();
    // The FX slot and the channel parameters are handed over together with whether their tab is
    // open, since they matter to a scene only in relation to what the user has in view.
    showlist::AddSources sources;
    sources.fxSlot = &fxPage->slot;
    sources.fxTabShown = tab == libraryTabFx;
    sources.channel = channelPage->parameters();
    sources.channelTabShown = tab == libraryTabChan;

    // A negative result means that no scene was added. The mode stays, the show is not marked, and
    // ADD can be pressed again.
    if (showlist::addScene(*library, added, sources) < 0)
        return;
    libraryMode().setIndex(libraryModeShow, ncl::noForce, ncl::editorSource);
    showChanged();
    // ADD is dimmed after the switch to SHOW mode because a layout outside the show view would
    // make it accept clicks again.
    addAccepting = false;
    keys[addKey]->clickable = false;
    setKeyColours(addKey, juce::Colour(addDoneColour), offColours[addKey]);
    showPage->setAddEnabled(true, false);
}

void Library::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    auto* library = localLibrary();
    const bool wheelOn = local != nullptr && local->localPrefs != nullptr && ncl::isOn(local->localPrefs->mouseWheelOn);
    // The check for an empty list also protects the clamp below, whose upper limit would be -1
    // with no entries.
    if (!wheelOn || mode() != libraryModeShow || !hasShow(library) || library->getCount() == 0 || wheel.deltaY == 0)
        return;
    // One entry per wheel event, as the list's own wheel scrolls one row.
    const int step = wheel.deltaY < 0 ? 1 : -1;
    // Turning down moves to the next entry, and the ends hold: with 5 entries and the cursor at 4,
    // one more step gives 5, which is cut back to 4.
    const int cursor = juce::jlimit(0, library->getCount() - 1, showlist::cursorOf(*library) + step);
    showlist::setCursor(*library, cursor);
}
