// The top bar of the main window: what the open page is about, the active show, scene or snapshot, clock, port,
// link, network, card and USB status, and the keys that switch between related pages and tools.
#include "app/TopView.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Csource.h"
#include "ae/IoGroups.h"
#include "app/FloatingWindowSlots.h"
#include "app/MainSoFFrame.h"
#include "app/PageParameters.h"
#include "app/PopupLaunchers.h"
#include "ce/CcontrolEngine.h"
#include "ce/user/CuserControls.h"
#include "console/ConsoleLayout.h"
#include "console/NetworkStatus.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "shell/PageTable.h"
#include "strips/ChannelIcon.h"

using gui_modules::Placement;
using Layout = TopView::Layout;

// Each row gives a child, its x, y, width and height, and for a group the count and the x and y
// step from one member to the next. The three port boxes therefore stand at x 544, 562 and 580.
// The two information lines have no row here, because updateInfoLines positions them page by page.
constexpr Placement Layout::placements[Layout::childCount] = {
    {numberLabel, 4, 4, 68, 40},
    {nameLabel, 124, 4, 304, 40},
    {safeButton, 458, 4, 40, 40},
    {globalSafesButton, 990, 4, 104, 40},
    {clockBox, 544, 8, 24, 10},
    {syncBox, 570, 8, 24, 10},
    {portBoxes, 544, 20, 14, 10, 3, 18, 0},
    {linkBox, 544, 32, 24, 10},
    {msdBox, 570, 32, 24, 10},
    {prevButton, 720, 4, 40, 40},
    {nextButton, 764, 4, 40, 40},
    {settingsButton, 900, 4, 40, 40},
    {resetButton, 812, 4, 40, 40},
    {toolboxButton, 856, 4, 40, 40},
    // The keys of the channel pages, the section pages and the routing pages share places: no page shows two sets.
    {sectionPageButtons, 724, 4, 40, 40, 3, 44, 0},
    {ioPageButtons, 752, 4, 40, 40, 3, 44, 0},
    // Over the header area, which the bar fills.
    {statusHeader, 4, 4, 448, 40},
};

namespace
{
using gui_modules::paletteColour;

// The result of the lookup is dereferenced unchecked, so a child passed here must have a row in
// the table. For a group it gives the row of the first member, which is enough for the builders,
// as they take just the width and height from it.
constexpr const Placement& placed(Layout::Child child)
{
    return *gui_modules::placementOf(Layout::placements, child);
}

// The bar's own painting: rounded fields behind the safe key, the status boxes, the USB drive, the card and the
// network icon.
const juce::Rectangle<float> safeField{458.0f, 4.0f, 40.0f, 40.0f};
const juce::Rectangle<float> statusField{502.0f, 4.0f, 96.0f, 40.0f};
// The painted fields and the press ranges in mouseDown are separate numbers. Whoever moves a field
// here has to adjust the x range there as well, since nothing ties the two together.
const juce::Rectangle<float> usbField{602.0f, 4.0f, 40.0f, 40.0f};
const juce::Rectangle<float> cardField{646.0f, 4.0f, 68.0f, 40.0f};
const juce::Rectangle<float> networkField{944.0f, 4.0f, 40.0f, 40.0f};
constexpr float fieldCorner = 4.0f;
/** What the drive and card states repaint, and the clock states. */
const juce::Rectangle<int> usbAndCardArea{604, 4, 108, 40};
// The top left corner matches the point where paint draws the solo indicator. updateClock repaints
// this area because the indicator is painted by the bar itself and is not a child that could
// refresh on its own.
const juce::Rectangle<int> sipIndicatorArea{510, 10, 32, 32};

// The information lines are built in these sizes; the page's texts place them.
constexpr int infoLineWidth = 436;
constexpr int firstInfoLineHeight = 22;
constexpr int secondInfoLineHeight = 18;
/** Where GLOBAL's caption stands in its key. */
const juce::Rectangle<int> globalCaptionArea{36, 12, 66, 24};

/** The palette entry of a good state in the status boxes (0xff00bf3f). */
constexpr int statusGreen = 16;
/** The overlays of the channel views that the tool keys choose. */
constexpr int settingsOverlay = 1;
constexpr int resetOverlay = 2;
constexpr int toolboxOverlay = 3;

constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 safeOn = 0xffff7a7a;
constexpr juce::uint32 dimText = 0xff5f5f5f;
constexpr juce::uint32 ccFill = 0xff373737;
constexpr juce::uint32 showBlue = 0xff1eacff;
constexpr juce::uint32 snapshotOrange = 0xffc06a1f;
constexpr juce::uint32 playerBlue = 0xff4a90e2;
constexpr juce::uint32 greenDrive = 0xff01b23e;
constexpr juce::uint32 portGood = 0xff96cc00;
constexpr juce::uint32 globalClear = 0xff01b23e;
constexpr juce::uint32 globalSafe = 0xffff5f5f;
constexpr juce::uint32 fsMark = 0xffc06a1f;
// How long a press on the header must last before timerCallback opens the name, icon and colour
// pop-up. A release before that counts as a tap and is handled in mouseUp.
constexpr int holdMs = 750;
/** Where the header draws the shown strip's large icon. */
constexpr int headerIconX = 74;
// Distance in pixels from the press point at which a press stops counting as a tap or a hold.
constexpr int dragStop = 6;
constexpr int soloModeSip = 2;
/** The network "status" past the named ones: nothing in the editor sets it, the icon shows it red. */
constexpr int unnamedNetworkStatus = 3;

// These are the values read from "/cards.$type". Their order matters: paint draws the card field
// for the range liveCard to wsgCard, so 0 and a value such as 5 both leave the field out.
enum CardType : int
{
    noCard = 0,
    liveCard = 1,
    danteCard = 2,
    madiCard = 3,
    wsgCard = 4
};

// Resolves the path afresh on each call and gives null when there is no engine, when the path
// leads nowhere or when the node is not a parameter. Callers here pass the result straight on to
// ncl::indexOf, ncl::isOn and ncl::textOf, so those receive the null.
ncl::Cpar* aePar(const char* path)
{
    auto* node = audioEngine != nullptr ? audioEngine->resolvePath(path) : nullptr;
    return node != nullptr ? node->asPar() : nullptr;
}

// Like aePar but without the step to a parameter, so it can also return a container such as
// "/$stat.A", whose "stat" child buildStatusBoxes looks up. The lists built for the bindings may
// hold null entries when a path does not resolve.
ncl::Cnode* aeNode(const char* path)
{
    return audioEngine != nullptr ? audioEngine->resolvePath(path) : nullptr;
}

// Dereferenced without a check, so the local engine must exist before the bar is built and as long
// as it is in use. The mirror engine is different: it may be null and is tested before use
// throughout this code.
CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}

