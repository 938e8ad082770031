// The connection page: discovery, the device list and its table, the buttons and what they show of the connection.
#include "setup/ConnectPage.h"

#include "ae/Csysconfig.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/ZarnListBox.h"
#include "link/Link.h"
#include "resources/ImageCatalogue.h"
#include "setup/SetupPageStyle.h"
#include "shell/ConsoleFirmware.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using Layout = ConnectPage::Layout;

// Searches the network for consoles, lists those that answer and shows the state of the connection
// to the selected one. A timer sends rounds of probes; each answer given to addDevice becomes an
// element of deviceList, from which the table draws its rows. Selecting a row copies its details
// into sequence, which does the connecting, synchronising and disconnecting, and the page's
// buttons follow through callbacks and bound parameters. deviceCount has to match the list, and
// selectedRow is -1 while no device is selected.
constexpr Placement Layout::placements[Layout::childCount] = {
    {selectConsoleLabel, 4, 6, 320, 36},
    {table, 4, 52, 372, 224},
    {rescanButton, 280, 10, 80, 28},
    {manualLabel, 4, 288, 380, 36},
    {addressBox, 20, 346, 240, 28},
    {scanButton, 280, 346, 80, 28},
    {connectLabel, 388, 6, 420, 36},
    {connectButton, 420, 64, 148, 36},
    {syncButton, 420, 112, 148, 36},
    {autoConnectLabel, 620, 64, 140, 32},
    {autoSyncLabel, 620, 112, 140, 32},
    {autoConnectSwitch, 780, 62, 44, 36},
    {autoSyncSwitch, 780, 110, 44, 36},
    {informationLabel, 388, 174, 420, 36},
    {nameCaption, 620, 228, 160, 20},
    {nameValue, 620, 248, 200, 20},
    {ipCaption, 620, 278, 160, 20},
    {ipValue, 620, 298, 200, 20},
    {firmwareCaption, 620, 328, 160, 20},
    {firmwareValue, 620, 348, 212, 20},
    {directionLabel, 840, 6, 260, 36},
    {directionSwitch, 900, 56, 144, 64},
    {modelLabel, 840, 134, 260, 36},
    {modelButton, 892, 180, 160, 40},
    {computerLabel, 840, 230, 260, 36},
    {addressesLabel, 840, 280, 130, 20},
    // Eighteen apart and twenty high: each address label reaches two pixels into the next one's top.
    {hostAddressLabels, 970, 280, 130, 20, 5, 0, 18},
};

