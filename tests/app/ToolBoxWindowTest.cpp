// The channel tool box in the running editor, opened as a user opens it: channel 1 selected, the EQ page, the top
// bar's tool-box key; channels 2 and 3 chosen and COPY pressed; a screenshot with the box open.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "app/TopView.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "models/eq/Cequalizer.h"
#include "popups/ChannelSelect.h"
#include "popups/ToolBox.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "views/HomeView.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

// Takes one EQ copy through the whole window: two values are set on strip 0, the box is opened,
// strips 1 and 2 are marked, and the same two values are read back from them. The key sits in the
// top bar while the box belongs to the home view, so each is looked up in its own place. Strip and
// page are selected before the key is pressed, because the box is expected to open with that
// source and section.
constexpr int eqPage = 4;

class ToolBoxWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    zarn::test::EditorWindowRig rig;
};
} // namespace

TEST_F(ToolBoxWindowTest, TheToolBoxKeyCopiesChannelOnesEqOntoTwoAndThree)
{
    auto& local = *CcontrolEngine::getLocal();
    local.selectedStrip->setIndex(0, ncl::noForce, ncl::editorSource);
    local.pageIndex->setIndex(eqPage, ncl::noForce, ncl::editorSource);
    pumpPostedMessages();
    auto& eq = *audioEngine->strips[0]->eq;
    // Two different values on two parameters, so that a copy that swapped them or carried just one
    // would fail below.
    eq.band(4)->setIndex(37, ncl::noForce, ncl::editorSource);
    eq.band(11)->setIndex(21, ncl::noForce, ncl::editorSource);

    auto& top = rig.main().getChannelSection().getTopView();
    auto* key = dynamic_cast<juce::Button*>(top.childAt(TopView::Layout::toolboxButton));
    ASSERT_NE(key, nullptr);
    auto* home = dynamic_cast<HomeView*>(&rig.main().getChannelSection().getPageView(app::PageView::home));
    ASSERT_NE(home, nullptr);
    auto& box = home->getToolBox();
    key->triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return box.isShowing(); }));
    EXPECT_EQ(box.getTitle(), "CHANNEL COPY");
    // The single plus stands at index 6, after six blanks: one section is in the scope and the
    // others are out.
    EXPECT_EQ(std::string(box.getSectionScope().getText(false)), "      +        ");
    EXPECT_EQ(box.getSourceBox().getStripIndex(), 0);

    box.setSelected(1, true);
    box.setSelected(2, true);
    const auto shot = box.createComponentSnapshot(box.getLocalBounds(), true, 1.0f);
    std::set<juce::uint32> colours;
    // Every seventh pixel each way is enough to tell a drawn box from an empty one, and keeps the
    // set small.
    for (int y = 0; y < shot.getHeight(); y += 7)
        for (int x = 0; x < shot.getWidth(); x += 7)
            colours.insert(shot.getPixelAt(x, y).getARGB());
    EXPECT_GT(colours.size(), 12u) << "neither blank nor a single colour";
    zarn::test::shoot(*rig.window->getContentComponent(), "tool-box-copy.png");

    box.getCopyButton().triggerClick();
    // The click is posted, so the copy has not run until the messages are pumped.
    pumpPostedMessages();
    for (int strip : {1, 2})
    {
        EXPECT_EQ(audioEngine->strips[strip]->eq->band(4)->getIndex(), 37) << strip;
        EXPECT_EQ(audioEngine->strips[strip]->eq->band(11)->getIndex(), 21) << strip;
    }
    EXPECT_FALSE(box.isSelected(1)) << "the destinations are the source alone again";

    box.getCloseButton().triggerClick();
    EXPECT_TRUE(pumpMessagesUntil([&] { return !box.isVisible(); }));
    // Closing the box must also put the shared tool value back to 0, not just hide the component.
    EXPECT_EQ(local.toolValue->getIndex(), 0);
}
