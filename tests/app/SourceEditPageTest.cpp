// The source editor in the running editor, reached as a user reaches it: the ROUTING page button, then the top bar's
// source key. Boxes marked in the picker take a rename, RCV CUST held for a second asks on the page area's alert,
// and pictures of the SETTINGS and ICON/COLOR tabs go to the test program's home folder.
#include "ae/CaudioEngine.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Csource.h"
#include "app/ChannelSection.h"
#include "app/TopView.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/HeldModifiers.h"
#include "gui_modules/MouseGestures.h"
#include "popups/AlertWin.h"
#include "routing/SourceEdit.h"
#include "support/ComponentShot.h"
#include "support/ConsoleLines.h"
#include "support/EditorWindowRig.h"

namespace
{
using zarn::test::EditorWindowRig;

/** Ctrl held, as the user holds it to mark boxes in the picker. */
class HeldCtrl : public gui_modules::HeldModifiers
{
public:
    juce::ModifierKeys held() const override { return juce::ModifierKeys(juce::ModifierKeys::ctrlModifier); }

private:
    ncl::ScopedSeam<gui_modules::HeldModifiers> installed{gui_modules::heldModifiersSeam, this};
};
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

class SourceEditPage : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    static juce::MouseEvent eventAt(juce::Component& c, juce::Point<int> at)
    {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at.toFloat(), {}, 1.0f, 0.0f, 0.0f,
                                0.0f, 0.0f, &c, &c, juce::Time::getCurrentTime(), at.toFloat(),
                                juce::Time::getCurrentTime(), 1, false);
    }
};
} // namespace

TEST_F(SourceEditPage, TheRoutingKeysOpenThePageWhichEditsMarkedSourcesAndAsksBeforeApplyingToAll)
{
    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    EditorWindowRig rig;
    auto& section = rig.main().getChannelSection();
    auto* page = dynamic_cast<SourceEdit*>(&section.getPageView(app::PageView::sourceEdit));
    ASSERT_NE(page, nullptr);

    // A stereo LOCAL IN pair with a head amp, used by two channels and one output.
    ASSERT_EQ(audioEngine->execText("/io.in.LCL.5.mode=ST,/io.in.LCL.5.name=KEYS,/io.in.LCL.6.name=KEYS R,"
                                    "/io.in.LCL.5.col=4,/io.in.LCL.5.icon=43,/io.in.LCL.5.g=24,/io.in.LCL.5.vph=1,"
                                    "/ch.7.in.conn.grp=LCL,/ch.7.in.conn.in=5,/ch.8.in.conn.grp=LCL,"
                                    "/ch.8.in.conn.in=6,/ch.7.name=KEYS L,/ch.8.name=KEYS R"),
              0);
    audioEngine->waitIdle();
    audioEngine->io->outputs[3]->group->setIndex(1);
    audioEngine->io->outputs[3]->input->setIndex(4);
    audioEngine->waitIdle();

    // ROUTING, then the top bar's source key.
    section.getPageButton(4).triggerClick();
    auto* sourceKey = dynamic_cast<juce::Button*>(section.getTopView().childAt(TopView::Layout::ioPageButtons, 1));
    ASSERT_NE(sourceKey, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return sourceKey->isShowing(); }));
    sourceKey->triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }));

    // Channel 7 selected: the page follows it to LOCAL IN 5.
    CcontrolEngine::getLocal()->selectedStrip->setIndex(6);
    auto& edited = *audioEngine->io->source(5);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->settings.getSource() == &edited; }));
    ASSERT_EQ(page->sourceNumber.getIndex(), 5);
    EXPECT_EQ(page->settings.getConnectionCount(), 3);

    // Three other boxes marked with Ctrl held take a rename of the edited source.
    auto& grid = page->picker.getGrid();
    {
        HeldCtrl ctrl;
        for (int box : {8, 9, 10})
            zarn::test::click(grid, grid.tile(box).getBounds().getCentre().toFloat(), zarn::test::mods::ctrl);
        pumpPostedMessages();
    }
    ASSERT_TRUE(page->picker.isSelected(8) && page->picker.isSelected(9) && page->picker.isSelected(10));
    edited.name->setFromText("PIANO");
    const auto named = [](int n) { return juce::String(ncl::textOf(audioEngine->io->source(n)->name)) == "PIANO"; };
    pumpMessagesUntil([&] { return named(9) && named(10) && named(11); });
    for (int n : {9, 10, 11})
        EXPECT_STREQ(ncl::textOf(audioEngine->io->source(n)->name), "PIANO") << n;
    EXPECT_STRNE(ncl::textOf(audioEngine->io->source(12)->name), "PIANO");

    EXPECT_GT(zarn::test::shoot(*page, "source-edit-settings.png"), 3u);

    // RCV CUST held for a second asks APPLY TO ALL in the window; YES gives the group its state.
    auto& panel = page->settings;
    const auto key = panel.receiveButton.getBounds().getCentre();
    panel.mouseDown(eventAt(panel, key));
    for (int k = 0; k < SourceControl::holdTicks; ++k)
        panel.timerCallback();
    ASSERT_NE(alertWin, nullptr);
    ASSERT_TRUE(alertWin->isVisible());
    EXPECT_EQ(alertWin->line1Label->getText(), "APPLY TO ALL");
    alertWin->button1->triggerClick();
    pumpPostedMessages();
    panel.mouseUp(eventAt(panel, key));
    EXPECT_FALSE(alertWin->isVisible());
    audioEngine->waitIdle();
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(ncl::isOn(audioEngine->io->source(n)->receiveCustomisation), ncl::isOn(edited.receiveCustomisation));

    page->sourceTab.setIndex(SourceEdit::iconColourTab);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->iconColour.isShowing(); }));
    EXPECT_GT(zarn::test::shoot(*page, "source-edit-icon-colour.png"), 3u);
    page->sourceTab.setIndex(SourceEdit::settingsTab);
}
