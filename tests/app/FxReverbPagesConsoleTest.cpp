// The RVX3 REVERB page in the running editor against the console simulator: a unit the console inserts on channel 1
// and puts on the model shows its page in its effects window in both views, and a preset chosen in the page's list
// reaches the console as PRESET, then LOAD = 1.
#include "../gui_modules/MouseGestures.h"
#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxRvx3Reverb.h"
#include "setup/SetupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"

#include <gtest/gtest.h>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessagesUntil;
using FxReverbPagesConsole = zarn::test::SimulatorFixture;

constexpr int rvx3Model = 26;
// A model change re-types the unit's parameters and the console answers with their values: slow under sanitizers.
constexpr int modelChangeWaitMs = 10000;

template <typename T> T* findChild(juce::Component& root)
{
    if (auto* found = dynamic_cast<T*>(&root))
        return found;
    for (auto* child : root.getChildren())
        if (auto* found = findChild<T>(*child))
            return found;
    return nullptr;
}

/** The positions of the console's records of par, in arrival order. */
std::vector<size_t> recordsOf(zarn::test::ConsoleSimulator& console, const ncl::Cpar& par, int integer)
{
    std::vector<size_t> at;
    const auto records = console.records();
    for (size_t k = 0; k < records.size(); ++k)
        if (records[k].hash == par.getPathHash() && records[k].integer == integer)
            at.push_back(k);
    return at;
}
} // namespace

TEST_F(FxReverbPagesConsole, TheConsolesRvx3UnitShowsItsPageInBothViewsAndTheListLoadsAPreset)
{
    EditorWindowRig rig;
    ASSERT_TRUE(connectAsUser());
    auto& unit = audioEngine->fx->unit(0);
    int entry = -1;
    for (int row = 0; row < unit.model().getSteps(); ++row)
        if (unit.modelId(row) == rvx3Model)
            entry = row;
    ASSERT_GE(entry, 0);
    ASSERT_TRUE(console.type("fx.1.mdl " + std::to_string(entry)));
    ASSERT_TRUE(console.type("ch.1.preins.mode 0"));
    ASSERT_TRUE(console.type("ch.1.preins.$stat 1"));
    ASSERT_TRUE(console.type("fx.1.$a_pos 0"));
    ASSERT_TRUE(console.type("fx.1.$a_chn 1"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return unit.modelId() == rvx3Model; }, modelChangeWaitMs));

    toggleEffectsWindow(rig.main(), 0, true);
    auto* window = getFloatingWindow(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "FX1: RVX3 REVERB");
    FxRvx3Reverb* page = nullptr;
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            page = findChild<FxRvx3Reverb>(*window);
            return page != nullptr && page->isShowing();
        },
        modelChangeWaitMs));

    auto& view = *unit.param(fxrvx3::viewParam);
    ASSERT_STREQ(view.getName(), "view");
    for (int on : {1, 0})
    {
        view.setIndex(on, ncl::noForce, ncl::editorSource);
        const int rest = on == 1 ? 0 : -288;
        ASSERT_TRUE(pumpMessagesUntil([&] { return page->getFrame().getY() == rest; }, 3000)) << on;
        EXPECT_GT(zarn::test::shoot(*window, on == 1 ? "rvx3-upper-view.png" : "rvx3-lower-view.png"), 3u) << on;
    }

    auto& preset = *unit.param(fxrvx3::presetParam);
    auto& load = *unit.param(fxrvx3::loadParam);
    ASSERT_STREQ(preset.getName(), "preset");
    ASSERT_STREQ(load.getName(), "load");
    auto& listButton = page->getFrame().getListButton();
    zarn::test::click(listButton, zarn::test::localCentre(listButton));
    auto* list = zarn::test::openedCallOut<PresetListBox>();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(zarn::test::shoot(*list, "rvx3-preset-list.png"), 3u);
    constexpr int chosen = 30; // column 1, row 2
    const auto at = list->getItem(chosen).getBounds().getCentre().toFloat();
    zarn::test::click(*list, at);
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));

    ASSERT_TRUE(pumpMessagesUntil(
        [&] { return !recordsOf(console, preset, chosen).empty() && !recordsOf(console, load, 1).empty(); }, 3000));
    EXPECT_LT(recordsOf(console, preset, chosen).front(), recordsOf(console, load, 1).front());
    EXPECT_TRUE(pumpMessagesUntil([&] { return page->getFrame().getPresetSelection().getIndex() == chosen; }));
    toggleEffectsWindow(rig.main(), 0, false);
}
