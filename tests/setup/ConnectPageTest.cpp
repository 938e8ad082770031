// The connection page without a console: probes, the device list, selection, the firmware gate, the offers.
#include "SetupTestSupport.h"
#include "ae/Csysconfig.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "support/TickCounter.h"

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

class ConnectPageTest : public zarn::test::SetupFixture
{
protected:
    /** A press on a button as the user makes it: handled before the call returns. */
    static void press(juce::Component& button) { zarn::test::click(button, zarn::test::localCentre(button)); }

    const juce::StringArray round{"192.168.1.1", "192.168.1.255", "10.255.255.255", "255.255.255.255"};
};
} // namespace

TEST_F(ConnectPageTest, EachRoundProbesTheFixedAddressesTheDirectedBroadcastsAndTheTypedAddressEvery2000Ms)
{
    auto& connect = makePage();
    EXPECT_EQ(probes, round);
    EXPECT_TRUE(connect.isTimerRunning());
    EXPECT_EQ(connect.getTimerInterval(), ConnectPage::probeIntervalMs);

    // The next round within 2.6 s, counted in ticks of the editor's clock, which a loaded machine slows as it slows
    // the page's timer.
    zarn::test::TickCounter ticks(*local->tickTrigger);
    probes.clear();
    ASSERT_TRUE(ticks.holdsWithin(2600 / CcontrolEngine::tickMs, [&] { return probes.size() >= round.size(); }));
    EXPECT_EQ(probes, round);

    // SCAN probes the typed address once, as typed. The presses below are handled at once, so no round of the
    // timer, which a loaded machine may deliver at any turn of the message loop, comes between.
    probes.clear();
    connect.getAddressBox().setText("10.0.0.9");
    press(connect.getScanButton());
    EXPECT_EQ(probes, juce::StringArray{"10.0.0.9"});

    // From then on the timer's rounds and RESCAN's probe it too, last: a console on another network answers only
    // there. It stays in the rounds while the page does not show and its box is gone.
    auto withTyped = round;
    withTyped.add("10.0.0.9");
    probes.clear();
    connect.timerCallback();
    EXPECT_EQ(probes, withTyped);
    {
        juce::Component window;
        window.setBounds(0, 0, 1300, 500);
        window.addAndMakeVisible(connect);
        window.addToDesktop(0);
        window.setVisible(true);
        window.setVisible(false);
        ASSERT_FALSE(connect.hasAddressBox());
        probes.clear();
        press(connect.getRescanButton());
        EXPECT_EQ(probes, withTyped);
        window.removeChildComponent(&connect);
    }

    // An interface table that cannot be read only leaves out the directed broadcasts.
    platform::setInterfaceTableReader([](std::vector<platform::Ipv4Interface>&) { return false; });
    probes.clear();
    connect.getAddressBox().setText("");
    connect.sendDiscovery();
    EXPECT_EQ(probes, (juce::StringArray{"192.168.1.1", "255.255.255.255"}));
}

TEST_F(ConnectPageTest, RepliesAreKeyedByAddressAndKeepTheirRow)
{
    auto& connect = makePage();
    connect.addDevice("10.0.0.9", "FOH", "kpl-full", "3.2.1-7-release");
    EXPECT_EQ(connect.getDeviceCount(), 1);
    EXPECT_EQ(network->status->getIndex(), 1);
    connect.addDevice("10.0.0.7", "MON", "zarn-rack", "3.1");
    connect.addDevice("10.0.0.9", "STAGE", "kpl-full", "3.3");
    ASSERT_EQ(connect.getDeviceCount(), 2);

    const auto* first = connect.getDeviceList().getChildElement(0);
    EXPECT_EQ(first->getStringAttribute("No"), "1");
    EXPECT_EQ(first->getStringAttribute("MODEL"), "ZARN");
    EXPECT_EQ(first->getStringAttribute("NAME"), "STAGE");
    EXPECT_EQ(first->getStringAttribute("FW"), "3.3");
    EXPECT_EQ(connect.getDeviceList().getChildElement(1)->getStringAttribute("No"), "2");
    // The attribute order is the column order.
    EXPECT_EQ(first->getAttributeName(0), "No");
    EXPECT_EQ(first->getAttributeName(4), "FW");

    // An address that is no valid tag name is listed all the same, and the list still writes as XML.
    connect.addDevice("<x y=\"1\">", "ODD", "zarn-rack", "3.1");
    EXPECT_EQ(connect.getDeviceCount(), 3);
    EXPECT_NE(juce::parseXML(connect.getDeviceList().toString()), nullptr);

    connect.getRescanButton().triggerClick();
    pumpPostedMessages();
    EXPECT_EQ(connect.getDeviceCount(), 0);
    EXPECT_EQ(network->status->getIndex(), 0);
}

