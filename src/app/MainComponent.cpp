// The main window's content: starts the state engine, then builds and lays out the main window's sections and the
// column of layer keys, keeps the window title in step with the connection and follows the console's page.
#include "app/MainComponent.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "app/ChannelSection.h"
#include "app/ControlSurfaces.h"
#include "app/CustomControl.h"
#include "app/DevicePreviewOutputs.h"
#include "app/DynModelPages.h"
#include "app/EqModelPages.h"
#include "app/FaderSection.h"
#include "app/FloatingWindowSlots.h"
#include "app/MasterSection.h"
#include "app/MousePad.h"
#include "app/PopupLaunchers.h"
#include "app/ZarnSurface.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "engine/EngineStart.h"
#include "gui_modules/Palette.h"
#include "gui_modules/PaletteGammaFollower.h"
#include "gui_modules/ParameterText.h"
#include "recorder/RecorderControl.h"
#include "recorder/UsbRecorder.h"
#include "resources/ImageCatalogue.h"

namespace
{
using gui_modules::paletteColour;

constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 keyText = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 darkText = 0xff1b1b1b;
constexpr juce::uint32 soloYellow = 0xffe7d600;
constexpr juce::uint32 clearSoloOn = 0xffe7e600;
constexpr int layerRadioGroup = 1;
constexpr int ninthLayer = 8;
constexpr int faderSectionHeight = 952;
constexpr int scrollBarThickness = 15;
// The console pages the editor never follows while it follows more than the channel strip.
constexpr int unfollowedPages[] = {25, 28, 29, 30};

// Identifiers for the bindings. The layer names take firstLayerNameBinding + j, which is 5 + j, so
// key 3 uses 8; a new fixed entry belongs before firstLayerNameBinding or it would share a number
// with a layer name.
enum Binding : int
{
    compactBinding,
    consolePageBinding,
    soloBinding,
    selectedLayerBinding,
    connectionBinding,
    /** One per layer key, from here on. */
    firstLayerNameBinding
};

CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}

Clocalprefs& prefs()
{
    return *local().localPrefs;
}

// Layer keys, Escape and the keyboard commands meet in this one parameter; its binding then
// updates keys and faders, whichever of them wrote it.
ncl::CparInt& selectedLayerParameter()
{
    return *prefs().surfaces[Clocalprefs::surfaceCount - 1]->layer;
}

// The name comes from the mirror's edit area, and a missing link anywhere on the way gives null.
// The callers then leave the key's text as it is.
ncl::Cpar* editLayerName(int j)
{
    auto* mirror = CcontrolEngine::getMirror();
    auto* area = mirror != nullptr ? mirror->getArea(ce::editArea) : nullptr;
    auto* layer = area != nullptr ? area->getLayer(j) : nullptr;
    return layer != nullptr ? layer->name : nullptr;
}

std::unique_ptr<gui_modules::IconButton> makeLayerToolKey(const char* image, const char* caption)
{
    auto key = std::make_unique<gui_modules::IconButton>(
        44, 48, resources::getImage(image), caption, gui_modules::IconButton::plainCaptionBelow, juce::Colour(keyText),
        juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyOff));
    key->onColour = juce::Colour(amber);
    key->offColour = juce::Colour(keyText);
    key->captionOnColour = juce::Colour(keyText);
    key->iconWidth = 32;
    key->iconHeight = 32;
    key->iconTop = 1;
    key->listenCallback(0, nullptr);
    return key;
}

} // namespace

MainViewport::MainViewport(MainComponent& ownerIn) : owner(ownerIn) {}

// Scrolling moves the channel row inside the viewport, so the layout runs again and ends in
// followChannelSectionCover, which works out afresh whether the row is hidden.
void MainViewport::visibleAreaChanged(const juce::Rectangle<int>&)
{
    owner.resized();
}

