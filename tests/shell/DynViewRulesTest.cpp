// The dynamics view's refresh rules by model and strip, the pages the filter views leave for, and the model
// chooser's cells, without a display.
#include "shell/DynViewRules.h"

#include "models/dynamics/DynModelInfo.h"

#include <gtest/gtest.h>
#include <set>

using namespace dynview;

namespace
{
constexpr int channel = 0;
constexpr int aux = 1;
constexpr int bus = 2;

// The flags as the models define them: key used but by 7 and 8, gate-like 0 to 8.
ModelFlags flagsOf(int id, bool keyFilter = true)
{
    return {id != 7 && id != 8, keyFilter, id >= 0 && id <= 8};
}
} // namespace

TEST(DynViewRulesTest, EachBuiltInModelBindsItsEncodersAndShowsItsOwnControls)
{
    struct Case
    {
        int model;
        int parameters[encoderCount];
        bool accent, mixAndGain, detector, deepScale;
    };
    const Case cases[] = {
        {gateModel, {0, 6, 1, 2, 3, 4}, true, false, false, true},
        {duckerModel, {0, noParameter, 1, 2, 3, 4}, false, false, false, true},
        {compressorModel, {0, 1, 2, 4, 5, 6}, false, true, true, false},
        {expanderModel, {0, 1, 2, 4, 5, 6}, false, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.model);
        const auto state = dynViewState(c.model, flagsOf(c.model), channel, true);
        for (int i = 0; i < encoderCount; ++i)
            EXPECT_EQ(state.encoders[i].parameter, c.parameters[i]) << "encoder " << i;
        EXPECT_TRUE(state.ownGraphs);
        EXPECT_FALSE(state.modelPage);
        EXPECT_EQ(state.accent, c.accent);
        EXPECT_EQ(state.mixAndGain, c.mixAndGain);
        EXPECT_EQ(state.detectorAndAuto, c.detector);
        EXPECT_EQ(state.deepScale, c.deepScale);
        // Gate-like models ignore the crossover, so its keys go with them.
        EXPECT_EQ(state.crossoverButtons, !c.deepScale);
    }

    // The third encoder: RANGE at level mode in blue for the gate pair, KNEE in amber keeping its mode.
    const auto gate = dynViewState(gateModel, flagsOf(gateModel), channel, false).encoders[2];
    EXPECT_EQ(gate.displayMode, 0);
    EXPECT_EQ(gate.colour, 0xff4a90e2u);
    const auto comp = dynViewState(compressorModel, flagsOf(compressorModel), channel, true).encoders[2];
    EXPECT_EQ(comp.displayMode, keepDisplayMode);
    EXPECT_EQ(comp.colour, 0xfffac536u);
}

TEST(DynViewRulesTest, EveryOtherModelShowsItsPageAndNoneOfTheOwnEditor)
{
    for (int id = 0; id < modelIdCount; ++id)
    {
        if (isBuiltIn(id))
            continue;
        SCOPED_TRACE(id);
        const auto state = dynViewState(id, flagsOf(id), bus, true);
        EXPECT_TRUE(state.modelPage);
        EXPECT_FALSE(state.ownGraphs);
        EXPECT_FALSE(state.detectorAndAuto);
        EXPECT_FALSE(state.accent);
        for (const auto& e : state.encoders)
            EXPECT_EQ(e.parameter, noParameter);
        EXPECT_STREQ(state.keySoloText, id == 5 || id == 6 ? "BAND  SOLO" : "KEY   SOLO");
        EXPECT_EQ(state.keySource, id != 7 && id != 8);
        EXPECT_EQ(state.keySolo, id != 7 && id != 8);
    }
}

TEST(DynViewRulesTest, TheKeyFilterKeyFollowsTheFlagAndTheCrossoverKeysNeedACrossoverOutsideAnAux)
{
    EXPECT_FALSE(dynViewState(11, flagsOf(11, false), channel, true).keyFilter);
    EXPECT_TRUE(dynViewState(15, flagsOf(15, true), channel, true).keyFilter);
    EXPECT_TRUE(dynViewState(15, flagsOf(15), bus, true).crossoverButtons);
    EXPECT_FALSE(dynViewState(15, flagsOf(15), aux, true).crossoverButtons);
    EXPECT_FALSE(dynViewState(15, flagsOf(15), channel, false).crossoverButtons);
}

