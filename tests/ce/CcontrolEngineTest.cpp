// Tests of the two control engines: children, view state, area slots, fixed banks, edit layers, tick.
#include "ce/CcontrolEngine.h"

#include "ControlEngineTestSupport.h"
#include "support/ReferenceTimer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::childKeys;

TEST(CcontrolEngine, ChildrenOfBothEngines)
{
    zarn::test::MirrorFixture fixture;
    CcontrolEngine local(nullptr);

    // The vectors are compared whole, so these lists fix the order of the children as well as
    // their names. The local engine has the same children plus its preferences, which come last.
    const std::vector<std::string> common = {"$stat", "cfg",  "layer", "user", "gpio",    "safes",
                                             "daw",   "midi", "osc",   "lib",  "$globals"};
    auto withPrefs = common;
    withPrefs.push_back("_guiprefs");
    EXPECT_EQ(childKeys(*fixture.mirror), common);
    EXPECT_EQ(childKeys(local), withPrefs);
    EXPECT_EQ(childKeys(*local.statusNode),
              (std::vector<std::string>{"selidx", "pageidx", "bandidx", "sof", "cnslock", "sendpage", "chsetuptab"}));
    EXPECT_EQ(childKeys(*local.layerParent),
              (std::vector<std::string>{"L", "C", "R", "CMPCT", "RCK", "EXT", "VRT", "ZEDIT"}));
    EXPECT_EQ(childKeys(*local.gpioNode), (std::vector<std::string>{"1", "2", "3", "4"}));

    // The name resolves in neither engine, although the local one does have a local state. The
    // mirror has neither preferences nor local state, so code that runs for both engines has to
    // expect null there.
    EXPECT_EQ(local.resolvePath("_local"), nullptr);
    EXPECT_EQ(fixture.mirror->resolvePath("_local"), nullptr);
    EXPECT_EQ(fixture.mirror->localPrefs, nullptr);
    EXPECT_EQ(fixture.mirror->localState, nullptr);
    EXPECT_NE(local.localState, nullptr);
    EXPECT_EQ(local.stateStorage, nullptr);

    // Both engines are alive at once here, and each static accessor has to return its own one.
    EXPECT_EQ(CcontrolEngine::getLocal(), &local);
    EXPECT_EQ(CcontrolEngine::getMirror(), fixture.mirror.get());
    EXPECT_TRUE(local.isLocal());
    EXPECT_FALSE(fixture.mirror->isLocal());
    EXPECT_EQ(zarn::test::pathOf(*fixture.mirror->config->muteOverride), "/$ctl/cfg/muteovr");
}

TEST(CcontrolEngine, ViewStateStartsAsDefined)
{
    CcontrolEngine local(nullptr);
    EXPECT_EQ(local.sendsOnFader->getValue(), 0.0f);
    EXPECT_EQ(local.viewValueA->getValue(), 1.0f);
    // Index and value are different scales: this parameter starts at value 1.0, which is its index
    // 6. Code that passes one for the other would select something else.
    EXPECT_EQ(local.viewValueA->getIndex(), 6);
    EXPECT_EQ(local.selectedStrip->getValue(), 1.0f);
    EXPECT_EQ(childKeys(*local.layerNode), (std::vector<std::string>{"area", "idx", "ofs"}));
    // These nodes work and can have children, yet have no parent, so no path from the engine leads
    // to them.
    EXPECT_EQ(local.layerNode->getParent(), nullptr);
    EXPECT_EQ(local.tickTrigger->getParent(), nullptr);
    EXPECT_EQ(local.consoleLock->getString()->getCapacity(), 1);

    // The status subtree and the view values are never part of a dump.
    Cstr<65536> dump;
    local.dumpText(dump, true);
    EXPECT_EQ(dump.find("selidx"), -1);
    // Finding a preference shows that the dump was really written. Without it, the missing
    // "selidx" would also be true of an empty text.
    EXPECT_NE(dump.find("guiscale"), -1);
}

TEST(CcontrolEngine, ModelAreaSlots)
{
    CcontrolEngine local(nullptr);
    // Returns a std::string so that the comparisons below look at the characters and not at
    // pointers.
    const auto key = [&local](int slot) { return std::string(local.getAreaSlot(slot)->getName()); };
    EXPECT_EQ(key(8), "L");
    EXPECT_EQ(key(9), "C");
    EXPECT_EQ(key(10), "R");
    for (int slot = 11; slot < 15; ++slot)
        EXPECT_EQ(key(slot), "VRT");
    // Slots 8 to 14 hold an area; 15 is past the end and gives null, so callers need to check the
    // result.
    EXPECT_EQ(local.getAreaSlot(15), nullptr);

    struct Case
    {
        int model;
        const char* slots[3];
    };
    // The full model comes last on purpose of the order: L, C and R must come back after another
    // model has replaced them in slots 8 to 10.
    const Case cases[] = {
        {modelRack, {"RCK", "EXT", "VRT"}}, {modelCompact, {"CMPCT", "EXT", "VRT"}}, {modelFull, {"L", "C", "R"}}};
    for (const auto& c : cases)
    {
        // Changing the preference and choosing the areas are two steps; the slots are read only
        // after selectModelAreas() has run. Slot 11 shows "VRT" for each model.
        local.localPrefs->consoleModel->setIndex(c.model);
        local.selectModelAreas();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(key(8 + i), c.slots[i]) << c.model;
        EXPECT_EQ(key(11), "VRT");
    }
}

