// The custom-controls assignment page in the running editor, reached through the CC EDIT page button: an encoder and
// two buttons of LAYER 1 assigned from the lists, one named, a colour picked in the pop-up, and screenshots of the
// page and of the pop-up.
#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "app/PageParameters.h"
#include "ce/user/CuserControls.h"
#include "engine/EngineStart.h"
#include "gui_modules/Palette.h"
#include "shell/PageTable.h"
#include "support/CallOutRecorder.h"
#include "support/DeliverNotices.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"
#include "surface/pages/AssignEdit.h"

#include <gtest/gtest.h>
#include <set>

using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

namespace
{
// Used both to choose the layer shown on the page and to look up its elements and blocks in the
// engine, so the clicks and the checks concern the same layer.
constexpr int layer1 = 6;

class AssignEditWindowTest : public ::testing::Test
{
protected:
    // Runs once after the suite's last test, whereas the window rig is a member and is destroyed
    // after each test.
    static void TearDownTestSuite() { stopEngine(); }

    // The engine is kept between tests, so assigned modes, names and the page index are put back
    // to their starting values here. The rig still exists at this point, and the messages pumped
    // at the end run before its window is destroyed.
    void TearDown() override
    {
        audioEngine->controlEngine->userControls->forEachElement(
            [](ce::CuserControlElement& e)
            {
                e.mode->setIndex(0);
                e.name->setFromText("");
            });
        local().pageIndex->setIndex(0);
        pumpMessages(30);
    }

    void clickThroughWindow(juce::Component& target)
    {
        zarn::test::clickThroughWindow(*rig.window, target, juce::ModifierKeys::leftButtonModifier);
        zarn::test::deliverNotices();
    }

    // Calls the list's mouse handler directly with a point inside the wanted row. Rows are taken
    // as 48 pixels high and counted from 0: row 1 gives y = 56 and row 2 gives y = 104. This holds
    // only while the list is scrolled to its top.
    static void clickRow(juce::Component& list, int row)
    {
        const auto time = juce::Time::getCurrentTime();
        const juce::Point<float> at(20.0f, (float) (8 + 48 * row));
        list.mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at,
                                        juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &list,
                                        &list, time, at, time, 1, false));
        zarn::test::deliverNotices();
    }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }
    ChannelSection& section() { return rig.main().getChannelSection(); }

    // Counts distinct ARGB values on every third pixel of every third row, which is enough to tell
    // a drawn page from a blank one. An empty image gives 0.
    static size_t colourCount(const juce::Image& image)
    {
        std::set<juce::uint32> colours;
        for (int y = 0; y < image.getHeight(); y += 3)
            for (int x = 0; x < image.getWidth(); x += 3)
                colours.insert(image.getPixelAt(x, y).getARGB());
        return colours.size();
    }

    zarn::test::EditorWindowRig rig;
};
} // namespace

TEST_F(AssignEditWindowTest, TheCcEditButtonShowsThePageThatAssignsLayerOne)
{
    clickThroughWindow(section().getPageButton(app::ccEditButton));
    // The page change is awaited by pumping messages, and it is an ASSERT because everything after
    // it needs the page.
    ASSERT_TRUE(pumpMessagesUntil([] { return local().pageIndex->getIndex() == app::ccEditPage; }));
    auto* page = dynamic_cast<AssignEdit*>(&section().getPageView(app::PageView::assignEdit));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->isShowing(); }));
    local().viewValueA->setIndex(layer1);
    zarn::test::deliverNotices();

    auto& user = *audioEngine->controlEngine->userControls;
    auto& selection = pageParameters();
    // The encoder of block 1: FADER (function row 1), strip 3.
    clickThroughWindow(page->block(0));
    // Element 0 of a block is the encoder, 1 the upper button and 2 the lower one; the same
    // numbers are the last argument of getElement below.
    selection.blockSelect.setIndex(0);
    selection.elementSelect.setIndex(0);
    zarn::test::deliverNotices();
    // Scrolling to the top makes the row positions worked out in clickRow valid.
    page->functions().getScrollPosition().setIndex(0);
    zarn::test::deliverNotices();
    clickRow(page->functions(), 1);
    auto& encoder = *user.getElement(layer1, 0, 0);
    EXPECT_EQ(encoder.getType(), ce::encoderFader);
    // The strip list has to be visible before a row in it is clicked, so its appearance is awaited
    // first.
    ASSERT_TRUE(pumpMessagesUntil([&] { return page->stripList(0).isVisible(); }));
    // Rows count from 0, so row 2 is strip 3 and the encoder's first parameter must become 2.
    clickRow(page->stripList(0), 2);
    EXPECT_EQ(encoder.params[0]->getIndex(), 2);

    // The upper button: MUTE of strip 1, named; the lower one: SOLO.
    selection.elementSelect.setIndex(1);
    zarn::test::deliverNotices();
    // The same row 1 that gave the encoder FADER now gives MUTE, because the functions offered
    // depend on the selected element.
    clickRow(page->functions(), 1);
    auto& upper = *user.getElement(layer1, 0, 1);
    EXPECT_EQ(upper.getType(), ce::buttonMute);
    upper.name->setFromText("KICK");
    selection.elementSelect.setIndex(2);
    zarn::test::deliverNotices();
    clickRow(page->functions(), 2);
    EXPECT_EQ(user.getElement(layer1, 0, 2)->getType(), ce::buttonSolo);
    // The label catches up with the new name through messages, hence the wait. The lower button
    // was given no name, yet its label must still show some text.
    EXPECT_TRUE(pumpMessagesUntil([&] { return page->block(0).label(1).getText() == "KICK"; }));
    EXPECT_NE(page->block(0).label(2).getText(), "");

    // The colour pop-up: a swatch picked turns the block's strip.
    auto* block = user.getLayer(layer1)->getBlock(0);
    block->led->setIndex(1);
    auto pop = page->makeColourSelect();
    pop->setVisible(true);
    // Kept so that the last colour check proves the pick changed something; it would fail if the
    // block already had the colour of swatch 8.
    const auto before = block->col->getIndex();
    pop->swatch(8).mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {10.0f, 10.0f},
                                              juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                              &pop->swatch(8), &pop->swatch(8), juce::Time::getCurrentTime(),
                                              {10.0f, 10.0f}, juce::Time::getCurrentTime(), 1, false));
    // A swatch's position and its colour index are separate values, so the expected colour is
    // looked up through getColourIndex and not from the 8.
    const auto picked = gui_modules::channelColour(pop->swatch(8).getColourIndex());
    EXPECT_TRUE(pumpMessagesUntil([&] { return page->block(0).getColour() == picked; }));
    EXPECT_EQ(block->col->getIndex(), pop->swatch(8).getColourIndex());
    EXPECT_NE(block->col->getIndex(), before);

    // The snapshot paints the component into an image, so other windows covering it on the screen
    // do not matter.
    const auto pageShot = page->createComponentSnapshot(page->getLocalBounds(), true, 1.0f);
    EXPECT_TRUE(zarn::test::writeScreenshot(pageShot, "custom-controls-page.png"));
    // At least nine different sampled colours are needed, so a blank or single-coloured picture
    // fails even if the file was written.
    EXPECT_GT(colourCount(pageShot), 8u);
    const auto popShot = pop->createComponentSnapshot(pop->getLocalBounds(), true, 1.0f);
    EXPECT_TRUE(zarn::test::writeScreenshot(popShot, "custom-controls-colour.png"));
    EXPECT_GT(colourCount(popShot), 8u);
}
