// The REMOTE tab on a started tree with a faked device list and a recording bridge: matching the chosen devices,
// activating the surfaces, forgetting a device that went, the device lists, the link of the extender, the layer that
// follows the editor's, the panel key and CLEAR ALL with its own confirmation only.
#include "setup/SetupRemote.h"

#include "ae/CaudioEngine.h"
#include "ae/Csource.h"
#include "ae/SourceLookup.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "ce/Clocal.h"
#include "popups/AlertWin.h"
#include "strips/StripTestSupport.h"
#include "support/FakeMidiPorts.h"
#include "support/RecordingDorvikBridge.h"

#include <gtest/gtest.h>

namespace
{
using Call = sfc::RecordingDorvikBridge::Call;
using zarn::test::FakeMidiPorts;
// The same constants name the faked ports and are written into the preferences, so a chosen device
// matches a port only while both texts agree.
const char* const master = "Dorvik One MIDI 1";
const char* const extender = "Dorvik-Ext MIDI 1";

// Tests set preferences, make the page, and let deliver() carry each later change through before
// they read the page's keys or the calls the bridge recorded. The preferences belong to the engine
// rather than to the page, so SetUp puts those used here back to a known state, and a test that
// needs others sets them before makePage().
class SetupRemoteTest : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        auto& p = prefs();
        // The casts give the braced list one element type; pointers to differing classes would
        // leave the loop nothing to deduce.
        for (ncl::Cpar* par : {static_cast<ncl::Cpar*>(p.midiEnabled), static_cast<ncl::Cpar*>(p.midiDv2Active),
                               static_cast<ncl::Cpar*>(p.midiFaderLink), static_cast<ncl::Cpar*>(p.faderLayer1),
                               static_cast<ncl::Cpar*>(p.faderLayer2), static_cast<ncl::Cpar*>(p.midiFaderOffset)})
            par->setIndex(0);
        p.dorvik1->setFromText("");
        p.dorvik2->setFromText("");
        // The page's questions go to the window this global points at, so it must be set before a
        // test clicks CLEAR ALL.
        alertWin = &alert;
    }

    void TearDown() override
    {
        // The page goes while the alert window, the bridge and the engine still stand. The global
        // is cleared next, because the alert it points at dies with the fixture.
        page.reset();
        alertWin = nullptr;
        StripTest::TearDown();
    }

    SetupRemote& makePage()
    {
        page = std::make_unique<SetupRemote>(nullptr);
        page->setSize(1214, 396);
        // Lets the notices of the page's making arrive, so a test can read keys and opened
        // surfaces as soon as this returns.
        deliver();
        return *page;
    }

    Clocalprefs& prefs() { return *local().localPrefs; }

    // Copies the recorded calls of one kind in the order they were made, so an index into the
    // result is a place in that order. The result is empty when there were none.
    std::vector<Call> callsOf(Call::Kind kind) const
    {
        std::vector<Call> found;
        for (const auto& call : bridge.getCalls())
            if (call.kind == kind)
                found.push_back(call);
        return found;
    }

    // Call it before makePage(): a page made while the extender is not in use drops the extender's
    // device name.
    void chooseBoth()
    {
        prefs().midiDv2Active->setIndex(1);
        prefs().dorvik1->setFromText(master);
        prefs().dorvik2->setFromText(extender);
    }

    // The order here is the row order of the device lists: 0 is the master, 1 the extender, and 2
    // a port neither surface uses, which stays free to choose.
    FakeMidiPorts ports{{FakeMidiPorts::named(master), FakeMidiPorts::named(extender), FakeMidiPorts::named("Keys")}};
    sfc::RecordingDorvikBridge bridge;
    // Declared after the bridge, so it is destroyed first and the seam's scope ends while the
    // bridge still exists.
    const ncl::ScopedSeam<sfc::DorvikBridge> installed{sfc::dorvikBridgeSeam, &bridge};
    AlertWin alert{AlertWin::alert};
    std::unique_ptr<SetupRemote> page;
};
} // namespace