namespace
{
constexpr juce::uint32 accentOn = 0xfffac536;
constexpr juce::uint32 captionOff = 0xffcbcbcb;
constexpr juce::uint32 selectedRowText = 0xff4cf0fa;
constexpr juce::uint32 dirtyFirmware = 0xffe02040;
constexpr juce::uint32 otherFirmware = 0xfff2dd00;
constexpr juce::uint32 versionText = 0xff8e8e8e;
constexpr const char* consoleMirrorModel = "kpl-full";
constexpr const char* pageVersion = "3.3.4";

// placed() uses the child id as an index, so a row out of enum order would give a widget another
// one's rectangle; this stops the build instead.
static_assert(setup::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

constexpr const Placement& placed(Layout::Child child)
{
    return Layout::placements[child];
}

/** A rectangle of the page's own painting, in the page's coordinates. */
struct Area
{
    int x, y, w, h;

    juce::Rectangle<int> bounds() const { return {x, y, w, h}; }
};

/** What the page paints behind its children, in this order; the divider stands between the connection keys and
    the AUTO switches. */
using setup::PaintedArea;
constexpr PaintedArea paintedAreas[] = {
    // The title bars,
    {0, 6, 380, 36, gui_modules::grey1},
    {0, 288, 380, 36, gui_modules::grey1},
    {388, 6, 444, 36, gui_modules::grey1},
    {388, 174, 444, 36, gui_modules::grey1},
    {840, 6, 260, 36, gui_modules::grey1},
    {840, 134, 260, 36, gui_modules::grey1},
    {840, 230, 260, 36, gui_modules::grey1},
    // the panels under them,
    {0, 48, 380, 232, gui_modules::grey2},
    {0, 330, 380, 62, gui_modules::grey2},
    {388, 48, 444, 120, gui_modules::grey2},
    {388, 216, 444, 176, gui_modules::grey2},
    {840, 48, 260, 80, gui_modules::grey2},
    {840, 176, 260, 48, gui_modules::grey2},
    {840, 272, 260, 120, gui_modules::grey2},
    // the divider.
    {604, 64, 2, 84, gui_modules::grey4},
};
constexpr Area versionArea{840, 370, 252, 20};
// The frame reaches four pixels beyond the picture on each side: 200 by 140 becomes 208 by 148.
constexpr Area pictureFrame{400, 228, 208, 148};
constexpr float pictureFrameCorner = 4.0f;
/** The selected console's picture, and the part of its image that shows. */
constexpr Area picture{404, 232, 200, 140};
// The 400 by 280 cut is drawn at 200 by 140, exactly half size. Changing one rectangle without the
// other would distort the picture.
constexpr Area pictureSource{40, 0, 400, 280};

/** The icon of each option module type from 1 on; type 0 shows none. */
struct ModuleIcon
{
    const char* image;
    int x, y;
};
// Entry 0 belongs to module type 1 and entry 1 to type 2. A new icon must also fit into
// moduleIconArea, or a change of type would leave part of it on screen.
constexpr ModuleIcon moduleIcons[] = {{"dante36X15Y18_png", 780, 334}, {"wsg36X42Y18_png", 740, 334}};
/** Covers every module icon: repainted when the module type changes. */
constexpr Area moduleIconArea{740, 334, 84, 36};

std::unique_ptr<gui_modules::TextLabel> label(Layout::Child child, float points, juce::Colour colour,
                                              const char* caption, juce::Justification justification)
{
    return setup::label(placed(child), caption, points, colour, justification);
}

/** A title on a title bar. */
std::unique_ptr<gui_modules::TextLabel> title(Layout::Child child, const char* caption)
{
    return setup::title(placed(child), caption);
}

/** A key of the page: outlined, amber when on, light grey captions. */
std::unique_ptr<gui_modules::TxtButton> key(Layout::Child child, const char* caption)
{
    auto button = std::make_unique<gui_modules::TxtButton>(placed(child).w, placed(child).h, caption,
                                                           gui_modules::TxtButton::outlinedKey);
    button->onColour = juce::Colour(accentOn);
    button->offColour = juce::Colour(captionOff);
    button->setTextColours(juce::Colour(0xff000000), juce::Colour(captionOff));
    return button;
}

std::unique_ptr<gui_modules::OnOffSwitch> onOffSwitch(Layout::Child child, ncl::Cpar* parameter)
{
    return setup::onOffSwitch(placed(child), parameter);
}
} // namespace

// The local control engine and its setup must exist before the page is built, since they are read
// here without a check. The widgets come first, then the watcher and the bindings whose callbacks
// use them, and last the first scan, which needs the table, the connect button and the network
// nodes.
ConnectPage::ConnectPage(ProbeSender sender)
    : sendProbe(std::move(sender)), network(CcontrolEngine::getLocal()->localState->setup->network),
      prefs(CcontrolEngine::getLocal()->localPrefs), cellFont(gui_modules::arialFont(16.0f))
{
    fixedIp.defineString("fixedIP", nullptr, 0, 16);
    // A caller may pass its own sender; an empty one is replaced by the link's discovery call.
    if (!sendProbe)
        sendProbe = [](const juce::String& address) { linkSendDiscovery(address.toRawUTF8()); };
    buildConsoleList();
    buildManualAddress();
    buildConnectKeys();
    buildConsoleInformation();
    buildSyncDirection();
    buildModelChoice();
    buildThisComputer();
    showingWatcher = std::make_unique<setup::ShowingWatcher>(*this, [this] { showingChanged(); });
    bindConnectionState();
    rescan();
}

// The sources of callbacks are shut off before the widgets go: the timer, the showing watcher and
// the parameter bindings. The table holds a plain pointer to the page as its model, so it is
// cleared while the page is still whole.
ConnectPage::~ConnectPage()
{
    stopTimer();
    showingWatcher.reset();
    bindings.unbindAll();
    table->setModel(nullptr);
}

// A text editor makes the toolkit poll the pointer ten times a second and blink its caret for as long as it lives,
// even on a hidden page; the page is built at start-up and mostly hidden, so its address box lives only while the
// page shows. The text stays in fixedIp: a box about to go commits what was typed, as a loss of focus would.
void ConnectPage::showingChanged()
{
    if (isShowing())
        getAddressBox();
    else if (addressBox != nullptr)
    {
        addressBox->commitText();
        addressBox.reset();
    }
}

// Creates the box on first use, so a caller such as the SCAN key gets a valid one even if none
// exists at that moment.
gui_modules::Textbox& ConnectPage::getAddressBox()
{
    if (addressBox == nullptr)
    {
        const auto& at = placed(Layout::addressBox);
        addressBox = std::make_unique<gui_modules::Textbox>(at.w, at.h, &fixedIp);
        addressBox->setReadOnly(false);
        addressBox->setFont(gui_modules::arialFont(20.0f));
        // Fifteen characters hold the longest dotted address, four groups of three digits and
        // three dots. The filter checks characters and length, not whether the text is a valid
        // address.
        addressBox->setInputRestrictions(15, "0123456789.");
        addressBox->setSelectAllWhenFocused(true);
        addressBox->setTooltip("\"xxx.xxx.xxx.xxx\"");
        addressBox->addListener(this);
        addAndMakeVisible(*addressBox);
        // The last layout skipped the missing box, so it gets its place here.
        resized();
    }
    return *addressBox;
}

// ---- building -------------------------------------------------------------------------------------------------

void ConnectPage::buildConsoleList()
{
    selectConsoleLabel = title(Layout::selectConsoleLabel, "SELECT CONSOLE");
    table = std::make_unique<juce::TableListBox>("device list table", this);
    rescanButton = key(Layout::rescanButton, "RESCAN");

    auto& header = table->getHeader();
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable |
                      juce::TableHeaderComponent::draggable | juce::TableHeaderComponent::appearsOnColumnMenu;
    // The widths 20 + 50 + 110 + 110 + 80 add up to 370, the table's 372 less the outline pixel on
    // either side. The flags leave out sorting, so a click on a header does not reorder the rows.
    header.addColumn("No", numberColumn, 20, 15, 30, flags);
    header.addColumn("Model", modelColumn, 50, 30, 100, flags);
    header.addColumn("Name", nameColumn, 110, 70, 160, flags);
    header.addColumn("IP", ipColumn, 110, 50, 120, flags);
    header.addColumn("FW", firmwareColumn, 80, 60, 180, flags);
    table->setHeaderHeight(24);
    table->setOutlineThickness(1);
    table->setColour(juce::ListBox::outlineColourId, paletteColour(gui_modules::grey4));
    table->setColour(juce::ListBox::backgroundColourId, paletteColour(gui_modules::grey2));
    table->setColour(juce::ListBox::textColourId, juce::Colour(0xfff0f0f0));
    header.setColour(juce::TableHeaderComponent::textColourId, paletteColour(gui_modules::grey0));

    rescanButton->addListener(this);
    addAndMakeVisible(*selectConsoleLabel);
    addAndMakeVisible(*table);
    addAndMakeVisible(*rescanButton);
}

// The address box itself comes and goes with the page's showing (see showingChanged).
void ConnectPage::buildManualAddress()
{
    manualLabel = title(Layout::manualLabel, "MANUAL IP ADDRESS");
    scanButton = key(Layout::scanButton, "SCAN");
    scanButton->addListener(this);
    addAndMakeVisible(*manualLabel);
    addAndMakeVisible(*scanButton);
}

void ConnectPage::buildConnectKeys()
{
    const auto grey6 = paletteColour(gui_modules::grey6);
    const auto left = juce::Justification::centredLeft;
    connectLabel = title(Layout::connectLabel, "CONNECT AND SYNCHRONIZE");
    connectButton = key(Layout::connectButton, "CONNECT");
    syncButton = key(Layout::syncButton, "SYNCHRONIZE");
    autoConnectLabel = label(Layout::autoConnectLabel, 16.0f, grey6, "AUTO CONNECT", left);
    autoSyncLabel = label(Layout::autoSyncLabel, 16.0f, grey6, "AUTO SYNC", left);
    autoConnectSwitch = onOffSwitch(Layout::autoConnectSwitch, prefs->autoConnect);
    autoSyncSwitch = onOffSwitch(Layout::autoSyncSwitch, prefs->autoSync);

    // Both keys start disabled: CONNECT waits for a selected row, SYNCHRONIZE for an open
    // connection.
    for (auto* button : {connectButton.get(), syncButton.get()})
    {
        button->addListener(this);
        button->setEnabled(false);
    }
    for (juce::Component* c : std::initializer_list<juce::Component*>{
             connectLabel.get(), connectButton.get(), syncButton.get(), autoConnectLabel.get(), autoSyncLabel.get(),
             autoConnectSwitch.get(), autoSyncSwitch.get()})
        addAndMakeVisible(c);
}

// The captions and values stay hidden until a row is selected (showSelection).
void ConnectPage::buildConsoleInformation()
{
    const auto grey5 = paletteColour(gui_modules::grey5);
    const auto grey6 = paletteColour(gui_modules::grey6);
    const auto left = juce::Justification::centredLeft;
    informationLabel = title(Layout::informationLabel, "CONSOLE INFORMATION");
    nameCaption = label(Layout::nameCaption, 14.0f, grey5, "CONSOLE NAME", left);
    ipCaption = label(Layout::ipCaption, 14.0f, grey5, "IP ADDRESS", left);
    firmwareCaption = label(Layout::firmwareCaption, 14.0f, grey5, "FIRMWARE", left);
    nameValue = label(Layout::nameValue, 18.0f, grey6, "", left);
    ipValue = label(Layout::ipValue, 18.0f, grey6, "", left);
    firmwareValue = label(Layout::firmwareValue, 18.0f, grey6, "", left);

    addAndMakeVisible(*informationLabel);
    for (auto* c : {nameCaption.get(), ipCaption.get(), firmwareCaption.get(), nameValue.get(), ipValue.get(),
                    firmwareValue.get()})
        addChildComponent(c);
}

void ConnectPage::buildSyncDirection()
{
    static const char* const directions[] = {"MIXER -> PC", "PC -> MIXER"};
    directionLabel = title(Layout::directionLabel, "SYNC DIRECTION");
    const auto& at = placed(Layout::directionSwitch);
    directionSwitch = std::make_unique<gui_modules::MultiSwitch>(at.w, at.h, gui_modules::MultiSwitch::stackOf2,
                                                                 prefs->syncDirection, directions, false);
    directionSwitch->setSegmentColours(0xff1ed760, 0xffe7d600);
    addAndMakeVisible(*directionLabel);
    addAndMakeVisible(*directionSwitch);
}

void ConnectPage::buildModelChoice()
{
    modelLabel = title(Layout::modelLabel, "ZARN MODEL");
    const auto& at = placed(Layout::modelButton);
    modelButton = std::make_unique<gui_modules::MultiButton>(at.w, at.h, resources::getImage("listboxX4Y16_png"),
                                                             "ACTIVE ZARN MODEL", gui_modules::MultiButton::iconRight,
                                                             gui_modules::MultiButton::titleAndValue);
    // The button shows the same parameter that the pop-up list in buttonClicked is given, so a
    // choice needs no further code to appear here.
    modelButton->setParameter(prefs->consoleModel);
    modelButton->background = paletteColour(gui_modules::grey1);
    modelButton->addListener(this);
    addAndMakeVisible(*modelLabel);
    addAndMakeVisible(*modelButton);
}

// The address labels stay hidden until fillHostAddresses has an address for them.
void ConnectPage::buildThisComputer()
{
    // The layout asks childAt for as many labels as the table row says, five, and the array has to
    // hold that many.
    static_assert(std::tuple_size<decltype(hostAddressLabels)>::value ==
                  (size_t) placed(Layout::hostAddressLabels).count);
    const auto grey6 = paletteColour(gui_modules::grey6);
    computerLabel = title(Layout::computerLabel, "THIS COMPUTER");
    addressesLabel = label(Layout::addressesLabel, 16.0f, grey6, "IP ADDRESS(ES):", juce::Justification::centred);
    for (auto& hostLabel : hostAddressLabels)
        hostLabel = label(Layout::hostAddressLabels, 16.0f, grey6, "0.0.0.0", juce::Justification::centredLeft);

    addAndMakeVisible(*computerLabel);
    addAndMakeVisible(*addressesLabel);
    for (auto& hostLabel : hostAddressLabels)
        addChildComponent(hostLabel.get());
}

// The status, the card type and the model texts are the sequence's to hear; the page shows the rest.
void ConnectPage::bindConnectionState()
{
    enum Tag : int
    {
        syncTag,
        connectTag,
        moduleTag
    };
    // There may be no system configuration yet; showModule checks for it again on its own and then
    // leaves moduleType as it was.
    auto* sysconfig = getSystemConfig();
    bindings.bind(syncTag, network->sync, [this] { showSync(); });
    bindings.bind(connectTag, network->connect, [this] { showConnectCaption(); });
    bindings.bind(moduleTag, sysconfig != nullptr ? &sysconfig->optMod : nullptr, [this] { showModule(); });
}

juce::Component* ConnectPage::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::selectConsoleLabel:
            return selectConsoleLabel.get();
        case Layout::table:
            return table.get();
        case Layout::rescanButton:
            return rescanButton.get();
        case Layout::manualLabel:
            return manualLabel.get();
        case Layout::addressBox:
            // Null while the page is hidden, as the box exists only between showingChanged calls;
            // whoever uses the result has to expect that.
            return addressBox.get();
        case Layout::scanButton:
            return scanButton.get();
        case Layout::connectLabel:
            return connectLabel.get();
        case Layout::connectButton:
            return connectButton.get();
        case Layout::syncButton:
            return syncButton.get();
        case Layout::autoConnectLabel:
            return autoConnectLabel.get();
        case Layout::autoSyncLabel:
            return autoSyncLabel.get();
        case Layout::autoConnectSwitch:
            return autoConnectSwitch.get();
        case Layout::autoSyncSwitch:
            return autoSyncSwitch.get();
        case Layout::informationLabel:
            return informationLabel.get();
        case Layout::nameCaption:
            return nameCaption.get();
        case Layout::nameValue:
            return nameValue.get();
        case Layout::ipCaption:
            return ipCaption.get();
        case Layout::ipValue:
            return ipValue.get();
        case Layout::firmwareCaption:
            return firmwareCaption.get();
        case Layout::firmwareValue:
            return firmwareValue.get();
        case Layout::directionLabel:
            return directionLabel.get();
        case Layout::directionSwitch:
            return directionSwitch.get();
        case Layout::modelLabel:
            return modelLabel.get();
        case Layout::modelButton:
            return modelButton.get();
        case Layout::computerLabel:
            return computerLabel.get();
        case Layout::addressesLabel:
            return addressesLabel.get();
        case Layout::hostAddressLabels:
            // The one child with several instances, so n picks the label; an index outside the
            // array gives null.
            return n >= 0 && n < (int) hostAddressLabels.size() ? hostAddressLabels[(size_t) n].get() : nullptr;
        default:
            return nullptr;
    }
}

