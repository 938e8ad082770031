// Tests of the equaliser rows of the effects table: the parameters they give a unit, their presets, and the
// coefficient block each update writes to the unit's slot.
#include "models/fx/EqEffectModels.h"

#include "FxTestRig.h"
#include "models/fx/EqSections.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/GraphicEq.h"
#include "ncl/Cstr.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using zarn::test::FxTestRig;

// What the tests expect of one effect. The model id finds the effect in either table, while the
// row number holds for the full table alone.
struct EqRow
{
    int row;
    int modelId;
    int paramCount;
    std::vector<const char*> firstKeys;
    const char* lastKey;
    // Five words per section: 155 is 31 sections, 50 is ten and 30 is six.
    int words;
    const char* presetKey; // a parameter the preset sets away from the bottom of its range
    const char* presetText;
};

const EqRow rows[] = {
    {28, 37, 33, {"type", "20", "25", "31"}, "TRIM", 155, "type", "STD"},
    {29, 59, 12, {"mix", "g", "31"}, "16k", 50, "mix", "100"},
    {49, 53, 13, {"mix", "lf", "lg", "lmf", "lmf3"}, "hg", 50, "lmf3", "ON"},
    {50, 54, 15, {"mix", "lf", "lg", "lq", "lt"}, "ht", 50, "lt", "SHELV"},
    {51, 55, 9, {"mix", "g", "lf", "lg"}, "hg", 50, "hf", "16 kHz"},
    {52, 56, 16, {"mix", "peq", "lmf", "lmg"}, "g", 50, "lf", "56"},
    {53, 57, 17, {"mix", "eq1", "1lb", "1latt"}, "5hf", 50, "5mf", "1k"},
    {54, 58, 9, {"mix", "sub", "40", "160"}, "again", 30, "airm", "40k"},
};

// Returns the displayed text as a std::string, so the result does not depend on the local buffer
// that formatValue fills.
std::string text(ncl::Cpar& p)
{
    Cstr<64> out;
    p.formatValue(out, false, true, false);
    return out.getText();
}

TEST(EqEffectModelsTest, EveryRowRetypesTheUnitAndLoadsItsPreset)
{
    FxTestRig rig;
    // The same unit is retyped for one row after another, so parameters left over from a longer
    // effect would show up as visible in a shorter one.
    for (bool full : {true, false})
    {
        // Units 9 to 16 take the same rows from the reduced table.
        auto& unit = rig.fx->unit(full ? 1 : 9);
        for (const auto& r : rows)
        {
            const auto table = unit.modelTable();
            int row = 0;
            // The bound is tested before the row is read, so the search stops at the end of the
            // table. A missing model leaves row equal to count, and the assertion below ends the
            // test before that row could be chosen.
            while (row < table.count && table.rows[row].modelId != r.modelId)
                ++row;
            ASSERT_LT(row, table.count) << r.modelId;
            if (full)
            {
                EXPECT_EQ(row, r.row);
            }
            rig.choose(unit, row);

            // Looks past the last parameter on purpose: with 33 parameters, 0 to 32 must be
            // visible and 33 to 39 hidden.
            for (int i = 0; i < 40; ++i)
                EXPECT_EQ(unit.param(i)->isVisible(), i < r.paramCount) << r.modelId << " param " << i;
            for (size_t i = 0; i < r.firstKeys.size(); ++i)
                EXPECT_STREQ(unit.param((int) i)->getName(), r.firstKeys[i]) << r.modelId;
            EXPECT_STREQ(unit.param(r.paramCount - 1)->getName(), r.lastKey) << r.modelId;
            // Nothing was set since the row was chosen, so this text can come only from the preset
            // loaded with it.
            EXPECT_EQ(text(*FxTestRig::par(unit, r.presetKey)), r.presetText) << r.modelId;
        }
    }
}