TEST(CcontrolEngine, MirrorSlotsFollowTheLocalModelOnlyWhenAsked)
{
    zarn::test::MirrorFixture fixture;
    CcontrolEngine local(nullptr);
    local.localPrefs->consoleModel->setIndex(modelRack);
    local.selectModelAreas();
    // The local engine has already switched to the rack, whose slot 10 is "VRT", but the mirror
    // still shows "R". It changes only on its own call, and then follows the local engine's
    // preference because it has none itself.
    EXPECT_STREQ(fixture.mirror->getAreaSlot(10)->getName(), "R");
    fixture.mirror->selectModelAreas();
    EXPECT_STREQ(fixture.mirror->getAreaSlot(10)->getName(), "VRT");
}

TEST(CcontrolEngine, FixedBanksOfEverySurfaceArea)
{
    CcontrolEngine local(nullptr);
    // Areas 0 to 6 share these banks. Area 7, the edit area, is left out and has its own tests
    // below.
    for (int a = 0; a < 7; ++a)
    {
        auto* area = local.getArea(a);
        auto* first = area->getLayer(9);
        EXPECT_STREQ(first->name->getString()->getText(), " 1-8");
        EXPECT_EQ(first->getFader(0)->type->getIndex(), ce::faderChannel);
        // The faders of a bank count from 0 and the strips they point to from 1, so fader 7 of the
        // first bank is channel 8.
        EXPECT_EQ(first->getFader(7)->index->getIndex(), 8);

        auto* main = area->getLayer(17);
        EXPECT_EQ(area->copiedLayerName(17), "MAIN");
        for (int f = 0; f < 8; ++f)
        {
            // Only four of the eight faders have a bus, with index 17 to 20. The other four are
            // off, but their index runs on to 24, so an index alone doesn't say that a fader is in
            // use.
            EXPECT_EQ(main->getFader(f)->type->getIndex(), f < 4 ? ce::faderBus : ce::faderOff) << a << f;
            EXPECT_EQ(main->getFader(f)->index->getIndex(), 17 + f);
        }
        auto* lastDca = area->getLayer(20);
        EXPECT_STREQ(lastDca->name->getString()->getText(), "DCA 9-16");
        EXPECT_EQ(lastDca->getFader(7)->type->getIndex(), ce::faderDca);
        EXPECT_EQ(lastDca->getFader(7)->index->getIndex(), 16);
        // The banks are read-only for everyone but the engine.
        lastDca->getFader(0)->type->setIndex(ce::faderOff);
        EXPECT_EQ(lastDca->getFader(0)->type->getIndex(), ce::faderDca);
    }
}

/** Counts of each fader type on one layer. */
std::array<int, 8> typeCounts(const ce::CfaderLayer& layer)
{
    std::array<int, 8> counts{};
    for (int f = 0; f < layer.getFaderCount(); ++f)
        ++counts[(size_t) layer.getFader(f)->type->getIndex()];
    return counts;
}

TEST(CcontrolEngine, EditLayersAfterReset)
{
    CcontrolEngine local(nullptr);
    auto* edit = local.getArea(ce::editArea);
    const char* names[] = {"CH 1-16",  "CH 17-32", "CH 33-A8", "CH 1-40", "AUX",   "BUSES",
                           "MAIN|MTX", "DCA",      "ALL",      "USER 1",  "USER 2"};
    for (int n = 0; n < 11; ++n)
        EXPECT_EQ(edit->copiedLayerName(n), names[n]);

    // 48 channels, 28 buses and 16 DCAs fill 92 of the 96 faders and leave 4 off. Those four,
    // faders 92 to 95, still carry the indices 17 to 20.
    const auto all = typeCounts(*edit->getLayer(8));
    EXPECT_EQ(all[ce::faderChannel], 48);
    EXPECT_EQ(all[ce::faderBus], 28);
    EXPECT_EQ(all[ce::faderDca], 16);
    EXPECT_EQ(all[ce::faderOff], 4);
    for (int f = 92; f < 96; ++f)
        EXPECT_EQ(edit->getLayer(8)->getFader(f)->index->getIndex(), 17 + f - 92);
    // The numbering starts again at 1 right after the 48 channels.
    EXPECT_EQ(edit->getLayer(8)->getFader(48)->index->getIndex(), 1);

    auto* aux = edit->getLayer(4);
    EXPECT_EQ(aux->getFader(0)->index->getIndex(), 41);
    EXPECT_EQ(aux->getFader(7)->index->getIndex(), 48);
    EXPECT_EQ(aux->getFader(8)->type->getIndex(), ce::faderOff);
    // Fader 11 of the main and matrix layer carries index 28, the highest of the 28 buses counted
    // above.
    EXPECT_EQ(edit->getLayer(6)->getFader(11)->index->getIndex(), 28);
    EXPECT_EQ(typeCounts(*edit->getLayer(3))[ce::faderChannel], 40);
    EXPECT_EQ(typeCounts(*edit->getLayer(10))[ce::faderOff], 96);
}