// Decides which level a key press moves and how far, without changing any state. The strip's kind
// says which destinations it can feed and busMaster which one is shown; with no match the strip's
// own fader is the target. Buses and matrices both yield a slot in channel.send, mains an offset
// into channel.mainSend.
FaderStep faderStepFor(int stripKind, int busMaster, bool fine)
{
    using namespace console;
    const int sendSteps = fine ? 1 : 2;
    // The comparisons rely on the order of the strip kinds: kinds up to stripBus count for buses
    // and mains, kinds up to stripMain for matrices. A kind added in between changes which strips
    // can send where.
    const bool sendsToBuses = stripKind >= 0 && stripKind <= (int) ae::stripBus;
    const bool sendsToMatrices = stripKind >= 0 && stripKind <= (int) ae::stripMain;
    if (sendsToBuses && destinations::buses.contains(busMaster))
        return {FaderStep::busSend, sends::slotOf(busMaster), sendSteps};
    if (sendsToBuses && destinations::mains.contains(busMaster))
        return {FaderStep::mainSend, destinations::mains.offsetOf(busMaster), sendSteps};
    if (sendsToMatrices && destinations::matrices.contains(busMaster))
        return {FaderStep::matrixSend, sends::slotOf(busMaster), sendSteps};
    // Faders go in steps six times as large as sends: 12 against 2, or 6 against 1 when fine.
    return {FaderStep::fader, 0, fine ? 6 : 12};
}

void MainComponent::moveSelectedFader(int strip, int direction)
{
    if (audioEngine == nullptr || strip < 0 || strip >= console::strips::count)
        return;
    auto& channel = *audioEngine->strips[strip];
    const auto step =
        faderStepFor((int) channel.kind, local().localState->busMaster->getIndex(), prefs().faderFine->isOn());
    // The fader is the starting choice. Once a send is the target, a missing send object gives
    // null and nothing moves; the fader is not used in its place.
    ncl::Cpar* level = channel.fdr;
    if (step.target == FaderStep::busSend || step.target == FaderStep::matrixSend)
        level = channel.send[step.index] != nullptr ? channel.send[step.index]->level : nullptr;
    else if (step.target == FaderStep::mainSend)
        level = channel.mainSend[step.index] != nullptr ? channel.mainSend[step.index]->level : nullptr;
    // Direction -1 on a fader with fine off gives stepBy(-12); on a bus send with fine on it gives
    // stepBy(-1).
    if (level != nullptr)
        level->stepBy(direction * step.steps);
}

