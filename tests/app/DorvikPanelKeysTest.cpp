// The "DORVIK CONTROL" panel's keys in the running editor: a press reaches a connected surface through the main
// component's bridge, which switches its mode, its mode LEDs and the panel's keys.
#include "ae/CaudioEngine.h"
#include "app/ControlSurfaces.h"
#include "app/DvControl.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "shell/RemoteSetupRules.h"
#include "support/ComponentShot.h"
#include "support/DeliverNotices.h"
#include "support/EditorWindowRig.h"
#include "support/FakeMidiPorts.h"
#include "surface/dorvik/DorvikSurfaces.h"

#include <gtest/gtest.h>
#include <map>

using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

namespace
{
class DorvikPanelKeysTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    /** The key that sends note. */
    static int keyOf(int note)
    {
        for (int j = 0; j < app::assignKeyCount; ++j)
            if (app::assignKeys[j].note == note)
                return j;
        return -1;
    }
};
} // namespace

TEST_F(DorvikPanelKeysTest, TheCustomControlKeySwitchesTheSurfaceAndThePanelToTheCustomControlMode)
{
    const sfc::MidiDevice device = zarn::test::FakeMidiPorts::named("Dorvik One");
    EditorWindowRig rig;
    auto& node = *CcontrolEngine::getLocal()->localState->midiNodes[0];
    auto* bridge = getControlSurfaces()->bridge();
    ASSERT_NE(bridge, nullptr);
    zarn::test::FakeMidiPorts ports{{device}};
    bridge->openInput(0, device);
    bridge->openOutput(0, device);
    bridge->activate(0, 1, 1);
    toggleDorvikWindow(rig.main(), true);
    ASSERT_TRUE(pumpMessagesUntil([] { return getFloatingWindow(dorvikPanelSlot) != nullptr; }));
    auto* panel = dynamic_cast<DvControl*>(getFloatingWindow(dorvikPanelSlot)->getContentComponent());
    ASSERT_NE(panel, nullptr);
    // What the activation and the panel still send goes out first: the tree's hooks hand the bridge's refreshes to
    // the message thread, and a refresh may post another.
    zarn::test::deliverNotices();
    ports.takeSent();

    const int key = keyOf(43);
    ASSERT_GE(key, 0);
    const auto at = panel->getAssignKey(key).getBounds().getCentre().toFloat();
    const auto time = juce::Time::getCurrentTime();
    panel->mouseDown(zarn::test::mouseEvent(*panel, at, zarn::test::leftButton(), at, time, time, 1));
    EXPECT_TRUE(pumpMessagesUntil([&] { return node.encoder->getIndex() == sfc::dorvik::modeCustom; }));
    EXPECT_TRUE(
        pumpMessagesUntil([&] { return panel->getAssignKey(key).customColour == juce::Colour(DvControl::litKey); }));
    EXPECT_NE(panel->getAssignKey(keyOf(42)).customColour, juce::Colour(DvControl::litKey));

    // The surface's mode LEDs: 43 and 45 lit for the custom controls, the others dark.
    std::map<int, int> leds;
    pumpMessagesUntil(
        [&]
        {
            for (auto& m : ports.takeSent())
                if (m.bytes.size() == 3 && m.bytes[0] == 0x90 && m.bytes[1] >= 40 && m.bytes[1] <= 45)
                    leds[m.bytes[1]] = m.bytes[2];
            return leds.size() == 6;
        });
    EXPECT_EQ(leds, (std::map<int, int>{{40, 0}, {41, 0}, {42, 0}, {43, 127}, {44, 0}, {45, 127}}));

    pumpMessages(50);
    EXPECT_GT(zarn::test::shoot(*panel, "dorvik-control-custom.png"), 8u);

    toggleDorvikWindow(rig.main(), false);
    node.encoder->setIndex(sfc::dorvik::modePan);
    bridge->closeSurface(0);
    pumpMessages(50);
}
