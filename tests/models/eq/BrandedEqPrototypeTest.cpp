// The branded equaliser models drawn through the node's 500-point response cache: finite everywhere, and within
// reach of the analogue prototype their sections stand for.
#include "EqTestRig.h"
#include "models/fx/EqSectionBlock.h"
#include "models/fx/EqSections.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/GraphicEq.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using zarn::test::EqTestRig;
using Prototype = std::function<void(ncl::Cpar* const*, float, AnalogPrototype*)>;

// One model with the controls the sweep moves. All knobs get the same value, all gains the same
// size with signs chosen by setting(), and each list an item within its count. The keys must
// belong to the model at this row of the channel's or the bus's table, because they are pasted
// into the text the node executes.
struct ModelSweep
{
    const char* name;
    int row;
    bool bus;
    std::vector<const char*> knobs;
    std::vector<const char*> gains;
    // The count is the modulus for the chosen item, so it must not exceed the number of items the
    // list has, and it must not be zero.
    std::vector<std::pair<const char*, int>> lists; // key, item count
    // Fills the analogue prototype from the band parameters and the mix as a factor, 1.0 for 100
    // %.
    Prototype prototype;
};

// Each prototype function calls the model's own section code, which also writes digital
// coefficients; those go into a local array and are dropped, since just the analogue side is
// wanted.
std::vector<ModelSweep> sweeps()
{
    float scratch[50];
    (void) scratch;
    return {
        {"BRISA", 1, false, {"lf", "lmf", "lmq", "hmf", "hmq", "hf"}, {"lg", "lmg", "hmg", "hg"},
         {{"lmf3", 2}, {"hmf3", 2}},
         [](ncl::Cpar* const* b, float x, AnalogPrototype* p) { float s[50]; eqSections::computeBrisa(b, x, false, s, p); }},
        {"O88", 2, false, {"lf", "lmf", "lmq", "hmf", "hmq", "hf"}, {"lg", "lmg", "hmg", "hg"},
         {{"lq", 2}, {"lt", 2}, {"hq", 2}, {"ht", 2}},
         [](ncl::Cpar* const* b, float x, AnalogPrototype* p) { float s[50]; eqSections::computeO88(b, x, false, s, p); }},
        {"O84", 3, false, {}, {"lg", "mg", "hg"}, {{"lf", 5}, {"mf", 7}, {"mq", 2}, {"hf", 4}},
         [](ncl::Cpar* const* b, float x, AnalogPrototype* p) { float s[50]; eqSections::computeO84(b, x, false, s, p); }},
        {"G110", 4, false, {"lmf", "lmq", "hmf", "hmq"}, {"lmg", "hmg", "lg", "hg"},
         {{"peq", 2}, {"lmf3", 2}, {"hmf3", 2}, {"shv", 2}, {"lf", 6}, {"hf", 6}},
         [](ncl::Cpar* const* b, float x, AnalogPrototype* p) { float s[50]; g110Eq::compute(b, x, false, s, p); }},
        {"NORVO", 5, false, {"1lb", "1latt", "1hw", "1hb", "1hatt", "5lb", "5md", "5hb"}, {},
         {{"eq1", 2}, {"1lf", 4}, {"1hf", 7}, {"1hattf", 3}, {"eq5", 2}, {"5lf", 5}, {"5mf", 11}, {"5hf", 5}},
         [](ncl::Cpar* const* b, float x, AnalogPrototype* p) { float s[50]; eqSections::computeNorvo(b, x, false, s, p); }},
        {"TAVI", 6, true, {}, {"31", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"}, {},
         [](ncl::Cpar* const* b, float x, AnalogPrototype* p) { float s[50]; taviEq::compute(b, x, s, p); }},
    };
}

// Builds the settings text for one step of the sweep. Even values of combo give all gains the same
// sign, odd ones alternate it. O84 with combo 2 and gain 3 gets lg, mg and hg at 3, then lf=#2,
// mf=#3, mq=#0 and hf=#1.
std::string setting(const ModelSweep& m, int combo, float knob, float gain)
{
    std::string text;
    auto add = [&](const std::string& item) { text += (text.empty() ? "" : ",") + item; };
    for (const char* k : m.knobs)
        add(std::string(k) + "=" + std::to_string(knob));
    int sign = 1;
    for (const char* g : m.gains)
    {
        add(std::string(g) + "=" + std::to_string(sign * gain));
        sign = combo % 2 == 0 ? sign : -sign;
    }
    int salt = combo;
    for (const auto& [key, count] : m.lists)
    {
        add(std::string(key) + "=#" + std::to_string(salt % count));
        // Stepping the salt gives each list a different remainder in a repeatable way. Since 7 and
        // 3 are odd, its parity flips at each step, so neighbouring two-item lists take opposite
        // items. From combo 5 it stays below 32 million over eight lists, well within an int.
        salt = salt * 7 + 3;
    }
    return text;
}

TEST(BrandedEqPrototypeTest, Survey)
{
    EqTestRig rig;
    rig.resetAll();
    for (float fs : {48000.0f, 44100.0f})
    {
        // The clock is set before the models are chosen, so each one is worked out at the rate it
        // is measured at.
        rig.rate.driver.setClock(fs, 0);
        for (const auto& m : sweeps())
        {
            ae::Cequalizer& eq = m.bus ? rig.bus : rig.channel;
            // The model has to be chosen and settled before any text is executed, because the band
            // keys belong to the chosen model.
            eq.modelParam()->setIndex(m.row);
            rig.settle();
            // The figures start afresh for each model and rate. Each pair of mixes, five knob
            // values, five gains and six combinations makes 300 settings, or 150,000 points.
            double worst = 0.0, worst100 = 0.0, worstLow = 0.0, worstLow125 = 0.0;
            std::string worstSetting, worst100Setting;
            for (float mix : {100.0f, 125.0f})
                for (float knob : {0.0f, 2.5f, 5.0f, 7.5f, 10.0f})
                    for (float gain : {-5.0f, -2.0f, 3.0f, 5.0f, 12.0f})
                        for (int combo = 0; combo < 6; ++combo)
                        {
                            const std::string text = setting(m, combo, knob, gain);
                            eq.execText(text.c_str());
                            eq.mixParam()->setValue(mix);
                            eq.band(0)->notifyChange();
                            rig.settle();
                            // A new prototype for each setting, so that it describes this setting
                            // alone.
                            AnalogPrototype proto;
                            ncl::Cpar* bands[27];
                            for (int i = 0; i < 27; ++i)
                                bands[i] = eq.band(i);
                            // The mix goes in as a factor, so 125 % becomes 1.25, matching the
                            // value just given to the node.
                            m.prototype(bands, mix / 100.0f, &proto);
                            float f = 20.0f;
                            // The factor is the 500th root of 1000, so the points run evenly in
                            // pitch from 20 Hz to about 19.7 kHz, and point k lies at k/500 of the
                            // graph. Changing the factor or the point count alone would compare
                            // the two curves at different frequencies.
                            for (int k = 0; k < 500; ++k, f *= 1.0139114f)
                            {
                                const float digital = eq.responseAt((float) k / 500.0f);
                                // This comes before the skip below, so it holds for steep notches
                                // and peaks as well. A failure ends the whole test at once.
                                ASSERT_TRUE(std::isfinite(digital));
                                const double analog = proto.cascadeResponseDb(f);
                                // Beyond 47 dB the prototype nears the end of the drawn graph,
                                // where the distance would measure the cut-off and not the filter.
                                // The frequency still advances, because it is stepped in the loop
                                // header.
                                if (std::abs(analog) > 47.0)
                                    continue;
                                const double d = std::abs(digital - analog);
                                if (f < 5000.0f && mix == 100.0f && d > worstLow)
                                    worstLow = d;
                                // This figure takes both mixes, so it is never smaller than
                                // worstLow.
                                if (f < 5000.0f && d > worstLow125)
                                    worstLow125 = d;
                                if (mix == 100.0f && d > worst100)
                                {
                                    worst100 = d;
                                    worst100Setting = text + " at " + std::to_string(f);
                                }
                                if (d > worst)
                                {
                                    worst = d;
                                    worstSetting = text + " mix " + std::to_string(mix) + " at " + std::to_string(f);
                                }
                            }
                        }
            // The distances are printed for reading and have no limit to meet; the finite check is
            // what can fail. The setting shown is the worst one at MIX 100.
            std::printf("%s fs %.0f worst %.3f dB, at MIX 100 %.3f, below 5 kHz %.3f / %.3f\n   (%s)\n", m.name, fs,
                        worst, worst100, worstLow, worstLow125, worst100Setting.c_str());
        }
    }
}
} // namespace
