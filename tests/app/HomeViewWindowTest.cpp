// The channel editor page in the started editor: HOME shows it where the section's page area is, the editor strip's
// fields choose its views in the strip's own order, and its left column paints the strip, blocks and tap wire.
#include "ae/CaudioEngine.h"
#include "app/ChannelSection.h"
#include "app/CommandTable.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "strips/ChannelStrip.h"
#include "strips/HomeField.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/TestEnvironment.h"
#include "views/HomeView.h"
#include "views/ViewParameters.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::shoot;

CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}
} // namespace

TEST(HomeViewWindowTest, HomeShowsTheChannelEditorWhoseStripChoosesTheViews)
{
    {
        zarn::test::EditorWindowRig rig;
        auto& section = rig.main().getChannelSection();
        auto* home = dynamic_cast<HomeView*>(&section.getPageView(app::PageView::home));
        ASSERT_NE(home, nullptr) << "the home view stands where its placeholder stood";
        local().selectedStrip->setIndex(0, ncl::noForce, ncl::editorSource);
        ASSERT_EQ(audioEngine->execText("/ch.1.proc=EDIG"), 0);
        local().pageIndex->setIndex(24, ncl::noForce, ncl::editorSource);
        ASSERT_TRUE(pumpMessagesUntil([&] { return !home->isVisible(); }));

        ASSERT_TRUE(rig.press("F1"));
        EXPECT_TRUE(pumpMessagesUntil([&] { return home->isVisible(); }));
        EXPECT_EQ(home->getBounds(), juce::Rectangle<int>(96, 48, 1230, 440));
        EXPECT_EQ(local().pageIndex->getIndex(), 0);

        // A click on the EQ field opens page 4 and the marker moves onto it.
        auto& strip = home->getEditorStrip();
        const auto eqArea = strip.getClickAreaBounds(strip.getSlotOfView(4));
        auto* area = dynamic_cast<juce::Button*>(strip.getComponentAt(eqArea.getCentre()));
        ASSERT_NE(area, nullptr);
        area->triggerClick();
        EXPECT_TRUE(pumpMessagesUntil([&] { return home->getView(4) != nullptr && home->getView(4)->isVisible(); }));
        EXPECT_EQ(local().pageIndex->getIndex(), 4);
        EXPECT_TRUE(pumpMessagesUntil([&] { return strip.getViewMarker()->getBounds() == eqArea; }));
        EXPECT_EQ(strip.getViewMarker()->getBounds(), eqArea);
        ASSERT_NE(home->getView(4), nullptr);

        // In the order E, D, I, G the view after the EQ is the dynamics.
        EXPECT_TRUE(rig.commands().invokeDirectly(app::nextHomePage, false));
        EXPECT_TRUE(pumpMessagesUntil([] { return local().pageIndex->getIndex() == 3; }));

        // The setup page leaves the column free: the strip, the blocks and the tap wire show.
        ASSERT_TRUE(rig.press("F1"));
        ASSERT_TRUE(pumpMessagesUntil([] { return local().pageIndex->getIndex() == 0; }));
        zarn::test::pumpPostedMessages();
        EXPECT_GT(shoot(*home, "home-view.png"), 12u);
        const juce::Colour amber(0xfffac536);
        EXPECT_NE(home->createComponentSnapshot(home->getLocalBounds()).getPixelAt(84, 88), amber);
        home->getEditToggle().triggerClick();
        EXPECT_TRUE(pumpMessagesUntil([] { return viewParameters().processOrderEdit.isOn(); }));
        zarn::test::pumpPostedMessages();
        shoot(*home, "home-view-edit.png");
        EXPECT_EQ(home->createComponentSnapshot(home->getLocalBounds()).getPixelAt(84, 88), amber)
            << "the blocks' frames";
        viewParameters().processOrderEdit.setIndex(0);
        ASSERT_EQ(audioEngine->execText("/ch.1.proc=GDEI"), 0);
        pumpMessages(20);
    }
    stopEngine();
}
