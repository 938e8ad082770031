// Checks of the DSP address tables: rows, families, the effects memory map and the shared sections and pan law.
#include "models/dspblocks/DspAddressTables.h"

#include "models/dspblocks/DefaultSections.h"
#include "models/dspblocks/PanLaw.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
// Reads static lookup tables and constant arrays and compares them with literal values or with
// each other, so a change to an address, stride or table length shows up here first. No block is
// built and no word is written, so the tests share no state and need no order. Lookups are also
// probed just outside their range, because each has its own fallback: a default row, a null
// pointer or a set value.
TEST(DspAddressTablesTest, EveryBusDetectorProgramHasItsFamily)
{
    EXPECT_EQ(busDynamicsFamily(busDynamicsProgram(0).detector), BusDynamicsFamily::none);
    for (int row = 1; row < busDynamicsRows; ++row)
        EXPECT_NE(busDynamicsFamily(busDynamicsProgram(row).detector), BusDynamicsFamily::none) << row;
    EXPECT_EQ(busDynamicsFamily(1), BusDynamicsFamily::none);
    // One past the last row gives the same model word as row 0, so an index that is too large does
    // not read beyond the table.
    EXPECT_EQ(busDynamicsProgram(busDynamicsRows).model, busDynamicsProgram(0).model);
    EXPECT_EQ(busDynamicsProgram(-1).model, 575483u);
}

TEST(DspAddressTablesTest, ChannelProgramsByModelWord)
{
    EXPECT_EQ(channelDynamicsProgram(0).program, channelprog::none);
    EXPECT_EQ(channelDynamicsProgram(32).keyProgram, 575235u);
    EXPECT_EQ(channelDynamicsProgram(33).program, channelprog::none);
    // Model words 0 to 32 collapse to seven distinct programs. Word 0 is in the loop, so the
    // "none" value is one of the seven.
    std::set<uint32_t> programs;
    for (int w = 0; w <= 32; ++w)
        programs.insert(channelDynamicsProgram(w).program);
    EXPECT_EQ(programs, (std::set<uint32_t>{575171, 575043, 574936, 574962, 574998, 574906, 574844}));
    EXPECT_EQ(channelEqProgram(1), 575098u);
    EXPECT_EQ(channelEqProgram(3), 575073u);
}

TEST(DspAddressTablesTest, EffectsProgramMemoryIsContiguousUpToTheRunWords)
{
    const auto& premium = fxArea(FxAreaId::programPremium);
    const auto& standard = fxArea(FxAreaId::programStandard);
    // Standard slots are addressed by their number within the DSP, which starts at 4. The end of
    // four premium slots must therefore equal the standard base plus four standard strides: 4 *
    // 310 = 400 + 4 * 210 = 1240 words.
    EXPECT_EQ(premium.base + 4 * premium.stride, standard.base + 4 * standard.stride);
    EXPECT_EQ(standard.base + 8 * standard.stride, fxArea(FxAreaId::run).base);
    const auto& map = fxArea(FxAreaId::delayMemoryMap);
    EXPECT_EQ(map.base + 36, fxArea(FxAreaId::pairFirst).base);
    EXPECT_EQ(fxArea(FxAreaId::pairFirst).base + 45, fxArea(FxAreaId::pairSecond).base);
    EXPECT_EQ(fxArea(FxAreaId::mix).base + 8 * 18, fxArea(FxAreaId::coefficients).base);
}

TEST(DspAddressTablesTest, BusKindsAndSmallMaps)
{
    // Kinds 0 to 2 exist and others give null. The loop below dereferences all three; its expected
    // offsets from kind 0 are 0, 192 and 240 words.
    ASSERT_NE(busKindBases(2), nullptr);
    EXPECT_EQ(busKindBases(3), nullptr);
    EXPECT_EQ(busKindBases(-1), nullptr);
    // The output delay's switch group is the third of each bus-side strip, after its two insert groups.
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ(busKindBases(kind)->insertSwitchBase, busKindBases(0)->insertSwitchBase + 12u * (kind == 0   ? 0
                                                                                                   : kind == 1 ? 16
                                                                                                               : 20));
    EXPECT_EQ(matrixDirectSourceTap(4), 627662u);
    EXPECT_EQ(matrixDirectSourceTap(-1), 740338u);
    EXPECT_EQ(auxKeyTapSlot(4), 2);
    EXPECT_EQ(auxKeyTapSlot(6), 0);
}

TEST(DspAddressTablesTest, PanLawAndDefaultSections)
{
    // Centre is unity on both sides and a full turn gives the square root of two on one, so the
    // summed squares stay 2 at both points.
    EXPECT_EQ(panLaw(0).left, 1.0f);
    EXPECT_EQ(panLaw(0).right, 1.0f);
    EXPECT_EQ(panLaw(1).left, 0.0f);
    EXPECT_FLOAT_EQ(panLaw(-1).left, 1.414213562f);
    EXPECT_EQ(panLaw(-1).right, 0.0f);

    const float* id = identitySections();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(id[i], i % 5 == 1 ? 1.0f : 0.0f) << i;
    EXPECT_EQ(identitySectionsScaled()[26], 0.16666667f);
    // The key sections hold their one at index 3 of a group of five, not at index 1 as
    // identitySections() does, so the two arrays are not interchangeable.
    EXPECT_EQ(keyIdentitySections()[13], 1.0f);
    EXPECT_EQ(keyIdentitySections()[11], 0.0f);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(zeroSections()[i], 0.0f);
}
} // namespace
