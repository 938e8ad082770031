// The SETUP page: its tabs and pages, INIT CONSOLE through a scope choice, and the shortcut-key editor.
#include "setup/Setup.h"

#include "app/ZARNEditApplication.h"
#include "ce/Cscopes.h"
#include "engine/FactoryDocuments.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TabField.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/jButton.h"
#include "link/Link.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"
#include "setup/ConnectPage.h"
#include "setup/InitScopeChooser.h"

namespace
{
constexpr juce::uint32 tabText = 0xfff0cb5c;
constexpr juce::uint32 actionOn = 0xffcbcbcb;
constexpr juce::uint32 actionOff = 0xff8e8e8e;
constexpr juce::uint32 actionBackground = 0xff373737;
constexpr juce::uint32 actionBar = 0xff2b2b2b;
constexpr int actionStyle = 4;
constexpr unsigned setupScopeExtra = 1; // a "setup" scope string of 4 characters
constexpr const char* tabCaptions[Setup::pageCount] = {"CONNECT", "GENERAL", "AUDIO", "REMOTE"};

ConnectPage* publishedConnectPage = nullptr;

/** Stands in a tab whose page is not built yet: the tab's name on the page's background. */
class PlaceholderPage final : public juce::Component
{
public:
    explicit PlaceholderPage(const char* nameIn) : name(nameIn) { setOpaque(true); }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(gui_modules::paletteColour(gui_modules::grey0));
        g.setColour(gui_modules::paletteColour(gui_modules::grey1));
        g.fillRect(0, 6, getWidth(), 36);
        g.setColour(gui_modules::paletteColour(gui_modules::grey6));
        g.setFont(gui_modules::arialFont(20.0f));
        g.drawText(name, 0, 6, getWidth(), 36, juce::Justification::centred);
    }

private:
    juce::String name;
};

std::unique_ptr<gui_modules::IconButton> actionButton(const char* icon, const char* caption)
{
    auto button = std::make_unique<gui_modules::IconButton>(180, 32, resources::getImage(icon), caption, actionStyle,
                                                            juce::Colour(actionOn), juce::Colour(actionBackground),
                                                            juce::Colour(actionOff));
    button->captionOnColour = juce::Colour(actionOn);
    button->boxed = true;
    return button;
}

/** The application's key mappings; without a running application (tests) a set of its own. */
juce::KeyPressMappingSet& applicationKeyMappings()
{
    if (dynamic_cast<ZARNEditApplication*>(juce::JUCEApplicationBase::getInstance()) != nullptr)
        return *ZARNEditApplication::getCommandManager().getKeyMappings();
    static juce::ApplicationCommandManager standalone;
    return *standalone.getKeyMappings();
}
} // namespace

ncl::Cpar& setupTabIndex()
{
    static ncl::CparInt index(nullptr);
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

Setup::Setup(juce::Component* ownerIn, std::function<void(const juce::String&)> probes)
    : owner(ownerIn), tabListener(this, &setupTabIndex(), 0)
{
    for (int i = 0; i < pageCount; ++i)
    {
        tabs[(size_t) i] = std::make_unique<gui_modules::TabField>(140, 40, &setupTabIndex(), i, tabCaptions[i],
                                                                   juce::Image(), juce::Colour(tabText));
        addAndMakeVisible(*tabs[(size_t) i]);
    }

    auto connect = std::make_unique<ConnectPage>(std::move(probes));
    connectPage = connect.get();
    publishedConnectPage = connectPage;
    linkSetDeviceListener(connectPage);
    pages[0] = std::move(connect);
    for (int i = 1; i < pageCount; ++i)
        pages[(size_t) i] = std::make_unique<PlaceholderPage>(tabCaptions[i]);
    for (auto& page : pages)
        addChildComponent(*page);

    initScope = std::make_unique<ce::Cscopes>(nullptr, false, setupScopeExtra);
    initButton = actionButton("resetX24Y24_png", "INIT CONSOLE");
    initButton->addListener(this);
    addAndMakeVisible(*initButton);
    initTrigger = std::make_unique<gui_modules::jButton>();
    initTrigger->addListener(this);
    shortcutButton = actionButton("keyboardX24Y24_png", "SHORTCUT KEYS");
    shortcutButton->addListener(this);
    addAndMakeVisible(*shortcutButton);

    // The connection page started probing when it was built; its timer repeats the probes every 2000 ms.
    listenCallback(0, nullptr);
}

Setup::~Setup()
{
    linkSetDeviceListener(nullptr);
    if (publishedConnectPage == connectPage)
        publishedConnectPage = nullptr;
}

juce::Button& Setup::getInitTrigger()
{
    return *initTrigger;
}

void Setup::resized()
{
    for (int i = 0; i < pageCount; ++i)
        tabs[(size_t) i]->setTopLeftPosition(4 + 140 * i, 4);
    for (auto& page : pages)
        page->setBounds(4, 44, juce::jmax(0, getWidth() - 16), juce::jmax(0, getHeight() - 44));
    shortcutButton->setTopLeftPosition(580, 8);
    initButton->setTopLeftPosition(920, 8);
}

void Setup::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff000000));
    g.setColour(juce::Colour(actionBar));
    g.fillRect(564, 4, 540, 40);
}

void Setup::listenCallback(int tag, ncl::Cnode*)
{
    if (tag != 0)
        return;
    const int shown = setupTabIndex().getIndex();
    for (int i = 0; i < pageCount; ++i)
        pages[(size_t) i]->setVisible(i == shown);
}

void Setup::buttonClicked(juce::Button* button)
{
    if (button == initButton.get())
    {
        initScope->execText("@", -1, ncl::editorSource, nullptr, false);
        auto chooser = std::make_unique<InitScopeChooser>(initTrigger.get());
        chooser->setActionButton("INIT", resources::getImage("consoleX24Y24_png"), this, initConsoleCode, 0);
        chooser->setCancelButton(nullptr, 0);
        chooser->bindScopes(initScope.get(), 3);
        juce::CallOutBox::launchAsynchronously(std::move(chooser), initButton->getScreenBounds(), nullptr);
    }
    else if (button == initTrigger.get())
        applyFactoryDefaults(initScope.get());
    else if (button == shortcutButton.get())
        juce::CallOutBox::launchAsynchronously(std::make_unique<KeymapEditor>(applicationKeyMappings()),
                                               shortcutButton->getScreenBounds(), nullptr);
}

KeymapEditor::KeymapEditor(juce::KeyPressMappingSet& mappings) : keyMappingEditor(mappings, true)
{
    setOpaque(true);
    setSize(600, 800);
    addAndMakeVisible(keyMappingEditor);
    keyMappingEditor.setColours(juce::Colour(0xff2b2b2b), juce::Colour(0xffcbcbcb));
}

void KeymapEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff5f5f5f));
}

void KeymapEditor::resized()
{
    keyMappingEditor.setBounds(getLocalBounds().reduced(4));
}