// ---- discovery and the device list ------------------------------------------------------------------------

void ConnectPage::sendDiscovery()
{
    // The round is put together anew each time, so an address typed between two ticks is included
    // in the next one.
    for (const auto& address : discovery::probeRound(typedAddress()))
        sendProbe(address);
    // Starting a running timer restarts its interval: after a rescan in the middle of one, the
    // next round follows a full probeIntervalMs later and not at the old tick.
    startTimer(probeIntervalMs);
}

juce::String ConnectPage::typedAddress() const
{
    // While the box exists its text counts even if it has not been committed; otherwise the value
    // kept in fixedIp is used.
    if (addressBox != nullptr)
        return addressBox->getText();
    return juce::String::fromUTF8(ncl::textOf(&fixedIp));
}

void ConnectPage::timerCallback()
{
    sendDiscovery();
}

juce::XmlElement* ConnectPage::findDevice(const juce::String& ip) const
{
    // Keyed by attribute: the address a console reports never becomes a tag name.
    for (auto* device : deviceList.getChildIterator())
        if (device->getStringAttribute("IP") == ip)
            return device;
    return nullptr;
}

juce::XmlElement* ConnectPage::rowElement(int row) const
{
    // Negative rows, such as the -1 of no selection, are turned away here; for a row past the end
    // JUCE gives null itself. Callers therefore need just a null check.
    return row >= 0 ? deviceList.getChildElement(row) : nullptr;
}

