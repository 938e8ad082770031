// The custom-control, effects and Dorvik windows and the REMOTE tab started as a user starts them: by their keys and
// the SETUP page, with their real contents, and screenshots of each.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "app/ControlSurfaces.h"
#include "app/CustomControl.h"
#include "app/DvControl.h"
#include "app/FloatingWindow.h"
#include "app/FxControl.h"
#include "ce/CcontrolEngine.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "engine/EngineStart.h"
#include "gui_modules/TabField.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "setup/Setup.h"
#include "setup/SetupRemote.h"
#include "shell/PageTable.h"
#include "support/EditorWindowRig.h"
#include "support/FakeMidiPorts.h"
#include "surface/dorvik/DorvikSurfaces.h"

#include <gtest/gtest.h>
#include <set>

using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

namespace
{
// Each test drives the real editor window through an EditorWindowRig, by key presses and button
// clicks, and then checks both the window that opens and the engine state behind it. Clicks, lamps
// and renames take effect through the message queue, so the tests poll with pumpMessagesUntil
// before they check such results. State set in audioEngine and CcontrolEngine is shared by the
// suite, which stops the engine once at its end and not between tests. The screenshot helper sends
// a component's picture through a PNG file and judges what it reads back.
class RemoteWindowsTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    /** Writes a picture of c to the test's home and checks that it is neither blank nor a single colour. */
    static void expectScreenshot(juce::Component& c, const char* name)
    {
        // Scale 1 gives one image pixel per component pixel, which the width check below relies
        // on.
        const auto shot = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
        const auto file = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(name);
        {
            // The inner block destroys the stream before the file is loaded, so its buffered bytes
            // have reached the disk by then.
            juce::FileOutputStream out(file);
            // A failed ASSERT leaves this helper and not the test that called it: the failure is
            // recorded and the test goes on.
            ASSERT_TRUE(out.openedOk());
            ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
        }
        // A file that cannot be decoded gives a null image of width 0, which the next check
        // catches.
        const auto read = juce::ImageFileFormat::loadFrom(file);
        ASSERT_EQ(read.getWidth(), c.getWidth()) << name;
        std::set<juce::uint32> colours;
        // Every third pixel both ways is enough to count colours: a picture of 456 by 144 gives
        // 152 * 48 = 7296 samples.
        for (int y = 0; y < read.getHeight(); y += 3)
            for (int x = 0; x < read.getWidth(); x += 3)
                colours.insert(read.getPixelAt(x, y).getARGB());
        EXPECT_GT(colours.size(), 8u) << name;
    }
};
} // namespace

TEST_F(RemoteWindowsTest, ShiftF1OpensTheFirstCustomControlWindowOnLayer1WhoseButtonsLightAndAct)
{
    EditorWindowRig rig;
    // LAYER 1 with a MUTE button on channel 1 in block 2, channel 1 muted.
    auto& mute = *audioEngine->strips[0]->mute;
    auto& element = *CcontrolEngine::getMirror()->userControls->getElement(6, 2, 1);
    element.mode->setFromText("MUTE");
    // Index 0 stands for channel 1, the strips[0] whose mute is set next.
    element.params[0]->setIndex(0);
    mute.setIndex(1);
    audioEngine->waitIdle();

    ASSERT_TRUE(rig.press("shift + F1"));
    // No window in the slot gives a null pointer, so this is checked before anything is read
    // through it.
    auto* window = getFloatingWindow(firstCustomControlSlot);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "CUSTOM CONTROLS 1");
    EXPECT_EQ(window->getBounds().getWidth(), 648);
    EXPECT_EQ(window->getBounds().getHeight(), 260);
    auto* content = dynamic_cast<CustomControl*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getTitle().getText(), "LAYER 1");
    EXPECT_EQ(content->getLayerKey().valueText, "LAYER 1");

    // The program's runtime lights the button: muted is red.
    auto* surfaces = getControlSurfaces();
    ASSERT_NE(surfaces, nullptr);
    auto& block = content->getBlock(2);
    const juce::Colour muted(0xfff25056);
    // The lamp's colour arrives through messages, hence the wait; the surface's own LED state is
    // read after it.
    EXPECT_TRUE(pumpMessagesUntil([&] { return block.button(0).customColour == muted; }));
    EXPECT_EQ(ncl::indexOf(surfaces->runtime(0).control(2, 1)->getLedState()), 4);
    pumpPostedMessages();
    expectScreenshot(*content, "custom-controls-1.png");

    // A press reaches runtime 0, which unmutes the channel; the button goes to its idle grey.
    const auto at = block.button(0).getBounds().getCentre().toFloat();
    const auto time = juce::Time::getCurrentTime();
    // The event names the block as its component, so its position must be in the block's
    // coordinates. The button's bounds are already relative to the block, and their centre can be
    // used as it is.
    const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), at,
                                 juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &block, &block, time, at, time, 1, false);
    block.mouseDown(press);
    block.mouseUp(press.withNewPosition(at));
    // Checked without pumping: the mute must have changed by the time mouseUp returns, while the
    // button's colour may follow later.
    EXPECT_EQ(mute.getIndex(), 0);
    EXPECT_TRUE(pumpMessagesUntil([&] { return block.button(0).customColour != muted; }));

    // The element outlives this test, so its mode goes back to index 0 while the rig is still
    // there to handle the messages this causes.
    element.mode->setIndex(0);
    audioEngine->waitIdle();
    pumpMessages(20);
}

