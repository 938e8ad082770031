// The connection dialogs as the toolkit's own alert windows: a link lost while the synchronisation question is open,
// in the running editor against the console simulator program, closes the question, tells the loss once, and the
// editor reconnects by itself once the console's meters return; and closing the synchronisation questions leaves
// every other box open.
#include "../engine/ConnectionTestSupport.h"
#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "link/MeterHandler.h"
#include "setup/ConnectPage.h"
#include "setup/ConnectionDialogs.h"
#include "setup/Setup.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
using zarn::test::TickCounter;
using SyncChoice = ConnectionPrompts::SyncChoice;

constexpr const char* syncTitle = "Synchronize (recommended)";
constexpr const char* lostTitle = "    Lost connection!";

/** A second past the link watchdog, in ticks of the audio engine, which run on the same message-thread timers as the
    watchdog and so never come sooner than it counts: a loaded machine lengthens both alike. */
constexpr int pastTheWatchdogTicks = (nrp::MeterHandler::watchdogMs + 1000) / CaudioEngine::tickMs;

/** The titles of the alert windows open now, oldest first. */
juce::StringArray openAlertTitles()
{
    juce::StringArray titles;
    auto& modal = *juce::ModalComponentManager::getInstance();
    for (int i = modal.getNumModalComponents(); --i >= 0;)
        if (auto* box = dynamic_cast<juce::AlertWindow*>(modal.getModalComponent(i)))
            titles.add(box->getName());
    return titles;
}

/** Clicks the button of this caption in the open alert window of this title; false when there is none. */
bool clickAlertButton(const juce::String& title, const juce::String& caption)
{
    auto& modal = *juce::ModalComponentManager::getInstance();
    for (int i = 0; i < modal.getNumModalComponents(); ++i)
        if (auto* box = dynamic_cast<juce::AlertWindow*>(modal.getModalComponent(i)); box && box->getName() == title)
            for (auto* child : box->getChildren())
                if (auto* button = dynamic_cast<juce::TextButton*>(child); button && button->getButtonText() == caption)
                {
                    button->triggerClick();
                    return true;
                }
    return false;
}

/**
    The toolkit's default look for the test's lifetime, noting every alert window it makes, with the titles of the
    alert windows open at that moment: a box that a reconnection closes a few milliseconds later is counted too.
*/
class AlertWindowLog final : public juce::LookAndFeel_V4
{
public:
    struct Made
    {
        juce::String title;
        juce::StringArray openThen;
    };

    /** Runs as each alert window is made, on the message thread, with what was noted of it. */
    std::function<void(const Made&)> onMade;

    AlertWindowLog() { juce::LookAndFeel::setDefaultLookAndFeel(this); }
    ~AlertWindowLog() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    juce::AlertWindow* createAlertWindow(const juce::String& title, const juce::String& message,
                                         const juce::String& button1, const juce::String& button2,
                                         const juce::String& button3, juce::MessageBoxIconType icon, int buttons,
                                         juce::Component* associated) override
    {
        made.push_back({title, openAlertTitles()});
        if (onMade)
            onMade(made.back());
        return LookAndFeel_V4::createAlertWindow(title, message, button1, button2, button3, icon, buttons, associated);
    }

    int count(const juce::String& title) const
    {
        return (int) std::count_if(made.begin(), made.end(), [&](const Made& m) { return m.title == title; });
    }

    std::vector<Made> made;
};

/** The console simulator program on a free port of its own. */
class ConnectionDialogsWindow : public zarn::test::ConnectionFixture
{
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        program.emplace();
        ASSERT_TRUE(program->isRunning());
    }

    void TearDown() override
    {
        ConnectionFixture::TearDown();
        program.reset();
    }

    std::optional<zarn::test::SimulatorProgram> program;
};
} // namespace