/** The label, else the key, else the index; at most maxLength characters. */
juce::String displayText(const ncl::Cnode* node, int maxLength = 1000)
{
    if (node == nullptr)
        return "?";
    // An empty label or name counts as missing. A node with neither, at index 12, shows "12"; at
    // index 0 it shows "?", the same as a null node.
    juce::String text = node->getLabel() != nullptr && *node->getLabel() != 0 ? node->getLabel()
                        : node->getName() != nullptr && *node->getName() != 0
                            ? node->getName()
                            : (node->getNodeIndex() > 0 ? juce::String(node->getNodeIndex()) : juce::String("?"));
    return text.substring(0, maxLength);
}

juce::Colour dimmed(juce::Colour c)
{
    // Shifting the whole word halves each colour channel, and the mask removes the bit that slides
    // in from the channel above. For 0xff1eacff the shift gives 0x7f8f567f, the mask leaves
    // 0x000f567f and the last step makes it opaque again: 0xff0f567f.
    return juce::Colour(((c.getARGB() >> 1) & 0x7f7f7fu) | 0xff000000u);
}

// Finds the flag string in which the strip's safe state is kept; the strip's number is then the
// position in it. The result is null without a mirror, without scopes or for a kind past the
// fifth, and retargetStripBindings then shows the key as not safe.
ncl::Cpar* safesStringOf(const ae::Cchannel& strip)
{
    auto* mirror = CcontrolEngine::getMirror();
    if (mirror == nullptr || mirror->scopes == nullptr)
        return nullptr;
    auto* scopes = mirror->scopes;
    // strip.kind is the index into this array, so the order of the entries has to follow the
    // values of kind. Swapping two of them would make the safe key read and write the flags of
    // another kind of strip.
    ncl::CparStr* strings[] = {scopes->channels, scopes->aux, scopes->buses, scopes->mains, scopes->matrices};
    return strip.kind < std::size(strings) ? strings[strip.kind] : nullptr;
}

std::unique_ptr<gui_modules::TextLabel> label(int w, int h, float points, juce::Colour colour, const char* text,
                                              juce::Justification justification)
{
    return std::make_unique<gui_modules::TextLabel>(w, h, points, colour, text, justification, juce::Font::plain);
}

// With the last argument true, JUCE uses the image's alpha channel as a mask and fills it with the
// current colour, so the image's own colours do not show.
void drawTinted(juce::Graphics& g, const char* image, int x, int y, juce::Colour colour)
{
    g.setColour(colour);
    g.drawImageAt(resources::getImage(image), x, y, true);
}

void drawUntinted(juce::Graphics& g, const char* image, int x, int y)
{
    // JUCE draws images with the opacity of the current colour, so a translucent colour left over
    // from an earlier step would fade the image.
    g.setOpacity(1.0f);
    g.drawImageAt(resources::getImage(image), x, y, false);
}
} // namespace

// The children are built before setSize, since resized hands them to the placement code, and
// before the bindings, whose callbacks write to the labels, boxes and keys without checking that
// they exist. Adding a binding before its child is built would dereference an empty pointer.
TopView::TopView(juce::Component& ownerIn) : owner(ownerIn), headerColour(paletteColour(gui_modules::grey4))
{
    buildHeader();
    buildSafeKeys();
    buildStatusBoxes();
    buildStripKeys();
    buildToolKeys();
    buildPageKeys();
    statusHeader = std::make_unique<MainSoFFrame>();
    addAndMakeVisible(*statusHeader);

    // An opaque component promises JUCE that it covers its whole area. paint keeps that promise by
    // filling everything first; without that fill, old pixels could remain between the fields.
    setOpaque(true);
    setSize(width, height);
    bindStatus();
    // The start page was set before this bar was bound: binding the page and the selection last shows them, rather
    // than every key on top of another.
    bindPages();
}

TopView::~TopView()
{
    // The binding callbacks capture this and the timer calls back into this object, so both are
    // stopped here while the children they use still exist.
    stopTimer();
    bindings.unbindAll();
}

// ---- building -------------------------------------------------------------------------------------------------

std::unique_ptr<gui_modules::IconButton> TopView::makeKey(Layout::Child child, const char* image,
                                                          gui_modules::IconButton::Style style, const char* caption)
{
    // The key is returned without a parent, which leaves the caller to choose between
    // addAndMakeVisible, for keys shown from the start, and addChildComponent, for keys that wait
    // for applyPageRules.
    auto key = std::make_unique<gui_modules::IconButton>(
        placed(child).w, placed(child).h, resources::getImage(image), caption, style, juce::Colour(keyOn),
        juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyOff));
    // On and off get the same colour here, so these two fields make no difference between the
    // states. A caller that wants one sets its own afterwards, as buildSafeKeys does with safeOn.
    key->onColour = paletteColour(gui_modules::grey5);
    key->offColour = paletteColour(gui_modules::grey5);
    key->background = paletteColour(gui_modules::grey2);
    return key;
}

void TopView::buildHeader()
{
    const auto grey0 = paletteColour(gui_modules::grey0);
    const auto& number = placed(Layout::numberLabel);
    const auto& name = placed(Layout::nameLabel);
    numberLabel = label(number.w, number.h, 30.0f, grey0, "00", juce::Justification::centred);
    nameLabel = label(name.w, name.h, 32.0f, grey0, "NAME", juce::Justification::centredLeft);
    infoLine1 =
        label(infoLineWidth, firstInfoLineHeight, 20.0f, juce::Colours::black, "", juce::Justification::centredLeft);
    infoLine2 =
        label(infoLineWidth, secondInfoLineHeight, 16.0f, juce::Colours::black, "", juce::Justification::centredLeft);
    for (auto* line : {numberLabel.get(), nameLabel.get(), infoLine1.get(), infoLine2.get()})
        addAndMakeVisible(*line);
}

// Neither safe key is attached to a parameter. The state of one is a single flag inside a string
// shared by many strips, and that of the other sums up many strings, so updateSafeState and
// updateGlobalSafes set their looks and buttonClicked handles the presses.
void TopView::buildSafeKeys()
{
    safeButton = makeKey(Layout::safeButton, "lockX24Y24_png", gui_modules::IconButton::plainCaptionBeside);
    safeButton->onColour = juce::Colour(safeOn);
    safeButton->addListener(this);
    addAndMakeVisible(*safeButton);

    globalSafesButton =
        makeKey(Layout::globalSafesButton, "lockX24Y24_png", gui_modules::IconButton::plainCaptionBeside, "GLOBAL");
    globalSafesButton->caption.setBounds(globalCaptionArea);
    globalSafesButton->addListener(this);
    addChildComponent(*globalSafesButton);
}

