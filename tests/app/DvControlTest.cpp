// The Dorvik panel on a started tree with a recording bridge: its title by the MIDI link, keys that reach the bridge
// whether the link is on or not, the lit key by the surface's encoder assignment, the extender's key, and the
// custom-control layer it shows and writes.
#include "app/DvControl.h"

#include "ce/Clocal.h"
#include "gui_modules/MouseGestures.h"
#include "strips/StripTestSupport.h"
#include "support/RecordingDorvikBridge.h"

#include <gtest/gtest.h>

namespace
{
using Call = sfc::RecordingDorvikBridge::Call;

class DvControlTest : public zarn::test::StripTest
{
protected:
    // Both surfaces' nodes are put on encoder assignment 0 with sends off before the panel is
    // built, so each test starts from the same lit key. This needs the tree, which the base class
    // sets up first.
    void SetUp() override
    {
        StripTest::SetUp();
        for (auto* node : local().localState->midiNodes)
        {
            node->encoder->setIndex(0);
            node->sendsToFader->setIndex(0);
        }
        panel = std::make_unique<DvControl>();
        deliver();
    }

    void TearDown() override
    {
        // The panel goes while the tree it was built on still stands.
        panel.reset();
        StripTest::TearDown();
    }

    Clocalprefs& prefs() { return *local().localPrefs; }

    /** The keys lit now, left to right. */
    std::vector<int> litKeys()
    {
        std::vector<int> lit;
        // A key counts as lit by its colour alone, and the result holds positions in the key
        // table, not notes.
        for (int j = 0; j < app::assignKeyCount; ++j)
            if (panel->getAssignKey(j).customColour == juce::Colour(DvControl::litKey))
                lit.push_back(j);
        return lit;
    }

    // The event goes to the panel itself, at the centre of the key's bounds, so the panel has to
    // work out from the position which key was hit.
    void pressKey(int j)
    {
        const auto at = panel->getAssignKey(j).getBounds().getCentre().toFloat();
        const auto time = juce::Time::getCurrentTime();
        panel->mouseDown(zarn::test::mouseEvent(*panel, at, zarn::test::leftButton(), at, time, time, 1));
    }

    // The order of these members matters: the seam points to the bridge, so it is declared after
    // it and released before it. The panel comes last and is built only in SetUp, when the
    // recording bridge is already installed.
    sfc::RecordingDorvikBridge bridge;
    const ncl::ScopedSeam<sfc::DorvikBridge> installed{sfc::dorvikBridgeSeam, &bridge};
    std::unique_ptr<DvControl> panel;
};
} // namespace

TEST_F(DvControlTest, OfflineTheKeysStillReachTheBridgeAndTheTitleSaysSo)
{
    prefs().midiEnabled->setIndex(0);
    deliver();
    EXPECT_EQ(panel->getTitle().getText(), "ENCODER ASSIGN (OFFLINE)");
    // Drops what was recorded earlier, so the list below holds the calls of the six presses and
    // nothing else.
    bridge.clearCalls();
    for (int j = 0; j < app::assignKeyCount; ++j)
        pressKey(j);
    std::vector<int> notes;
    for (const auto& call : bridge.getCalls())
    {
        EXPECT_EQ(call.kind, Call::buttonPressed);
        EXPECT_EQ(call.surface, 0);
        notes.push_back(call.first);
    }
    // Keys run left to right as 40, 42, 44, then 41, 43, 45, so a key's position is not its note
    // less 40. Key 3, for example, sends 41, which the extender's press below relies on.
    EXPECT_EQ(notes, (std::vector<int>{40, 42, 44, 41, 43, 45}));

    prefs().midiEnabled->setIndex(1);
    // The extender's key is enabled only while this preference is on, as the end of the test shows
    // by switching it off, so it must be set before the click.
    prefs().midiDv2Active->setIndex(1);
    deliver();
    EXPECT_EQ(panel->getTitle().getText(), "ENCODER ASSIGN (MASTER)");
    panel->getExtenderKey().triggerClick();
    deliver();
    EXPECT_EQ(panel->getSurface(), 1);
    EXPECT_EQ(panel->getTitle().getText(), "ENCODER ASSIGN (EXTENDER)");
    EXPECT_TRUE(panel->getExtenderKey().getToggleState());
    EXPECT_FALSE(panel->getMasterKey().getToggleState());
    bridge.clearCalls();
    pressKey(3);
    ASSERT_EQ(bridge.getCalls().size(), 1u);
    EXPECT_EQ(bridge.getCalls()[0].surface, 1);
    EXPECT_EQ(bridge.getCalls()[0].first, 41);

    prefs().midiDv2Active->setIndex(0);
    deliver();
    EXPECT_FALSE(panel->getExtenderKey().isEnabled());
}

