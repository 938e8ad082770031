// The effects overview in the started editor: the EFFECTS page shows it where the page area is, with the slot
// chooser laid over the section hidden; a free frame opens the model chooser in a call-out box, a tile writes the
// model and closes it; the window keys open a unit's window and follow its own close button.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/ChannelSection.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "app/PageViews.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "gui_modules/TxtButton.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/TestEnvironment.h"
#include "views/EffectView.h"
#include "views/FxSelect.h"
#include "views/FxSlotSelect.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::shoot;

// Dereferences the local engine unchecked, so call it only while a rig is alive.
CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}

// Counts units from 0, while the console text counts them from 1: unit(5) is the unit that
// "/fx.6.mdl" sets.
ae::Cfxunit& unit(int u)
{
    return audioEngine->fx->unit(u);
}
} // namespace

TEST(EffectViewWindowTest, EffectsPageShowsTheOverviewWhoseFreeFrameOpensTheModelChooser)
{
    {
        // Comes before every use of audioEngine and local(). The inner block ends its life before
        // stopEngine() runs.
        zarn::test::EditorWindowRig rig;
        ASSERT_EQ(audioEngine->execText("/ch.1.name='LEAD VOX',/ch.1.col=9,/ch.1.icon=101,/ch.2.name=GTR"), 0);
        ASSERT_EQ(audioEngine->execText("/bus.3.name=DRUMS,/bus.3.col=5,/fx.1.mdl=HALL,/fx.2.mdl=ST-DL"), 0);
        ASSERT_EQ(audioEngine->execText("/fx.3.mdl=PLATE,/fx.9.mdl=GEQ,/fx.6.mdl=NONE"), 0);
        // The assigned channel is one more than the strip index: 1 stands for strips[0], whose
        // name LEAD VOX frame 0 must show.
        unit(0).assignedChannel().setIndex(1, ncl::force, ncl::editorSource);
        unit(1).assignedPosition().setIndex(1, ncl::force, ncl::editorSource);
        // By the same count 51 stands for strip 50, which the frame labels BUS 3 and the jump at
        // the end must select.
        unit(1).assignedChannel().setIndex(51, ncl::force, ncl::editorSource);
        unit(8).assignedChannel().setIndex(2, ncl::force, ncl::editorSource);
        audioEngine->strips[0]->preInsert->on->setIndex(1, ncl::force, ncl::editorSource);
        // Gives each unit its own pair of levels, falling by 600 per unit: unit 0 gets -1200 and
        // -2400, unit 15 gets -10200 and -11400.
        for (int u = 0; u < 16; ++u)
            unit(u).setOutputMeters(-(u * 600 + 1200), -(u * 600 + 2400));

        auto& section = rig.main().getChannelSection();
        // Casting the address gives a null pointer for a wrong type, which the next line reports;
        // a reference cast would throw.
        auto* overview = dynamic_cast<EffectView*>(&section.getPageView(app::PageView::effects));
        ASSERT_NE(overview, nullptr) << "the overview stands where its placeholder stood";
        // Also fails on a null chooser, so the two checks below can dereference it.
        ASSERT_NE(dynamic_cast<FxSlotSelect*>(fxSlotChooser), nullptr);
        EXPECT_FALSE(fxSlotChooser->isVisible());
        EXPECT_EQ(fxSlotChooser->getBounds(), juce::Rectangle<int>(96, 48, 1154, 440));

        local().pageIndex->setIndex(14, ncl::noForce, ncl::editorSource);
        audioEngine->meterTrigger->notifyChange();
        zarn::test::pumpPostedMessages();
        // The frames take up the settings through messages, so wait for both labels before
        // clicking or taking the picture.
        ASSERT_TRUE(zarn::test::pumpMessagesUntil(
            [&]
            {
                return overview->isVisible() && overview->getFrame(0).getNameLabel().getText() == "LEAD VOX" &&
                       overview->getFrame(1).getStripLabel().getText() == "BUS 3";
            }));
        EXPECT_EQ(overview->getBounds(), juce::Rectangle<int>(96, 48, 1230, 440));
        EXPECT_EQ(overview->getFrame(0).getNameLabel().getText(), "LEAD VOX");
        EXPECT_EQ(overview->getFrame(1).getStripLabel().getText(), "BUS 3");
        // Frame 5 has no strip assigned. The label carries the strip's name, not the model's, as
        // LEAD VOX on frame 0 shows although that unit holds HALL.
        EXPECT_EQ(overview->getFrame(5).getNameLabel().getText(), "NONE");
        EXPECT_GT(shoot(rig.main(), "effects-overview.png"), 40u);

        // A free frame opens the model chooser for its unit.
        zarn::test::click(overview->getFrame(5), {150.0f, 30.0f});
        auto* chooser = zarn::test::openedCallOut<FxSelect>();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->getSlot(), 5);
        pumpMessages(20);
        EXPECT_GT(shoot(*chooser, "effects-model-chooser.png"), 20u);
        zarn::test::click(chooser->getTile(8), {20.0f, 20.0f});
        // The box goes away through the message loop, so its closing is waited for, not read
        // straight after the click.
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
        EXPECT_EQ(juce::String(unit(5).model().getText(true)), "CHAMBER REVERB");
        // Still NONE although the unit now has a model, because choosing one assigns no strip.
        EXPECT_EQ(overview->getFrame(5).getNameLabel().getText(), "NONE");

        // A frame with a model and a strip jumps to the strip's insert.
        zarn::test::click(overview->getFrame(1), {150.0f, 30.0f});
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return !overview->isVisible(); }));
        EXPECT_EQ(local().pageIndex->getIndex(), 6);
        // Assigned channel 51 less one.
        EXPECT_EQ(local().selectedStrip->getIndex(), 50);
        EXPECT_FALSE(overview->isVisible());
        zarn::test::closeCallOutBoxes();
    }
    // Runs after the rig's block has closed, so the window is gone before the engine stops.
    stopEngine();
}

TEST(EffectViewWindowTest, WindowKeysOpenAWindowAndFollowItsOwnCloseButton)
{
    {
        zarn::test::EditorWindowRig rig;
        auto* overview = dynamic_cast<EffectView*>(&rig.main().getChannelSection().getPageView(app::PageView::effects));
        ASSERT_NE(overview, nullptr);
        local().pageIndex->setIndex(14, ncl::noForce, ncl::editorSource);
        zarn::test::pumpPostedMessages();

        auto& key = overview->getWindowKey(2);
        // JUCE posts this click instead of running it at once, hence the wait that follows.
        key.triggerClick();
        // Asserted, not just expected, because the next step dereferences the window.
        ASSERT_TRUE(
            zarn::test::pumpMessagesUntil([&] { return getFloatingWindow(2) != nullptr && key.getToggleState(); }));

        // Closes the window from its own side, without touching the key, so the key can only go
        // off by following the window.
        getFloatingWindow(2)->closeButtonPressed();
        EXPECT_TRUE(
            zarn::test::pumpMessagesUntil([&] { return getFloatingWindow(2) == nullptr && !key.getToggleState(); }));
        // The wait above does not end the test when it times out; these two checks then tell which
        // half failed.
        EXPECT_EQ(getFloatingWindow(2), nullptr);
        EXPECT_FALSE(key.getToggleState());
    }
    stopEngine();
}