// Takes one console's answer, with null texts read as empty. The address is the key: a console
// that answers again replaces its own element, so the list does not grow with each probe round,
// and its row and number stay, which keeps selectedRow pointing at the same console.
void ConnectPage::addDevice(const char* ipText, const char* nameText, const char* modelText, const char* firmwareText)
{
    const juce::String ip(juce::CharPointer_UTF8(ipText != nullptr ? ipText : ""));
    const juce::String name(juce::CharPointer_UTF8(nameText != nullptr ? nameText : ""));
    const juce::String reported(juce::CharPointer_UTF8(modelText != nullptr ? modelText : ""));
    const juce::String firmware(juce::CharPointer_UTF8(firmwareText != nullptr ? firmwareText : ""));
    // This one reported model is listed under another name, and the rest are shown as reported.
    // The comparison for the picture in paint sees the translated name.
    const juce::String model = reported == consoleMirrorModel ? juce::String("ZARN") : reported;

    auto* existing = findDevice(ip);
    // With three devices listed, a new one gets number 4 and thus row 3; a repeated answer from
    // the second keeps number 2 and row 1.
    const int number = existing != nullptr ? existing->getIntAttribute("No", deviceCount + 1) : deviceCount + 1;
    auto* device = new juce::XmlElement("DEVICE");
    // The table reads these attributes by position, so their order must stay that of the columns:
    // number, model, name, address, firmware. A new attribute belongs at the end.
    device->setAttribute("No", number);
    device->setAttribute("MODEL", model);
    device->setAttribute("NAME", name);
    device->setAttribute("IP", ip);
    device->setAttribute("FW", firmware);
    // deviceList owns its elements and deletes the replaced one here; after this, existing may be
    // compared with null but no longer read.
    if (existing != nullptr)
        deviceList.replaceChildElement(existing, device);
    else
        deviceList.addChildElement(device);
    deviceCount = deviceList.getNumChildElements();

    // The row is the number less one, and the last argument tells a first answer from a repeated
    // one.
    sequence.consoleAnswered({ip, name, model, firmware}, number - 1, existing == nullptr);
    refreshTable();
}

