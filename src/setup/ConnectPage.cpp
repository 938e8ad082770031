// The connection page: discovery, device list, connection sequence, firmware gate, synchronisation, lost link.
#include "setup/ConnectPage.h"

#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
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
#include "platform/InterfaceTable.h"
#include "resources/ImageCatalogue.h"
#include "setup/ConsoleFirmware.h"

using gui_modules::paletteColour;

namespace
{
constexpr juce::uint32 accentOn = 0xfffac536;
constexpr juce::uint32 captionOff = 0xffcbcbcb;
constexpr juce::uint32 switchOn = 0xfff0cb5c;
constexpr juce::uint32 selectedRowText = 0xff4cf0fa;
constexpr juce::uint32 dirtyFirmware = 0xffe02040;
constexpr juce::uint32 otherFirmware = 0xfff2dd00;
constexpr const char* consoleMirrorModel = "kpl-full";
constexpr const char* modelRequest = "ModelRequest";
constexpr const char* pageVersion = "3.3.4";

constexpr int inputSourcesWithGain = 399;
constexpr int stripsWithNames = 48;
constexpr int channelStrips = 40;
constexpr int namedSends = 16;

// The expansion card's group names by card type: input side, output side.
constexpr const char* cardNames[][2] = {{"", ""},
                                        {"ZLIVE PLAY", "ZLIVE REC"},
                                        {"ZDANTE IN", "ZDANTE OUT"},
                                        {"ZMADI IN", "ZMADI OUT"},
                                        {"ZDWSG IN", "ZDWSG OUT"}};

// The console-only status values requested when the editor's state is the master, in the order they are asked.
constexpr const char* consoleStatusPaths[] = {
    "/play.$pos",      "/play.$total",      "/play.$actlist",   "/play.$actidx", "/play.$format",
    "/play.$channels", "/play.$resolution", "/play.$rate",      "/play.$song",   "/play.$actfile",
    "/play.$actstate", "/rec.$time",        "/rec.$actstate",   "/rec.$actfile", "/$syscfg.$usbspd_act",
    "/$stat.A.stat",   "/$stat.A.dev",      "/$stat.B.stat",    "/$stat.B.dev",  "/$stat.C.stat",
    "/$stat.C.dev",    "/$stat.tx_stat",    "/$stat.tx_devices"};

struct Panel
{
    int x, y, w, h;
};
constexpr Panel titleBars[] = {{0, 6, 380, 36},   {0, 288, 380, 36},   {388, 6, 444, 36},  {388, 174, 444, 36},
                               {840, 6, 260, 36}, {840, 134, 260, 36}, {840, 230, 260, 36}};
constexpr Panel panels[] = {{0, 48, 380, 232},  {0, 330, 380, 62},   {388, 48, 444, 120}, {388, 216, 444, 176},
                            {840, 48, 260, 80}, {840, 176, 260, 48}, {840, 272, 260, 120}};

ncl::Cnode* treeNode(const char* path)
{
    return audioEngine != nullptr ? audioEngine->resolvePath(path) : nullptr;
}

ncl::Cpar* treePar(const char* path)
{
    auto* node = treeNode(path);
    return node != nullptr ? node->asPar() : nullptr;
}

void clearReadOnly(ncl::Cnode* base, const char* path)
{
    if (auto* node = base != nullptr ? base->resolvePath(path) : nullptr)
        node->setReadOnly(false);
}

void setText(ncl::Cpar* par, const juce::String& value)
{
    if (par != nullptr)
        par->setFromText(value.toRawUTF8(), -1, false, 0);
}

void setOn(ncl::Cpar* par, bool on)
{
    if (par != nullptr)
        par->setIndex(on ? 1 : 0, false, 0);
}

std::unique_ptr<gui_modules::TextLabel> label(int w, int h, float points, juce::Colour colour, const char* caption,
                                              juce::Justification justification)
{
    return std::make_unique<gui_modules::TextLabel>(w, h, points, colour, caption, justification, 0);
}

/** A key of the page: outlined, amber when on, light grey captions. */
std::unique_ptr<gui_modules::TxtButton> key(int w, int h, const char* caption)
{
    auto button = std::make_unique<gui_modules::TxtButton>(w, h, caption, true);
    button->onColour = juce::Colour(accentOn);
    button->offColour = juce::Colour(captionOff);
    button->setTextColours(juce::Colour(0xff000000), juce::Colour(captionOff));
    return button;
}

/** Calls back when the page starts or stops showing, through its own visibility or an ancestor's. */
class ShowingWatcher : public juce::ComponentMovementWatcher
{
public:
    ShowingWatcher(juce::Component& page, std::function<void()> changedIn)
        : juce::ComponentMovementWatcher(&page), changed(std::move(changedIn))
    {
    }