TEST(CcontrolEngine, ClearAndResetEditLayers)
{
    CcontrolEngine local(nullptr);
    auto* layer = local.getArea(ce::editArea)->getLayer(3);
    auto* fader = layer->getFader(5);
    // Fader 5 of this layer is a channel. A reset sets its type and index again but leaves the
    // destination as it was, so the 7 survives.
    fader->destination->setIndex(7);
    local.resetEditLayer(3);
    EXPECT_EQ(fader->destination->getIndex(), 7);

    // The edit layers are numbered 0 to 10. Numbers on either side of that range are ignored by
    // both calls, which the unchanged type of a fader in layer 3 confirms.
    local.clearEditLayer(11);
    local.clearEditLayer(-1);
    local.resetEditLayer(11);
    EXPECT_EQ(fader->type->getIndex(), ce::faderChannel);

    // Clearing turns all 96 faders off and sets index and destination to 0, but keeps the layer's
    // name. Only a reset brings the name back, as the renamed layer shows next.
    local.clearEditLayer(3);
    EXPECT_EQ(typeCounts(*layer)[ce::faderOff], 96);
    EXPECT_EQ(fader->index->getIndex(), 0);
    EXPECT_EQ(fader->destination->getIndex(), 0);
    EXPECT_STREQ(layer->name->getString()->getText(), "CH 1-40");

    layer->name->setFromText("MINE");
    local.resetEditLayer(3);
    EXPECT_STREQ(layer->name->getString()->getText(), "CH 1-40");
    // The reset numbers the channels from 1 again, so fader 5 is channel 6.
    EXPECT_EQ(fader->index->getIndex(), 6);

    auto* user = local.getArea(ce::editArea)->getLayer(9);
    // A user layer is empty after a reset. Here the destination does go from 3 back to 0, unlike
    // that of the channel fader above.
    user->getFader(95)->assign(ce::faderMidi, 9, 3, ncl::noForce);
    local.resetEditLayer(9);
    EXPECT_EQ(user->getFader(95)->destination->getIndex(), 0);
    EXPECT_EQ(user->getFader(95)->type->getIndex(), ce::faderOff);
}

TEST(CcontrolEngine, TickFiresEveryHundredMilliseconds)
{
    zarn::test::MirrorFixture fixture;
    CcontrolEngine local(nullptr);
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    // A toolkit timer at the same period: a loaded machine delays it as it delays the engine's own timer.
    const zarn::test::ReferenceTimer reference(CcontrolEngine::tickMs);
    zarn::test::ChangeCounter local_ticks(*local.tickTrigger), mirror_ticks(*fixture.mirror->tickTrigger);
    // Three ticks may take up to five periods of the reference timer, which leaves room for a busy
    // machine but still catches a tick that is much too slow.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return local_ticks.count >= 3; }));
    EXPECT_LE(reference.count(), 5) << "three ticks took longer than five periods of 100 ms";
    // The mirror's trigger stays silent during the same wait, so code that listens for ticks has
    // to use the local engine's trigger.
    EXPECT_EQ(mirror_ticks.count, 0);
}

TEST(CcontrolEngine, LocalChangesNeverReachAChangeSink)
{
    zarn::test::MirrorFixture fixture;
    CcontrolEngine local(nullptr);

    // Changes several kinds of node, directly, through the library's rebuild and through a text
    // command, since each is a separate way by which a local change could leak into the sink.
    local.config->muteOverride->setIndex(1);
    local.globals->noAutosave->setIndex(1);
    local.getArea(0)->spillSelection->setIndex(2);
    local.getArea(ce::editArea)->getLayer(0)->getFader(0)->type->setIndex(ce::faderMidi);
    local.library->rebuildList();
    local.localPrefs->guiScale->setValue(2.0f);
    local.execText("cfg/lights/leds 40");
    fixture.root.waitIdle();
    EXPECT_TRUE(fixture.takeSunk().empty());
    // The editor-local areas never spill: that runs on the update thread only.
    EXPECT_NE(local.getArea(0)->selected->getIndex(), ce::spillLayer);

    // The counterpart to the empty sink: the same switch on the mirror arrives exactly once. This
    // shows that the sink was listening all along.
    fixture.mirror->config->muteOverride->setIndex(1);
    fixture.root.waitIdle();
    const auto sunk = fixture.takeSunk();
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_EQ(sunk[0], fixture.mirror->config->muteOverride);
}
} // namespace