TEST(EqEffectModelsTest, UpdateWritesTheWholeCoefficientBlock)
{
    FxTestRig rig;
    auto& unit = rig.fx->unit(3);
    // Unit and block share the index 3; the address is the start of this unit's coefficient
    // memory.
    const uint32_t base = rig.blocks[3]->coefficientAddress();
    for (const auto& r : rows)
    {
        rig.choose(unit, r.row);
        // The writes caused by loading the effect must be out before the log is cleared, so that
        // what follows stems from the one parameter change.
        FxTestRig::tickOut(unit);
        rig.settle();
        rig.rate.driver.clear();
        auto* changed = unit.param(r.paramCount - 2);
        // Jumps to the farther end of the range, so the position changes wherever the preset left
        // it: 0.4 goes to 1 and 0.5 goes to 0.
        changed->setPosition(changed->getPosition() < 0.5f ? 1.0f : 0.0f);
        rig.settle();

        // The block goes out in chunks of at most 64 words from the start of the coefficient memory.
        std::vector<uint32_t> words;
        for (const auto& w : rig.rate.driver.writes)
            if (w.address >= base && w.address < base + 310)
            {
                // The count of words gathered so far is the offset the next chunk must start at,
                // so gaps, repeats and wrong order fail. A block of 155 words arrives at offsets
                // 0, 64 and 128.
                EXPECT_EQ(w.address, base + words.size()) << r.modelId;
                words.insert(words.end(), w.words.begin(), w.words.end());
            }
        // The length is settled first, because the comparison below reads that many words from
        // both sides.
        ASSERT_EQ((int) words.size(), r.words) << r.modelId;
        EXPECT_EQ(std::memcmp(words.data(), unit.coefficientShadow(), words.size() * 4), 0) << r.modelId;
    }
}

TEST(EqEffectModelsTest, EffectsComputeTheSectionsOfTheirEqualiser)
{
    FxTestRig rig;
    auto& unit = rig.fx->unit(0);
    rig.choose(unit, 49);
    unit.execText("mix=80,lg=3,lmg=-2,hmg=4,hg=-5,lmf=3");
    rig.settle();
    float expected[50];
    // The +1 skips MIX, whose 80 is passed separately as 0.8. With the same inputs the effect and
    // the direct call must agree bit for bit, hence memcmp.
    ae::fxmodels::eqSections::computeBrisa(unit.genericParams() + 1, 0.8f, true, expected);
    EXPECT_EQ(std::memcmp(expected, unit.coefficientShadow(), sizeof expected), 0);

    rig.choose(unit, 54);
    unit.execText("sub=3,air=6,airm=10k");
    rig.settle();
    float paths[30];
    // The amount is 1 because this effect holds its MIX at 100, as the next test shows.
    ae::fxmodels::vanta4Eq::compute(unit.genericParams() + 1, 1.0f, paths);
    EXPECT_EQ(std::memcmp(paths, unit.coefficientShadow(), sizeof paths), 0);
}

TEST(EqEffectModelsTest, NorvoAndVanta4KeepTheirMixAtOneHundred)
{
    FxTestRig rig;
    auto& unit = rig.fx->unit(0);
    // Both ways of changing the parameter are tried, by value and by index, and each must leave it
    // at 100.
    for (int row : {53, 54})
    {
        rig.choose(unit, row);
        auto& mix = *FxTestRig::par(unit, "mix");
        mix.setValue(40.0f);
        EXPECT_FLOAT_EQ(mix.getValue(), 100.0f) << row;
        mix.setIndex(0);
        EXPECT_FLOAT_EQ(mix.getValue(), 100.0f) << row;
    }
    // The counter-example: this row accepts 125, so the fixed mix belongs to the two effects above
    // and not to the parameter name.
    rig.choose(unit, 49);
    FxTestRig::par(unit, "mix")->setValue(125.0f);
    EXPECT_FLOAT_EQ(FxTestRig::par(unit, "mix")->getValue(), 125.0f);
    rig.settle();
}
} // namespace