    void componentMovedOrResized(bool, bool) override {}
    void componentPeerChanged() override { changed(); }
    void componentVisibilityChanged() override { changed(); }

private:
    std::function<void()> changed;
};
} // namespace

ConnectPage::ConnectPage(ProbeSender sender)
    : sendProbe(std::move(sender)), local(CcontrolEngine::getLocal()), network(local->localState->setup->network),
      prefs(local->localPrefs), cellFont(gui_modules::arialFont(16.0f))
{
    fixedIp.defineString("fixedIP", nullptr, 0, 16);
    if (!sendProbe)
        sendProbe = [](const juce::String& address) { linkSendDiscovery(address.toRawUTF8()); };
    buildWidgets();
    showingWatcher = std::make_unique<ShowingWatcher>(*this, [this] { showingChanged(); });

    auto* sysconfig = getSystemConfig();
    ncl::Cnode* watched[] = {network->status,
                             network->sync,
                             sysconfig != nullptr ? &sysconfig->consolename : nullptr,
                             treeNode("/cards.$type"),
                             network->connect,
                             sysconfig != nullptr ? &sysconfig->optMod : nullptr,
                             sysconfig != nullptr ? &sysconfig->cnsmdl : nullptr,
                             prefs->consoleModel};
    for (int tag = 0; tag < (int) listeners.size(); ++tag)
        listeners[(size_t) tag] = std::make_unique<ncl::Clistener>(this, watched[tag], tag);

    listenCallback(cardTypeTag, nullptr);
    listenCallback(connectTag, nullptr);
    rescan();
}