TEST_F(ConnectPageTest, SelectingARowShowsTheConsoleAndItsShortenedFirmware)
{
    auto& connect = makePage();
    struct Case
    {
        const char* firmware;
        const char* shown;
        juce::uint32 colour;
    };
    const Case cases[] = {{"3.2.1-7-release", "3.2.1-7", 0},
                          {"3.2.1-7-dirty-release", "3.2.1-7", 0xffe02040},
                          {"3.4.0-2-beta", "3.4.0-2", 0xfff2dd00},
                          {"3.4", "3.4", 0xfff2dd00}};
    for (const auto& c : cases)
    {
        connect.rescan();
        connect.addDevice("10.0.0.9", "FOH", "kpl-full", c.firmware);
        connect.selectRow(0);
        EXPECT_EQ(connect.getFirmwareValue().getText(), c.shown) << c.firmware;
        const auto expected = c.colour != 0 ? juce::Colour(c.colour) : gui_modules::paletteColour(gui_modules::grey6);
        EXPECT_EQ(connect.getFirmwareValue().findColour(juce::Label::textColourId), expected) << c.firmware;
        EXPECT_TRUE(connect.getFirmwareValue().isVisible());
        EXPECT_TRUE(connect.getConnectButton().isEnabled());
    }
}

TEST_F(ConnectPageTest, OldFirmwareIsRefusedBeforeAnyConnection)
{
    for (const char* firmware : {"3.0.9", "2.9", ""})
    {
        auto& connect = makePage();
        connect.addDevice("127.0.0.1", "OLD", "kpl-full", firmware);
        connect.selectRow(0);
        connect.connectSelected();
        EXPECT_FALSE(local->isConnected()) << firmware;
        EXPECT_FALSE(linkIsConnected()) << firmware;
        EXPECT_EQ(network->status->getIndex(), 1) << firmware;
        EXPECT_EQ(network->connect->getIndex(), 0) << firmware;
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().title, "Incompatible Mixer Firmware!");
        EXPECT_EQ(boxes.shown().back().message, "Please update to the latest version");
        EXPECT_EQ(boxes.shown().back().buttons, juce::StringArray{"Ok"});
        EXPECT_EQ(connect.getSelectedRow(), 0);
        boxes.dismissAll();
    }
}

TEST_F(ConnectPageTest, ARefusedConnectionIsReportedAndLeavesTheEditorOffline)
{
    linkTo(closedPort(), closedPort());
    auto& connect = makePage();
    connect.addDevice("127.0.0.1", "GONE", "kpl-full", "3.1");
    connect.selectRow(0);
    connect.connectSelected();
    EXPECT_FALSE(local->isConnected());
    EXPECT_NE(network->status->getIndex(), 2);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().title, "Connection failed!");
    // The remembered console is the one the user chose, even though it did not answer.
    EXPECT_STREQ(prefs->ipAddress->getText(false), "127.0.0.1");
}

TEST_F(ConnectPageTest, TheLastConsoleIsOfferedOnceAndCancelForgetsIt)
{
    prefs->ipAddress->setFromText("10.0.0.9", -1, false, 0);
    prefs->mixerName->setFromText("FOH", -1, false, 0);
    auto& connect = makePage();
    connect.addDevice("10.0.0.9", "FOH", "kpl-full", "3.2");
    ASSERT_EQ(boxes.openBoxes().size(), 1u);
    EXPECT_EQ(boxes.openBoxes().front().box.title, "Connect to ZARN");
    EXPECT_EQ(boxes.openBoxes().front().box.message, "NAME: FOH, IP: 10.0.0.9");

    // Further replies are merged while the question is open, and neither ask again nor connect.
    prefs->autoConnect->setIndex(1, false, 0);
    connect.addDevice("10.0.0.8", "FOH", "kpl-full", "3.2");
    EXPECT_EQ(connect.getDeviceCount(), 2);
    EXPECT_EQ(boxes.openBoxes().size(), 1u);
    EXPECT_FALSE(local->isConnected());

    ASSERT_TRUE(boxes.answer("Cancel"));
    EXPECT_STREQ(prefs->ipAddress->getText(false), "");
    EXPECT_STREQ(prefs->mixerName->getText(false), "");
    // A forgotten console matches no reply, not even one without a name.
    prefs->autoConnect->setIndex(0, false, 0);
    connect.addDevice("10.0.0.1", "", "kpl-full", "3.2");
    EXPECT_TRUE(boxes.openBoxes().empty());
}

TEST_F(ConnectPageTest, WithAutoConnectTheLastConsoleIsSelectedAndConnectedWithoutAQuestion)
{
    prefs->ipAddress->setFromText("127.0.0.1", -1, false, 0);
    prefs->autoConnect->setIndex(1, false, 0);
    auto& connect = makePage();
    connect.addDevice("127.0.0.2", "OTHER", "kpl-full", "3.2");
    connect.addDevice("127.0.0.1", "FOH", "kpl-full", "2.0");
    EXPECT_EQ(connect.getSelectedRow(), 1);
    // The gate ran (and refused): the automatic connection took the same road as CONNECT.
    ASSERT_FALSE(boxes.titles().isEmpty());
    EXPECT_FALSE(boxes.titles().contains("Connect to ZARN"));
    EXPECT_EQ(boxes.titles()[boxes.titles().size() - 1], "Incompatible Mixer Firmware!");
    EXPECT_EQ(local->localState->tryReconnect->getIndex(), 0);
}

