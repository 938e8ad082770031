// The name, icon and colour pop-up in the running editor, started as a user starts it: a right click on a strip's
// name plate or on a mute group's key, a colour, a name and Return; the top bar's header showing the strip's icon as
// its picture; and a screenshot of the window with the pop-up open.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "app/ChannelSection.h"
#include "app/FaderSection.h"
#include "app/MasterSection.h"
#include "app/TopView.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/Palette.h"
#include "gui_modules/WidgetSnapshot.h"
#include "popups/SetupIconColName.h"
#include "strips/ChannelIcon.h"
#include "strips/FaderChannelStrip.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"

#include <gtest/gtest.h>

using zarn::test::pumpMessagesUntil;

namespace
{
class NameIconColourTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    void TearDown() override { zarn::test::closeCallOutBoxes(); }

    /**
        A right click on target delivered through the main window, as the platform delivers a real one: it notes the
        button in the toolkit's global modifiers, then hands the event to the window.
    */
    void rightClick(juce::Component& target)
    {
        zarn::test::clickThroughWindow(*rig.window, target, juce::ModifierKeys::rightButtonModifier);
    }

    /** The pop-up of the call-out box that opened, once it is on the desktop; null when none opened. */
    static SetupIconColName* openedPopup()
    {
        if (!pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }))
            return nullptr;
        return dynamic_cast<SetupIconColName*>(zarn::test::openCallOutContent());
    }

    static juce::CallOutBox* openBox()
    {
        auto* popup = zarn::test::openCallOutContent();
        return popup != nullptr ? dynamic_cast<juce::CallOutBox*>(popup->getParentComponent()) : nullptr;
    }

    /** The name plate of the fader strip that shows strip 0..75. */
    ChInfoField* plateOf(int strip)
    {
        auto& faders = rig.main().getFaderSection();
        for (int p = 0; p < faders.getCount(); ++p)
            if (auto& plate = faders.getFaderStrip(p).channelInfo;
                plate.isShowing() && plate.getChannelIndex() == strip)
                return &plate;
        return nullptr;
    }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }

    zarn::test::EditorWindowRig rig;
};
} // namespace

TEST_F(NameIconColourTest, ARightClickOnAPlateOpensThePopUpThatNamesAndColoursTheStrip)
{
    auto* plate = plateOf(2);
    ASSERT_NE(plate, nullptr) << "channel 3 stands in the fader section";
    rightClick(*plate);
    auto* popup = openedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTarget(), SetupIconColName::Target::strip);
    EXPECT_EQ(popup->getIndex(), 2);
    EXPECT_EQ(local().selectedStrip->getIndex(), 2);
    auto* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getScreenBounds().expanded(40).intersects(plate->getScreenBounds())) << "it points at the plate";

    // At once, while the box is sure to be open: a process without the focus loses its box on the box's next timer.
    zarn::test::click(*popup->colourCells[0], {8.0f, 8.0f});
    popup->nameEditor.setText({});
    popup->nameEditor.insertTextAtCaret("KICK");
    popup->nameEditor.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    auto& strip = *audioEngine->strips[2];
    // The update thread rewrites the active name: it is read as the program reads it.
    EXPECT_TRUE(pumpMessagesUntil([&] { return ncl::copiedText(strip.activeName) == "KICK"; }));
    EXPECT_TRUE(pumpMessagesUntil([&] { return plate->colour == juce::Colour(0xffffb81a); }));
    EXPECT_STREQ(strip.name->getText(false), "KICK");
}

TEST_F(NameIconColourTest, TheHeaderShowsTheSelectedStripsIconAsItsPicture)
{
    auto& top = rig.main().getChannelSection().getTopView();
    local().pageIndex->setIndex(0);
    local().selectedStrip->setIndex(2);
    audioEngine->strips[2]->icon->setIndex(200);
    ASSERT_TRUE(pumpMessagesUntil([] { return ncl::indexOf(audioEngine->strips[2]->activeIcon) == 200; }));
    // The top bar hears of the page and the selection.
    zarn::test::pumpPostedMessages();

    // The kick drum's picture in grey0 where the header shows its icon: every pixel of its shape, and none beside it
    // within the header's field.
    juce::Image expected(juce::Image::ARGB, 48, 48, true);
    {
        juce::Graphics g(expected);
        strips::drawChannelIconLarge(g, 0, 0, 200, juce::Colours::black);
    }
    const auto shot = zarn::test::snapshot(top);
    const auto grey0 = gui_modules::paletteColour(gui_modules::grey0);
    int shape = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
        {
            const auto alpha = expected.getPixelAt(x, y).getAlpha();
            if (alpha == 0xff)
            {
                ++shape;
                EXPECT_EQ(shot.getPixelAt(74 + x, y), grey0) << x << "," << y;
            }
            else if (alpha == 0 && TopView::headerArea().contains(74 + x, y))
            {
                EXPECT_NE(shot.getPixelAt(74 + x, y), grey0) << x << "," << y;
            }
        }
    EXPECT_GT(shape, 200);
}

TEST_F(NameIconColourTest, ARightClickOnAMuteGroupKeyOpensItsNamePopUp)
{
    auto& key = rig.main().getMasterSection().getMuteButton(2);
    ASSERT_TRUE(key.isShowing());
    auto& mute = *audioEngine->muteGroups[2]->mute;
    const bool muted = mute.isOn();
    rightClick(key);
    auto* popup = openedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTarget(), SetupIconColName::Target::muteGroup);
    EXPECT_EQ(popup->getWidth(), 676);
    EXPECT_EQ(popup->getHeight(), 72);
    EXPECT_EQ(popup->captionLabel.getText(), "MGRP 3");
    EXPECT_EQ(mute.isOn(), muted) << "the right click does not mute";
}

TEST_F(NameIconColourTest, AScreenshotShowsThePopUpOverTheWindow)
{
    local().selectedStrip->setIndex(4);
    audioEngine->strips[4]->icon->setIndex(301);
    ASSERT_TRUE(pumpMessagesUntil([] { return ncl::indexOf(audioEngine->strips[4]->activeIcon) == 301; }));
    zarn::test::pumpPostedMessages();
    auto* plate = plateOf(4);
    ASSERT_NE(plate, nullptr);
    rightClick(*plate);
    auto* popup = openedPopup();
    ASSERT_NE(popup, nullptr);
    auto* box = openBox();
    ASSERT_NE(box, nullptr);

    // The window, with the box drawn where it stands over it.
    auto& content = *rig.window->getContentComponent();
    const auto read = zarn::test::writeShotWithBox(content, *box, "main-window-name-popup.png");
    ASSERT_TRUE(read.isValid());
    const auto centre = box->getScreenBounds().getCentre() - content.getScreenPosition();
    EXPECT_NE(read.getPixelAt(centre.x, centre.y), juce::Colours::transparentBlack);
}