ConnectPage::~ConnectPage()
{
    stopTimer();
    showingWatcher.reset();
    for (auto& listener : listeners)
        listener.reset();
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

gui_modules::Textbox& ConnectPage::getAddressBox()
{
    if (addressBox == nullptr)
    {
        addressBox = std::make_unique<gui_modules::Textbox>(240, 28, &fixedIp);
        addressBox->setReadOnly(false);
        addressBox->setFont(gui_modules::arialFont(20.0f));
        addressBox->setInputRestrictions(15, "0123456789.");
        addressBox->setSelectAllWhenFocused(true);
        addressBox->setTooltip("\"xxx.xxx.xxx.xxx\"");
        addressBox->addListener(this);
        addAndMakeVisible(*addressBox);
        resized();
    }
    return *addressBox;
}

void ConnectPage::buildWidgets()
{
    const auto grey5 = paletteColour(gui_modules::grey5);
    const auto grey6 = paletteColour(gui_modules::grey6);
    const auto centred = juce::Justification::centred;
    const auto left = juce::Justification::centredLeft;

    selectConsoleLabel = label(320, 36, 20.0f, grey6, "SELECT CONSOLE", centred);
    table = std::make_unique<juce::TableListBox>("device list table", this);
    rescanButton = key(80, 28, "RESCAN");
    manualLabel = label(380, 36, 20.0f, grey6, "MANUAL IP ADDRESS", centred);
    scanButton = key(80, 28, "SCAN");
    connectLabel = label(420, 36, 20.0f, grey6, "CONNECT AND SYNCHRONIZE", centred);
    connectButton = key(148, 36, "CONNECT");
    syncButton = key(148, 36, "SYNCHRONIZE");
    autoConnectLabel = label(140, 32, 16.0f, grey6, "AUTO CONNECT", left);
    autoSyncLabel = label(140, 32, 16.0f, grey6, "AUTO SYNC", left);
    autoConnectSwitch =
        std::make_unique<gui_modules::OnOffSwitch>(44, 36, prefs->autoConnect, 0, juce::Colour(switchOn));
    autoSyncSwitch = std::make_unique<gui_modules::OnOffSwitch>(44, 36, prefs->autoSync, 0, juce::Colour(switchOn));
    informationLabel = label(420, 36, 20.0f, grey6, "CONSOLE INFORMATION", centred);
    nameCaption = label(160, 20, 14.0f, grey5, "CONSOLE NAME", left);
    ipCaption = label(160, 20, 14.0f, grey5, "IP ADDRESS", left);
    firmwareCaption = label(160, 20, 14.0f, grey5, "FIRMWARE", left);
    nameValue = label(200, 20, 18.0f, grey6, "", left);
    ipValue = label(200, 20, 18.0f, grey6, "", left);
    firmwareValue = label(212, 20, 18.0f, grey6, "", left);
    directionLabel = label(260, 36, 20.0f, grey6, "SYNC DIRECTION", centred);
    static const char* const directions[] = {"MIXER -> PC", "PC -> MIXER"};
    directionSwitch = std::make_unique<gui_modules::MultiSwitch>(144, 64, 0, prefs->syncDirection, directions, false);
    directionSwitch->setSegmentColours(0xff1ed760, 0xffe7d600);
    modelLabel = label(260, 36, 20.0f, grey6, "ZARN MODEL", centred);
    modelButton = std::make_unique<gui_modules::MultiButton>(160, 40, resources::getImage("listboxX4Y16_png"),
                                                             "ACTIVE ZARN MODEL", false, 0);
    modelButton->setParameter(prefs->consoleModel);
    modelButton->background = paletteColour(gui_modules::grey1);
    computerLabel = label(260, 36, 20.0f, grey6, "THIS COMPUTER", centred);
    addressesLabel = label(130, 20, 16.0f, grey6, "IP ADDRESS(ES):", centred);
    for (auto& hostLabel : hostAddressLabels)
        hostLabel = label(130, 20, 16.0f, grey6, "0.0.0.0", left);

    for (juce::Component* c : {(juce::Component*) selectConsoleLabel.get(), (juce::Component*) table.get(),
                               (juce::Component*) rescanButton.get(), (juce::Component*) manualLabel.get(),
                               (juce::Component*) scanButton.get(), (juce::Component*) connectLabel.get(),
                               (juce::Component*) connectButton.get(), (juce::Component*) syncButton.get(),
                               (juce::Component*) autoConnectLabel.get(), (juce::Component*) autoSyncLabel.get(),
                               (juce::Component*) autoConnectSwitch.get(), (juce::Component*) autoSyncSwitch.get(),
                               (juce::Component*) informationLabel.get(), (juce::Component*) directionLabel.get(),
                               (juce::Component*) directionSwitch.get(), (juce::Component*) modelLabel.get(),
                               (juce::Component*) modelButton.get(), (juce::Component*) computerLabel.get(),
                               (juce::Component*) addressesLabel.get()})
        addAndMakeVisible(c);
    for (juce::Component* c : {(juce::Component*) nameCaption.get(), (juce::Component*) ipCaption.get(),
                               (juce::Component*) firmwareCaption.get(), (juce::Component*) nameValue.get(),
                               (juce::Component*) ipValue.get(), (juce::Component*) firmwareValue.get()})
        addChildComponent(c);
    for (auto& hostLabel : hostAddressLabels)
        addChildComponent(hostLabel.get());

    auto& header = table->getHeader();
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable |
                      juce::TableHeaderComponent::draggable | juce::TableHeaderComponent::appearsOnColumnMenu;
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

    for (auto* button : {rescanButton.get(), scanButton.get(), connectButton.get(), syncButton.get()})
        button->addListener(this);
    modelButton->addListener(this);
    connectButton->setEnabled(false);
    syncButton->setEnabled(false);
}

// ---- discovery and the device list ------------------------------------------------------------------------

void ConnectPage::sendDiscovery()
{
    sendProbe(firstProbeAddress);
    for (const auto& address : platform::directedBroadcastAddresses())
        sendProbe(juce::String(address));
    sendProbe(broadcastAddress);
    startTimer(probeIntervalMs);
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
    return row >= 0 ? deviceList.getChildElement(row) : nullptr;
}

void ConnectPage::addDevice(const char* ipText, const char* nameText, const char* modelText, const char* firmwareText)
{
    const juce::String ip(juce::CharPointer_UTF8(ipText != nullptr ? ipText : ""));
    const juce::String name(juce::CharPointer_UTF8(nameText != nullptr ? nameText : ""));
    const juce::String reported(juce::CharPointer_UTF8(modelText != nullptr ? modelText : ""));
    const juce::String firmware(juce::CharPointer_UTF8(firmwareText != nullptr ? firmwareText : ""));
    const juce::String model = reported == consoleMirrorModel ? juce::String("ZARN") : reported;

    auto* existing = findDevice(ip);
    const int number = existing != nullptr ? existing->getIntAttribute("No", deviceCount + 1) : deviceCount + 1;
    auto* device = new juce::XmlElement("DEVICE");
    device->setAttribute("No", number);
    device->setAttribute("MODEL", model);
    device->setAttribute("NAME", name);
    device->setAttribute("IP", ip);
    device->setAttribute("FW", firmware);
    if (existing != nullptr)
        deviceList.replaceChildElement(existing, device);
    else
        deviceList.addChildElement(device);
    deviceCount = deviceList.getNumChildElements();

    if (network->status->getIndex() == 0)
        network->status->setInt(1, false, 0);

    // A question on screen holds every automatic connection back: its answer decides what happens next.
    const bool mayConnect = existing == nullptr && !isOnline() && network->status->getIndex() <= 1 &&
                            !ncl::isOn(network->connect) && openQuestions == 0;
    const auto lastIp = juce::String::fromUTF8(ncl::textOf(prefs->ipAddress));
    const auto lastName = juce::String::fromUTF8(ncl::textOf(prefs->mixerName));
    // Empty remembered texts (nothing remembered, or an offer refused) match no console.
    const bool known = (lastIp.isNotEmpty() && lastIp == ip) || (lastName.isNotEmpty() && lastName == name);
    if (mayConnect && known)
    {
        if (ncl::isOn(local->localState->tryReconnect) || ncl::isOn(prefs->autoConnect))
        {
            // Closes a lost-connection notice still on screen before the connection asks its own question.
            popups::dismissAllMessageBoxes();
            disconnectIfConnected();
            selectRow(number - 1);
            connectSelected();
        }
        else if (!offerOpen)
            offerConnection(ip, name, model, number - 1);
    }
    refreshTable();
}

void ConnectPage::offerConnection(const juce::String& ip, const juce::String& name, const juce::String& model, int row)
{
    offerOpen = true;
    popups::MessageBox box{popups::MessageBoxIcon::question,
                           "Connect to " + model,
                           "NAME: " + name + ", IP: " + ip,
                           {"Connect", "Cancel"}};
    ask(box,
        [this, row](int button)
        {
            offerOpen = false;
            if (button == 0)
            {
                disconnectIfConnected();
                selectRow(row);
                connectSelected();
                return;
            }
            setText(prefs->ipAddress, {});
            setText(prefs->mixerName, {});
        });
}

void ConnectPage::ask(const popups::MessageBox& box, std::function<void(int)> answer)
{
    ++openQuestions;
    popups::showMessageBox(box,
                           [this, answer = std::move(answer)](int button)
                           {
                               --openQuestions;
                               answer(button);
                           });
}

void ConnectPage::rescan()
{
    network->status->setInt(0, false, 0);
    resized();
    if (isOnline())
    {
        disconnect();
        setConnectToggle(false);
        refreshTable();
    }
    selectedRow = -1;
    showSelection(false);
    deviceList.deleteAllChildElements();
    deviceCount = 0;
    refreshTable();
    connectButton->setEnabled(false);
    network->status->setInt(0, false, 0);
    sendDiscovery();
}

void ConnectPage::selectRow(int row)
{
    auto* device = rowElement(row);
    selectedRow = device != nullptr ? row : -1;
    if (device == nullptr)
        return;
    table->selectRow(row);
    selectedModel = device->getStringAttribute("MODEL");
    selectedName = device->getStringAttribute("NAME");
    selectedIp = device->getStringAttribute("IP");
    selectedFirmware = device->getStringAttribute("FW");
    linkSetBroadcastAddress(selectedIp.toRawUTF8());
    connectButton->setEnabled(true);

    const auto kind = setup::firmwareKind(selectedFirmware);
    const auto colour = kind == setup::FirmwareKind::dirty     ? juce::Colour(dirtyFirmware)
                        : kind == setup::FirmwareKind::release ? paletteColour(gui_modules::grey6)
                                                               : juce::Colour(otherFirmware);
    nameValue->setText(selectedName, juce::dontSendNotification);
    ipValue->setText(selectedIp, juce::dontSendNotification);
    firmwareValue->setText(setup::shownFirmware(selectedFirmware), juce::dontSendNotification);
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
    g.drawText(device->getAttributeValue(column - 1), 2, 0, width - 4, height, juce::Justification::centredLeft, true);
    g.setColour(paletteColour(gui_modules::grey4));
    g.drawVerticalLine(width, 0.0f, (float) height);
    g.drawHorizontalLine(height, 0.0f, (float) width);
}

juce::Component* ConnectPage::refreshComponentForCell(int, int, bool, juce::Component* existing)
{
    jassert(existing == nullptr);
    juce::ignoreUnused(existing);
    return nullptr;
}

void ConnectPage::cellClicked(int row, int, const juce::MouseEvent&)
{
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
        popups::MessageBox box{popups::MessageBoxIcon::question,
                               "Select new device",
                               "Disconnect active device?",
                               {"Disconnect", "Cancel"}};
        ask(box,
            [this, row](int button)
            {
                if (button != 0)
                {
                    if (selectedRow != -1)
                        table->selectRow(selectedRow);
                    return;
                }
                disconnect();
                setConnectToggle(false);
                refreshTable();
                selectRow(row);
                network->status->notifyChange();
            });
        return;
    }
    network->status->notifyChange();
}