TEST(DynViewRulesTest, TheModelsOwnKeyFlagsMatchTheViewsList)
{
    // The catalogue decides by row; the view hides the key keys for the model ids 7 and 8 (no key) and counts
    // 0 to 8 as gate-like.
    for (int row = 0; row < ae::dynModelRowCount; ++row)
    {
        const int id = ae::dynModelInfo(row).modelId;
        SCOPED_TRACE(id);
        EXPECT_EQ(ae::dynRowUsesKey(row), id != 7 && id != 8);
        EXPECT_EQ(ae::dynRowIgnoresCrossover(row), id <= 8);
        if (id == 5 || id == 6 || id == 7 || id == 8)
        {
            EXPECT_FALSE(ae::dynRowOffersKeyFilter(row));
        }
    }
}

TEST(DynViewRulesTest, EnvelopeKeyTapAndTheFilterEncodersShowByTheirSettings)
{
    EXPECT_TRUE(envelopeShown(compressorModel, false));
    EXPECT_FALSE(envelopeShown(expanderModel, true));
    EXPECT_FALSE(envelopeShown(gateModel, false));

    EXPECT_FALSE(keyTapShown(true, 0, true)); // SELF
    EXPECT_TRUE(keyTapShown(true, 3, true));
    EXPECT_FALSE(keyTapShown(true, 3, false));
    EXPECT_FALSE(keyTapShown(false, 3, true));

    // Crossover "OFF", "LO", "HI", "S6", "S12", "PEAK"; key filter "OFF", "LP12", "HP12", "BP", "NOTCH".
    const bool depth[] = {false, false, false, true, true, true};
    const bool crossoverQ[] = {false, false, false, false, false, true};
    for (int type = 0; type < 6; ++type)
    {
        EXPECT_EQ(crossoverDepthShown(type), depth[type]) << type;
        EXPECT_EQ(crossoverQShown(type), crossoverQ[type]) << type;
    }
    const bool keyQ[] = {false, false, false, true, true};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(keyFilterQShown(type), keyQ[type]) << type;
}

TEST(DynViewRulesTest, FilterPagesLeaveOnlyTheirOwnPageForAStripWithoutTheirFilter)
{
    EXPECT_EQ(crossoverPageAfterSelection(aux, crossoverPage), dynamicsPage);
    EXPECT_EQ(crossoverPageAfterSelection(aux, 4), -1);
    EXPECT_EQ(crossoverPageAfterSelection(bus, crossoverPage), -1);

    EXPECT_EQ(keyFilterPageAfterSelection(true, bus, gateKeyFilterPage), gatePage);
    // Page 10 is the dynamics key filter's, which every strip has: the gate variant leaves it alone.
    EXPECT_EQ(keyFilterPageAfterSelection(true, bus, dynamicsKeyFilterPage), -1);
    EXPECT_EQ(keyFilterPageAfterSelection(true, channel, gateKeyFilterPage), -1);
    EXPECT_EQ(keyFilterPageAfterSelection(false, bus, dynamicsKeyFilterPage), -1);
}

TEST(DynViewRulesTest, EveryModelIdHasItsOwnCellInsideTheChooser)
{
    std::set<std::pair<int, int>> used;
    for (int id = 0; id < modelIdCount; ++id)
    {
        const auto cell = modelCells[id];
        EXPECT_TRUE(used.insert({cell.column, cell.row}).second) << "model " << id << " shares a cell";
        const auto at = cellPosition(cell);
        EXPECT_LE(at.x + tileWidth, chooserWidth);
        EXPECT_LE(at.y + tileHeight, chooserHeight);
    }
    struct Case
    {
        int id, x, y;
    };
    for (const auto& c : {Case{13, 8, 216}, Case{28, 548, 416}, Case{7, 908, 108}, Case{0, 8, 8}})
    {
        const auto at = cellPosition(modelCells[c.id]);
        EXPECT_EQ(at.x, c.x) << c.id;
        EXPECT_EQ(at.y, c.y) << c.id;
    }
    EXPECT_FALSE(hasCell(-1));
    EXPECT_FALSE(hasCell(modelIdCount));
}