void ConnectPage::rescan()
{
    sequence.markNoConsole();
    // Besides the layout, resized fills in the host addresses, so a rescan also shows a network
    // adapter that has come or gone.
    resized();
    // The connection is closed while the list still holds its rows; the selection goes next and
    // the elements last, so no selected row is left pointing into an emptied list.
    disconnectIfConnected();
    selectedRow = -1;
    showSelection(false);
    deviceList.deleteAllChildElements();
    deviceCount = 0;
    refreshTable();
    // With the list empty there is nothing to connect to; selectRow enables the key again.
    connectButton->setEnabled(false);
    sequence.markNoConsole();
    sendDiscovery();
}

void ConnectPage::selectRow(int row)
{
    auto* device = rowElement(row);
    // A row without a device clears the selection and ends here, before anything is handed to the
    // sequence.
    selectedRow = device != nullptr ? row : -1;
    if (device == nullptr)
        return;
    table->selectRow(row);
    // The sequence gets the texts themselves, so what it connects to does not depend on the list
    // element, which the next answer from that console replaces.
    sequence.setSelectedConsole({device->getStringAttribute("IP"), device->getStringAttribute("NAME"),
                                 device->getStringAttribute("MODEL"), device->getStringAttribute("FW")});
    const auto& console = sequence.getSelectedConsole();
    connectButton->setEnabled(true);

    const auto kind = setup::firmwareKind(console.firmware);
    // Release firmware appears in the normal grey, a dirty build in red and any other kind in
    // yellow, so that a console without a release stands out before connecting.
    const auto colour = kind == setup::FirmwareKind::dirty     ? juce::Colour(dirtyFirmware)
                        : kind == setup::FirmwareKind::release ? paletteColour(gui_modules::grey6)
                                                               : juce::Colour(otherFirmware);
    nameValue->setText(console.name, juce::dontSendNotification);
    ipValue->setText(console.ip, juce::dontSendNotification);
    firmwareValue->setText(setup::shownFirmware(console.firmware), juce::dontSendNotification);
    firmwareValue->setColour(juce::Label::textColourId, colour);
    showSelection(true);
    repaint();
}

