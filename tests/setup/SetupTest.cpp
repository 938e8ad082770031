// The setup page: its tabs keep their pages, INIT CONSOLE starts from an empty scope and initialises only when
// confirmed, and the shortcut keys open in their editor.
#include "setup/Setup.h"

#include "SetupTestSupport.h"
#include "ae/Cchannel.h"
#include "ce/Cscopes.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/TabField.h"
#include "gui_modules/TxtButton.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "setup/KeymapEditor.h"

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

// Each test gets a setup page in a desktop window, clicks its keys as a user would and waits for
// the resulting page or pop-up. Probes are recorded in a list instead of being sent, so nothing
// reaches the network.
class SetupTest : public zarn::test::SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // Comes before the page is made, so it opens on the first tab whatever tab an earlier test
        // left in the shared engine.
        setupTabIndex().setIndex(0, false, 0);
        window.setBounds(0, 0, 1230, 440);
        setup =
            std::make_unique<::Setup>(nullptr, commands, [this](const juce::String& address) { probes.add(address); });
        window.addAndMakeVisible(*setup);
        setup->setBounds(0, 0, 1230, 440);
        window.addToDesktop(0);
        window.setVisible(true);
    }

    void TearDown() override
    {
        // Pop-ups go first, while the page that opened them still exists; the page goes before the
        // base fixture resets the connection state.
        closeCallOuts();
        setup.reset();
        SetupFixture::TearDown();
    }

    static void closeCallOuts()
    {
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        // Cancelling only ends the modal state; the boxes themselves go as messages are handled.
        pumpMessages(30);
    }

    // Index 0 is the frontmost modal component, and a call-out box holds its content as its first
    // child. The result is null when nothing opened in time or the content is of another type, so
    // callers must check it.
    template <typename T> static T* openCallOut()
    {
        pumpMessagesUntil([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0; });
        auto* box = dynamic_cast<juce::CallOutBox*>(juce::ModalComponentManager::getInstance()->getModalComponent(0));
        return box != nullptr && box->getNumChildComponents() > 0 ? dynamic_cast<T*>(box->getChildComponent(0))
                                                                  : nullptr;
    }

    // Declared before the setup page, which is given it, so it outlives the page. The window does
    // not own the page either; the pointer below does.
    juce::ApplicationCommandManager commands;
    juce::Component window;
    std::unique_ptr<::Setup> setup;
};
} // namespace

TEST_F(SetupTest, TabsSwitchPagesWithoutDestroyingThem)
{
    EXPECT_TRUE(setup->getPage(0).isVisible());
    EXPECT_EQ(&setup->getPage(0), &setup->getConnectPage());
    EXPECT_EQ(getConnectPage(), &setup->getConnectPage());
    // The page fills the window down to its lower edge: 44 + 396 = 440.
    EXPECT_EQ(setup->getPage(0).getBounds(), juce::Rectangle<int>(4, 44, 1214, 396));
    EXPECT_EQ(probes[0], "192.168.1.1");

    // A device added by hand marks this very page object; a page rebuilt on a tab change would
    // have lost it by the count at the end.
    setup->getConnectPage().addDevice("10.0.0.9", "FOH", "kpl-full", "3.2");
    for (int tab : {1, 2, 3, 0})
    {
        setup->getTab(tab).triggerClick();
        ASSERT_TRUE(pumpMessagesUntil([&] { return setup->getPage(tab).isVisible(); }));
        for (int other = 0; other < ::Setup::pageCount; ++other)
            EXPECT_EQ(setup->getPage(other).isVisible(), other == tab);
    }
    EXPECT_EQ(setup->getConnectPage().getDeviceCount(), 1);

    // The global pointer must be cleared with the page, or later callers would reach a destroyed
    // one. The reset in TearDown then finds nothing left to delete.
    setup.reset();
    EXPECT_EQ(getConnectPage(), nullptr);
}