void TopView::buildStatusBoxes()
{
    const auto red = paletteColour(gui_modules::paletteRed);
    const auto green = paletteColour(statusGreen);
    const auto same = juce::Colour(gui_modules::TextStatusBox::defaultColour);
    // Builds one box with a colour for each of four states. Without a parameter the box stays
    // unattached, which happens for the MSD box and for a port whose status node cannot be found.
    auto makeBox = [&](Layout::Child child, const char* text, juce::Colour s0, juce::Colour s1, juce::Colour s2,
                       juce::Colour s3, ncl::Cpar* par)
    {
        auto box = std::make_unique<gui_modules::TextStatusBox>(placed(child).w, placed(child).h, text, s0, s1, s2, s3);
        box->setStateColours(s0, s1, s2, s3);
        if (par != nullptr)
            box->setParameter(par);
        addAndMakeVisible(*box);
        return box;
    };
    // This box and the next follow the same lock parameter, so their colours change together.
    // Their texts are just starting values, which updateClock replaces with the clock rate and the
    // clock source.
    clockBox = makeBox(Layout::clockBox, "CLK", red, green, same, same, aePar("/$stat.lock"));
    syncBox = makeBox(Layout::syncBox, "INT", red, green, same, same, aePar("/$stat.lock"));
    const char* const ports[] = {"/$stat.A", "/$stat.B", "/$stat.C"};
    for (size_t i = 0; i < portBoxes.size(); ++i)
    {
        // A port that does not resolve still gets a box, captioned "?" and without a parameter, so
        // portBoxes holds no empty pointer when resized asks for its members.
        auto* port = aeNode(ports[i]);
        auto* stat = port != nullptr ? port->findChild("stat") : nullptr;
        portBoxes[i] =
            makeBox(Layout::portBoxes, port != nullptr ? port->getName() : "?", paletteColour(gui_modules::grey4),
                    green, red, juce::Colour(portGood), stat != nullptr ? stat->asPar() : nullptr);
    }
    linkBox =
        makeBox(Layout::linkBox, "TX", paletteColour(gui_modules::grey4), green, red, same, aePar("/$stat.tx_stat"));
    // This box has no parameter because its state is shown by its presence: updateClock makes it
    // visible while msdMode is on.
    msdBox = makeBox(Layout::msdBox, "MSD", red, same, same, same, nullptr);
}

// Both keys are added hidden. applyPageRules shows them on the channel pages, and a press moves
// the strip selection by one in buttonClicked.
void TopView::buildStripKeys()
{
    prevButton = makeKey(Layout::prevButton, "prevX24Y24_png", gui_modules::IconButton::plainCaptionCentred);
    nextButton = makeKey(Layout::nextButton, "nextX24Y24_png", gui_modules::IconButton::plainCaptionCentred);
    for (auto* key : {prevButton.get(), nextButton.get()})
    {
        key->addListener(this);
        addChildComponent(*key);
    }
}

void TopView::buildToolKeys()
{
    // The three keys share the one parameter toolValue and differ in valueIndex, which is 1, 2 or
    // 3. The number is set before the parameter is attached, so the key already knows its value at
    // that moment. A tap on the header writes index 0, which belongs to none of them.
    auto bindTool =
        [this](std::unique_ptr<gui_modules::IconButton>& key, Layout::Child child, const char* image, int overlay)
    {
        key = makeKey(child, image, gui_modules::IconButton::plainCaptionCentred);
        key->valueIndex = overlay;
        addAndMakeVisible(*key);
        key->setParameter(local().toolValue);
    };
    bindTool(settingsButton, Layout::settingsButton, "settingsX24Y24LA_png", settingsOverlay);
    bindTool(resetButton, Layout::resetButton, "resetX24Y24_png", resetOverlay);
    bindTool(toolboxButton, Layout::toolboxButton, "toolboxX24Y24LA_png", toolboxOverlay);
}

void TopView::buildPageKeys()
{
    const char* const sectionImages[] = {"fadersX24Y24_png", "layerconfigX24Y24_png", "muteX24Y24_png"};
    const int sectionPages[] = {app::mixviewPage, app::faderAssignPage, app::muteGroupsPage};
    const char* const ioImages[] = {"faderlayerX24Y24_png", "btn_sourceX24Y24LA_png", "btn_outputX24Y24LA_png"};
    // Gives a key one fixed value for its target parameter. The value and the mode are set before
    // setParameter, so that the key is complete when it is attached.
    auto addPageKey = [this](std::unique_ptr<gui_modules::IconButton>& key, Layout::Child child, const char* image,
                             int value, ncl::Cpar* target)
    {
        key = makeKey(child, image, gui_modules::IconButton::plainCaptionCentred);
        key->valueIndex = key->fixedIndex = value;
        key->fixedIndexMode = true;
        addAndMakeVisible(*key);
        key->setParameter(target);
    };
    // Each section key before the routing key that shares its place on another page.
    for (int i = 0; i < 3; ++i)
    {
        // Section keys aim straight at pageIndex with the number of their page. The routing keys
        // below aim at viewValueE with 0, 1 or 2 instead, and openIoPage turns that into a page
        // number.
        addPageKey(sectionPageButtons[(size_t) i], Layout::sectionPageButtons, sectionImages[i], sectionPages[i],
                   local().pageIndex);
        addPageKey(ioPageButtons[(size_t) i], Layout::ioPageButtons, ioImages[i], i, local().viewValueE);
    }
}

void TopView::bindStatus()
{
    auto& engine = local();
    auto* mirror = CcontrolEngine::getMirror();
    // The library nodes of both engines are followed, because updateInfoLines reads from one or
    // the other depending on the library window mode. The tab and the mode are added since they
    // change the lines too.
    std::vector<ncl::Cnode*> library;
    for (auto* engineIn : {&engine, mirror})
        if (engineIn != nullptr)
        {
            auto* l = engineIn->library;
            library.insert(library.end(), {l->activeScene, l->activeShow, l->activeIndex, l->listPosition, l->scenes});
        }
    library.push_back(&pageParameters().libraryTab);
    library.push_back(&ce::getLibraryWindowMode());
    if (mirror != nullptr)
        library.push_back(mirror->globals->showScene);
    bindings.bind(libraryTag, library, [this] { updateInfoLines(); });

    // Status that paintCard and paintUsbDrive read for themselves while drawing. The callback
    // therefore passes no values on; it just repaints the area in which the two draw.
    std::vector<ncl::Cnode*> drive;
    for (const char* path :
         {"/$stat.usbstate", "/play.$actstate", "/rec.$actstate", "/$syscfg.$usbspd_act",
          "/cards.zlive.1.$stat.sdstate", "/cards.zlive.2.$stat.sdstate", "/cards.zlive.1.$stat.state",
          "/cards.zlive.2.$stat.state", "/cards.zmadi.$sfp1stat", "/cards.zmadi.$sfp2stat", "/cards.zmadi.$bncstat"})
        drive.push_back(aeNode(path));
    bindings.bind(driveTag, drive, [this] { repaint(usbAndCardArea); });

    // The solo mode and the SIP state are here for the indicator that paint draws, the others for
    // the clock texts and port states. One callback, updateClock, serves them together.
    std::vector<ncl::Cnode*> clock;
    for (const char* path : {"/cfg.solo.mode", "/$stat.sip", "/$globals.clkrate", "/$globals.clksrc", "/$stat.A.stat",
                             "/$stat.B.stat", "/$stat.C.stat"})
        clock.push_back(aeNode(path));
    if (audioEngine != nullptr)
        clock.push_back(audioEngine->msdMode);
    bindings.bind(clockTag, clock, [this] { updateClock(); });

    // The player's file name forms the information lines on page 29, so a new file has to rebuild
    // them.
    bindings.bind(playerFileTag, aeNode("/play.$actfile"), [this] { updateInfoLines(); });
    bindings.bindQuietly(networkTag, engine.localState->setup->network->status, [this] { followNetwork(); });
    bindings.bind(globalSafesTag, mirror != nullptr ? mirror->scopes : nullptr, [this] { updateGlobalSafes(); });
}