TEST_F(DvControlTest, TheKeysLightByTheSurfacesAssignmentUnlessItsSendsAreOnTheFaders)
{
    auto& master = *local().localState->midiNodes[0];
    struct Case
    {
        int encoder;
        bool sends;
        std::vector<int> lit;
    };
    // Assignment 3 lights two keys at once, 4 and 5, which send 43 and 45, and assignment 5 lights
    // none. The last two cases share assignment 1 and differ only in the sends: on, every key is
    // dark; off, key 3 lights again.
    const Case cases[] = {{0, false, {0}}, {3, false, {4, 5}}, {5, false, {}}, {1, true, {}}, {1, false, {3}}};
    for (const auto& c : cases)
    {
        master.encoder->setIndex(c.encoder);
        master.sendsToFader->setIndex(c.sends ? 1 : 0);
        deliver();
        EXPECT_EQ(litKeys(), c.lit) << c.encoder << " " << c.sends;
    }
}

TEST_F(DvControlTest, TheChooserShowsLayer1To16AndAChoiceWritesOnlyThose)
{
    auto& entry = *prefs().customControls[4];
    struct Case
    {
        int position, choice;
    };
    // The choice is the position less 6, held within 0 to 15: position 14 gives 8 and 21 gives 15,
    // while 0 and 3 stay at 0 and 22 and 30 stay at 15. Positions outside 6 to 21 show an end of
    // the list without being changed to it.
    for (const auto& c :
         {Case{1, 0}, Case{0, 0}, Case{3, 0}, Case{6, 0}, Case{14, 8}, Case{21, 15}, Case{22, 15}, Case{30, 15}})
    {
        entry.setIndex(c.position);
        deliver();
        // A second round carries out what the first may have posted, so a late write back to the
        // entry would be caught by the check below.
        deliver();
        EXPECT_EQ(panel->getLayerChooser().getIndex(), c.choice) << c.position;
        // Showing a layer never rewrites it.
        EXPECT_EQ(entry.getIndex(), c.position);
    }

    // The way back adds 6 to the row: row 3 writes 9, row 15 writes 21 and row 0 writes 6, so a
    // choice cannot produce a position outside 6 to 21.
    for (const auto& [row, position] : {std::pair{3, 9}, std::pair{15, 21}, std::pair{0, 6}})
    {
        auto list = panel->makeLayerList();
        list->setVisible(true);
        // Five pixels below the row's upper edge, so the press falls inside that row and not on
        // the border with the one above.
        const juce::Point<float> at(20.0f, (float) (row * list->rowHeight + 5));
        const auto time = juce::Time::getCurrentTime();
        list->mouseDown(zarn::test::mouseEvent(*list, at, zarn::test::leftButton(), at, time, time, 1));
        deliver();
        deliver();
        EXPECT_EQ(entry.getIndex(), position) << row;
    }
}

TEST_F(DvControlTest, ThePanelStandsAsItsTableSays)
{
    using L = DvControl::Layout;
    zarn::test::expectStandsAsTableSays(*panel, L::placements, {{L::title, L::onTop}, {L::title, L::layerKey}});
}