void ConnectPage::cellDoubleClicked(int row, int, const juce::MouseEvent&)
{
    if (isOnline())
    {
        disconnect();
        setConnectToggle(false);
        refreshTable();
    }
    selectRow(row);
    connectSelected();
    network->status->notifyChange();
}

void ConnectPage::sortOrderChanged(int column, bool)
{
    if (column != 0)
        refreshTable();
}

int ConnectPage::getColumnAutoSizeWidth(int column)
{
    int widest = 32;
    for (auto* device : deviceList.getChildIterator())
        widest = juce::jmax(widest, cellFont.getStringWidth(device->getAttributeValue(column - 1)));
    return widest + 8;
}

// ---- buttons and the address box ------------------------------------------------------------------------------

void ConnectPage::buttonClicked(juce::Button* button)
{
    if (button == rescanButton.get())
        rescan();
    else if (button == scanButton.get())
        sendProbe(getAddressBox().getText());
    else if (button == connectButton.get())
    {
        if (isOnline())
        {
            disconnect();
            setConnectToggle(false);
            refreshTable();
        }
        else
        {
            selectRow(selectedRow);
            connectSelected();
        }
    }
    else if (button == syncButton.get())
    {
        if (network->status->getIndex() == 2)
        {
            syncByDirection();
            setOn(network->sync, true);
        }
    }
    else if (button == modelButton.get())
    {
        auto list = std::make_unique<gui_modules::ZarnListBox>(196, 40, 0, prefs->consoleModel, 0,
                                                               gui_modules::ZarnListBox::byIndex);
        juce::CallOutBox::launchAsynchronously(std::move(list), modelButton->getScreenBounds(), nullptr);
    }
}