// Binds what decides the contents of the header. The source and output choices come first, then
// the page, then the selection, so the last callbacks work with the final page and fill in the
// selected strip and its safe state.
void TopView::bindPages()
{
    auto& engine = local();
    auto& pages = pageParameters();
    bindings.bind(sourceTag, {&pages.sourceGroup, &pages.sourceInput},
                  [this]
                  {
                      pageCheck();
                      updateHeaderTexts();
                  });
    bindings.bind(outputTag, &pages.outputIndex, [this] { updateHeaderTexts(); });
    // openIoPage changes the page whatever page is open. If it ran while the binding is being
    // made, the bar would leave the start page for a routing page, so this binding must not call
    // back at once.
    bindings.bindQuietly(ioPageTag, engine.viewValueE, [this] { openIoPage(); });
    bindings.bind(pageTag, {engine.pageIndex, engine.popupIndex, &pages.setupTab}, [this] { followPage(); });
    bindings.bind(selectionTag, {engine.selectedStrip, engine.consoleLock, &pages.inputIndex},
                  [this] { followSelection(); });
}

// ---- reading the state ----------------------------------------------------------------------------------------

int TopView::page() const
{
    return local().pageIndex->getIndex();
}

// Null without an engine or for a selection outside 0 to count - 1, and also when the engine's own
// entry is null. Callers have to test the result.
ae::Cchannel* TopView::selectedStrip() const
{
    const int s = local().selectedStrip->getIndex();
    return audioEngine != nullptr && s >= 0 && s < console::strips::count ? audioEngine->strips[s] : nullptr;
}

// The input page edits the strip named by inputIndex, which can differ from the console's
// selection. Header text, colour and icon of that page all come from here, so they cannot show two
// different strips.
ae::Cchannel* TopView::inputEditorStrip() const
{
    const int s = pageParameters().inputIndex.getIndex();
    return audioEngine != nullptr && s >= 0 && s < console::strips::count ? audioEngine->strips[s] : nullptr;
}

bool TopView::connected() const
{
    return local().isConnected();
}

// The one source for the header's rectangle, used both for painting it and for repainting it, so a
// change in the placement table reaches both.
juce::Rectangle<int> TopView::headerArea()
{
    return placed(Layout::statusHeader).boundsOf(0, width, height);
}

// ---- the layout -----------------------------------------------------------------------------------------------

juce::Component* TopView::childAt(int child, int n)
{
    // n picks a member of the three groups and is not range checked, so it must be 0 to 2. For
    // single children it has no effect.
    const auto i = (size_t) n;
    switch (child)
    {
        case Layout::numberLabel:
            return numberLabel.get();
        case Layout::nameLabel:
            return nameLabel.get();
        case Layout::safeButton:
            return safeButton.get();
        case Layout::globalSafesButton:
            return globalSafesButton.get();
        case Layout::clockBox:
            return clockBox.get();
        case Layout::syncBox:
            return syncBox.get();
        case Layout::portBoxes:
            return portBoxes[i].get();
        case Layout::linkBox:
            return linkBox.get();
        case Layout::msdBox:
            return msdBox.get();
        case Layout::prevButton:
            return prevButton.get();
        case Layout::nextButton:
            return nextButton.get();
        case Layout::settingsButton:
            return settingsButton.get();
        case Layout::resetButton:
            return resetButton.get();
        case Layout::toolboxButton:
            return toolboxButton.get();
        case Layout::sectionPageButtons:
            return sectionPageButtons[i].get();
        case Layout::ioPageButtons:
            return ioPageButtons[i].get();
        case Layout::statusHeader:
            return statusHeader.get();
        default:
            return nullptr;
    }
}

void TopView::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// ---- following the page and the selection ---------------------------------------------------------------------

void TopView::followPage()
{
    // The order matters. retargetStripBindings attaches the nodes of the strip that the new page
    // shows, and pageCheck then takes some of them off again, as with the input nodes while the
    // mix view's pop-up is open. Run the other way round, the bindings just removed would come
    // back.
    applyPageRules();
    retargetStripBindings(false);
    pageCheck();
    updateInfoLines();
}

// Passes true so that the safe key is bound anew as well: it belongs to the selected strip, while
// a mere page change leaves it as it is.
void TopView::followSelection()
{
    retargetStripBindings(true);
    updateHeaderTexts();
}

// Turns the routing keys' value into a page: 0 gives inputPage, 2 gives inputPage + 2.
// applyPageRules does the reverse when a routing page opens by another route, so a write that
// comes back through here leads to the page already open. Both rely on the routing pages having
// consecutive numbers.
void TopView::openIoPage()
{
    local().pageIndex->setInt(app::inputPage + local().viewValueE->getIndex(), ncl::noForce, ncl::editorSource);
}

void TopView::followNetwork()
{
    // Without a connection mouseDown no longer opens the two recorder windows and their fields are
    // not drawn, so windows still open are closed here.
    if (!connected())
    {
        toggleSdRecorderWindow(false);
        toggleUsbRecorderWindow(false);
    }
    // The card and USB fields show only while connected.
    repaint();
}

void TopView::applyPageRules()
{
    const int p = page();
    const bool ioPage = p >= app::inputPage && p <= app::outputPage;
    for (auto& key : ioPageButtons)
        key->setVisible(ioPage);
    // Keeps the routing keys in step when the page was reached by some other way than pressing one
    // of them.
    if (ioPage)
        local().viewValueE->setInt(p - app::inputPage, ncl::noForce, ncl::editorSource);

    updateHeaderTexts();

    const bool channelTools = p < 9 || p == app::lastHomePage;
    for (auto* key : {prevButton.get(), nextButton.get(), resetButton.get(), toolboxButton.get()})
        key->setVisible(channelTools);
    // These keys cover x 724 to 852, where the previous, next and reset keys also stand. A page in
    // this range must therefore not pass the channelTools test above, or the two sets would lie on
    // top of each other.
    for (auto& key : sectionPageButtons)
        key->setVisible(p >= app::mixviewPage && p <= app::faderAssignPage);
    settingsButton->setVisible(p == 4 || p == 12 || p == 13 || p == 15 || p == 23 || p == 28 || p == 29);
    globalSafesButton->setVisible(p == app::libraryPage);
}

