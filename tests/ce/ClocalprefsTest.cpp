// Tests of the local preference nodes: defaults, the custom-control values through a dump and restore, strip counts.
#include "ControlEngineTestSupport.h"
#include "ce/CcontrolEngine.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
// Builds control engines with a null parent and checks the preference and run-time nodes they own.
// Preference defaults are read through member pointers and resolved paths; changed values then
// travel as dumped text into a second engine. The strip-count test needs two engines: a mirror
// under a started root supplies the fader assignments, and a local engine holds the counts that
// updateLayerStripCount writes.
TEST(Clocalprefs, FreshDefaults)
{
    CcontrolEngine local(nullptr);
    const auto& prefs = *local.localPrefs;
    EXPECT_STREQ(prefs.consoleModel->getText(false), "FULL");
    EXPECT_STREQ(prefs.consoleModel->getText(true), "zarn-fullsize");
    EXPECT_FLOAT_EQ(prefs.guiScale->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(prefs.gamma->getValue(), 1.0f);
    for (auto* on : {prefs.mouseWheelOn, prefs.touchHoldOn, prefs.busButtonNames, prefs.showDisconnect})
        EXPECT_TRUE(on->isOn()) << on->getName();
    EXPECT_FALSE(prefs.faderFine->isOn());
    // Slots count from 1 but the array from 0: k = 2 reads windowOnTop[1], the first one expected
    // on. Slot 1 and those above 8 start off.
    for (int k = 1; k <= Clocalprefs::windowSlots; ++k)
        EXPECT_EQ(prefs.windowOnTop[k - 1]->isOn(), k >= 2 && k <= 8) << k;
    EXPECT_STREQ(prefs.windows[0]->getLabel(), "main");
    EXPECT_STREQ(prefs.windows[3]->getLabel(), "surfaceR");
    EXPECT_EQ(prefs.windows[4]->getLabel(), nullptr);
    for (auto* value : prefs.customControls)
        EXPECT_EQ(value->getValue(), 1.0f);

    const auto libraryHome = std::string(prefs.libraryHome->getString()->getText());
    EXPECT_NE(libraryHome.find("/ZarnEdit/Library"), std::string::npos);
    // The path must use forward slashes throughout, even where the platform's own separator is a
    // backslash.
    EXPECT_EQ(libraryHome.find('\\'), std::string::npos);
    // Path names differ from member names, so comparing pointers proves that the path reaches the
    // same node.
    EXPECT_EQ(local.resolvePath("_guiprefs.activeZarnModel.zarnModel"), prefs.consoleModel);
    EXPECT_EQ(local.resolvePath("_guiprefs.gamma.GAMMA"), prefs.gamma);
}

TEST(Clocalprefs, AllSixCustomControlsSurviveADumpAndRestore)
{
    // Declared outside the block so that the text outlives the saving engine; the second engine
    // can then get the values only from the text.
    std::string dump;
    {
        CcontrolEngine saved(nullptr);
        // Gives each control its own value, 10, 11, 12 and so on, none equal to the default 1, so
        // a lost or swapped control shows.
        for (int k = 0; k < Clocalprefs::customControlCount; ++k)
            saved.localPrefs->customControls[k]->setInt(10 + k);
        Cstr<65536> text;
        saved.localPrefs->dumpText(text, true);
        dump = text.getText();
    }
    CcontrolEngine restored(nullptr);
    EXPECT_EQ(restored.localPrefs->execText(dump.c_str()), 0);
    for (int k = 0; k < Clocalprefs::customControlCount; ++k)
        EXPECT_EQ(restored.localPrefs->customControls[k]->getValue(), (float) (10 + k)) << k;
}

TEST(Clocal, RunTimeStateStartsFresh)
{
    CcontrolEngine local(nullptr);
    auto& state = *local.localState;
    EXPECT_EQ(state.getParent(), nullptr);
    EXPECT_EQ(state.busMaster->getValue(), 28.0f);
    EXPECT_STREQ(state.areaId->getText(false), "EDIT");
    EXPECT_STREQ(state.areaId->getText(true), "ZARN EDIT");
    for (int k = 0; k < Clocal::editLayers; ++k)
        EXPECT_EQ(state.layerCounts[k]->getCode(), k);
    // The state node has no parent, so the engine's paths do not find it; paths that start at the
    // node itself still work.
    EXPECT_EQ(local.resolvePath("_local"), nullptr);
    EXPECT_EQ(state.resolvePath("setup.network.status"), state.setup->network->status);
    EXPECT_EQ(state.midiNodes[0]->getParent(), nullptr);
    EXPECT_EQ(state.midiNodes[1]->sofMaster->getCode(), 32);
}

TEST(Clocal, UpdateLayerStripCount)
{
    zarn::test::MirrorFixture fixture;
    CcontrolEngine local(nullptr);
    auto& counts = local.localState->layerCounts;
    auto* edit = fixture.mirror->getArea(ce::editArea);

    // One recount: prepare edits the mirror just before layer is counted. Edits stay for later
    // rows, so each row uses a layer of its own.
    struct Case
    {
        const char* what;
        int layer;
        std::function<void()> prepare;
        int expected;
    };
    // The count reaches up to the last assigned fader and includes gaps: fader 95 alone, counted
    // from 0, gives 96 and not 1.
    const Case cases[] = {
        {"factory layer of 40 channels", 3, [] {}, 40},
        {"only the last fader", 10,
         [edit] { edit->getLayer(10)->getFader(95)->assign(ce::faderBus, 3, -1, ncl::noForce); }, 96},
        {"all off", 9, [] {}, 0},
        {"a channel fader without index", 0,
         [&fixture]
         {
             // Starts from an empty layer so that fader 20, with a type but no index, is all that
             // could be counted; the result stays 0.
             fixture.mirror->clearEditLayer(0);
             fixture.mirror->getArea(ce::editArea)->getLayer(0)->getFader(20)->type->setIndex(ce::faderChannel);
         },
         0},
    };
    for (const auto& c : cases)
    {
        c.prepare();
        // 50 matches no expected count, so a recount that writes nothing fails, even where 0 is
        // expected.
        counts[c.layer]->setInt(50);
        local.localState->updateLayerStripCount(c.layer);
        EXPECT_EQ(counts[c.layer]->getValue(), (float) c.expected) << c.what;
    }

    // The listeners hear of a recount even when the count stayed.
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    // Attached after the queue was drained, so it does not count changes from the loop. Layer 3
    // already holds 40 and the recount gives 40 again.
    zarn::test::ChangeCounter heard(*counts[3]);
    local.localState->updateLayerStripCount(3);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&heard] { return heard.count > 0; }));
    // No expectation follows; the call only has to return.
    local.localState->updateLayerStripCount(11);
}
} // namespace