void ConnectPage::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    linkSetBroadcastAddress(editor.getText().toRawUTF8());
    editor.selectAll();
}

void ConnectPage::textEditorFocusLost(juce::TextEditor& editor)
{
    editor.setHighlightedRegion({});
    editor.moveCaretToTop(false);
}

// ---- connecting -----------------------------------------------------------------------------------------------

bool ConnectPage::isOnline() const
{
    return local->isConnected();
}

void ConnectPage::setConnectToggle(bool on)
{
    connectButton->setToggleState(on, juce::dontSendNotification);
}

void ConnectPage::pause()
{
    juce::Thread::sleep(pauseMs);
}

void ConnectPage::connectSelected()
{
    if (isOnline())
        return;
    if (network->status->getIndex() == 1)
    {
        setText(network->console, selectedModel);
        setText(network->version, selectedFirmware);
        setText(network->ipAddress, selectedIp);
        setOn(network->connect, true);
        if (setup::isFirmwareAccepted(selectedFirmware))
            connect();
        else
        {
            disconnect();
            popups::showMessageBox({popups::MessageBoxIcon::warning,
                                    "Incompatible Mixer Firmware!",
                                    "Please update to the latest version",
                                    {"Ok"}});
        }
    }
    else
        disconnect();
    setOn(local->localState->tryReconnect, false);
}

void ConnectPage::connect()
{
    local->setConnected(true);
    clearReadOnlyMarks();
    const int model = selectedModel == "zarn-compact" ? modelCompact
                      : selectedModel == "zarn-rack"  ? modelRack
                                                      : modelFull;
    prefs->consoleModel->setIndex(model, false, 0);
    setText(prefs->ipAddress, selectedIp);
    setText(prefs->mixerName, selectedName);

    // Status 2 only once the console took the connection: a refused one is reported and nothing is sent.
    if (!linkConnect(selectedIp))
    {
        disconnect();
        popups::showMessageBox({popups::MessageBoxIcon::warning,
                                "Connection failed!",
                                "The console at " + selectedIp + " did not accept the connection.",
                                {"Ok"}});
        return;
    }
    network->status->setInt(2, false, 0);
    linkSendUdpPort();
    pause();
    linkStartMeters();
    pause();

    if (ncl::isOn(prefs->autoSync))
    {
        setOn(network->sync, true);
        syncByDirection();
        afterSynchronisation();
        return;
    }
    askSynchronisation();
}

