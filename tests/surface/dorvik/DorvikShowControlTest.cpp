// A Dorvik surface's REC key as a custom control on the started program: a SHOW CONTROL GO recalls the scene at the
// cursor of the show open in the editor, from a message of the surface's input.
#include "../../library/LibraryRig.h"
#include "../usercontrol/ShowInEditor.h"
#include "ce/Clibrary.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "support/FakeMidiPorts.h"
#include "surface/dorvik/DorvikSurfaces.h"
#include "surface/usercontrol/ShowNavigator.h"

#include <gtest/gtest.h>

namespace
{
constexpr int surfaceEntry = 4;
constexpr int layerOne = 6;

class DorvikShowControlTest : public zarn::test::LibraryRig
{
protected:
    // The changed element and the surface's mode are reached through the engine's static trees, so
    // they are set back by hand. The engine is drained and the messages are run before the base
    // class takes its rig down.
    void TearDown() override
    {
        zarn::test::closeShow();
        CcontrolEngine::getMirror()->userControls->getElement(layerOne, 0, 1)->mode->setIndex(0);
        CcontrolEngine::getLocal()->localState->midiNodes[0]->encoder->setIndex(2);
        audioEngine->waitIdle();
        zarn::test::pumpMessages(10);
        LibraryRig::TearDown();
    }
};
} // namespace

TEST_F(DorvikShowControlTest, GoOnARecKeyInTheCustomControlModeRecallsTheSceneAtTheCursor)
{
    ASSERT_TRUE(sfc::showNavigationSeam.isInstalled());
    auto& library = *CcontrolEngine::getLocal()->library;
    zarn::test::openShowInEditMode(folder);
    auto& go = *CcontrolEngine::getMirror()->userControls->getElement(layerOne, 0, 1);
    go.mode->setFromText("SHOWCTL");
    go.params[0]->setIndex(0);
    CcontrolEngine::getLocal()->localPrefs->customControls[surfaceEntry]->setIndex(layerOne);
    audioEngine->waitIdle();

    const sfc::MidiDevice device = zarn::test::FakeMidiPorts::named("Dorvik One");
    zarn::test::FakeMidiPorts ports{{device}};
    {
        // The inner block destroys the bridge while the ports still exist; messages left over are
        // then pumped after it.
        sfc::DorvikSurfaces bridge(*audioEngine);
        bridge.openInput(0, device);
        bridge.openOutput(0, device);
        bridge.activate(0, 1, 1);
        bridge.buttonPressed(0, 43);
        // A press only posts its work, so the mode changes when the posted messages run.
        ASSERT_TRUE(zarn::test::pumpPostedMessages());
        ASSERT_EQ(bridge.surface(0).getMode(), sfc::dorvik::modeCustom);
        // The starting index is checked so that the 2 below can only come from the recall.
        EXPECT_EQ(library.activeIndex->getIndex(), 0);

        // Note 0 is strip 1's REC key, which in this mode works element 1 of the layer's first
        // block, set to SHOWCTL above.
        ports.inject(device.identifier, {0x90, 0x00, 0x7F});
        ports.inject(device.identifier, {0x90, 0x00, 0x00});
        audioEngine->waitIdle();
        // The recall finishes some time after the key message, so the test pumps until the index
        // changes.
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return library.activeIndex->getIndex() == 2; }));
    }
    zarn::test::pumpMessages(10);
}
