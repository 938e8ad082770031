// The GENERAL tab: its table and row labels, the USB notes, the ONLY CHANNEL STRIP row that follows the link
// preference, the GREY COLORS reset, and its two pop-ups.
#include "setup/SetupGeneral.h"

#include "SetupPagesTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cmetercfg.h"
#include "ae/Csysconfig.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnListBox.h"
#include "setup/SetupOnTop.h"

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;
using L = SetupGeneral::Layout;

class SetupGeneralTest : public zarn::test::SetupPageFixture
{
protected:
    void SetUp() override
    {
        SetupPageFixture::SetUp();
        // Set before the page is built, so every test starts at high speed with the notes hidden.
        usbSpeed().setIndex(1);
        page = &show(std::make_unique<SetupGeneral>());
    }

    void TearDown() override
    {
        // Puts back the two engine parameters that tests here change, while the common fixture is
        // still up.
        usbSpeed().setIndex(1);
        audioEngine->config->meter->mainMeter->setIndex(0);
        SetupPageFixture::TearDown();
    }

    static ncl::Cpar& usbSpeed() { return audioEngine->sysconfig->usbhSpd; }
    bool notesShown() const
    {
        return page->childAt(L::noteLines, 0)->isVisible() && page->childAt(L::noteLines, 1)->isVisible();
    }
    // Not the opposite of notesShown(): with just one of the two lines visible both return false,
    // so a half-updated page fails either wait.
    bool notesHidden() const
    {
        return !page->childAt(L::noteLines, 0)->isVisible() && !page->childAt(L::noteLines, 1)->isVisible();
    }

    SetupGeneral* page = nullptr;
};
} // namespace

// Checks the placement table on its own first, then the page built from it, then the texts. The
// row labels come from the parameters, so a changed parameter label shows up here.
TEST_F(SetupGeneralTest, StandsAsItsTableSaysWithLabelsFromTheParameters)
{
    // The Part draws these over each other: a key on its title bar, switches and the encoder on their labels.
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, 1100, 392,
                                               {{L::operationTitle, L::setupButton},
                                                {L::operationLabelsLower, L::tapFlashSwitch},
                                                {L::meterTapLabel, L::meterTapSwitch},
                                                {L::usbSpeedLabel, L::usbSpeedSwitch},
                                                {L::greyLabel, L::gammaEncoder}})
                    .empty());
    zarn::test::expectLaidOutFromTable(*page, L::placements);

    struct Case
    {
        L::Child child;
        int n;
        const char* text;
    };
    // The number is the row within a group of equal children, counted from 0; a child that stands
    // alone uses 0.
    const Case cases[] = {{L::operationLabelsTop, 0, "CONFIRM LIBRARY LOAD"},
                          {L::operationLabelsTop, 1, "ALWAYS SHOW ACTIVE SCENE"},
                          {L::operationLabelsLower, 0, "CC TAP TEMPO FLASH"},
                          {L::operationLabelsLower, 1, "SOF FRAME"},
                          {L::operationLabelsLower, 2, "SHOW BUS SENDS BUTTON NAMES"},
                          {L::operationLabelsLower, 5, "RESTORE WINDOWS AT STARTUP"},
                          {L::faderMeterLabels, 4, "DCA FADER-METERS"},
                          {L::usbSpeedLabel, 0, "USB HOST SPEED"},
                          {L::linkLabel, 0, "LINK MIXER CH + SCREEN"},
                          {L::onlyStripLabel, 0, "ONLY CHANNEL STRIP"},
                          {L::preferenceLabels, 1, "DISCONNECT WARNING"}};
    for (const auto& c : cases)
        EXPECT_EQ(page->rowText(c.child, c.n), c.text) << c.text;

    // Fader meters show the short item names; the USB speed the names the parameter has.
    auto& channelMeters = dynamic_cast<gui_modules::MultiSwitch&>(*page->childAt(L::faderMeterSwitches, 0));
    // The casts are to references, so a child of another type throws and fails the test instead of
    // being read wrongly.
    EXPECT_EQ(channelMeters.getCaption(0)->getText(), "PRE");
    EXPECT_EQ(channelMeters.getCaption(1)->getText(), "POST");
    auto& speed = dynamic_cast<gui_modules::MultiSwitch&>(*page->childAt(L::usbSpeedSwitch));
    EXPECT_EQ(speed.getCaption(0)->getText(), "FS");
    EXPECT_EQ(speed.getCaption(1)->getText(), "HS");
}

// Needs no page or engine: the parameters are built on the spot without a parent. A label wins
// over the key, the key stands in when the label is null, and a null parameter is accepted and
// gives the question mark.
TEST(SetupRowLabels, TheLabelElseTheKeyElseAQuestionMark)
{
    ncl::Cpar labelled(nullptr), keyed(nullptr), bare(nullptr);
    labelled.defineInt("lvl", "LEVEL", 0, 0, 1);
    keyed.defineInt("lvl", nullptr, 0, 0, 1);
    bare.defineInt("", nullptr, 0, 0, 1);
    EXPECT_EQ(setup::rowLabelOf(&labelled), "LEVEL");
    EXPECT_EQ(setup::rowLabelOf(&keyed), "lvl");
    EXPECT_EQ(setup::rowLabelOf(&bare), "?");
    EXPECT_EQ(setup::rowLabelOf(nullptr), "?");
}

