// The effects model chooser's grid and tab, and the frames' click values and range checks.
#include "shell/FxSlotRules.h"

#include "models/fx/FxModelInfo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Grid = std::vector<std::vector<std::string>>;

// The chooser's grid by long names, row by row, as each tab shows it to a unit that can show the tab.
const Grid tabGrids[fxslots::tabCount] = {
    {{"NONE", "EXTERNAL"},
     {"HALL REVERB", "ROOM REVERB", "CHAMBER REVERB", "PLATE REVERB", "CONCERT REVERB", "AMBIENCE"},
     {"RVX3 REVERB", "VINTAGE ROOM", "VINTAGE REVERB", "VINTAGE PLATE", "BLUE PLATE"},
     {"GATED REVERB", "REVERSE REVERB", "DELAY/REVERB", "SHIMMER REVERB", "SPRING REVERB"},
     {"DIMENSION CRS", "STEREO CHORUS", "STEREO FLANGER"},
     {"STEREO DELAY", "MANYTAP DELAY", "TAPE DELAY", "TINPOT DELAY", "BBD DELAY"},
     {"STEREO PITCH", "DUAL PITCH"}},
    {{"NONE", "EXTERNAL"},
     {"GRAPHIC EQ", "TAVI 560 GEQ", "SPEAKER MANAGER"},
     {"TRIPLE DEQ", "COMBINATOR", "PRECISION LIMITER"},
     {"2-BAND DEESSER", "ULTRA ENHANCER", "EXCITER", "PSYCHO BASS", "SUB OCTAVER", "SUB MONSTER"},
     {"VELVET IMAGER", "DOUBLE VOCAL", "PITCH FIX"},
     {"ROTARY SPEAKER", "PHASER", "TREMOLO/PANNER", "TAPE MACHINE", "MOOD FILTER"},
     {"RESOBOX", "RACK AMP", "HARROW AMP", "CIRRA AMP", "TAMBER CLEAN AMP", "CORVIN AMP"}},
    {{"NONE", "EXTERNAL"},
     {"BRISA ANALOGUE", "OVETA 88 FORMANT", "OVETA 84", "GRAVO 110", "NORVO", "VANTA EQ4"},
     {"OVETA CHANNEL", "BRISA CHANNEL", "VINTAGE CHANNEL", "BUS CHANNEL", "MASTERING"}},
};

/** What the tiles of a tab show on a unit of one table, row by row, trailing empty tiles and rows left out. */
Grid shownGrid(int tab, bool fullTable)
{
    const auto table = fxModelTable(fullTable);
    const int shift = fxFullTableSize - fxReducedTableSize;
    Grid grid(fxslots::tileCount / fxslots::tileColumns);
    for (int i = 0; i < fxslots::tileCount; ++i)
    {
        const int step = fxslots::stepOfTile(tab, i, fullTable, shift, table.count);
        auto& row = grid[(size_t) (i / fxslots::tileColumns)];
        if (step >= 0)
        {
            // An empty tile inside a row would shift the names after it: keep its place visible.
            row.resize((size_t) (i % fxslots::tileColumns), "-");
            row.push_back(table.rows[step].longName);
        }
    }
    while (!grid.empty() && grid.back().empty())
        grid.pop_back();
    return grid;
}

TEST(FxSlotRules, EveryTabShowsTheSameModelsOnBothKindsOfUnit)
{
    for (int tab = 0; tab < fxslots::tabCount; ++tab)
    {
        SCOPED_TRACE("tab " + std::to_string(tab));
        EXPECT_EQ(shownGrid(tab, true), tabGrids[tab]);
        if (tab > 0)
        {
            EXPECT_EQ(shownGrid(tab, false), tabGrids[tab]);
        }
    }
    // Units 9 to 16 have no tab 0.
    EXPECT_TRUE(shownGrid(0, false).empty());
}

TEST(FxSlotRules, GraphicEqTileWritesEachTablesOwnStep)
{
    const int shift = fxFullTableSize - fxReducedTableSize;
    EXPECT_EQ(fxslots::stepOfTile(1, 6, false, shift, fxReducedTableSize), 2);
    EXPECT_EQ(fxslots::stepOfTile(1, 6, true, shift, fxFullTableSize), 28);
    // NONE and EXTERNAL are not shifted.
    EXPECT_EQ(fxslots::stepOfTile(1, 1, true, shift, fxFullTableSize), 1);
}

TEST(FxSlotRules, TileBeyondTheUnitsListIsEmptyRatherThanClamped)
{
    // With a wrong shift the channel tab's last tiles would lie past a 65-step list.
    EXPECT_EQ(fxslots::stepOfTile(2, 16, true, 30, fxFullTableSize), fxslots::emptyTile);
    EXPECT_EQ(fxslots::stepOfTile(2, 16, true, 26, fxFullTableSize), 64);
    EXPECT_EQ(fxslots::stepOfTile(3, 0, true, 26, fxFullTableSize), fxslots::emptyTile);
    EXPECT_EQ(fxslots::stepOfTile(0, 42, true, 26, fxFullTableSize), fxslots::emptyTile);
}

TEST(FxSlotRules, TabOfModelAndRememberedTab)
{
    const struct
    {
        int modelId;
        int tab;
    } cases[] = {{59, 1}, {53, 2}, {64, 2}, {52, 1}, {28, 1}, {27, 0}, {0, 0}, {1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(fxslots::tabOfModel(c.modelId), c.tab) << "model id " << c.modelId;
    EXPECT_EQ(fxslots::reducedUnitTab(0), 1);
    EXPECT_EQ(fxslots::reducedUnitTab(2), 2);
}

TEST(FxSlotRules, ClickValuesAndRangeChecks)
{
    EXPECT_EQ(fxslots::clickValue(75, 0), 1);
    EXPECT_EQ(fxslots::clickValue(75, 87), 1);
    EXPECT_EQ(fxslots::clickValue(76, 69), 2);
    EXPECT_EQ(fxslots::clickValue(76, 70), 3);

    EXPECT_EQ(fxslots::previewFrame(-1), -1);
    EXPECT_EQ(fxslots::previewFrame(0), 0);
    EXPECT_EQ(fxslots::previewFrame(64), 64);
    EXPECT_EQ(fxslots::previewFrame(65), -1);

    EXPECT_EQ(fxslots::insertedStrip(0), -1);
    EXPECT_EQ(fxslots::insertedStrip(1), 0);
    EXPECT_EQ(fxslots::insertedStrip(76), 75);
    EXPECT_EQ(fxslots::insertedStrip(77), -1);
    EXPECT_EQ(fxslots::insertPage(false), 5);
    EXPECT_EQ(fxslots::insertPage(true), 6);
}
} // namespace
