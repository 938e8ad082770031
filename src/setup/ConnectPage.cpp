// The connection page: discovery, the device list and its table, the buttons and what they show of the connection.
#include "setup/ConnectPage.h"

#include "ae/Csysconfig.h"
#include "ce/CcontrolEngine.h"
#include "engine/ConsoleFirmware.h"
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
constexpr const char* pageVersion = "3.3.4";

struct Panel
{
    int x, y, w, h;
};
constexpr Panel titleBars[] = {{0, 6, 380, 36},   {0, 288, 380, 36},   {388, 6, 444, 36},  {388, 174, 444, 36},
                               {840, 6, 260, 36}, {840, 134, 260, 36}, {840, 230, 260, 36}};
constexpr Panel panels[] = {{0, 48, 380, 232},  {0, 330, 380, 62},   {388, 48, 444, 120}, {388, 216, 444, 176},
                            {840, 48, 260, 80}, {840, 176, 260, 48}, {840, 272, 260, 120}};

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
    : sendProbe(std::move(sender)), network(CcontrolEngine::getLocal()->localState->setup->network),
      prefs(CcontrolEngine::getLocal()->localPrefs), cellFont(gui_modules::arialFont(16.0f))
{
    fixedIp.defineString("fixedIP", nullptr, 0, 16);
    if (!sendProbe)
        sendProbe = [](const juce::String& address) { linkSendDiscovery(address.toRawUTF8()); };
    buildWidgets();
    showingWatcher = std::make_unique<ShowingWatcher>(*this, [this] { showingChanged(); });

    // The status, the card type and the model texts are the sequence's to hear.
    auto* sysconfig = getSystemConfig();
    const std::pair<ncl::Cnode*, Tag> watched[] = {
        {network->sync, syncTag},
        {sysconfig != nullptr ? &sysconfig->consolename : nullptr, consoleNameTag},
        {network->connect, connectTag},
        {sysconfig != nullptr ? &sysconfig->optMod : nullptr, moduleTag}};
    static_assert(std::size(watched) == std::tuple_size<decltype(listeners)>::value);
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i] = std::make_unique<ncl::Clistener>(this, watched[i].first, watched[i].second);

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

    sequence.consoleAnswered({ip, name, model, firmware}, number - 1, existing == nullptr);
    refreshTable();
}

void ConnectPage::rescan()
{
    sequence.markNoConsole();
    resized();
    disconnectIfConnected();
    selectedRow = -1;
    showSelection(false);
    deviceList.deleteAllChildElements();
    deviceCount = 0;
    refreshTable();
    connectButton->setEnabled(false);
    sequence.markNoConsole();
    sendDiscovery();
}

void ConnectPage::selectRow(int row)
{
    auto* device = rowElement(row);
    selectedRow = device != nullptr ? row : -1;
    if (device == nullptr)
        return;
    table->selectRow(row);
    sequence.setSelectedConsole({device->getStringAttribute("IP"), device->getStringAttribute("NAME"),
                                 device->getStringAttribute("MODEL"), device->getStringAttribute("FW")});
    const auto& console = sequence.getSelectedConsole();
    connectButton->setEnabled(true);

    const auto kind = setup::firmwareKind(console.firmware);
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
        sequence.confirmSwitchConsole(
            [this, row](bool disconnectFirst)
            {
                if (!disconnectFirst)
                {
                    if (selectedRow != -1)
                        table->selectRow(selectedRow);
                    return;
                }
                disconnect();
                selectRow(row);
                network->status->notifyChange();
            });
        return;
    }
    network->status->notifyChange();
}

void ConnectPage::cellDoubleClicked(int row, int, const juce::MouseEvent&)
{
    disconnectIfConnected();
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
        if (!sequence.disconnectIfConnected())
        {
            selectRow(selectedRow);
            connectSelected();
        }
    }
    else if (button == syncButton.get())
        sequence.synchronize();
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

// ---- the connection, as the sequence runs it and the page shows it -------------------------------------------

bool ConnectPage::isOnline() const
{
    return sequence.isOnline();
}

void ConnectPage::setConnectToggle(bool on)
{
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
        refreshTable();
        connectButton->setEnabled(selectedRow >= 0);
    }
    else
    {
        rescan();
        connectButton->setEnabled(false);
    }
    syncButton->setEnabled(status == NetworkStatus::connected);
    rescanButton->setEnabled(console::toInt(status) < console::toInt(NetworkStatus::connected));
    setConnectToggle(status == NetworkStatus::connected);
    network->sync->notifyChange();
    repaint();
}

void ConnectPage::listenCallback(int tag, ncl::Cnode*)
{
    switch (tag)
    {
        case syncTag:
            syncButton->setToggleState(ncl::isOn(network->sync), juce::dontSendNotification);
            break;
        case connectTag:
            connectButton->setText(ncl::isOn(network->connect) ? "DISCONNECT" : "CONNECT", 4);
            break;
        case moduleTag:
            if (auto* sysconfig = getSystemConfig())
                moduleType = sysconfig->optMod.getIndex();
            repaint(740, 334, 84, 36);
            break;
        default:
            break;
    }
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
        const auto& selectedModel = sequence.getSelectedConsole().model;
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
