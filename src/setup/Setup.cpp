// The SETUP page: its tabs and pages, INIT CONSOLE through a scope choice, and the shortcut-key editor.
#include "setup/Setup.h"

#include "ce/CcontrolEngine.h"
#include "ce/Cscopes.h"
#include "engine/FactoryDocuments.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/TabField.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/jButton.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "link/Link.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"
#include "setup/ConnectPage.h"
#include "setup/KeymapEditor.h"
#include "setup/SetupAudio.h"
#include "setup/SetupGeneral.h"
#include "setup/SetupRemote.h"

using gui_modules::Placement;

// The four tabs step by 140 and start at 4, 144, 284 and 424, so the last ends at 564, where the
// action bar begins. The pages share one area, since showTab() shows one at a time. The ids of the
// pages must stay consecutive for childAt().
constexpr Placement Setup::Layout::placements[childCount] = {
    {tabs, 4, 4, 140, 40, pageCount, 140},
    {connectPage, 4, 44, -16, -44, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {generalPage, 4, 44, -16, -44, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {audioPage, 4, 44, -16, -44, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {remotePage, 4, 44, -16, -44, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
    {shortcutButton, 580, 8, 180, 32},
    {initButton, 920, 8, 180, 32},
};

namespace
{
using Layout = Setup::Layout;

constexpr juce::uint32 tabText = 0xfff0cb5c;
constexpr juce::uint32 actionOn = 0xffcbcbcb;
constexpr juce::uint32 actionOff = 0xff8e8e8e;
constexpr juce::uint32 actionBackground = 0xff373737;
constexpr juce::uint32 actionBar = 0xff2b2b2b;
constexpr juce::uint32 background = 0xff000000;
/** The bar behind the two action buttons. */
const juce::Rectangle<int> actionBarArea(564, 4, 540, 40);
/** The page's one binding: the tab index. */
constexpr int tabBinding = 0;
/** The scope editor's action here posts no message: it only clicks the invisible trigger. */
constexpr int noActionMessage = 0;
constexpr unsigned setupScopeExtra = 1; // a "setup" scope string of 4 characters
// The order is that of the pages array: caption i labels pages[i] through tab index i.
constexpr const char* tabCaptions[Setup::pageCount] = {"CONNECT", "GENERAL", "AUDIO", "REMOTE"};

// A borrowed pointer: buildPages() sets it, and the destructor of the Setup that owns the page
// clears it.
ConnectPage* publishedConnectPage = nullptr;

// Indexes by the child's id, so the table's rows must keep the order of the enum.
const Placement& placed(Layout::Child child)
{
    return Layout::placements[child];
}

std::unique_ptr<gui_modules::IconButton> actionButton(Layout::Child child, const char* icon, const char* caption)
{
    const auto& at = placed(child);
    auto button = std::make_unique<gui_modules::IconButton>(
        at.w, at.h, resources::getImage(icon), caption, gui_modules::IconButton::plainCaptionBeside,
        juce::Colour(actionOn), juce::Colour(actionBackground), juce::Colour(actionOff));
    button->captionOnColour = juce::Colour(actionOn);
    button->boxed = true;
    return button;
}
} // namespace

// One parameter for the whole program: the tabs write it, showTab() reads it, and other code can
// switch the page through it even before a Setup exists.
ncl::Cpar& setupTabIndex()
{
    static ncl::CparInt index(nullptr);
    // The initialiser of a local static runs once, on the first call, so later calls do not
    // redefine the parameter and lose the chosen tab.
    static const bool defined = []
    {
        index.defineInt("", nullptr, 0, 1, 4);
        return true;
    }();
    juce::ignoreUnused(defined);
    return index;
}

ConnectPage* getConnectPage()
{
    return publishedConnectPage;
}

// The steps depend on their order: the tabs and pages must stand before the tab index is bound,
// and the link hears of the connection page while the pages are built.
Setup::Setup(juce::Component* ownerIn, juce::ApplicationCommandManager& commandsIn,
             std::function<void(const juce::String&)> probes)
    : owner(ownerIn), commands(commandsIn)
{
    buildTabs();
    // The connection page starts probing as it is built; its timer repeats the probes every 2000 ms.
    buildPages(std::move(probes));
    buildActions();
    // Comes last because showTab() dereferences every entry of the pages array.
    bindings.bind(tabBinding, &setupTabIndex(), [this] { showTab(); });
}

Setup::~Setup()
{
    // The link holds a plain pointer to the connection page, so it is detached before the members,
    // and with them the page, are destroyed.
    linkSetDeviceListener(nullptr);
    // Cleared only if it still names this object's page, so that destroying one Setup does not
    // withdraw a page that another has published since.
    if (publishedConnectPage == connectPage)
        publishedConnectPage = nullptr;
}

juce::Button& Setup::getInitTrigger()
{
    return *initTrigger;
}

void Setup::buildTabs()
{
    const auto& at = placed(Layout::tabs);
    for (int i = 0; i < pageCount; ++i)
    {
        // All four tabs share the one index parameter and differ in the value i they stand for,
        // which is what makes them exclude each other.
        tabs[(size_t) i] = std::make_unique<gui_modules::TabField>(at.w, at.h, &setupTabIndex(), i, tabCaptions[i],
                                                                   juce::Image(), juce::Colour(tabText));
        addAndMakeVisible(*tabs[(size_t) i]);
    }
}

void Setup::buildPages(std::function<void(const juce::String&)> probes)
{
    auto connect = std::make_unique<ConnectPage>(std::move(probes));
    // The typed pointer is taken before ownership moves into the array, whose entries are plain
    // components; it stays valid as long as pages[0] does.
    connectPage = connect.get();
    publishedConnectPage = connectPage;
    linkSetDeviceListener(connectPage);
    // The order of the array must match the tab captions and the page ids in Layout, since both
    // showTab() and childAt() compute an index into it.
    pages[0] = std::move(connect);
    pages[1] = std::make_unique<SetupGeneral>();
    pages[2] = std::make_unique<SetupAudio>();
    pages[3] = std::make_unique<SetupRemote>(owner);
    // Added without being made visible; showTab() decides which page appears.
    for (auto& page : pages)
        addChildComponent(*page);
}

void Setup::buildActions()
{
    // Kept as a member because the scope editor works on a plain pointer to it, and the confirming
    // click reads it after the editor has been filled in.
    initScope = std::make_unique<ce::Cscopes>(nullptr, false, setupScopeExtra);
    initButton = actionButton(Layout::initButton, "resetX24Y24_png", "INIT CONSOLE");
    initButton->addListener(this);
    addAndMakeVisible(*initButton);
    // Never added to the page: only the scope editor clicks it.
    initTrigger = std::make_unique<gui_modules::jButton>();
    initTrigger->addListener(this);
    shortcutButton = actionButton(Layout::shortcutButton, "keyboardX24Y24_png", "SHORTCUT KEYS");
    shortcutButton->addListener(this);
    addAndMakeVisible(*shortcutButton);
}

juce::Component* Setup::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::tabs:
            // A placement row with several copies asks for each by n, so n is checked before it is
            // used as an index.
            return n >= 0 && n < pageCount ? tabs[(size_t) n].get() : nullptr;
        case Layout::connectPage:
        case Layout::generalPage:
        case Layout::audioPage:
        case Layout::remotePage:
            // The page ids follow each other, so subtracting the first gives the array index:
            // audioPage - connectPage is 2, which is pages[2].
            return pages[(size_t) (child - Layout::connectPage)].get();
        case Layout::shortcutButton:
            return shortcutButton.get();
        case Layout::initButton:
            return initButton.get();
        default:
            return nullptr;
    }
}

void Setup::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

void Setup::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(background));
    g.setColour(juce::Colour(actionBar));
    g.fillRect(actionBarArea);
}