void ConnectPage::showSelection(bool shown)
{
    for (auto* c : {nameCaption.get(), ipCaption.get(), firmwareCaption.get(), nameValue.get(), ipValue.get(),
                    firmwareValue.get()})
        c->setVisible(shown);
}

void ConnectPage::refreshTable()
{
    // updateContent makes the table ask for the row count again. The repaint is needed as well,
    // because a replaced device changes a row's texts but not the count.
    table->updateContent();
    table->repaint();
}

// ---- the table model ----------------------------------------------------------------------------------------

int ConnectPage::getNumRows()
{
    return deviceCount;
}

void ConnectPage::paintRowBackground(juce::Graphics& g, int row, int width, int height, bool)
{
    // The page's own selectedRow decides, not the table's selection flag. A click moves the
    // table's selection at once, while the page may still be waiting for the user to confirm the
    // switch.
    if (row != selectedRow)
        return;
    g.fillAll(paletteColour(gui_modules::grey3));
    g.setColour(juce::Colour(selectedRowText));
    g.drawHorizontalLine(1, 0.0f, (float) width);
    g.drawHorizontalLine(height - 1, 0.0f, (float) width);
}

void ConnectPage::paintCell(juce::Graphics& g, int row, int column, int width, int height, bool)
{
    auto* device = rowElement(row);
    if (device == nullptr || column < numberColumn || column > firmwareColumn)
        return;
    g.setColour(row == selectedRow ? juce::Colour(selectedRowText) : paletteColour(gui_modules::grey6));
    g.setFont(cellFont);
    // Column ids start at 1 and attributes at 0, so the address column with id 4 reads attribute
    // 3. The text keeps two pixels free on both sides.
    g.drawText(device->getAttributeValue(column - 1), 2, 0, width - 4, height, juce::Justification::centredLeft, true);
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawVerticalLine(width, 0.0f, (float) height);
    g.drawHorizontalLine(height, 0.0f, (float) width);
}

juce::Component* ConnectPage::refreshComponentForCell(int, int, bool, juce::Component* existing)
{
    // Cells are painted and never hold a component, so the table has none to hand back.
    jassert(existing == nullptr);
    juce::ignoreUnused(existing);
    return nullptr;
}