MainComponent::MainComponent(juce::DocumentWindow& owner, juce::ApplicationCommandManager& commandsIn)
    : ownerWindow(owner), commands(commandsIn)
{
    const auto foldRight = resources::getImage("foldMainRight_png");
    const auto foldLeft = resources::getImage("foldMainLeft_png");
    setOpaque(true);

    EngineStartOptions options;
    options.setPaletteGamma = &gui_modules::setPaletteGamma;
    // Has to come before the first use of local(), prefs() or the mirror, which the rest of the
    // constructor reads from. The options must be filled in by then.
    startEngine(options);
    installStripPopups();
    // Built ahead of the CustomControl contents, which take their runtime from it in the loop
    // below.
    controlSurfaces = std::make_unique<ControlSurfaces>(commands);
    previewOutputs = std::make_unique<DevicePreviewOutputs>();
    dynModelPages = std::make_unique<DynModelPagesMaker>();
    eqModelPages = std::make_unique<EqModelPagesMaker>();
    auto& engine = local();
    auto* mirror = CcontrolEngine::getMirror();

    // The floating windows' contents, in their slots until their windows open.
    auto place = [this](int slot, std::unique_ptr<juce::Component> content)
    {
        // Taken before the move on the next line, which leaves content empty. The slot merely
        // points; floatingContentsOwned keeps the object alive.
        floatingContents[slot] = content.get();
        floatingContentsOwned.push_back(std::move(content));
    };
    for (int i = 0; i < surfaceWindowCount; ++i)
        place(firstSurfaceSlot + i, std::make_unique<ZarnSurface>(i));
    for (int i = 0; i < customControlBlockCount; ++i)
        place(firstCustomControlSlot + i, std::make_unique<CustomControl>(i, controlSurfaces->runtime(i)));
    if (audioEngine != nullptr)
        place(sdRecorderSlot, std::make_unique<RecorderControl>(RecorderControl::width, RecorderControl::height,
                                                                SdRecorderNodes::of(*audioEngine)));
    if (audioEngine != nullptr)
        place(usbRecorderSlot, std::make_unique<UsbRecorder>(UsbRecorder::Nodes::of(*audioEngine)));

    // By notice, in this order: the fold key and the console's page follow once the engine's first state is in.
    bindings.bindByNotice(compactBinding, prefs().mainCompact, [this] { followCompact(); });
    gammaFollower = std::make_unique<gui_modules::PaletteGammaFollower>(*this, prefs().gamma);
    if (mirror != nullptr)
        bindings.bindByNotice(consolePageBinding, {mirror->pageIndex, mirror->selectedStrip, mirror->sendPage},
                              [this] { followConsolePage(); });
    if (audioEngine != nullptr)
        bindings.bindByNotice(soloBinding, {audioEngine->stat->solo, audioEngine->stat->sip}, [this] { showSolo(); });

    editButton = makeLayerToolKey("layerconfigX24Y24_png", "Edit");
    editButton->addListener(this);
    addAndMakeVisible(*editButton);
    moveButton = makeLayerToolKey("icon_move_png", "Move");
    // The key flips its own state before buttonClicked runs, so getToggleState there already gives
    // the new state.
    moveButton->setClickingTogglesState(true);
    moveButton->addListener(this);
    addAndMakeVisible(*moveButton);

    clearSoloButton = std::make_unique<gui_modules::TxtButton>(80, 32, "CLR SOLO", gui_modules::TxtButton::outlinedKey);
    clearSoloButton->onColour = juce::Colour(clearSoloOn);
    clearSoloButton->offColour = juce::Colours::black;
    clearSoloButton->setTextColours(paletteColour(gui_modules::grey5), juce::Colour(keyOff));
    clearSoloButton->addListener(this);
    addAndMakeVisible(*clearSoloButton);

    for (int j = 0; j < layerButtonCount; ++j)
    {
        auto& button = layerButtons[(size_t) j];
        button = std::make_unique<gui_modules::TxtButton>(80, 34, juce::String(), gui_modules::TxtButton::filledKey);
        button->addListener(this);
        // JUCE switches off the other keys of the group when one is turned on, so
        // selectLayerButton and buttonClicked set just the new key.
        button->setRadioGroupId(layerRadioGroup);
        button->onColour = juce::Colour(amber);
        button->offColour = juce::Colour(darkText);
        button->setTextColours(juce::Colour(darkText), juce::Colour(keyText));
        if (auto* name = editLayerName(j))
        {
            button->setText(gui_modules::copiedText(name), 4);
            bindings.bindQuietly(firstLayerNameBinding + j, name, [this, j] { showLayerName(j); });
        }
        addAndMakeVisible(*button);
    }

    channelSection = std::make_unique<ChannelSection>(*this, commands);
    viewport = std::make_unique<MainViewport>(*this);
    masterSection = std::make_unique<MasterSection>(*this);
    // Ownership rests here until release() hands the section to the viewport; faderSection is a
    // plain pointer for use in between and afterwards.
    auto faderPanel = std::make_unique<FaderSection>();
    faderSection = faderPanel.get();
    addAndMakeVisible(*channelSection);
    addAndMakeVisible(*viewport);
    addAndMakeVisible(*masterSection);
    channelSection->addAndMakeVisible(*faderSection);

    addAndMakeVisible(foldButton);
    foldButton.setToggleState(prefs().mainCompact->isOn(), juce::dontSendNotification);
    foldButton.setClickingTogglesState(true);
    foldButton.addListener(this);
    // A JUCE image button shows its down image while toggled on, so foldLeft appears in the
    // compact state and foldRight otherwise.
    foldButton.setImages(true, true, true, foldRight, 1.0f, {}, foldRight, 0.8f, {}, foldLeft, 1.0f, {});

    faderSection->setOpaque(true);
    masterSection->setOpaque(true);
    masterSection->setAlwaysOnTop(true);
    foldButton.setAlwaysOnTop(true);
    channelSection->setSize(ChannelSection::width, ChannelSection::height);
    faderSection->setSize(ChannelSection::width, faderSectionHeight);

    // Takes the section out of channelSection, its first parent, and with true makes the viewport
    // delete it.
    viewport->setViewedComponent(faderPanel.release(), true);
    viewport->setWantsKeyboardFocus(false);
    viewport->setViewPosition(0, 0);
    viewport->setScrollBarsShown(false, true);
    viewport->setScrollBarThickness(scrollBarThickness);
    viewport->setScrollOnDragEnabled(true);
    viewport->setGesturePreferences(gui_modules::GesturePreferences::of(&local()));
    auto& bar = viewport->getHorizontalScrollBar();
    bar.setColour(juce::ScrollBar::thumbColourId, paletteColour(gui_modules::grey6).withAlpha(0.3f));
    bar.setColour(juce::ScrollBar::backgroundColourId, juce::Colours::transparentBlack);
    bar.setColour(juce::ScrollBar::trackColourId, paletteColour(gui_modules::grey6));

    bindings.bindQuietly(selectedLayerBinding, &selectedLayerParameter(), [this] { followSelectedLayer(); });
    bindings.bindQuietly(connectionBinding, engine.localState->setup->network->status, [this] { showConnection(); });

    selectLayerButton();
    faderSection->refresh();

    viewport->toFront(false);
    foldButton.toFront(false);
    // The stored page decides from the start which view shows and whether the section stands in front.
    channelSection->followPage();

    addKeyListener(commands.getKeyMappings());
    setFloatingWindowKeys(commands.getKeyMappings());
    setWantsKeyboardFocus(true);
    // Left to the end because it triggers resized(), which positions the sections and keys made
    // above.
    setSize(defaultWidth, defaultHeight);
}