TEST_F(SetupRemoteTest, TheMatchOpensBothSurfacesAndEnablingActivatesThemWithTheirModels)
{
    chooseBoth();
    auto& remote = makePage();
    EXPECT_EQ(remote.getOpenedSurfaces(), 2);
    const auto outputs = callsOf(Call::openOutput);
    ASSERT_GE(outputs.size(), 2u);
    EXPECT_EQ(bridge.outputOf(0), juce::String(master));
    EXPECT_EQ(bridge.outputOf(1), juce::String(extender));
    EXPECT_TRUE(remote.getEnableKey().isEnabled());
    EXPECT_EQ(remote.getDeviceKey(0).valueText, juce::String(master));
    EXPECT_EQ(remote.getMidiInputNames(), juce::StringArray(master, extender, "Keys"));

    // Drops what making the page recorded, so the two activations counted below come from enabling
    // alone.
    bridge.clearCalls();
    prefs().midiEnabled->setIndex(1);
    deliver();
    const auto activations = callsOf(Call::activate);
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0].surface, 0);
    EXPECT_EQ(activations[0].first, 2);
    EXPECT_EQ(activations[0].second, 1);
    EXPECT_EQ(activations[1].surface, 1);
    EXPECT_EQ(activations[1].first, 2);
    EXPECT_EQ(activations[1].second, 2);
    EXPECT_TRUE(prefs().midiEnabled->isOn());

    // Choosing a device switches the bridge off.
    bridge.clearCalls();
    prefs().dorvik2->setFromText(master);
    deliver();
    EXPECT_FALSE(prefs().midiEnabled->isOn());
    // Also passes when no activation was recorded; what it rules out is one whose first value is
    // not 0, such as the 2 seen on enabling.
    for (const auto& call : callsOf(Call::activate))
        EXPECT_EQ(call.first, 0);
}

TEST_F(SetupRemoteTest, ADeviceThatWentIsForgottenAndEnableIsRefusedWithoutTheMaster)
{
    // No faked port has this name, so the match finds nothing and the page empties the preference
    // itself, not just the key's caption.
    prefs().dorvik1->setFromText("Gone MIDI 1");
    prefs().dorvik2->setFromText(extender);
    auto& remote = makePage();
    EXPECT_STREQ(prefs().dorvik1->getText(false), "");
    EXPECT_EQ(remote.getDeviceKey(0).valueText, "select...");
    // The extender is not in use: its device is dropped too.
    EXPECT_STREQ(prefs().dorvik2->getText(false), "");
    EXPECT_EQ(remote.getDeviceKey(1).valueText, "deactivated!");
    EXPECT_FALSE(remote.getEnableKey().isEnabled());
    EXPECT_EQ(remote.getOpenedSurfaces(), 0);

    // Sets the preference directly, past the greyed key. The page has to answer by setting it back
    // to off, since other code can write it too.
    prefs().midiEnabled->setIndex(1);
    deliver();
    EXPECT_FALSE(prefs().midiEnabled->isOn());

    // Taking the extender into use enables its key, but the device name dropped earlier does not
    // come back: the user has to choose again.
    prefs().midiDv2Active->setIndex(1);
    deliver();
    EXPECT_EQ(remote.getDeviceKey(1).valueText, "select...");
    EXPECT_TRUE(remote.getDeviceKey(1).isEnabled());
}