TEST_F(RemoteWindowsTest, Alt3OpensTheThirdEffectsWindowTitledWithItsModel)
{
    EditorWindowRig rig;
    // Units and window slots count from 0: unit(2), slot 2, the key alt + 3 and the title FX3 all
    // mean the same effect.
    audioEngine->fx->unit(2).model().setFromText("HALL");
    audioEngine->waitIdle();
    ASSERT_TRUE(rig.press("alt + 3"));
    auto* window = getFloatingWindow(2);
    ASSERT_NE(window, nullptr);
    auto* content = dynamic_cast<FxControl*>(window->getContentComponent());
    ASSERT_NE(content, nullptr);
    // The model is set by its short name, HALL, but the title uses the long text from
    // getText(true). The literal in the next check pins that text, which this comparison alone
    // would not.
    EXPECT_EQ(window->getName(), "FX3: " + juce::String(audioEngine->fx->unit(2).model().getText(true)));
    EXPECT_EQ(window->getName(), "FX3: HALL REVERB");
    EXPECT_EQ(window->getBounds().getWidth(), 1184);
    EXPECT_EQ(window->getBounds().getHeight(), 348);
    pumpPostedMessages();
    expectScreenshot(*content, "effects-3.png");

    // A new model renames the open window.
    audioEngine->fx->unit(2).model().setFromText("ST-DL");
    audioEngine->waitIdle();
    // The window is not looked up again: the one already open has to change its name.
    EXPECT_TRUE(pumpMessagesUntil([&] { return window->getName() == "FX3: STEREO DELAY"; }));
}

TEST_F(RemoteWindowsTest, TheRemoteTabsPanelKeyOpensTheDorvikWindowAndFollowsIt)
{
    EditorWindowRig rig;
    ASSERT_TRUE(rig.press("F6"));
    ASSERT_TRUE(pumpMessagesUntil([] { return CcontrolEngine::getLocal()->pageIndex->getIndex() == app::setupPage; }));
    // The leading :: is needed: inside a TEST_F body a plain Setup would find the member of that
    // name in testing::Test.
    auto* setup = dynamic_cast<::Setup*>(&rig.main().getChannelSection().getPageView(app::PageView::setup));
    ASSERT_NE(setup, nullptr);
    // triggerClick posts the click instead of running it, so the page shows only once messages are
    // pumped.
    setup->getTab(3).triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return setup->getPage(3).isVisible(); }));
    auto* remote = dynamic_cast<SetupRemote*>(&setup->getPage(3));
    ASSERT_NE(remote, nullptr);
    pumpPostedMessages();
    expectScreenshot(*remote, "remote-tab.png");

    remote->getPanelKey().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(dorvikPanelSlot) != nullptr; }));
    auto* window = getFloatingWindow(dorvikPanelSlot);
    EXPECT_EQ(window->getName(), "DORVIK CONTROL");
    EXPECT_EQ(window->getBounds().getWidth(), 456);
    EXPECT_EQ(window->getBounds().getHeight(), 144);
    EXPECT_NE(dynamic_cast<DvControl*>(window->getContentComponent()), nullptr);
    EXPECT_TRUE(pumpMessagesUntil([&] { return remote->getPanelKey().getToggleState(); }));
    pumpPostedMessages();
    expectScreenshot(*window->getContentComponent(), "dorvik-control.png");

    // Closed from its own window, the key follows; a click opens it again, a second closes it.
    window->closeButtonPressed();
    EXPECT_TRUE(pumpMessagesUntil([&] { return !remote->getPanelKey().getToggleState(); }));
    remote->getPanelKey().triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(dorvikPanelSlot) != nullptr; }));
    remote->getPanelKey().triggerClick();
    EXPECT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(dorvikPanelSlot) == nullptr; }));
    EXPECT_FALSE(remote->getPanelKey().getToggleState());
}