TEST_F(ConnectionDialogsWindow, ALinkLostWhileTheSynchronisationQuestionIsOpenClosesItTellsOnceAndReconnects)
{
    AlertWindowLog alerts;
    EditorWindowRig rig;
    linkTo(program->port, program->port);
    prefs->autoConnect->setIndex(1, ncl::noForce, ncl::editorSource);
    prefs->autoSync->setIndex(0, ncl::noForce, ncl::editorSource);
    prefs->showDisconnect->setIndex(1, ncl::noForce, ncl::editorSource);

    ASSERT_TRUE(rig.press("F6"));
    auto& connect =
        dynamic_cast<::Setup&>(rig.main().getChannelSection().getPageView(app::PageView::setup)).getConnectPage();
    ASSERT_TRUE(pumpMessagesUntil([&] { return connect.isShowing(); }));
    connect.getAddressBox().setText("127.0.0.1");
    connect.getScanButton().triggerClick();
    // The program answers once its state model stands; the page's rounds probe the typed address every 2 seconds.
    ASSERT_TRUE(pumpMessagesUntil([&] { return connect.getDeviceCount() == 1; }, 20000));
    connect.selectRow(0);
    connect.getConnectButton().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil(
        [&] { return network->status->getIndex() == 2 && openAlertTitles() == juce::StringArray{syncTitle}; }));

    // The console stops its meters while the question is open: four seconds later the link is lost. The meters
    // return as the loss is told, from the message thread itself: a console left silent would be lost and found
    // again every few seconds, and on a loaded machine under a sanitizer that cycle keeps the message queue from
    // ever running empty, so the test's wait would not see the notice nor get to type.
    alerts.onMade = [&](const AlertWindowLog::Made& made)
    {
        if (made.title == lostTitle && alerts.count(lostTitle) == 1)
            program->type("meters on");
    };
    program->type("meters off");
    ASSERT_TRUE(pumpMessagesUntil([&] { return alerts.count(lostTitle) >= 1; }));
    const auto lost =
        std::find_if(alerts.made.begin(), alerts.made.end(), [](const auto& m) { return m.title == lostTitle; });
    EXPECT_FALSE(lost->openThen.contains(syncTitle)) << lost->openThen.joinIntoString(", ");

    // The editor has found the console again by itself, closed the notice and asks anew.
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            return network->status->getIndex() == 2 && local->isConnected() && alerts.count(syncTitle) == 2 &&
                   openAlertTitles() == juce::StringArray{syncTitle};
        }));
    ASSERT_TRUE(clickAlertButton(syncTitle, "Mixer -> PC"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return network->sync->getIndex() == 1 && openAlertTitles().isEmpty(); }));

    // The connection holds past the watchdog's four seconds: no second loss.
    TickCounter ticks(*audioEngine->tickTrigger);
    EXPECT_TRUE(
        ticks.neverWithin(pastTheWatchdogTicks, [&] { return alerts.count(lostTitle) > 1 || !local->isConnected(); }));
    EXPECT_EQ(network->status->getIndex(), 2);
    juce::StringArray titles;
    for (const auto& m : alerts.made)
        titles.add(m.title);
    EXPECT_EQ(titles, (juce::StringArray{syncTitle, lostTitle, syncTitle})) << titles.joinIntoString(", ");
}

TEST(ConnectionDialogsAlone, ClosingTheSynchronisationQuestionsAnswersThemAsClosedAndLeavesTheOtherBoxesOpen)
{
    ConnectionDialogs dialogs;
    std::optional<SyncChoice> direction;
    std::optional<bool> push, reconnect;
    dialogs.askReconnect([&](bool yes) { reconnect = yes; });
    dialogs.askSyncDirection([&](SyncChoice choice) { direction = choice; });
    dialogs.confirmEditorToConsole([&](bool yes) { push = yes; });
    ASSERT_TRUE(pumpMessagesUntil([] { return openAlertTitles().size() == 3; }));

    dialogs.closeSyncQuestions();
    ASSERT_TRUE(pumpMessagesUntil([&] { return direction.has_value() && push.has_value(); }));
    EXPECT_EQ(*direction, SyncChoice::none);
    EXPECT_FALSE(*push);
    // A box closed with the others would have answered in the same round of posted messages.
    ASSERT_TRUE(pumpPostedMessages());
    EXPECT_EQ(openAlertTitles(), juce::StringArray{"       Lost connection!"});
    EXPECT_FALSE(reconnect.has_value());

    dialogs.closeAll();
    ASSERT_TRUE(pumpMessagesUntil([&] { return reconnect.has_value(); }));
    EXPECT_FALSE(*reconnect);
}