TEST_F(SetupTest, InitConsoleStartsEmptyAndInitialisesOnlyWhenConfirmed)
{
    auto* first = audioEngine->strips[0]->name;
    auto* second = audioEngine->strips[1]->name;
    first->setFromText("KICK", -1, false, 0);
    second->setFromText("SNARE", -1, false, 0);

    // A scope left from the last time is emptied when the editor opens; cancelling changes nothing.
    auto& scope = setup->getInitScope();
    scope.channels->setFromText("++++", -1, false, 0);
    setup->getInitButton().triggerClick();
    auto* editor = openCallOut<SnapshotScopeEdit>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getMode(), scopes::consoleInit);
    EXPECT_STREQ(scope.channels->getText(false), "");
    EXPECT_TRUE(editor->getDot(scopes::safesDot).isVisible());
    EXPECT_EQ(editor->getButton(SnapshotScopeEdit::Layout::closeButton).caption.getText(), "CANCEL");
    EXPECT_EQ(editor->getActionButton().line1->getText(), "INIT");
    editor->getButton(SnapshotScopeEdit::Layout::closeButton).triggerClick();
    // The old box must be gone before INIT CONSOLE is clicked again, because openCallOut() would
    // otherwise find it instead of the new one.
    ASSERT_TRUE(
        pumpMessagesUntil([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; }));
    pumpPostedMessages();
    EXPECT_STREQ(first->getText(false), "KICK");

    // Channel 1 with all its sections, then INIT: channel 1 goes back to its factory state, channel 2 stays.
    setup->getInitButton().triggerClick();
    editor = openCallOut<SnapshotScopeEdit>();
    ASSERT_NE(editor, nullptr);
    editor->getDot(0).setIn(true);
    editor->getButton(SnapshotScopeEdit::Layout::smallAll).triggerClick();
    // INIT works from the scope, so the test waits until every section flag has arrived there
    // before clicking it.
    ASSERT_TRUE(pumpMessagesUntil([&] { return scope.contents->allFlagsSet(); }));
    editor->getActionButton().triggerClick();
    // Wrapped in a juce::String to compare the text; a bare comparison would compare pointers.
    ASSERT_TRUE(pumpMessagesUntil([&] { return juce::String(first->getText(false)) != "KICK"; }));
    EXPECT_STREQ(second->getText(false), "SNARE");
    EXPECT_STREQ(local->library->activeScene->getText(false), "");
}

TEST_F(SetupTest, ShortcutKeysOpenTheKeyMappingEditorOverTheGivenCommandManager)
{
    setup->getShortcutButton().triggerClick();
    auto* editor = openCallOut<KeymapEditor>();
    ASSERT_NE(editor, nullptr);
    // Compares addresses: the editor must change the manager's own mappings, not a copy.
    EXPECT_EQ(&editor->keyMappingEditor.getMappings(), commands.getKeyMappings());
    EXPECT_EQ(editor->getWidth(), 600);
    EXPECT_EQ(editor->getHeight(), 800);
    // A margin of 4 on each side: 600 - 8 = 592 and 800 - 8 = 792.
    EXPECT_EQ(editor->keyMappingEditor.getBounds(), juce::Rectangle<int>(4, 4, 592, 792));
}

// Four pages in one place give 4 * 3 / 2 = 6 pairs that may overlap, and all six are listed. A
// fifth page would need four more.
TEST_F(SetupTest, TheWindowStandsAsItsTableSays)
{
    using L = ::Setup::Layout;
    // Only one page shows at a time, in the same place.
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, 1230, 440,
                                               {{L::connectPage, L::generalPage},
                                                {L::connectPage, L::audioPage},
                                                {L::connectPage, L::remotePage},
                                                {L::generalPage, L::audioPage},
                                                {L::generalPage, L::remotePage},
                                                {L::audioPage, L::remotePage}})
                    .empty());
    zarn::test::expectLaidOutFromTable(*setup, L::placements);
}

TEST(SetupPopUpsTest, TheKeyEditorStandsAsItsTableSays)
{
    // Needs no engine, only a command manager, which is declared first so that it outlives the
    // editor using its mappings.
    juce::ApplicationCommandManager commands;
    KeymapEditor keys(*commands.getKeyMappings());
    EXPECT_TRUE(
        gui_modules::placementProblems(KeymapEditor::Layout::placements, keys.getWidth(), keys.getHeight()).empty());
    zarn::test::expectLaidOutFromTable(keys, KeymapEditor::Layout::placements);
}