TEST_F(RemoteWindowsTest, TheMainComponentsDorvikBridgeServesTheRemoteTabThePanelAndTheTree)
{
    const sfc::MidiDevice device = zarn::test::FakeMidiPorts::named("Dorvik One");
    {
        // This block ends the rig's life before the last two checks, which look at what its
        // shut-down leaves.
        EditorWindowRig rig;
        auto& prefs = EditorWindowRig::preferences();
        auto& local = *CcontrolEngine::getLocal();
        auto& node = *local.localState->midiNodes[0];
        auto& slot = *CcontrolEngine::getMirror()->getArea(7)->getLayer(0)->getFader(0);
        auto* bridge = getControlSurfaces()->bridge();
        ASSERT_NE(bridge, nullptr);
        // One bridge object serves both seams, each through a different base class. The casts
        // choose the base, as the two addresses need not be equal.
        EXPECT_EQ(dorvikSeam.get(), static_cast<Dorvik*>(bridge));
        EXPECT_EQ(sfc::dorvikBridgeSeam.get(), static_cast<sfc::DorvikBridge*>(bridge));

        // Made after the rig, the fake stands in for the computer's devices.
        zarn::test::FakeMidiPorts ports{{device}};
        // This fills layer 0 of area 7, and the next line selects layer 0 for surface 7, so the
        // surface shows the slot just assigned.
        slot.assign(1, 3, -1, true);
        local.localPrefs->surfaces[7]->layer->setIndex(0);
        prefs.dorvik1->setFromText("Dorvik One");
        ASSERT_TRUE(rig.press("F6"));
        auto* setup = dynamic_cast<::Setup*>(&rig.main().getChannelSection().getPageView(app::PageView::setup));
        ASSERT_NE(setup, nullptr);
        setup->getTab(3).triggerClick();
        auto* remote = dynamic_cast<SetupRemote*>(&setup->getPage(3));
        ASSERT_NE(remote, nullptr);
        remote->getRescanKey().triggerClick();
        // The order matters: the rescan must have found the named device before the enable key is
        // clicked, and the surface must be active before its channel is read.
        ASSERT_TRUE(pumpMessagesUntil([&] { return bridge->isDorvikPresent(0); }));
        remote->getEnableKey().triggerClick();
        ASSERT_TRUE(pumpMessagesUntil([&] { return bridge->surface(0).isActive(); }));
        // Channels count from 0 here, so 2 is the strips[2] soloed below.
        EXPECT_TRUE(pumpMessagesUntil([&] { return bridge->surface(0).shownChannel(0) == 2; }));
        pumpPostedMessages();
        expectScreenshot(*remote, "remote-tab-matched.png");

        // A solo on the shown channel comes through the tree's hook and lights the strip's SOLO LED.
        ports.takeSent();
        audioEngine->strips[2]->solo->setIndex(1);
        std::vector<std::vector<uint8_t>> sent;
        // Each poll takes the messages sent since the last one, so they are gathered in sent; a
        // match may have come in any poll since the solo.
        const auto seen = [&](const std::vector<uint8_t>& bytes)
        {
            for (auto& m : ports.takeSent())
                sent.push_back(m.bytes);
            return std::find(sent.begin(), sent.end(), bytes) != sent.end();
        };
        // A MIDI note-on on channel 1: note 8 at velocity 127 lights the LED.
        EXPECT_TRUE(pumpMessagesUntil([&] { return seen({0x90, 8, 127}); }));

        // The panel's keys follow the surface's mode, and so does the surface's TRIM LED.
        remote->getPanelKey().triggerClick();
        ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(dorvikPanelSlot) != nullptr; }));
        auto* panel = dynamic_cast<DvControl*>(getFloatingWindow(dorvikPanelSlot)->getContentComponent());
        ASSERT_NE(panel, nullptr);
        // One change of mode has to show in two places: assign key 1 on the panel and note 41 sent
        // to the surface.
        node.encoder->setIndex(1);
        EXPECT_TRUE(
            pumpMessagesUntil([&] { return panel->getAssignKey(1).customColour == juce::Colour(DvControl::litKey); }));
        EXPECT_TRUE(pumpMessagesUntil([&] { return seen({0x90, 41, 127}); }));
        pumpPostedMessages();
        expectScreenshot(*panel, "dorvik-control-trim.png");

        audioEngine->strips[2]->solo->setIndex(0);
        prefs.midiEnabled->setIndex(0);
        prefs.dorvik1->setFromText("");
        slot.assign(0, 0, 0, true);
        // Both surfaces are closed while the fake ports still exist; ports was made after the rig
        // and so is destroyed before it.
        bridge->closeSurface(1);
        bridge->closeSurface(0);
        pumpMessages(50);
    }
    // The main component's shut-down took the bridge and emptied the seams.
    EXPECT_EQ(dorvikSeam.get(), nullptr);
    EXPECT_EQ(sfc::dorvikBridgeSeam.get(), nullptr);
}