void ConnectPage::cellClicked(int row, int, const juce::MouseEvent&)
{
    // Clicking the selected row again just restores the table's highlight, without touching the
    // connection or notifying anyone.
    if (row == selectedRow)
    {
        if (selectedRow != -1)
        {
            table->selectRow(selectedRow);
            return;
        }
    }
    else if (!isOnline())
        selectRow(row);
    else
    {
        // Online, the choice waits for the user's answer. The function returns without the
        // notification at its end, since that belongs after the switch and is sent from the
        // callback.
        sequence.confirmSwitchConsole(
            [this, row](bool disconnectFirst)
            {
                if (!disconnectFirst)
                {
                    // On a refusal the table has already highlighted the clicked row, so the
                    // highlight goes back to the console still in use.
                    if (selectedRow != -1)
                        table->selectRow(selectedRow);
                    return;
                }
                // Disconnect first: selectRow overwrites the console details in the sequence, and
                // those must still be the old console's while its connection is being closed.
                disconnect();
                selectRow(row);
                network->status->notifyChange();
            });
        return;
    }
    // The status value has not been written here; the explicit notification makes its listeners
    // look again now that another row is selected.
    network->status->notifyChange();
}

void ConnectPage::cellDoubleClicked(int row, int, const juce::MouseEvent&)
{
    // This handler asks no question of its own: it drops an open connection, selects the row and
    // connects. On the row already connected that amounts to a reconnect.
    disconnectIfConnected();
    selectRow(row);
    connectSelected();
    network->status->notifyChange();
}

void ConnectPage::sortOrderChanged(int column, bool)
{
    // Rows keep the order of deviceList, because rowElement uses the row number as an index into
    // it; the table is merely redrawn. Column 0 means that no column is sorted.
    if (column != 0)
        refreshTable();
}

int ConnectPage::getColumnAutoSizeWidth(int column)
{
    // The widest text counts, but at least 32, plus 8 for margins: a text of 100 pixels gives 108
    // and an empty list gives 40.
    int widest = 32;
    for (auto* device : deviceList.getChildIterator())
        widest = juce::jmax(widest, cellFont.getStringWidth(device->getAttributeValue(column - 1)));
    return widest + 8;
}

// ---- buttons and the address box ------------------------------------------------------------------------------

void ConnectPage::buttonClicked(juce::Button* button)
{
    // RESCAN empties the list and probes a whole round. SCAN sends a single probe to the typed
    // address and leaves the list and the timer as they are.
    if (button == rescanButton.get())
        rescan();
    else if (button == scanButton.get())
        sendProbe(getAddressBox().getText());
    else if (button == connectButton.get())
    {
        // The call reports whether there was a connection to close, which makes this one key both
        // connect and disconnect.
        if (!sequence.disconnectIfConnected())
        {
            // Selecting the same row again refreshes the sequence's copy, since a later answer may
            // have replaced the element with a new name or firmware.
            selectRow(selectedRow);
            connectSelected();
        }
    }
    else if (button == syncButton.get())
        sequence.synchronize();
    else if (button == modelButton.get())
    {
        // The call-out box takes ownership of the list. No parent component is given, so the
        // position has to be in screen coordinates.
        auto list = std::make_unique<gui_modules::ZarnListBox>(196, 40, 0, prefs->consoleModel, 0,
                                                               gui_modules::ZarnListBox::byIndex);
        juce::CallOutBox::launchAsynchronously(std::move(list), modelButton->getScreenBounds(), nullptr);
    }
}

void ConnectPage::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    // Return sets the link's broadcast address and sends no probe by itself; the text is then
    // selected so that the next typing replaces it.
    linkSetBroadcastAddress(editor.getText().toRawUTF8());
    editor.selectAll();
}

void ConnectPage::textEditorFocusLost(juce::TextEditor& editor)
{
    // The box selects its whole text on focus, so the selection is removed when focus leaves and
    // the view goes back to the start of the text.
    editor.setHighlightedRegion({});
    editor.moveCaretToTop(false);
}

// ---- the connection, as the sequence runs it and the page shows it -------------------------------------------

bool ConnectPage::isOnline() const
{
    return sequence.isOnline();
}

void ConnectPage::setConnectToggle(bool on)
{
    // No notification, so showing the state is not taken for a click that would connect or
    // disconnect again.
    connectButton->setToggleState(on, juce::dontSendNotification);
}

void ConnectPage::connectSelected()
{
    sequence.connectSelected();
}

void ConnectPage::connect()
{
    sequence.connect();
}

void ConnectPage::disconnect()
{
    sequence.disconnect();
}

void ConnectPage::disconnectIfConnected()
{
    sequence.disconnectIfConnected();
}

void ConnectPage::connectionOpened()
{
    setConnectToggle(true);
    syncButton->setEnabled(true);
    // The console model cannot be chosen by hand while a console reports its own.
    modelButton->setEnabled(false);
}

// The list and the selection stay, so the same console can be connected again at once; the model
// may be chosen by hand again.
void ConnectPage::connectionClosed()
{
    setConnectToggle(false);
    syncButton->setEnabled(false);
    modelButton->setEnabled(true);
    refreshTable();
}