MainComponent::~MainComponent()
{
    if (commands.getFirstCommandTarget(0) == this)
        commands.setFirstCommandTarget(nullptr);
    if (getFloatingWindowKeys() == commands.getKeyMappings())
        setFloatingWindowKeys(nullptr);
    // Comes before the parts are destroyed: the callbacks use the keys and sections, and a notice
    // arriving later would reach objects already gone.
    bindings.unbindAll();
    // The overlay is a child of the fader section, which goes with the viewport on the next line,
    // so it is removed first.
    closeMoveOverlay();
    // unique_ptr empties the pointer before deleting, so the childrenChanged calls that the
    // removals cause find viewport null in followChannelSectionCover and return.
    viewport.reset();
    faderSection = nullptr;
    masterSection.reset();
    channelSection.reset();
    // The windows go before the contents they show.
    destroyWindowsOfMainComponent();
    // Clears just the slots that still point at this component's contents, and does so before the
    // contents are deleted; otherwise the slots would keep dangling pointers.
    for (auto& content : floatingContentsOwned)
        for (auto*& slot : floatingContents)
            if (slot == content.get())
                slot = nullptr;
    floatingContentsOwned.clear();
}

juce::ApplicationCommandTarget* MainComponent::getNextCommandTarget()
{
    return findFirstTargetParentComponent();
}

void MainComponent::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    app::getAllMainCommands(commands);
}

void MainComponent::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& result)
{
    app::getMainCommandInfo(id, result);
}

bool MainComponent::perform(const InvocationInfo& info)
{
    return app::performMainCommand(*this, info.commandID);
}

void MainComponent::stepHomePage(int step)
{
    channelSection->stepHomePage(step);
}

void MainComponent::editChannelNameAndColour(int strip)
{
    if (auto* window = getTopLevelComponent())
        showNameIconColour(*window, strip);
}

// The member hides the global function of the same name, hence the leading :: on the call that
// does the work.
void MainComponent::toggleEffectsWindow(int unit)
{
    ::toggleEffectsWindow(*this, unit, true);
}

juce::String MainComponent::windowTitle(bool connected, const juce::String& mixerName, const juce::String& ipAddress)
{
    if (connected)
        return "ZARN Edit [" + mixerName + ", IP: " + ipAddress + "]";
    return "ZARN Edit[Mixer: (Not Connected)]";
}

int MainComponent::selectedLayer() const
{
    return selectedLayerParameter().getIndex();
}

// Sets the key without notification, so that showing the layer does not come back through
// buttonClicked and write it again. An index without a key leaves the keys unchanged.
void MainComponent::selectLayerButton()
{
    const int layer = selectedLayer();
    if (layer >= 0 && layer < layerButtonCount)
        layerButtons[(size_t) layer]->setToggleState(true, juce::dontSendNotification);
}