void ConnectPage::askSynchronisation()
{
    popups::MessageBox box{popups::MessageBoxIcon::question,
                           "Synchronize (recommended)",
                           "Do you want to transfer current settings?",
                           {"Mixer -> PC", "PC -> Mixer", "Cancel"}};
    ask(box,
        [this](int button)
        {
            // The link may have gone while the question was open; then there is nothing left to synchronise.
            if (!isOnline())
                return;
            if (button == 0)
            {
                prefs->syncDirection->setIndex(0, false, 0);
                setOn(network->sync, true);
                linkRequestState();
                afterSynchronisation();
                return;
            }
            if (button != 1)
            {
                afterSynchronisation();
                return;
            }
            popups::MessageBox confirm{popups::MessageBoxIcon::question,
                                       "Synchronize from PC",
                                       "Mixer parameters will be set to current Edit settings!",
                                       {"Continue", "Cancel"}};
            ask(confirm,
                [this](int choice)
                {
                    if (!isOnline())
                        return;
                    if (choice == 0)
                    {
                        prefs->syncDirection->setIndex(1, false, 0);
                        setOn(network->sync, true);
                        syncByDirection();
                    }
                    afterSynchronisation();
                });
        });
}

void ConnectPage::syncByDirection()
{
    if (prefs->syncDirection->getIndex() == 1)
        linkPushState();
    else
        linkRequestState();
}

void ConnectPage::afterSynchronisation()
{
    pause();
    if (prefs->syncDirection->getIndex() == 1)
        requestConsoleStatus();

    for (ncl::Cnode* view : {(ncl::Cnode*) local->selectedStrip, (ncl::Cnode*) local->viewValueB,
                             (ncl::Cnode*) prefs->mainCompact, (ncl::Cnode*) local->viewFlag})
        if (view != nullptr)
            view->notifyChange();
    setConnectToggle(true);
    syncButton->setEnabled(true);
    updateCardNames();

    auto* sysconfig = getSystemConfig();
    linkRequestNodeValues(treeNode("/cards.$type"));
    linkRequestNodeValues(sysconfig != nullptr ? &sysconfig->optMod : nullptr);
    linkDescribeNode(treeNode("/play.$songs"));
    linkDescribeNode(treeNode("/$ctl.lib.$scenes"));
    if (sysconfig != nullptr)
        sysconfig->cnsmdl.setFromText(modelRequest, -1, false, 0);
    modelButton->setEnabled(false);
}

void ConnectPage::requestConsoleStatus()
{
    if (auto* rta = treeNode("/cfg.rta"))
    {
        auto index = [rta](const char* key)
        {
            auto* par = rta->findChild(key);
            return par != nullptr && par->asPar() != nullptr ? par->asPar()->getIndex() : 0;
        };
        auto set = [rta](const char* key, int value)
        {
            if (auto* par = rta->findChild(key); par != nullptr && par->asPar() != nullptr)
                par->asPar()->setIndex(value, true, 0);
        };
        set("$src", index("rtasrc") - 1);
        set("$tap", index("rtatap"));
        set("$dec", index("rtadecay"));
    }
    for (const char* path : consoleStatusPaths)
        if (auto* node = treeNode(path))
            linkRequestNodeValues(node);
}

void ConnectPage::clearReadOnlyMarks()
{
    if (audioEngine == nullptr)
        return;
    for (int w = 1; w <= inputSourcesWithGain; ++w)
        if (auto* source = audioEngine->io != nullptr ? audioEngine->io->source(w) : nullptr)
        {
            clearReadOnly(source, "g");
            clearReadOnly(source, "vph");
        }
    for (int s = 0; s < stripsWithNames; ++s)
    {
        auto* strip = audioEngine->strips[s];
        for (const char* key : {"col", "name", "icon", "pan", "wid"})
            clearReadOnly(strip, key);
        if (s < channelStrips)
            clearReadOnly(strip, "postins.ins");
        for (int send = 1; send <= namedSends; ++send)
        {
            const auto base = "send." + juce::String(send) + ".";
            clearReadOnly(strip, (base + "pan").toRawUTF8());
            clearReadOnly(strip, (base + "mode").toRawUTF8());
        }
    }
}