void Setup::showTab()
{
    const int shown = setupTabIndex().getIndex();
    // Every page is set on each change, so the one shown before is hidden without having to be
    // remembered.
    for (int i = 0; i < pageCount; ++i)
        pages[(size_t) i]->setVisible(i == shown);
}

// INIT CONSOLE takes two clicks that arrive separately. The visible button only prepares the scope
// and opens the editor; the defaults are applied when the editor clicks initTrigger, so leaving
// the editor without that click changes nothing on the console.
void Setup::buttonClicked(juce::Button* button)
{
    if (button == initButton.get())
    {
        initScope->execText("@", -1, ncl::editorSource);
        auto editor = std::make_unique<SnapshotScopeEdit>(initTrigger.get(), CcontrolEngine::getMirror());
        editor->setActionButton("INIT", resources::getImage("consoleX24Y24_png"), this, initConsoleCode,
                                noActionMessage);
        editor->setCancelButton(nullptr, 0);
        editor->bindScopes(initScope.get(), scopes::consoleInit);
        // The call-out box takes ownership of the editor and this call returns at once. With no
        // parent component the box sits on the desktop, which is why the button's area is given in
        // screen coordinates.
        juce::CallOutBox::launchAsynchronously(std::move(editor), initButton->getScreenBounds(), nullptr);
    }
    else if (button == initTrigger.get())
        applyFactoryDefaults(initScope.get());
    else if (button == shortcutButton.get())
        juce::CallOutBox::launchAsynchronously(std::make_unique<KeymapEditor>(*commands.getKeyMappings()),
                                               shortcutButton->getScreenBounds(), nullptr);
}