void MainComponent::resized()
{
    if (viewport == nullptr)
        return;
    const int w = getWidth();
    const int h = getHeight();
    const int masterWidth = prefs().mainCompact->isOn() ? compactMasterWidth : fullMasterWidth;
    masterSection->setSize(masterWidth, defaultHeight);
    const int b = w - masterWidth;
    // The viewport fills what lies between the key column, 96 wide, and the master section. With w
    // = 1400 and a master width of 300, b is 1100 and the view is 1004 wide from x = 96. Its
    // height is fixed at 950 once the window is taller than defaultHeight.
    viewport->setBounds(96, 48, b - 96, h <= defaultHeight ? h - 50 : 950);
    // Keeps the master section off the key column in a narrow window: with b at 50 it still starts
    // at 96.
    const int m = juce::jmax(b, 96);
    masterSection->setTopLeftPosition(m, 0);
    foldButton.setBounds(m - 20, 6, 21, 40);
    editButton->setTopLeftPosition(4, 492);
    moveButton->setTopLeftPosition(44, 492);
    clearSoloButton->setTopLeftPosition(8, 543);
    // A pitch of 38 for keys 34 high leaves gaps of 4; key 3 sits at 582 + 114 = 696.
    for (int j = 0; j < layerButtonCount; ++j)
        layerButtons[(size_t) j]->setTopLeftPosition(8, 582 + 38 * j);
    followChannelSectionCover();
}

void MainComponent::childrenChanged()
{
    // The channel section going in front of the viewport or behind it is a change of the children's order.
    followChannelSectionCover();
}

void MainComponent::followChannelSectionCover()
{
    if (viewport == nullptr || faderSection == nullptr || channelSection == nullptr)
        return;
    // The row's area is brought into this component's coordinates and cut to the part the viewport
    // lets through, as a scrolled-out part needs no cover.
    const auto rowShown =
        getLocalArea(faderSection, faderSection->channelRowArea()).getIntersection(viewport->getBounds());
    const bool inFront = getIndexOfChildComponent(channelSection.get()) > getIndexOfChildComponent(viewport.get());
    // The row counts as covered when the channel section is in front, visible, opaque and spans
    // the whole visible part of it. A partly hidden row counts as uncovered.
    faderSection->setChannelRowCovered(inFront && channelSection->isVisible() && channelSection->isOpaque() &&
                                       channelSection->getBounds().contains(rowShown));
}

void MainComponent::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey3));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(clearSoloButton->getBounds());
}

bool MainComponent::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    // buttonClicked stores the layer it leaves in lastBank. On layer 2, a click on key 5 stores 2
    // and selects 5; Escape then returns to 2, and since nothing is stored here a second Escape
    // stays there.
    selectedLayerParameter().setIndex(local().localState->lastBank->getIndex(), ncl::noForce, ncl::editorSource);
    return true;
}

void MainComponent::closeMoveOverlay()
{
    if (moveOverlay == nullptr)
        return;
    moveOverlay.reset();
}