void ConnectPage::disconnect()
{
    local->setConnected(false);
    network->status->setInt(deviceCount > 0 ? 1 : 0, false, 0);
    setOn(network->connect, false);
    setOn(network->sync, false);
    linkDisconnect();
    setConnectToggle(false);
    syncButton->setEnabled(false);
    updateCardNames();
    if (auto* cardType = treeNode("/cards.$type"))
        cardType->notifyChange();
    if (auto* sysconfig = getSystemConfig())
        sysconfig->optMod.setIndex(0, false, 0);
    modelButton->setEnabled(true);
}

void ConnectPage::disconnectIfConnected()
{
    if (!isOnline())
        return;
    disconnect();
    setConnectToggle(false);
    refreshTable();
}

// ---- following the state --------------------------------------------------------------------------------------

void ConnectPage::updateCardNames()
{
    auto* type = treePar("/cards.$type");
    if (!isOnline() || type == nullptr)
    {
        setExpansionCardNames("EXP CARD", "EXP CARD", "EXP CARD");
        return;
    }
    const int step = juce::jlimit(0, (int) std::size(cardNames) - 1, type->getIndex());
    setExpansionCardNames(type->getText(true), cardNames[step][1], cardNames[step][0]);
}

void ConnectPage::applyConsoleModelText()
{
    auto* sysconfig = getSystemConfig();
    if (sysconfig == nullptr)
        return;
    const auto model = juce::String::fromUTF8(ncl::textOf(&sysconfig->cnsmdl));
    const auto* pref = prefs->consoleModel;
    if (model == juce::String(pref->getItemText(modelCompact, false)))
        prefs->consoleModel->setIndex(modelCompact, false, 0);
    else if (model == juce::String(pref->getItemText(modelRack, false)))
        prefs->consoleModel->setIndex(modelRack, false, 0);
    else
        prefs->consoleModel->setIndex(modelFull, false, 0);
}

void ConnectPage::applyModel()
{
    auto* sysconfig = getSystemConfig();
    if (!isOnline() && sysconfig != nullptr)
        sysconfig->cnsmdl.setFromText(prefs->consoleModel->getText(true), -1, false, 0);
    if (audioEngine == nullptr || audioEngine->io == nullptr)
        return;
    audioEngine->io->applyConsoleModel();
    audioEngine->io->applyModelInputMap();
    if (auto* source = audioEngine->io->source(177); source != nullptr && source->mode != nullptr)
        source->mode->notifyChange();
}

void ConnectPage::listenCallback(int tag, ncl::Cnode*)
{
    switch (tag)
    {
        case statusTag:
            handleStatus(network->status->getIndex());
            break;
        case syncTag:
            syncButton->setToggleState(ncl::isOn(network->sync), juce::dontSendNotification);
            break;
        case cardTypeTag:
            updateCardNames();
            break;
        case connectTag:
            connectButton->setText(ncl::isOn(network->connect) ? "DISCONNECT" : "CONNECT", 4);
            break;
        case moduleTag:
            if (auto* sysconfig = getSystemConfig())
                moduleType = sysconfig->optMod.getIndex();
            repaint(740, 334, 84, 36);
            break;
        case consoleModelTextTag:
            applyConsoleModelText();
            break;
        case modelTag:
            applyModel();
            break;
        default:
            break;
    }
}

void ConnectPage::handleStatus(int status)
{
    if (status != 0)
    {
        refreshTable();
        connectButton->setEnabled(status >= 1 && selectedRow >= 0);
    }
    else
    {
        setText(network->version, "-");
        setText(network->console, "-");
        rescan();
        connectButton->setEnabled(false);
    }
    syncButton->setEnabled(status == 2);
    rescanButton->setEnabled(status < 2);
    setConnectToggle(status == 2);
    network->sync->notifyChange();
    repaint();

    if (status == 1 && isOnline())
        handleLostLink();
}