// Points the bindings at the nodes behind the text now in the header. Which nodes these are
// depends on the page: the edited input's strip, the chosen user control section, the fader area
// and layer, nothing on the source and output pages, and otherwise the selected strip.
void TopView::retargetStripBindings(bool selectionChanged)
{
    const int p = page();
    auto& engine = local();
    auto follow = [this](const std::vector<ncl::Cnode*>& stripNodes, const std::vector<ncl::Cnode*>& inputNodes)
    {
        bindings.bind(shownStripTag, stripNodes, [this] { updateHeaderTexts(); });
        bindings.bind(shownInputTag, inputNodes, [this] { updateHeaderTexts(); });
    };
    // mainId is followed because stripColour darkens the header when it is 0. altsrc is followed
    // on request, since the header marks an alternative source for the selected strip but not for
    // the strip of the input page. A null strip leaves both lists empty.
    auto followStrip = [&follow](const ae::Cchannel* strip, bool withAlt)
    {
        std::vector<ncl::Cnode*> stripNodes;
        std::vector<ncl::Cnode*> inputNodes;
        if (strip != nullptr)
        {
            stripNodes = {strip->activeCol, strip->activeName, strip->activeIcon};
            if (auto* input = strip->input)
                inputNodes = {input->mainId, withAlt ? input->altsrc : nullptr};
        }
        follow(stripNodes, inputNodes);
    };

    if (p == app::inputPage)
        followStrip(inputEditorStrip(), false);
    else if (p == app::ccEditPage)
        follow({engine.viewValueA}, {});
    else if (p == app::faderAssignPage)
        follow({engine.localState->areaId, engine.localState->layerId}, {});
    else if (p == app::sourcePage || p == app::outputPage)
        follow({}, {});
    else
        followStrip(selectedStrip(), true);

    // The safe string depends on the selected strip alone, so the page does not matter here.
    // Strips of one kind share a string; the flag is read from it at the position of the strip's
    // number, so a move within a kind also needs a fresh look at it.
    if (selectionChanged)
    {
        auto* strip = selectedStrip();
        auto* safes = strip != nullptr ? safesStringOf(*strip) : nullptr;
        bindings.bind(safeTag, safes, [this] { updateSafeState(); });
        // Bound, the safe key has shown its state; unbound, it shows "not safe".
        if (safes == nullptr)
            updateSafeState();
    }
}

// Takes off bindings whose changes must not touch the header on the current page. While the mix
// view's pop-up is open the header stays as it was, so the input nodes are let go. It has to
// follow retargetStripBindings, which would attach them again.
void TopView::pageCheck()
{
    const int p = page();
    if (p == app::sourcePage)
        bindings.unbind(shownStripTag);
    if (p == app::sourcePage || (p == app::mixviewPage && local().popupIndex->isOn()))
        bindings.unbind(shownInputTag);
    repaint(headerArea());
}

// Sets the number, name and colour for the page; paintHeader draws from them later. The order of
// the branches is a priority: named pages first, then the mix view's pop-up, then the console
// lock, then the selected strip. The lock leaves the texts but makes the header grey0, the colour
// of the labels, so they vanish into it on pages that paint headerColour.
void TopView::updateHeaderTexts()
{
    const int p = page();
    auto& engine = local();
    const auto grey0 = paletteColour(gui_modules::grey0);
    // Colours and altShown are reset first because some branches change them. Otherwise the dim
    // text of the mute groups page or the alternative source mark would survive into the next
    // page.
    numberLabel->setColour(juce::Label::textColourId, grey0);
    nameLabel->setColour(juce::Label::textColourId, grey0);
    altShown = false;

    auto setTexts = [this](const juce::String& number, const juce::String& name)
    {
        numberLabel->setText(number, juce::dontSendNotification);
        nameLabel->setText(name, juce::dontSendNotification);
    };
    // The strip's colour, darkened to half when its input's mainId is 0. A strip without an input
    // or without that parameter keeps its full colour.
    auto stripColour = [](const ae::Cchannel& strip)
    {
        const auto colour = gui_modules::channelColour(ncl::indexOf(strip.activeCol));
        const auto* id = strip.input != nullptr ? strip.input->mainId : nullptr;
        return id != nullptr && id->getValue() == 0.0f ? dimmed(colour) : colour;
    };
    auto dimLabels = [this]
    {
        numberLabel->setColour(juce::Label::textColourId, juce::Colour(dimText));
        nameLabel->setColour(juce::Label::textColourId, juce::Colour(dimText));
    };

    if (p == app::inputPage)
    {
        if (auto* strip = inputEditorStrip())
        {
            setTexts(displayText(strip), gui_modules::copiedText(strip->activeName));
            headerColour = stripColour(*strip);
        }
    }
    else if (p == app::sourcePage)
    {
        auto& pages = pageParameters();
        // The number of the source is worked out from the group's value, while the caption is
        // looked up by the group's index plus one: index 0 takes the caption of sourceGroup(1).
        const int group = (int) pages.sourceGroup.getValue();
        const int number = ae::sourceNumberOf(group, pages.sourceInput.getIndex());
        auto* source = audioEngine != nullptr && audioEngine->io != nullptr ? audioEngine->io->source(number) : nullptr;
        setTexts(displayText(source, 7), ae::sourceGroup(pages.sourceGroup.getIndex() + 1).label);
        headerColour = paletteColour(gui_modules::grey5);
    }
    else if (p == app::outputPage)
    {
        const int o = pageParameters().outputIndex.getIndex();
        auto* output = audioEngine != nullptr && audioEngine->io != nullptr && o < ae::ioOutputCount
                           ? audioEngine->io->outputs[o]
                           : nullptr;
        // Without an output the group falls back to 0 for the caption, and displayText shows "?"
        // as the number.
        const int group = output != nullptr ? output->outputGroup : 0;
        setTexts(displayText(output, 7), ae::outputGroup(group).label);
        headerColour = paletteColour(gui_modules::grey5);
    }
    else if (p == app::libraryPage || p == 29)
        setTexts({}, {});
    else if (p == app::ccEditPage)
    {
        juce::String section;
        auto* mirror = CcontrolEngine::getMirror();
        // Counts down while walking the sections. With position 2 the first child takes it to 1,
        // the second to 0, and the third finds 0 and gives its name. A negative position starts no
        // walk and leaves the name empty.
        int position = (int) engine.viewValueA->getValue();
        for (auto* child = mirror != nullptr && position >= 0 ? mirror->userControls->getFirstChild() : nullptr;
             child != nullptr; child = child->getNextSibling())
        {
            if (position-- == 0)
            {
                section = displayText(child);
                break;
            }
            // The siblings can form a ring that leads back to the first child. Without this test,
            // a position beyond the last section would go round again and name the wrong one.
            if (child->getNextSibling() == mirror->userControls->getFirstChild())
                break;
        }
        setTexts({}, section);
        nameLabel->setColour(juce::Label::textColourId, juce::Colour(dimText));
    }
    else if (p == app::mixviewPage && engine.popupIndex->isOn())
    {
        // The mix view's pop-up keeps the header as it is.
    }
    else if (p == app::muteGroupsPage)
    {
        setTexts({}, "MUTE GROUPS");
        nameLabel->setColour(juce::Label::textColourId, juce::Colour(dimText));
        headerColour = paletteColour(gui_modules::grey2);
    }
    else if (p == app::faderAssignPage || p == app::lastPage)
    {
        auto* areaId = engine.localState->areaId;
        auto* mirror = CcontrolEngine::getMirror();
        auto* area = mirror != nullptr ? mirror->getArea(areaId->getIndex()) : nullptr;
        // The layer name is held in a string of its own, so the pointer from c_str stays valid
        // while setTexts copies it into the label. Without an area the name is empty.
        const auto layerName =
            area != nullptr ? area->copiedLayerName(engine.localState->layerId->getIndex()) : std::string();
        setTexts(ncl::textOf(areaId), layerName.c_str());
        dimLabels();
        headerColour = paletteColour(gui_modules::grey2);
    }
    else if (ncl::isOn(engine.consoleLock))
        headerColour = paletteColour(gui_modules::grey0);
    else if (auto* strip = selectedStrip())
    {
        setTexts(displayText(strip), gui_modules::copiedText(strip->activeName));
        headerColour = stripColour(*strip);
        if (auto* alt = strip->input != nullptr ? strip->input->altsrc : nullptr)
        {
            // While the alternative source is off, the number takes the header's colour, because
            // paintHeader then puts a solid grey0 box behind it. While it is on, the box is filled
            // with the header's colour and the number stays grey0.
            altShown = true;
            altOn = alt->isOn();
            if (!altOn)
                numberLabel->setColour(juce::Label::textColourId, headerColour);
        }
    }
    repaint(headerArea());
}