void MainComponent::buttonClicked(juce::Button* button)
{
    auto& engine = local();
    // A click on another key ends the move mode before its own action, because the overlay was
    // made for the layer selected at that time.
    if (button != moveButton.get())
    {
        closeMoveOverlay();
        moveButton->setToggleState(false, juce::dontSendNotification);
        moveButton->captionOnColour = juce::Colour(keyText);
        moveButton->offColour = juce::Colour(keyText);
        moveButton->listenCallback(0, nullptr);
    }

    if (button == moveButton.get())
    {
        // The key has already flipped: when it is now off, the overlay closed here stays closed;
        // when on, a new one made for the current layer is laid over the fader section.
        closeMoveOverlay();
        const bool on = moveButton->getToggleState();
        if (on)
        {
            moveOverlay = std::make_unique<MousePad>(selectedLayer());
            faderSection->addAndMakeVisible(*moveOverlay);
            moveOverlay->setBounds(faderSection->getLocalBounds());
            moveOverlay->toFront(true);
            engine.localFlag->setIndex(1, ncl::noForce, ncl::editorSource);
        }
        moveButton->captionOnColour = juce::Colour(on ? darkText : keyText);
        moveButton->listenCallback(0, nullptr);
    }
    else if (button == editButton.get())
    {
        selectedLayerParameter().notifyChange();
        showUserChannelSelect(*editButton, *this, selectedLayer());
        engine.localFlag->setIndex(1, ncl::noForce, ncl::editorSource);
    }
    else if (button == clearSoloButton.get())
    {
        if (audioEngine != nullptr)
            audioEngine->config->solo->clearAllSolos();
    }
    else if (button == &foldButton)
        prefs().mainCompact->setIndex(foldButton.getToggleState() ? 1 : 0, ncl::noForce, ncl::editorSource);
    else
    {
        for (int j = 0; j < layerButtonCount; ++j)
        {
            auto& layerButton = *layerButtons[(size_t) j];
            if (button != &layerButton)
                continue;
            const auto mods = juce::ModifierKeys::getCurrentModifiers();
            // Refused clicks are treated like a click on the layer already selected: the view goes
            // back to the left edge and no layer is written.
            const bool refused = mods.isRightButtonDown() || (j == ninthLayer && mods.isCtrlDown());
            if (layerButton.getToggleState() || refused)
            {
                viewport->setViewPosition(0, 0);
                return;
            }
            layerButton.setToggleState(true, juce::dontSendNotification);
            // Must come before the next write: selectedLayer() reads the very parameter that write
            // changes, and in the other order Escape would lead to the new layer.
            engine.localState->lastBank->setIndex(selectedLayer(), ncl::noForce, ncl::editorSource);
            selectedLayerParameter().setIndex(j, ncl::noForce, ncl::editorSource);
            return;
        }
    }
}

// Runs for a click on the fold key and for the width command alike. The key is set without
// notification so that buttonClicked does not write the preference again.
void MainComponent::followCompact()
{
    foldButton.setToggleState(prefs().mainCompact->isOn(), juce::dontSendNotification);
    resized();
}

void MainComponent::showSolo()
{
    const bool active = audioEngine != nullptr && (audioEngine->stat->solo->isOn() || audioEngine->stat->sip->isOn());
    // Nothing here toggles the key, so the state shows through its off colour: yellow while solo
    // or sip is on, grey otherwise.
    const auto off = active ? juce::Colour(soloYellow) : paletteColour(gui_modules::grey5);
    clearSoloButton->onColour = juce::Colour(soloYellow);
    clearSoloButton->offColour = off;
    clearSoloButton->setTextColours(juce::Colour(soloYellow), off);
    clearSoloButton->repaint();
}

void MainComponent::showLayerName(int layer)
{
    if (auto* name = editLayerName(layer))
        layerButtons[(size_t) layer]->setText(gui_modules::copiedText(name), 4);
    followSelectedLayer();
}

void MainComponent::followSelectedLayer()
{
    selectLayerButton();
    faderSection->refresh();
}

void MainComponent::showConnection()
{
    const juce::String title =
        windowTitle(local().isConnected(), prefs().mixerName->getText(false), prefs().ipAddress->getText(false));
    ownerWindow.setName(title);
    ownerWindow.repaint();
}

// Follows the console while page sync is on and a connection exists. Send page and strip are
// copied first and so keep following even when the page is refused below.
void MainComponent::followConsolePage()
{
    auto& engine = local();
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || !prefs().pageSync->isOn() || !engine.isConnected())
        return;
    engine.sendPage->setIndex(mirror->sendPage->getIndex(), ncl::noForce, ncl::editorSource);
    engine.selectedStrip->setIndex(mirror->selectedStrip->getIndex(), ncl::noForce, ncl::editorSource);

    const int consolePage = mirror->pageIndex->getIndex();
    const int localPage = engine.pageIndex->getIndex();
    // With homeSync on, both sides must be on page 13 or lower: console 14 or local 14 leaves the
    // page alone. With it off, just the listed console pages are left out.
    if (prefs().homeSync->isOn())
    {
        if (consolePage > 13 || localPage > 13)
            return;
    }
    else if (std::find(std::begin(unfollowedPages), std::end(unfollowedPages), consolePage) !=
             std::end(unfollowedPages))
        return;
    // Open modal pop-ups are dismissed when the page is about to change; a new strip or send page
    // alone leaves them open. The manager is not created just for this.
    if (consolePage != localPage)
        if (auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating())
            modal->cancelAllModalComponents();
    engine.pageIndex->setIndex(consolePage, ncl::noForce, ncl::editorSource);
}
