// A rack with one unit running a chosen model, and readers of the words that model computed.
#pragma once

#include "FxTestRig.h"
#include "models/dspblocks/DspPort.h"

#include <gtest/gtest.h>
#include <string>

namespace zarn::test
{
struct ModelWordsRig : FxTestRig
{
    ae::Cfxunit& unit;

    /** Unit 1 running the model of table-1 row; its default preset has run and its update has followed. */
    explicit ModelWordsRig(int row) : unit(fx->unit(0)) { choose(unit, row); }

    /** Runs a text of assignments on the unit, as the editor would, and waits for the update. */
    void set(const std::string& text)
    {
        ASSERT_EQ(unit.execText(text.c_str()), 0) << text;
        settle();
    }

    /** Runs the deferred initialisation to its end: the DSP init, then an update with every code. */
    void initialise() { tickOut(unit); }

    ncl::Cpar& param(const char* key) const
    {
        auto* p = par(unit, key);
        EXPECT_NE(p, nullptr) << key;
        return *p;
    }

    int32_t pair(int word) const { return (int32_t) unit.pairShadow()[word]; }
    uint32_t programWord(int word) const { return unit.programShadow()[word]; }
    float program(int word) const { return wordFloat(unit.programShadow()[word]); }
    float coefficient(int word) const { return wordFloat(unit.coefficientShadow()[word]); }
    uint32_t coefficientWord(int word) const { return unit.coefficientShadow()[word]; }

    /** Driver writes since the last clear that touched the unit's pair area. */
    int pairWrites() const
    {
        int n = 0;
        for (const auto& w : rate.driver.writes)
            if (w.address >= 0x20C0AE4u && w.address < 0x20C0AE4u + 90u)
                ++n;
        return n;
    }
};
} // namespace zarn::test