void ConnectPage::statusChanged(console::NetworkStatus status)
{
    using console::NetworkStatus;
    if (status != NetworkStatus::noConsole)
    {
        // Any status but noConsole keeps the list, and CONNECT then depends on a row being
        // selected. With noConsole the list is emptied and the search starts over.
        refreshTable();
        connectButton->setEnabled(selectedRow >= 0);
    }
    else
    {
        rescan();
        connectButton->setEnabled(false);
    }
    syncButton->setEnabled(status == NetworkStatus::connected);
    // The comparison relies on the numeric order of the status values: rescanning is possible
    // below connected and blocked from there on, as it would close the connection.
    rescanButton->setEnabled(console::toInt(status) < console::toInt(NetworkStatus::connected));
    setConnectToggle(status == NetworkStatus::connected);
    // Runs showSync through its binding, so the key's lit state is brought up to date together
    // with its enabling.
    network->sync->notifyChange();
    repaint();
}

void ConnectPage::showSync()
{
    syncButton->setToggleState(ncl::isOn(network->sync), juce::dontSendNotification);
}

void ConnectPage::showConnectCaption()
{
    // The caption names what the next press will do, not the present state.
    connectButton->setText(ncl::isOn(network->connect) ? "DISCONNECT" : "CONNECT", 4);
}

void ConnectPage::showModule()
{
    // The type is kept in a member so that paint need not look up the configuration; without one
    // the last type stays.
    if (auto* sysconfig = getSystemConfig())
        moduleType = sysconfig->optMod.getIndex();
    repaint(moduleIconArea.bounds());
}

// ---- layout and paint -----------------------------------------------------------------------------------------

void ConnectPage::fillHostAddresses()
{
    juce::Array<juce::IPAddress> addresses;
    // The false leaves out IPv6 addresses, which would not fit these labels.
    juce::IPAddress::findAllAddresses(addresses, false);
    size_t shown = 0;
    for (const auto& address : addresses)
    {
        // Addresses beyond the number of labels are dropped. With two addresses, labels 0 and 1
        // are filled and shown, and the second loop carries on from 2 to hide the rest, which may
        // still show addresses from an earlier call.
        if (shown == hostAddressLabels.size())
            break;
        hostAddressLabels[shown]->setText(address.toString(), juce::dontSendNotification);
        hostAddressLabels[shown++]->setVisible(true);
    }
    for (; shown < hostAddressLabels.size(); ++shown)
        hostAddressLabels[shown]->setVisible(false);
}

void ConnectPage::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
    // Filling the labels here means that each new layout also reads the computer's addresses
    // again.
    fillHostAddresses();
}

void ConnectPage::paint(juce::Graphics& g)
{
    // The areas go first because everything drawn later lies on top of them; the widgets are
    // children and are drawn after this method.
    setup::paintAreas(g, paintedAreas);

    g.setColour(juce::Colour(versionText));
    g.setFont(gui_modules::arialFont(18.0f));
    g.drawText(juce::String("Version ") + pageVersion, versionArea.bounds(), juce::Justification::centredRight);

    if (selectedRow >= 0)
    {
        g.setColour(paletteColour(gui_modules::grey4));
        g.fillRoundedRectangle(pictureFrame.bounds().toFloat(), pictureFrameCorner);
        // Stays null for a model that has no picture, in which case the frame remains empty.
        const char* image = nullptr;
        const auto& selectedModel = sequence.getSelectedConsole().model;
        if (selectedModel == "zarn-fullsize")
        {
            auto* sysconfig = getSystemConfig();
            // The black finish is read from the system configuration and believed only while
            // online; an offline console of this model gets the standard picture.
            const bool black = isOnline() && sysconfig != nullptr && ncl::copiedText(&sysconfig->cnsmdl) == "zarn-bk";
            image = black ? "zarnblack_png" : "zarnmixer_png";
        }
        else if (selectedModel == "zarn-rack")
            image = "zarnrack_png";
        else if (selectedModel == "zarn-compact")
            image = "zarncompact_png";
        if (image != nullptr)
            g.drawImage(resources::getImage(image), picture.x, picture.y, picture.w, picture.h, pictureSource.x,
                        pictureSource.y, pictureSource.w, pictureSource.h);
    }
    // Type 0 and types beyond the icon table draw nothing, which also keeps the index below inside
    // the array: type 2 reads entry 1.
    if (moduleType >= 1 && moduleType <= (int) std::size(moduleIcons))
    {
        const auto& icon = moduleIcons[moduleType - 1];
        g.drawImageAt(resources::getImage(icon.image), icon.x, icon.y);
    }
}