void TopView::updateSafeState()
{
    auto* strip = selectedStrip();
    // Reads the string that retargetStripBindings bound, so display and press work on the same
    // one. A missing strip, binding or text counts as not safe.
    auto* safes = bindings.parameterOf(safeTag);
    bool safe = false;
    if (strip != nullptr && safes != nullptr && safes->getString() != nullptr)
        safe = safes->isFlagSet(strip->number);
    // The state comes from the console, so the key is set silently. A notification would reach the
    // listeners as if the user had acted.
    safeButton->setToggleState(safe, juce::dontSendNotification);
    safeButton->icon = resources::getImage(safe ? "lockX24Y24_png" : "unlockX24Y24_png");
    safeButton->repaint();
}

void TopView::setInfoLine(gui_modules::TextLabel& line, const std::string& text)
{
    gui_modules::setLabelText(&line, text.c_str(), (int) text.size());
}

// Page 29 describes the player's file and the library page the active show or scene; other pages
// use a default InfoLines. The library is the local one when the window mode asks for it or when
// there is no mirror to read.
void TopView::updateInfoLines()
{
    const int p = page();
    auto& engine = local();
    auto& pages = pageParameters();
    app::InfoLines lines;
    if (p == 29)
        lines = app::playerInfoLines(gui_modules::copiedText(aePar("/play.$actfile")).toStdString());
    else if (p == app::libraryPage)
    {
        const bool localLibrary = ce::getLibraryWindowMode().getIndex() != 0;
        auto* mirror = CcontrolEngine::getMirror();
        const auto& library = localLibrary || mirror == nullptr ? engine : *mirror;
        lines = app::libraryInfoLines(libraryViewOf(library), localLibrary, pages.libraryTab.getIndex());
    }

    setInfoLine(*infoLine1, lines.first);
    setInfoLine(*infoLine2, lines.second);
    infoLine1->setTopLeftPosition(23, lines.firstY);
    infoLine1->setVisible(lines.firstShown);
    infoLine2->setVisible(lines.secondShown);
    const auto area = headerArea();
    const bool showScene = ncl::isOn(engine.globals->showScene);
    // With the header's right edge at 452, the second line starts at 452 - 178 = 274 and y 2,
    // which leaves the left part to number and name. Otherwise it starts at 24 and y 4.
    if (showScene && p != app::libraryPage)
        infoLine2->setTopLeftPosition(area.getRight() - 178, 2);
    else
        infoLine2->setTopLeftPosition(24, 4);
    repaint(area);
}

// One flag in one of the strings is enough to turn the key to a red closed lock. Null strings are
// skipped, and without a mirror or its scopes nothing counts as safe, so the key shows the green
// open lock.
void TopView::updateGlobalSafes()
{
    auto* mirror = CcontrolEngine::getMirror();
    bool allClear = true;
    if (mirror != nullptr && mirror->scopes != nullptr)
    {
        auto* scopes = mirror->scopes;
        std::vector<ncl::CparStr*> strings{scopes->channels, scopes->aux,  scopes->buses,      scopes->mains,
                                           scopes->matrices, scopes->dcas, scopes->muteGroups, scopes->fx,
                                           scopes->custom,   scopes->setup};
        // The three loop limits must not exceed the lengths of the arrays sources, outputs and
        // areas. Together with the ten above they make 39 strings, and a new kind of scope has to
        // be added here to affect the key.
        for (int i = 0; i < 12; ++i)
            strings.push_back(scopes->sources[i]);
        for (int i = 0; i < 10; ++i)
            strings.push_back(scopes->outputs[i]);
        for (int i = 0; i < 7; ++i)
            strings.push_back(scopes->areas[i]);
        for (auto* string : strings)
            if (string != nullptr && !string->noFlagsSet())
                allClear = false;
    }
    const juce::Colour colour(allClear ? globalClear : globalSafe);
    globalSafesButton->onColour = juce::Colours::black;
    globalSafesButton->offColour = colour;
    globalSafesButton->caption.setColour(juce::Label::textColourId, colour);
    globalSafesButton->icon = resources::getImage(allClear ? "unlockX24Y24_png" : "lockX24Y24_png");
    globalSafesButton->listenCallback(0, nullptr);
    globalSafesButton->repaint();
}

void TopView::updateClock()
{
    clockBox->setText(ncl::textOf(aePar("/$globals.clkrate"), true));
    syncBox->setText(ncl::textOf(aePar("/$globals.clksrc")));
    msdBox->setVisible(audioEngine != nullptr && audioEngine->msdMode->isOn());
    repaint(sipIndicatorArea);
}

// Paints back to front: the fill, the fields, then the icons on top of them. Most status is read
// afresh here, so a binding that wants a new picture just has to call repaint. The card and USB
// parts are tied to the connection twice, once for the field and once for the icon.
void TopView::paint(juce::Graphics& g)
{
    const int p = page();
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(safeField, fieldCorner);
    g.fillRoundedRectangle(statusField, fieldCorner);
    const int cardType = ncl::indexOf(aePar("/cards.$type"));
    if (connected())
    {
        g.fillRoundedRectangle(usbField, fieldCorner);
        if (cardType >= liveCard && cardType <= wsgCard)
            g.fillRoundedRectangle(cardField, fieldCorner);
    }
    // On the setup page the field turns to grey5. The icon's neutral colour changes the opposite
    // way, to grey0, as grey5 on grey5 could not be seen.
    g.setColour(paletteColour(p == app::setupPage ? gui_modules::grey5 : gui_modules::grey2));
    g.fillRoundedRectangle(networkField, fieldCorner);

    using console::NetworkStatus;
    const int status = local().localState->setup->network->status->getIndex();
    const auto wifi = status == console::toInt(NetworkStatus::consolesListed) ? paletteColour(gui_modules::paletteAmber)
                      : status == console::toInt(NetworkStatus::connected)    ? paletteColour(gui_modules::paletteGreen)
                      : status == unnamedNetworkStatus
                          ? paletteColour(gui_modules::paletteRed)
                          : paletteColour(p == app::setupPage ? gui_modules::grey0 : gui_modules::grey5);
    drawTinted(g, "wifi_png", 946, 6, wifi);

    paintHeader(g);

    const bool sipMode = ncl::indexOf(aePar("/cfg.solo.mode")) == soloModeSip;
    // The colour is set before the choice of image because the inactive indicator is a mask filled
    // with it: yellow in SIP mode, otherwise grey4. The active image brings its own colours.
    g.setColour(sipMode ? paletteColour(gui_modules::paletteYellow) : paletteColour(gui_modules::grey4));
    if (ncl::isOn(aePar("/$stat.sip")))
        drawUntinted(g, "indicatorSIPactiveX14Y14_png", 510, 10);
    else
        g.drawImageAt(resources::getImage("indicatorSIPX14Y14_png"), 510, 10, true);

    if (connected())
    {
        paintCard(g);
        paintUsbDrive(g);
    }
}