TEST_F(ConnectPageTest, TheModelButtonFollowsTheModelAndTheConsoleModelText)
{
    auto& connect = makePage();
    auto* sysconfig = getSystemConfig();
    prefs->consoleModel->setIndex(modelRack, false, 0);
    EXPECT_TRUE(pumpMessagesUntil([&] { return juce::String(sysconfig->cnsmdl.getText(false)) == "zarn-rack"; }));
    EXPECT_TRUE(connect.getModelButton().isEnabled());

    sysconfig->cnsmdl.setFromText("zarn-compact", -1, false, 0);
    EXPECT_TRUE(pumpMessagesUntil([&] { return prefs->consoleModel->getIndex() == (int) modelCompact; }));
    sysconfig->cnsmdl.setFromText("zarn-bk", -1, false, 0);
    EXPECT_TRUE(pumpMessagesUntil([&] { return prefs->consoleModel->getIndex() == (int) modelFull; }));
}

TEST_F(ConnectPageTest, ALostLinkAsksWhetherToReconnectThenSearchesAgain)
{
    struct Case
    {
        bool warn;
        const char* answer;
        int tryReconnect;
    };
    for (const auto& c : {Case{true, "Try reconnect", 1}, Case{true, "Cancel", 0}, Case{false, nullptr, 0}})
    {
        prefs->showDisconnect->setIndex(c.warn ? 1 : 0, false, 0);
        local->localState->tryReconnect->setIndex(0, false, 0);
        auto& connect = makePage();
        connect.addDevice("10.0.0.9", "FOH", "kpl-full", "3.2");
        local->setConnected(true);
        network->status->setInt(2, false, 0);
        // Heard apart from the mark below: notices not yet delivered merge into one.
        pumpPostedMessages();

        // The watchdog's mark of a lost link.
        probes.clear();
        network->status->setInt(1, false, 0);
        pumpPostedMessages();
        if (c.warn)
        {
            ASSERT_TRUE(pumpMessagesUntil([&] { return boxes.openBoxes().size() == 1; }));
            EXPECT_EQ(boxes.openBoxes().front().box.title, "       Lost connection!");
            EXPECT_EQ(boxes.openBoxes().front().box.message, "         Try to reconnect?");
            EXPECT_EQ(network->status->getIndex(), 1);
            probes.clear();
            ASSERT_TRUE(boxes.answer(c.answer));
        }
        else
            EXPECT_TRUE(boxes.openBoxes().empty());
        ASSERT_TRUE(pumpMessagesUntil([&] { return !probes.isEmpty(); }));
        EXPECT_EQ(network->status->getIndex(), 0);
        EXPECT_EQ(connect.getDeviceCount(), 0);
        EXPECT_FALSE(local->isConnected());
        EXPECT_EQ(local->localState->tryReconnect->getIndex(), c.tryReconnect);
        EXPECT_STREQ(network->version->getText(false), "-");
    }
}

TEST_F(ConnectPageTest, TheAddressBoxLivesOnlyWhileThePageShowsAndKeepsItsAddress)
{
    // A live text editor makes the toolkit poll the pointer; a hidden page must not keep one.
    auto& connect = makePage();
    EXPECT_FALSE(connect.hasAddressBox());
    juce::Component window;
    window.setBounds(0, 0, 1300, 500);
    window.addChildComponent(connect);
    window.addToDesktop(0);
    window.setVisible(true);
    connect.setVisible(true);
    ASSERT_TRUE(connect.hasAddressBox());
    EXPECT_EQ(connect.getAddressBox().getPosition(), juce::Point<int>(20, 346));

    // Typed, then the page's parent hides: the address comes back with the page.
    connect.getAddressBox().setText("10.0.0.42");
    window.setVisible(false);
    EXPECT_FALSE(connect.hasAddressBox());
    window.setVisible(true);
    ASSERT_TRUE(connect.hasAddressBox());
    EXPECT_EQ(connect.getAddressBox().getText(), "10.0.0.42");

    window.removeChildComponent(&connect);
    EXPECT_FALSE(connect.hasAddressBox());
}

TEST_F(ConnectPageTest, ThePageStandsAsItsTableSays)
{
    using L = ConnectPage::Layout;
    // RESCAN stands on the SELECT CONSOLE title bar, over the end of its label; the address labels stand 18 apart
    // and are 20 high, so each reaches into the next.
    EXPECT_EQ(gui_modules::placementProblems(
                  L::placements, 1214, 396,
                  {{L::selectConsoleLabel, L::rescanButton}, {L::hostAddressLabels, L::hostAddressLabels}}),
              std::vector<std::string>());

    // Shown, so that the address box is there too.
    auto& connect = makePage();
    juce::Component window;
    window.setBounds(0, 0, 1300, 500);
    window.addAndMakeVisible(connect);
    window.addToDesktop(0);
    window.setVisible(true);
    ASSERT_TRUE(connect.hasAddressBox());
    zarn::test::expectLaidOutFromTable(connect, L::placements);
    window.removeChildComponent(&connect);
}
