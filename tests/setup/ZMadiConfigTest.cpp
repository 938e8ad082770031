// "MADI CONFIGURATION": its size and table, the MODE button following the console, the list of all five modes,
// and CLOSE.
#include "setup/ZMadiConfig.h"

#include "SetupPagesTestSupport.h"
#include "ae/Ccards.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/ZarnListBox.h"

namespace
{
using zarn::test::pumpMessagesUntil;
using L = ZMadiConfig::Layout;

// Exercises the MADI pop-up against the engine's own zmadi.mode parameter, which the cases write
// and the page reads. Layout is checked on a page built on the stack, the list through the
// fixture's show(), and the console and CLOSE cases through open(), which gives the page a real
// call-out box. Results that arrive through the message loop are polled with pumpMessagesUntil
// instead of being read straight after the change. The mode outlives a page, so TearDown returns
// it to 0, the index whose text the console case expects on opening.
class ZMadiConfigTest : public zarn::test::SetupPageFixture
{
protected:
    void TearDown() override
    {
        mode().setIndex(0);
        SetupPageFixture::TearDown();
    }

    static ncl::Cpar& mode() { return audioEngine->cards->zmadi.mode; }

    /** The pop-up as the top bar opens it: in a call-out box of its own. */
    static ZMadiConfig* open()
    {
        // The box takes ownership of the page, so the pointer returned below is borrowed and ends
        // with the box. With a null parent the area is in screen coordinates.
        juce::CallOutBox::launchAsynchronously(std::make_unique<ZMadiConfig>(), {100, 100, 60, 20}, nullptr);
        return openedCallOut<ZMadiConfig>();
    }
};
} // namespace

TEST_F(ZMadiConfigTest, IsFourHundredBy176AndStandsAsItsTableSays)
{
    ZMadiConfig madi;
    EXPECT_EQ(madi.getWidth(), 400);
    EXPECT_EQ(madi.getHeight(), 176);
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, 400, 176,
                                               {{L::title, L::closeButton}, {L::modeButton, L::modeLabel}})
                    .empty());
    zarn::test::expectLaidOutFromTable(madi, L::placements);
    EXPECT_EQ(dynamic_cast<juce::Label*>(madi.childAt(L::rxClockLabel))->getText(), "USE RX CLOCK FOR TX");
    // Compares addresses: the switch must be bound to the engine's parameter itself, not to
    // another one holding the same value.
    EXPECT_EQ(madi.getRxClockSwitch().getParameter(), &audioEngine->cards->zmadi.rxclock);
}

TEST_F(ZMadiConfigTest, TheModeButtonFollowsTheConsoleWhileOpen)
{
    auto* madi = open();
    ASSERT_NE(madi, nullptr);
    EXPECT_EQ(madi->getModeButton().valueText, "SFP SLOT 1");
    // A change from the console: the link's source.
    mode().setIndex(2, ncl::force, 1);
    EXPECT_TRUE(pumpMessagesUntil([&] { return madi->getModeButton().valueText == "BNC"; }));
}

TEST_F(ZMadiConfigTest, TheModeListShowsAllFiveWithTheActiveOneHighlighted)
{
    for (int active : {0, 3, 4})
    {
        // Set before the page is built, so the highlight has to come from the state found on
        // opening.
        mode().setIndex(active);
        auto& madi = show(std::make_unique<ZMadiConfig>());
        madi.getModeButton().triggerClick();
        auto* list = openedCallOut<gui_modules::ZarnListBox>();
        ASSERT_NE(list, nullptr) << active;
        EXPECT_EQ(list->rowCount, 5);
        EXPECT_EQ(list->rows[3]->getText(), "SFP 1/2 RED");
        EXPECT_EQ(list->selected, active);
        // The list is closed within each pass so that the next lookup finds its own list.
        EXPECT_TRUE(zarn::test::closeCallOutBoxes());
    }
}

TEST_F(ZMadiConfigTest, CloseEndsTheBox)
{
    auto* madi = open();
    ASSERT_NE(madi, nullptr);
    auto& close = madi->getCloseButton();
    zarn::test::click(close, zarn::test::localCentre(close));
    // JUCE dismisses the box asynchronously, hence the polling. Neither madi nor close may be used
    // from here on, as the page goes with its box.
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
}