TEST_F(SetupRemoteTest, TheOtherSurfacesDeviceCannotBeChosenAgain)
{
    chooseBoth();
    auto& remote = makePage();
    const auto enabledRows = [](gui_modules::ZarnListBox& list)
    {
        std::vector<bool> rows;
        for (int r = 0; r < list.itemCount; ++r)
            rows.push_back(list.rowEnabled[r]);
        return rows;
    };
    // The extender's list blocks row 0, the master's device, and keeps its own row 1 open. The
    // master's list is the mirror image, with row 1 blocked.
    EXPECT_EQ(enabledRows(*remote.makeDeviceList(1)), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(enabledRows(*remote.makeDeviceList(0)), (std::vector<bool>{true, false, true}));
    // An extender out of use holds no device, so row 1 becomes free for the master.
    prefs().midiDv2Active->setIndex(0);
    deliver();
    EXPECT_EQ(enabledRows(*remote.makeDeviceList(0)), (std::vector<bool>{true, true, true}));
}

TEST_F(SetupRemoteTest, TheLinkMakesTheExtenderFollowTheMastersLayerAndItsEndDropsThePlus8)
{
    prefs().midiDv2Active->setIndex(1);
    auto& remote = makePage();
    EXPECT_TRUE(remote.getLayerKey(1).isEnabled());
    EXPECT_TRUE(remote.getBankKey(1, false).isVisible());
    EXPECT_FALSE(remote.getOffsetKey(0).isVisible());

    // With the link on, the extender's layer key is greyed and the "+8" keys take the place of the
    // bank keys.
    prefs().midiFaderLink->setIndex(1);
    deliver();
    EXPECT_FALSE(remote.getLayerKey(1).isEnabled());
    EXPECT_TRUE(remote.getOffsetKey(0).isVisible());
    EXPECT_TRUE(remote.getOffsetKey(1).isVisible());
    EXPECT_FALSE(remote.getBankKey(0, true).isVisible());
    EXPECT_FALSE(remote.getBankKey(1, true).isVisible());
    prefs().faderLayer1->setIndex(3);
    deliver();
    EXPECT_EQ(prefs().faderLayer2->getIndex(), 3);
    EXPECT_EQ(remote.getLayerKey(1).valueText, "CH 33-A8");

    // Key 1 stores index 2. Index 0 means no surface has the "+8", and that is the value the end
    // of the link must restore.
    remote.getOffsetKey(1).triggerClick();
    deliver();
    EXPECT_EQ(prefs().midiFaderOffset->getIndex(), 2);
    prefs().midiFaderLink->setIndex(0);
    deliver();
    EXPECT_EQ(prefs().midiFaderOffset->getIndex(), 0);
    EXPECT_TRUE(remote.getLayerKey(1).isEnabled());
}

TEST_F(SetupRemoteTest, LayerZeroFollowsTheEditorsSelectedLayerAndItsBankLights)
{
    auto& area = *engine->controlEngine->getArea(ce::editArea);
    // Both layers are emptied first, so that fader 12 of layer 2, in the second group of eight (8
    // to 15), is the only assigned one. Layer 3 stays empty and must light neither bank key.
    for (int layer : {2, 3})
        for (int f = 0; f < area.getLayer(layer)->getFaderCount(); ++f)
            area.getLayer(layer)->getFader(f)->assign(ce::faderOff, 0, 1, true);
    area.getLayer(2)->getFader(12)->assign(ce::faderChannel, 5, 1, true);
    // The last surface's layer is the one the page follows while faderLayer1 is 0, as SetUp left
    // it.
    auto& editorLayer = *prefs().surfaces[Clocalprefs::surfaceCount - 1]->layer;
    editorLayer.setIndex(3);
    local().localState->midiNodes[0]->channel->setIndex(0);
    auto& remote = makePage();
    EXPECT_EQ(remote.getLayerKey(0).valueText, "FOLLOW SELECTED (Edit)");
    EXPECT_FALSE(remote.getBankKey(0, true).getToggleState());
    EXPECT_FALSE(remote.getBankKey(0, false).getToggleState());

    editorLayer.setIndex(2);
    deliver();
    deliver();
    EXPECT_TRUE(remote.getBankKey(0, true).getToggleState());
    // Moving from 0 to 8 brings fader 12 into the group shown, and the lit bank key changes from
    // one to the other.
    local().localState->midiNodes[0]->channel->setIndex(8);
    deliver();
    EXPECT_FALSE(remote.getBankKey(0, true).getToggleState());
    EXPECT_TRUE(remote.getBankKey(0, false).getToggleState());
}

TEST_F(SetupRemoteTest, ThePanelKeyFollowsTheDorvikWindowsOpenMark)
{
    auto& remote = makePage();
    auto& mark = *prefs().windows[30]->activePage;
    // Open comes first, so the second round checks a real change back to closed rather than the
    // starting state.
    for (int open : {1, 0})
    {
        mark.setIndex(open);
        deliver();
        EXPECT_EQ(remote.getPanelKey().getToggleState(), open == 1);
    }
}

TEST_F(SetupRemoteTest, ClearAllActsOnlyOnTheConfirmationOfItsOwnQuestion)
{
    auto& remote = makePage();
    remote.setVisible(true);
    // This window is local while the page belongs to the fixture and lives until TearDown, so the
    // page is taken out again at the end.
    juce::Component shown;
    shown.setSize(1214, 396);
    shown.addAndMakeVisible(remote);
    shown.addToDesktop(0);
    shown.setVisible(true);

    std::vector<ncl::Cpar*> remotes;
    // Numbers that lead to no source, to another type or to a source without a remote switch are
    // skipped; a null result passes through the cast as null.
    for (int number = 1; number <= 540; ++number)
        if (auto* source = dynamic_cast<ae::Csource*>(ae::findInputSource(*engine, number));
            source != nullptr && source->remote != nullptr)
            remotes.push_back(source->remote);
    // With an empty list the final count of 0 would hold without CLEAR ALL having done anything.
    ASSERT_FALSE(remotes.empty());
    const auto setAll = [&]
    {
        for (auto* r : remotes)
            r->setIndex(2, ncl::force);
    };
    const auto switchedOn = [&]
    {
        int on = 0;
        // Any index other than 0 counts as on, so the 2 written by setAll() counts once per
        // switch.
        for (auto* r : remotes)
            on += r->getIndex() != 0 ? 1 : 0;
        return on;
    };
    setAll();

    remote.getClearAllKey().triggerClick();
    deliver();
    ASSERT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.getKind(), AlertWin::confirm);
    EXPECT_EQ(alert.line1Label->getText(), "CLEAR HA REMOTE");
    EXPECT_EQ(alert.line3Label->getText(), "ALL SOURCE HA REMOTE SWITCHES WILL BE SET TO OFF");
    // The second button declines: the window closes and every switch keeps its value.
    alert.button2->triggerClick();
    deliver();
    EXPECT_FALSE(alert.isVisible());
    EXPECT_EQ(switchedOn(), (int) remotes.size());

    // Another page's question, answered with CONFIRM, never reaches the page.
    remote.getClearAllKey().triggerClick();
    deliver();
    struct Other : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override { ++answers; }
        int answers = 0;
    } other;
    // The page's question is still open when another listener takes over the same window. The
    // confirmation must then reach only that listener, so the page cannot act on a button press
    // alone.
    alert.setQuestion(&other, 5);
    alert.button1->triggerClick();
    deliver();
    EXPECT_EQ(other.answers, 1);
    EXPECT_EQ(switchedOn(), (int) remotes.size());

    // The same button as before, but now the current question is the page's own, and the switches
    // go to 0.
    remote.getClearAllKey().triggerClick();
    deliver();
    alert.button1->triggerClick();
    deliver();
    EXPECT_EQ(switchedOn(), 0);
    EXPECT_FALSE(alert.isVisible());
    shown.removeChildComponent(&remote);
}

TEST_F(SetupRemoteTest, ThePageStandsAsItsTableSays)
{
    using L = SetupRemote::Layout;
    auto& remote = makePage();
    // The bank keys share their place with "+8" (only one of them shows); a port's label runs under its switches; the
    // title bars hold RESCAN and CLEAR ALL.
    const std::vector<gui_modules::AllowedOverlap> allowed = {
        {L::interfacesTitle, L::rescanKey},  {L::offsetKeys, L::bankLeftKeys}, {L::offsetKeys, L::bankRightKeys},
        {L::portLabels, L::headampSwitches}, {L::portLabels, L::syncSwitches}, {L::headampTitle, L::clearAllKey},
    };
    zarn::test::expectStandsAsTableSays(remote, L::placements, allowed);
}
