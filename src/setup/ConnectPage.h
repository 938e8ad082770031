// The CONNECT tab of the setup window: discovery, the list of consoles, and the connection as the user sees it.
#pragma once

#include "engine/ConnectionSequence.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/Placement.h"
#include "link/ZarnServer.h"
#include "ncl/Cpar.h"
#include "setup/ConnectionDialogs.h"

#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class Csetnetwork;
class Clocalprefs;

namespace gui_modules
{
class MultiButton;
class MultiSwitch;
class OnOffSwitch;
class TextLabel;
class Textbox;
class TxtButton;
} // namespace gui_modules

/**
    The one connection page, built at start-up with the setup window and kept until exit.

    Who calls whom, all on the message thread: the page probes for consoles every 2000 ms (its timer) and on SCAN;
    the console link's datagram dispatcher hands every discovery reply to addDevice, which lists it and passes it on
    to the page's ConnectionSequence. The sequence connects, synchronises, disconnects and handles a lost link; it
    asks through the page's ConnectionDialogs and tells the page (its View) what to show. The page's connect,
    disconnect and synchronise operations forward to it.
*/
class ConnectPage : public juce::Component,
                    public juce::TextEditor::Listener,
                    public juce::TableListBoxModel,
                    public juce::Button::Listener,
                    public juce::Timer,
                    public nrp::DeviceListener,
                    private ConnectionSequence::View
{
public:
    static constexpr int probeIntervalMs = 2000;

    /** The page's children as its placement table names them, and the table (one row each) it lays out from. */
    struct Layout
    {
        enum Child : int
        {
            selectConsoleLabel,
            table,
            rescanButton,
            manualLabel,
            addressBox,
            scanButton,
            connectLabel,
            connectButton,
            syncButton,
            autoConnectLabel,
            autoSyncLabel,
            autoConnectSwitch,
            autoSyncSwitch,
            informationLabel,
            nameCaption,
            nameValue,
            ipCaption,
            ipValue,
            firmwareCaption,
            firmwareValue,
            directionLabel,
            directionSwitch,
            modelLabel,
            modelButton,
            computerLabel,
            addressesLabel,
            hostAddressLabels,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    enum Column : int
    {
        numberColumn = 1,
        modelColumn,
        nameColumn,
        ipColumn,
        firmwareColumn
    };

    /** Where probes go: the console link's discovery probe unless another sender is given. */
    using ProbeSender = std::function<void(const juce::String& address)>;

    explicit ConnectPage(ProbeSender sender = {});
    ~ConnectPage() override;

    /** Merges one discovery reply by address (see the class note). */
    void addDevice(const char* ip, const char* name, const char* model, const char* firmware) override;
    /** One round of probes (discovery::probeRound with the typed address); then the timer restarts. */
    void sendDiscovery();
    /** Empties the list (disconnecting first) and probes again. */
    void rescan();
    /** Selects a row, tells the link the console's address and shows the console's information. */
    void selectRow(int row) override;

    /** The firmware gate, then connect() or the refusal (the sequence's). */
    void connectSelected();
    /** The connection sequence with the selected console (the sequence's). */
    void connect();
    void disconnect();
    /** Disconnects when a connection stands. */
    void disconnectIfConnected();

    // juce::TableListBoxModel
    int getNumRows() override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell(int, int, bool, juce::Component* existing) override;
    void cellClicked(int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked(int row, int column, const juce::MouseEvent&) override;
    void sortOrderChanged(int column, bool forwards) override;
    int getColumnAutoSizeWidth(int column) override;

    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorFocusLost(juce::TextEditor&) override;
    void buttonClicked(juce::Button*) override;
    void timerCallback() override;
    void resized() override;
    void paint(juce::Graphics&) override;

    /** Test and layout access. */
    int getDeviceCount() const { return deviceCount; }
    const juce::XmlElement& getDeviceList() const { return deviceList; }
    int getSelectedRow() const { return selectedRow; }
    const juce::String& getSelectedFirmware() const { return sequence.getSelectedConsole().firmware; }
    juce::TableListBox& getTable() { return *table; }
    gui_modules::TxtButton& getConnectButton() { return *connectButton; }
    gui_modules::TxtButton& getSyncButton() { return *syncButton; }
    gui_modules::TxtButton& getRescanButton() { return *rescanButton; }
    gui_modules::TxtButton& getScanButton() { return *scanButton; }
    /** The address box exists only while the page shows (see showingChanged); asking for it makes it. */
    gui_modules::Textbox& getAddressBox();
    bool hasAddressBox() const { return addressBox != nullptr; }
    gui_modules::MultiButton& getModelButton() { return *modelButton; }
    gui_modules::TextLabel& getFirmwareValue() { return *firmwareValue; }
    bool isQuestionOpen() const { return sequence.isQuestionOpen(); }
    /** Child n of a placement row; null for one not built (the address box while the page is hidden). */
    juce::Component* childAt(int child, int n = 0);

private:
    void buildConsoleList();
    void buildManualAddress();
    void buildConnectKeys();
    void buildConsoleInformation();
    void buildSyncDirection();
    void buildModelChoice();
    void buildThisComputer();
    void bindConnectionState();
    void showSync();
    void showConnectCaption();
    void showModule();
    void showingChanged();
    void refreshTable();
    juce::XmlElement* findDevice(const juce::String& ip) const;
    juce::XmlElement* rowElement(int row) const;
    void showSelection(bool shown);
    void setConnectToggle(bool on);
    bool isOnline() const;
    void fillHostAddresses();
    /** The text of the manual address box, or what it left in fixedIp while the page does not show. */
    juce::String typedAddress() const;

    // ConnectionSequence::View
    int listedConsoles() const override { return deviceCount; }
    void statusChanged(console::NetworkStatus status) override;
    void connectionOpened() override;
    void connectionClosed() override;

    ProbeSender sendProbe;
    Csetnetwork* network;
    Clocalprefs* prefs;

    juce::XmlElement deviceList{"DEVICELIST"};
    int deviceCount = 0;
    int moduleType = 0;
    int selectedRow = -1;
    juce::Font cellFont;
    ncl::Cpar fixedIp{nullptr};

    std::unique_ptr<gui_modules::TextLabel> selectConsoleLabel, manualLabel, connectLabel, autoConnectLabel,
        autoSyncLabel, informationLabel, nameCaption, ipCaption, firmwareCaption, nameValue, ipValue, firmwareValue,
        directionLabel, modelLabel, computerLabel, addressesLabel;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 5> hostAddressLabels;
    std::unique_ptr<juce::TableListBox> table;
    std::unique_ptr<gui_modules::TxtButton> rescanButton, scanButton, connectButton, syncButton;
    std::unique_ptr<gui_modules::Textbox> addressBox;
    std::unique_ptr<gui_modules::OnOffSwitch> autoConnectSwitch, autoSyncSwitch;
    std::unique_ptr<gui_modules::MultiSwitch> directionSwitch;
    std::unique_ptr<gui_modules::MultiButton> modelButton;

    std::unique_ptr<juce::ComponentMovementWatcher> showingWatcher;
    // After the widgets its callbacks show the state in, so that it goes before them.
    gui_modules::BindingSet bindings;

    // Last, so that they go first: the sequence hears the state and calls back into the widgets above.
    ConnectionDialogs dialogs;
    ConnectionSequence sequence{dialogs, *this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ConnectPage)
};