void TopView::paintHeader(juce::Graphics& g)
{
    const int p = page();
    const auto area = headerArea().toFloat();
    auto fill = [&](juce::Colour colour)
    {
        g.setColour(colour);
        g.fillRoundedRectangle(area, 4.0f);
    };
    // Icon 0 means that none is chosen, and a null strip is treated the same way, so nothing is
    // drawn for either.
    auto largeIcon = [&](const ae::Cchannel* strip)
    {
        const int icon = strip != nullptr ? ncl::indexOf(strip->activeIcon) : 0;
        if (icon != 0)
            strips::drawChannelIconLarge(g, headerIconX, 0, icon, paletteColour(gui_modules::grey0));
    };

    // Pages with a look of their own return from their case. Some use a fixed colour in place of
    // headerColour, so a change to that value in updateHeaderTexts does not show on them. The mute
    // groups and fader pages fill nothing and leave the grey0 ground of paint.
    switch (p)
    {
        case app::inputPage:
            fill(headerColour);
            largeIcon(inputEditorStrip());
            return;
        case app::sourcePage:
        case app::outputPage:
            fill(juce::Colour(dimText));
            return;
        case app::libraryPage:
        {
            auto* mirror = CcontrolEngine::getMirror();
            // A show active in either the local or the mirrored library makes the header blue;
            // orange means that neither names one.
            const bool show = *ncl::textOf(local().library->activeShow) != 0 ||
                              (mirror != nullptr && !ncl::copiedText(mirror->library->activeShow).empty());
            fill(juce::Colour(show ? showBlue : snapshotOrange));
            return;
        }
        case app::ccEditPage:
            fill(juce::Colour(ccFill));
            drawTinted(g, "panX24Y24_png", 74, 0, juce::Colour(dimText));
            return;
        case app::muteGroupsPage:
            drawTinted(g, "muteX24Y24_png", 74, 0, paletteColour(gui_modules::paletteRed));
            return;
        case app::faderAssignPage:
        {
            g.setColour(juce::Colour(dimText));
            g.drawImageWithin(resources::getImage("navLayersX24Y24_png"), 74, 8, 32, 32,
                              juce::RectanglePlacement::centred, true);
            return;
        }
        case 29:
            fill(juce::Colour(playerBlue));
            return;
        default:
            break;
    }
    if (p == app::mixviewPage && local().popupIndex->isOn())
    {
        fill(headerColour);
        return;
    }
    fill(headerColour);
    if (altShown)
    {
        // The outer box is 60 x 32 and the inner one 54 x 26, set in by 3 on each side. With the
        // alternative source on, a grey0 frame 3 wide remains; with it off, the box stays solid.
        g.setColour(paletteColour(gui_modules::grey0));
        g.fillRoundedRectangle(8.0f, 8.0f, 60.0f, 32.0f, 4.0f);
        if (altOn)
        {
            g.setColour(headerColour);
            g.fillRoundedRectangle(11.0f, 11.0f, 54.0f, 26.0f, 2.0f);
        }
    }
    largeIcon(selectedStrip());
}

void TopView::paintCard(juce::Graphics& g)
{
    const int cardType = ncl::indexOf(aePar("/cards.$type"));
    if (cardType == liveCard)
    {
        const char* const plainImages[] = {"SDCardAX18Y22_png", "SDCardBX18Y22_png"};
        const char* const stateImages[2][3] = {
            {"SDCardAPauseX18Y22_png", "SDCardAPlayX18Y22_png", "SDCardARecordX18Y22_png"},
            {"SDCardBPauseX18Y22_png", "SDCardBPlayX18Y22_png", "SDCardBRecordX18Y22_png"}};
        for (int slot = 0; slot < 2; ++slot)
        {
            // The paths count the slots from 1, while the image arrays and the loop count from 0:
            // slot 0 reads "/cards.zlive.1.$stat.".
            const juce::String base = "/cards.zlive." + juce::String(slot + 1) + ".$stat.";
            const int sdState = ncl::indexOf(aePar((base + "sdstate").toRawUTF8()));
            // States 1, 2 and 3 choose the pause, play and record images, hence state - 1 as the
            // index. Another state, or an sdstate of 0, gives the plain card, which is grey5 for
            // sdstate 0 and grey8 otherwise.
            const int state = ncl::indexOf(aePar((base + "state").toRawUTF8()));
            const int x = slot == 0 ? 648 : 676;
            const auto tint = paletteColour(sdState == 0 ? gui_modules::grey5 : gui_modules::grey8);
            if (sdState != 0 && state >= 1 && state <= 3)
                drawUntinted(g, stateImages[slot][state - 1], x, 4);
            else
                drawTinted(g, plainImages[slot], x, 4, tint);
        }
    }
    else if (cardType == danteCard)
        drawTinted(g, "dante36X15Y18_png", 662, 6, paletteColour(gui_modules::grey8));
    else if (cardType == madiCard)
    {
        drawTinted(g, "Card_Madi_Notch_png", 648, 4, paletteColour(gui_modules::grey8));
        auto cell = [&](const char* image, const char* path, int x, int y, int h)
        {
            // The image holds its states one below another, 11 pixels apart, so state 2 is cut out
            // from row 22. The step stays 11 for the SFP cells too, although just the upper 7 rows
            // of each are drawn.
            const int row = 11 * ncl::indexOf(aePar(path));
            g.drawImage(resources::getImage(image), x, y, 11, h, 0, row, 11, h);
        };
        cell("SFPH11_png", "/cards.zmadi.$sfp2stat", 656, 24, 7);
        cell("SFPH11_png", "/cards.zmadi.$sfp1stat", 675, 24, 7);
        cell("BNCH11_png", "/cards.zmadi.$bncstat", 693, 20, 11);
    }
    else if (cardType == wsgCard)
        drawTinted(g, "Card_WSG_Notch_png", 648, 4, paletteColour(gui_modules::grey8));
}