TEST_F(SetupGeneralTest, TheNotesShowOnlyAtFullSpeedWhetherSetHereOrByTheConsole)
{
    // SetUp left the speed at 1, which is HS.
    EXPECT_TRUE(notesHidden());
    // Here: a press on the FS segment.
    auto& speed = *page->childAt(L::usbSpeedSwitch);
    // x 10 falls into the first segment, FS, which is index 0.
    zarn::test::click(speed, {10.0f, 16.0f});
    ASSERT_TRUE(pumpMessagesUntil([&] { return notesShown(); }));
    EXPECT_EQ(usbSpeed().getIndex(), 0);
    // From the console: a write with the link's source.
    usbSpeed().setIndex(1, ncl::force, 1);
    // The same notes must go when the change does not come from this page's switch, so they have
    // to follow the parameter and not the press.
    EXPECT_TRUE(pumpMessagesUntil([&] { return notesHidden(); }));
}

TEST_F(SetupGeneralTest, OnlyChannelStripFollowsTheLinkAndKeepsItsValueWhileGreyed)
{
    auto& onlyStrip = page->getOnlyStripSwitch();
    // The two preferences are set against each other: the row's own value is on, while the link it
    // depends on is off. The switch must then be greyed and still show on.
    prefs().homeSync->setIndex(1);
    prefs().pageSync->setIndex(0);
    ASSERT_TRUE(pumpMessagesUntil([&] { return !onlyStrip.isEnabled() && onlyStrip.getToggleState(); }));
    EXPECT_FALSE(page->getOnlyStripLabel().isEnabled());
    EXPECT_EQ(page->getConnectorColour(), gui_modules::paletteColour(gui_modules::grey5));

    zarn::test::click(onlyStrip, zarn::test::localCentre(onlyStrip));
    // Gives a write caused by the click time to arrive before the value is checked.
    pumpPostedMessages();
    EXPECT_EQ(prefs().homeSync->getIndex(), 1);

    prefs().pageSync->setIndex(1);
    ASSERT_TRUE(pumpMessagesUntil([&] { return onlyStrip.isEnabled(); }));
    EXPECT_EQ(page->getConnectorColour(), gui_modules::paletteColour(gui_modules::grey6));
    // The same click at the same place now works, which shows that the earlier one was refused
    // because the row was greyed and not because it missed.
    zarn::test::click(onlyStrip, zarn::test::localCentre(onlyStrip));
    EXPECT_TRUE(pumpMessagesUntil([] { return prefs().homeSync->getIndex() == 0; }));
}

// Both gestures must reach the same result, so each starts from a value off the default.
TEST_F(SetupGeneralTest, ADoubleClickOrAnAltClickReturnsGreyColorsToOneExactly)
{
    auto& encoder = page->getGammaEncoder();
    ASSERT_EQ(encoder.getParameter(), prefs().gamma);
    for (const bool doubleClick : {true, false})
    {
        prefs().gamma->setValue(0.73f);
        // Lets the encoder hear the new value before the gesture.
        pumpPostedMessages();
        const auto at = zarn::test::localCentre(encoder);
        if (doubleClick)
        {
            const auto now = juce::Time::getCurrentTime();
            // The handler is called directly with an event whose click count is 2, so the outcome
            // does not depend on the system's double-click timing.
            encoder.mouseDoubleClick(zarn::test::mouseEvent(encoder, at, zarn::test::leftButton(), at, now, now, 2));
        }
        else
            zarn::test::click(encoder, at, zarn::test::mods::alt);
        ASSERT_TRUE(pumpMessagesUntil([] { return prefs().gamma->getIndex() == 50; })) << doubleClick;
        // Compared exactly, in addition to the step: a value close to 1 could share step 50 and
        // still not be the neutral setting.
        EXPECT_EQ(prefs().gamma->getValue(), 1.0f);
    }
}

// Follows one choice all the way: the button opens the list, the row writes the parameter, the
// list closes, and the button's text changes to match.
TEST_F(SetupGeneralTest, SourceListsTheFifteenMeterSourcesAndARowSetsMainmtr)
{
    page->getSourceButton().triggerClick();
    auto* list = openedCallOut<gui_modules::ZarnListBox>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowCount, 15);
    EXPECT_EQ(list->getWidth(), 196);
    EXPECT_EQ(list->getParameter(), audioEngine->config->meter->mainMeter);
    EXPECT_EQ(list->rows[12]->getText(), "MON.PH");
    // Rows are 40 high, so row 12 is hit at y 40 * 12 + 10 = 490.
    zarn::test::click(*list, {20.0f, 40.0f * 12 + 10.0f});
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
    EXPECT_EQ(audioEngine->config->meter->mainMeter->getIndex(), 12);
    // Waited for, as the button takes its text from the changed parameter through a message.
    EXPECT_TRUE(pumpMessagesUntil([&] { return page->getSourceButton().valueText == "MON.PH"; }));
}

TEST_F(SetupGeneralTest, SetupOpensTheAlwaysOnTopPage)
{
    page->getSetupButton().triggerClick();
    auto* onTop = openedCallOut<SetupOnTop>();
    ASSERT_NE(onTop, nullptr);
    // The width and height the page's own tests build it with.
    EXPECT_EQ(onTop->getWidth(), 264);
    EXPECT_EQ(onTop->getHeight(), 568);
}
