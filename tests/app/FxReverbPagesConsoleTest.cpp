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
constexpr int decayParam = 13;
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

/** The positions of the console's records that set par to step index, in arrival order. A list travels as its
    item's short name, a number as itself. */
std::vector<size_t> recordsOf(zarn::test::ConsoleSimulator& console, const ncl::Cpar& par, int index)
{
    const char* item = par.getItemText(index, true);
    std::vector<size_t> at;
    const auto records = console.records();
    for (size_t k = 0; k < records.size(); ++k)
    {
        const auto& r = records[k];
        const bool text = !r.text.empty();
        if (r.hash == par.getPathHash() && (text ? item != nullptr && r.text == item : r.integer == index))
            at.push_back(k);
    }
    return at;
}

/** The values of par the console received after record k, in arrival order. */
std::vector<float> valuesAfter(zarn::test::ConsoleSimulator& console, const ncl::Cpar& par, size_t k)
{
    std::vector<float> values;
    const auto records = console.records();
    for (size_t i = k + 1; i < records.size(); ++i)
        if (records[i].hash == par.getPathHash())
            values.push_back(records[i].token == 0xD5 ? records[i].real : (float) records[i].integer);
    return values;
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
        // The frame rests after six steps of the page's 50 ms slide timer, which a loaded machine fires late: the
        // wait is for those steps, its deadline only guards a hang.
        ASSERT_TRUE(pumpMessagesUntil([&] { return page->getFrame().getY() == rest; })) << on;
        EXPECT_GT(zarn::test::shoot(*window, on == 1 ? "rvx3-upper-view.png" : "rvx3-lower-view.png"), 3u) << on;
    }

    auto& preset = *unit.param(fxrvx3::presetParam);
    auto& load = *unit.param(fxrvx3::loadParam);
    auto& decay = *unit.param(decayParam);
    ASSERT_STREQ(preset.getName(), "preset");
    ASSERT_STREQ(load.getName(), "load");
    ASSERT_STREQ(decay.getName(), "dcy");
    const float decayBefore = decay.getValue();
    // The effects window was made, sized and brought to the front above: its configure events, heard while the list
    // is open, would close it as a dragged window does.
    ASSERT_TRUE(rig.settleWindowEvents());
    auto& listButton = page->getFrame().getListButton();
    zarn::test::click(listButton, zarn::test::localCentre(listButton));
    auto* list = zarn::test::openedCallOut<PresetListBox>();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(zarn::test::shoot(*list, "rvx3-preset-list.png"), 3u);
    constexpr int chosen = 30; // column 1, row 2
    const auto at = list->getItem(chosen).getBounds().getCentre().toFloat();
    zarn::test::click(*list, at);
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));

    // The unit's own update loads the preset: it takes LOAD = 1, sets LOAD back to 0 and writes the preset's values.
    ASSERT_TRUE(pumpMessagesUntil([&] { return load.getIndex() == 0 && decay.getValue() != decayBefore; }));
    const float decayLoaded = decay.getValue();
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            const auto presets = recordsOf(console, preset, chosen);
            return !presets.empty() && !valuesAfter(console, decay, presets.front()).empty() &&
                   valuesAfter(console, decay, presets.front()).back() == decayLoaded &&
                   !valuesAfter(console, load, presets.front()).empty() &&
                   valuesAfter(console, load, presets.front()).back() == 0.0f;
        }));
    // LOAD = 1 goes out unless the update has already set it back to 0 when the change leaves: the change queue
    // sends each parameter's value at the time it goes, so the console hears 1 then 0, or 0 alone.
    const auto loads = valuesAfter(console, load, recordsOf(console, preset, chosen).front());
    EXPECT_TRUE(loads == std::vector<float>({1.0f, 0.0f}) || loads == std::vector<float>({0.0f}))
        << testing::PrintToString(loads);
    EXPECT_TRUE(pumpMessagesUntil([&] { return page->getFrame().getPresetSelection().getIndex() == chosen; }));
    toggleEffectsWindow(rig.main(), 0, false);
}
