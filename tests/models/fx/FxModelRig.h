// An effects unit of the test rack running one model, chosen by its short name or its row of table 1, with its
// shadow words and the words its DSP block sent at hand.
#pragma once

#include "FxTestRig.h"
#include "models/dspblocks/DspPort.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace zarn::test
{
struct FxModelRig
{
    FxTestRig rig;

    FxModelRig() = default;
    /** Unit 1 running the model of table-1 row; its default preset has run and its update has followed. */
    explicit FxModelRig(int row) { rig.choose(unit(), row); }

    ae::Cfxunit& unit(int u = 0) const { return rig.fx->unit(u); }

    /** The row of the unit's table with this short name, -1 when the unit offers no such model. */
    static int rowOf(ae::Cfxunit& u, const char* shortName)
    {
        const FxModelTable table = u.modelTable();
        for (int row = 0; row < table.count; ++row)
            if (std::strcmp(table.rows[row].shortName, shortName) == 0)
                return row;
        return -1;
    }

    /** Chooses the model on the unit as the editor does: re-typing, default preset, then the update hook. */
    ae::Cfxunit& choose(const char* shortName, int u = 0)
    {
        auto& fxu = unit(u);
        const int row = rowOf(fxu, shortName);
        EXPECT_GE(row, 0) << shortName;
        rig.choose(fxu, row);
        return fxu;
    }

    /** Runs a text of settings on the unit and lets its update hook run. */
    void set(const std::string& text, int u = 0)
    {
        ASSERT_EQ(unit(u).execText(text.c_str()), 0) << text;
        rig.settle();
    }

    /** Waits until the tree has run every pending change and update. */
    void settle() { rig.settle(); }

    /** Runs the deferred initialisation to its end: the DSP init, then an update with every code. */
    void initialise(int u = 0) { FxTestRig::tickOut(unit(u)); }

    /** The unit's parameter by key; a test fails when the model has none. */
    ncl::Cpar& param(const char* key, int u = 0) const
    {
        auto* p = FxTestRig::par(unit(u), key);
        EXPECT_NE(p, nullptr) << key;
        return *p;
    }

    uint32_t program(int k, int u = 0) const { return unit(u).programShadow()[k]; }
    int32_t programInt(int k, int u = 0) const { return (int32_t) program(k, u); }
    float programFloat(int k, int u = 0) const { return asFloat(program(k, u)); }
    uint32_t coefficientWord(int k, int u = 0) const { return unit(u).coefficientShadow()[k]; }
    float coefficient(int k, int u = 0) const { return asFloat(coefficientWord(k, u)); }
    int32_t pairWord(int k, int u = 0) const { return (int32_t) unit(u).pairShadow()[k]; }

    RecordingDriver& driver() { return rig.rate.driver; }

    /** What the unit's block last wrote to program or coefficient word k (nothing when no write covered it). */
    std::optional<uint32_t> sentProgram(int k, int u = 0)
    {
        return driver().wordAt(unit(u).dspBlock()->programAddress() + (uint32_t) k);
    }
    std::optional<float> sentCoefficient(int k, int u = 0)
    {
        return driver().floatAt(unit(u).dspBlock()->coefficientAddress() + (uint32_t) k);
    }

    /**
        The words of the unit's program ("p"), coefficient ("c") and mirrored coefficient ("m") areas that the writes
        since the last clear covered, as ranges: "p70-91,p110-111,c10-19". Any other write adds "x".
    */
    std::string sentWordRanges(int u = 0)
    {
        const FxDspBlock& block = *unit(u).dspBlock();
        const uint32_t programWords =
            block.isStandard() ? FxDspBlock::standardProgramWords : FxDspBlock::premiumProgramWords;
        struct Area
        {
            char tag;
            uint32_t first, count;
        };
        const Area areas[] = {{'p', block.programAddress(), programWords},
                              {'c', block.coefficientAddress(), FxDspBlock::coefficientWords},
                              {'m', block.coefficientCopyAddress(), FxDspBlock::coefficientWords}};
        std::map<char, std::set<uint32_t>> words;
        bool other = false;
        for (const auto& w : driver().writes)
            for (uint32_t a = w.address; a < w.address + w.count; ++a)
            {
                bool found = false;
                for (const auto& area : areas)
                    if (a >= area.first && a - area.first < area.count)
                    {
                        words[area.tag].insert(a - area.first);
                        found = true;
                        break;
                    }
                other = other || !found;
            }
        std::string out;
        for (const auto& area : areas)
        {
            const auto& set = words[area.tag];
            for (auto it = set.begin(); it != set.end();)
            {
                uint32_t last = *it;
                auto next = std::next(it);
                while (next != set.end() && *next == last + 1)
                    last = *next++;
                out += (out.empty() ? "" : ",") + std::string(1, area.tag) + std::to_string(*it) + "-" +
                       std::to_string(last);
                it = next;
            }
        }
        return other ? out + (out.empty() ? "x" : ",x") : out;
    }

    /** Driver writes since the last clear that touched unit 1's pair area. */
    int pairWrites() const
    {
        int n = 0;
        for (const auto& w : rig.rate.driver.writes)
            if (w.address >= 0x20C0AE4u && w.address < 0x20C0AE4u + 90u)
                ++n;
        return n;
    }

    /** Switches the driver's clock; the next update reads it. */
    void setRate(float fs) { driver().setClock(fs, 0); }

    static float asFloat(uint32_t bits) { return wordFloat(bits); }
};
} // namespace zarn::test
