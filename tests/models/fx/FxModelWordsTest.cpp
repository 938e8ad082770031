// The 32-bit words the effects models send: truncation keeps the low 32 bits of the whole number at any size.
#include "models/fx/FxModelWords.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using ae::fxmodels::fxModelWords::truncatedWord;

TEST(FxModelWordsTest, TruncationKeepsTheLowThirtyTwoBitsOfAnyWholeNumber)
{
    const struct
    {
        double value;
        uint32_t word;
    } cases[] = {
        {0.0, 0u},
        {2.9, 2u},
        {-2.9, 0xfffffffeu},
        {0x1p31, 0x80000000u},
        {0x1p32 + 5.0, 5u},
        {-0x1p32 - 5.0, 0xfffffffbu},
        // Past 64 bits the conversion alone would be undefined; the low bits are still well defined.
        {0x1p63, 0u},
        {0x1p63 + 0x1p40 + 0x1p20, 0x100000u},
        {-0x1p70 - 0x1p30, 0xc0000000u},
        {4.15193e+64, 0u},
        {std::numeric_limits<double>::infinity(), 0u},
        {-std::numeric_limits<double>::infinity(), 0u},
        {std::nan(""), 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truncatedWord(c.value), c.word) << c.value;
}