void ConnectPage::handleLostLink()
{
    const bool warn = ncl::isOn(prefs->showDisconnect);
    if (ncl::isOn(prefs->autoConnect))
    {
        setOn(local->localState->tryReconnect, true);
        if (warn)
            popups::showMessageBox(
                {popups::MessageBoxIcon::warning, "    Lost connection!", "Auto reconnect is active.", {"OK"}});
    }
    else if (warn)
    {
        popups::MessageBox box{popups::MessageBoxIcon::question,
                               "       Lost connection!",
                               "         Try to reconnect?",
                               {"Try reconnect", "Cancel"}};
        ask(box,
            [this](int button)
            {
                if (button == 0)
                    setOn(local->localState->tryReconnect, true);
                network->status->setInt(0, false, 0);
            });
        return;
    }
    network->status->setInt(0, false, 0);
}

// ---- layout and paint -----------------------------------------------------------------------------------------

void ConnectPage::fillHostAddresses()
{
    juce::Array<juce::IPAddress> addresses;
    juce::IPAddress::findAllAddresses(addresses, false);
    size_t shown = 0;
    for (const auto& address : addresses)
    {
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
    selectConsoleLabel->setTopLeftPosition(4, 6);
    table->setBounds(4, 52, 372, 224);
    rescanButton->setTopLeftPosition(280, 10);
    manualLabel->setTopLeftPosition(4, 288);
    if (addressBox != nullptr)
        addressBox->setTopLeftPosition(20, 346);
    scanButton->setTopLeftPosition(280, 346);
    connectLabel->setTopLeftPosition(388, 6);
    connectButton->setTopLeftPosition(420, 64);
    syncButton->setTopLeftPosition(420, 112);
    autoConnectLabel->setTopLeftPosition(620, 64);
    autoSyncLabel->setTopLeftPosition(620, 112);
    autoConnectSwitch->setTopLeftPosition(780, 62);
    autoSyncSwitch->setTopLeftPosition(780, 110);
    informationLabel->setTopLeftPosition(388, 174);
    nameCaption->setTopLeftPosition(620, 228);
    ipCaption->setTopLeftPosition(620, 278);
    firmwareCaption->setTopLeftPosition(620, 328);
    nameValue->setTopLeftPosition(620, 248);
    ipValue->setTopLeftPosition(620, 298);
    firmwareValue->setTopLeftPosition(620, 348);
    directionLabel->setTopLeftPosition(840, 6);
    directionSwitch->setTopLeftPosition(900, 56);
    modelLabel->setTopLeftPosition(840, 134);
    modelButton->setTopLeftPosition(892, 180);
    computerLabel->setTopLeftPosition(840, 230);
    addressesLabel->setTopLeftPosition(840, 280);
    for (size_t i = 0; i < hostAddressLabels.size(); ++i)
        hostAddressLabels[i]->setTopLeftPosition(970, 280 + 18 * (int) i);
    fillHostAddresses();
}

void ConnectPage::paint(juce::Graphics& g)
{
    g.setColour(paletteColour(gui_modules::grey1));
    for (const auto& bar : titleBars)
        g.fillRect(bar.x, bar.y, bar.w, bar.h);
    g.setColour(paletteColour(gui_modules::grey2));
    for (const auto& panel : panels)
        g.fillRect(panel.x, panel.y, panel.w, panel.h);
    g.setColour(paletteColour(gui_modules::grey4));
    g.fillRect(604, 64, 2, 84);

    g.setColour(juce::Colour(0xff8e8e8e));
    g.setFont(gui_modules::arialFont(18.0f));
    g.drawText(juce::String("Version ") + pageVersion, 840, 370, 252, 20, juce::Justification::centredRight);

    if (selectedRow >= 0)
    {
        g.setColour(paletteColour(gui_modules::grey4));
        g.fillRoundedRectangle(400.0f, 228.0f, 208.0f, 148.0f, 4.0f);
        const char* picture = nullptr;
        if (selectedModel == "zarn-fullsize")
        {
            auto* sysconfig = getSystemConfig();
            const bool black = isOnline() && sysconfig != nullptr &&
                               juce::String::fromUTF8(ncl::textOf(&sysconfig->cnsmdl)) == "zarn-bk";
            picture = black ? "zarnblack_png" : "zarnmixer_png";
        }
        else if (selectedModel == "zarn-rack")
            picture = "zarnrack_png";
        else if (selectedModel == "zarn-compact")
            picture = "zarncompact_png";
        if (picture != nullptr)
            g.drawImage(resources::getImage(picture), 404, 232, 200, 140, 40, 0, 400, 280);
    }
    if (moduleType == 1)
        g.drawImageAt(resources::getImage("dante36X15Y18_png"), 780, 334);
    else if (moduleType == 2)
        g.drawImageAt(resources::getImage("wsg36X42Y18_png"), 740, 334);
}