void TopView::paintUsbDrive(juce::Graphics& g)
{
    // The mark is drawn before the drive state is looked at, since several of the branches below
    // return early.
    if (!ncl::isOn(aePar("/$syscfg.$usbspd_act")))
    {
        g.setColour(juce::Colour(fsMark));
        g.fillRoundedRectangle(630.0f, 6.0f, 12.0f, 10.0f, 2.0f);
        g.setColour(juce::Colours::black);
        g.setFont(gui_modules::arialFont(10.0f));
        g.drawText("FS", 630, 6, 12, 10, juce::Justification::centred, false);
    }

    // State 2 draws the green drive, 1 the error image, and values other than 3 a grey one. With 3
    // the recorder and the player decide, and amber remains if neither is active on a file that
    // counts here.
    const int usb = ncl::indexOf(aePar("/$stat.usbstate"));
    if (usb == 2)
        return drawTinted(g, "USBDriveStatX18Y22_png", 604, 2, juce::Colour(greenDrive));
    if (usb == 1)
        return drawUntinted(g, "USBDriveErrorX18Y22_png", 604, 2);
    if (usb != 3)
        return drawTinted(g, "USBDriveStatX18Y22_png", 604, 2, paletteColour(gui_modules::grey5));

    // An active state counts unless its file text begins with 'I'. An empty text counts as well,
    // so activity is shown before a file name is known.
    auto activeOutsideInternal = [](const char* statePath, const char* filePath)
    {
        const std::string file = ncl::copiedText(aePar(filePath));
        return ncl::isOn(aePar(statePath)) && (file.empty() || file[0] != 'I');
    };
    // Recording is tested before playing, so it wins when both are active. Both branches return
    // even for a state above 3, which leaves the field without a drive icon.
    if (activeOutsideInternal("/rec.$actstate", "/rec.$actfile"))
    {
        const char* const images[] = {"USBDriveRecordX18Y22_png", "USBDriveRecordPauseX18Y22_png",
                                      "USBDriveErrorX18Y22_png"};
        const int state = ncl::indexOf(aePar("/rec.$actstate"));
        if (state >= 1 && state <= 3)
            drawUntinted(g, images[state - 1], 604, 2);
        return;
    }
    if (activeOutsideInternal("/play.$actstate", "/play.$actfile"))
    {
        const char* const images[] = {"USBDrivePlayX18Y22_png", "USBDrivePauseX18Y22_png", "USBDriveErrorX18Y22_png"};
        const int state = ncl::indexOf(aePar("/play.$actstate"));
        if (state >= 1 && state <= 3)
            drawUntinted(g, images[state - 1], 604, 2);
        return;
    }
    drawTinted(g, "USBDriveStatX18Y22_png", 604, 2, paletteColour(gui_modules::paletteAmber));
}

// Sorts a press by x alone, from left to right: header, status boxes, USB, card, network. The USB
// and card ranges respond while connected, matching the fields that paint shows.
void TopView::mouseDown(const juce::MouseEvent& event)
{
    const int x = event.x;
    const int p = page();
    pressPosition = event.getPosition();
    auto& engine = local();
    if (x <= 455)
    {
        if (x <= 89 && (p < 14 || p == app::mixviewPage || p == 25 || p == app::lastPage))
            return showChannelSelect(*numberLabel);
        // A right click or Ctrl click opens the pop-up at once by calling the timer's own handler.
        // Otherwise the timer starts if touchHoldOn is set; with it off, no timer runs, and so the
        // release in mouseUp does nothing either.
        if (event.mods.isCtrlDown() || event.mods.isRightButtonDown())
            timerCallback();
        else if (engine.localPrefs->touchHoldOn->isOn())
            startTimer(holdMs);
        return;
    }
    if (x >= 500 && x <= 599)
    {
        engine.pageIndex->setInt(app::setupPage, ncl::noForce, ncl::editorSource);
        pageParameters().setupTab.setIndex(2, ncl::noForce, ncl::editorSource);
        return;
    }
    if (connected() && x >= 600 && x < 656)
        return toggleUsbRecorderWindow(true);
    if (connected() && x >= 664 && x < 728)
    {
        // The live card opens the recorder window and the MADI card its settings. For other card
        // types the press ends here without effect.
        const int cardType = ncl::indexOf(aePar("/cards.$type"));
        if (cardType == liveCard)
            toggleSdRecorderWindow(true);
        else if (cardType == madiCard)
            showMadiConfig(getScreenBounds().expanded(128, 0));
        return;
    }
    if (x >= 944 && x <= 983)
    {
        // The network field works as a toggle. The first press remembers the current page and
        // opens setup on tab 0; a press on the setup page goes back to the remembered one. A
        // negative pageBeforeSetup means that none has been remembered.
        if (p == app::setupPage && pageBeforeSetup >= 0)
            engine.pageIndex->setInt(pageBeforeSetup, ncl::noForce, ncl::editorSource);
        else
        {
            pageBeforeSetup = p;
            engine.pageIndex->setInt(app::setupPage, ncl::noForce, ncl::editorSource);
            pageParameters().setupTab.setIndex(0, ncl::noForce, ncl::editorSource);
        }
    }
}

// Stopping the timer cancels both outcomes of the press: the hold no longer fires, and mouseUp
// finds no running timer and returns.
void TopView::mouseDrag(const juce::MouseEvent& event)
{
    if (event.getDistanceFromDragStart() >= dragStop)
        stopTimer();
}

// A running timer is the sign that the press began on the header, was short and hardly moved. Such
// a tap goes back to page 0 and clears the recorder message, the pop-up and the chosen tool.
void TopView::mouseUp(const juce::MouseEvent& event)
{
    if (event.x > 455 || !isTimerRunning())
        return;
    stopTimer();
    auto& engine = local();
    engine.pageIndex->setIndex(0, ncl::noForce, ncl::editorSource);
    engine.recorderMessageIndex->setIndex(0, ncl::noForce, ncl::editorSource);
    engine.popupIndex->setIndex(0, ncl::noForce, ncl::editorSource);
    engine.toolValue->setIndex(0, ncl::noForce, ncl::editorSource);
}

// JUCE timers repeat until stopped, so without the stop the pop-up would be opened again every 750
// ms. The stop also keeps the release that follows from counting as a tap.
void TopView::timerCallback()
{
    stopTimer();
    showNameIconColour(*nameLabel, local().selectedStrip->getIndex());
}

void TopView::buttonClicked(juce::Button* button)
{
    if (button == safeButton.get())
    {
        // The flag is written at the strip's number, the same position that updateSafeState reads:
        // a blank when the key shows safe, '+' when it does not. The key's look is not changed
        // here; it follows when the bound string reports the change.
        auto* strip = selectedStrip();
        auto* safes = bindings.parameterOf(safeTag);
        if (strip != nullptr && safes != nullptr)
            safes->setChar(strip->number, safeButton->getToggleState() ? ' ' : '+', ncl::noForce, ncl::editorSource);
    }
    else if (button == globalSafesButton.get())
        showConsoleSafes(*globalSafesButton);
    else if (button == prevButton.get())
        local().selectedStrip->stepBy(-1);
    else if (button == nextButton.get())
        local().selectedStrip->stepBy(1);
}
