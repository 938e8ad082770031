// The branded equaliser models drawn through the node's 500-point response cache across their controls, at both
// sample-rate families: every point is finite, and the distance to the analogue prototype that the sections stand
// for is measured and reported.
#include "EqTestRig.h"
#include "models/fx/EqSectionBlock.h"
#include "models/fx/EqSections.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/GraphicEq.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
using zarn::test::EqTestRig;
using Prototype = std::function<void(ncl::Cpar* const*, float, AnalogPrototype*)>;

/** A model's controls: knobs swept together, gains with alternating signs, lists stepped through. */
struct ModelSweep
{
    const char* name;
    int row;
    bool bus;
    std::vector<const char*> knobs;
    std::vector<const char*> gains;
    std::vector<std::pair<const char*, int>> lists;
    Prototype prototype; // null: the model's paths have no analogue prototype
};

// Turns a section function into the three-argument form that ModelSweep stores. The function is a
// template argument, so each use becomes a plain function with nothing to capture. The digital
// coefficients land in a local array of 50 floats, room for ten sections of five, and are dropped;
// the analogue prototype is the result.
template <void (*Compute)(ncl::Cpar* const*, float, bool, float*, AnalogPrototype*)>
void sixSections(ncl::Cpar* const* bands, float x, AnalogPrototype* p)
{
    float s[50];
    Compute(bands, x, false, s, p);
}

// The table is built on the first call and then shared, so callers get a reference that stays
// valid for the whole run. VANTA4 and TAVI both use row 6; the bus flag tells them apart, as each
// kind of node has its own table. TAVI's function lacks the bool parameter, so it needs a lambda
// instead of sixSections.
const std::vector<ModelSweep>& sweeps()
{
    static const std::vector<ModelSweep> all = {
        {"BRISA",
         1,
         false,
         {"lf", "lmf", "lmq", "hmf", "hmq", "hf"},
         {"lg", "lmg", "hmg", "hg"},
         {{"lmf3", 2}, {"hmf3", 2}},
         sixSections<ae::fxmodels::eqSections::computeBrisa>},
        {"O88",
         2,
         false,
         {"lf", "lmf", "lmq", "hmf", "hmq", "hf"},
         {"lg", "lmg", "hmg", "hg"},
         {{"lq", 2}, {"lt", 2}, {"hq", 2}, {"ht", 2}},
         sixSections<ae::fxmodels::eqSections::computeO88>},
        {"O84",
         3,
         false,
         {},
         {"lg", "mg", "hg", "g"},
         {{"lf", 5}, {"mf", 7}, {"mq", 2}, {"hf", 4}},
         sixSections<ae::fxmodels::eqSections::computeO84>},
        {"G110",
         4,
         false,
         {"lmf", "lmq", "hmf", "hmq"},
         {"lmg", "hmg", "lg", "hg"},
         {{"peq", 2}, {"lmf3", 2}, {"hmf3", 2}, {"shv", 2}, {"lf", 6}, {"hf", 6}},
         sixSections<ae::fxmodels::g110Eq::compute>},
        {"NORVO",
         5,
         false,
         {"1lb", "1latt", "1hw", "1hb", "1hatt", "5lb", "5md", "5hb"},
         {},
         {{"eq1", 2}, {"1lf", 4}, {"1hf", 7}, {"1hattf", 3}, {"eq5", 2}, {"5lf", 5}, {"5mf", 11}, {"5hf", 5}},
         sixSections<ae::fxmodels::eqSections::computeNorvo>},
        {"VANTA4", 6, false, {"air"}, {"sub", "40", "160", "650", "2k5"}, {{"airm", 6}, {"again", 2}}, nullptr},
        {"TAVI",
         6,
         true,
         {},
         {"g", "31", "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"},
         {},
         [](ncl::Cpar* const* b, float x, AnalogPrototype* p)
         {
             float s[50];
             ae::fxmodels::taviEq::compute(b, x, s, p);
         }},
    };
    return all;
}

// Builds the settings text for one step of the sweep. O84 with combo 1 and gain 3 gets lg=3,
// mg=-3, hg=3, g=-3, lf=#1, mf=#3, mq=#1 and hf=#2. Numbers are written with six decimals, and
// list items are given by index after the "#".
std::string setting(const ModelSweep& m, int combo, float knob, float gain)
{
    std::string text;
    auto add = [&](const std::string& item) { text += (text.empty() ? "" : ",") + item; };
    for (const char* k : m.knobs)
        add(std::string(k) + "=" + std::to_string(knob));
    float sign = 1.0f;
    for (const char* g : m.gains)
    {
        add(std::string(g) + "=" + std::to_string(sign * gain));
        // Only odd combinations flip the sign from one gain to the next, so both uniform boosts or
        // cuts and opposed neighbours are covered. The order of the gains in the table decides
        // which ones oppose each other.
        if (combo % 2 == 1)
            sign = -sign;
    }
    // The salt runs 1, 10, 73, 514 for combo 1, and each list takes its remainder by the list's
    // own count. It never goes negative, so the index stays between 0 and count - 1.
    int salt = combo;
    for (const auto& [key, count] : m.lists)
    {
        add(std::string(key) + "=#" + std::to_string(salt % count));
        salt = salt * 7 + 3;
    }
    return text;
}

// The largest distances in decibels for one model at one sample rate. The three figures are
// nested: moderate gains are part of MIX 100, which is part of the whole sweep, so worst is at
// least as large as the others.
struct Figures
{
    double worst = 0.0;
    double worstAtMix100 = 0.0;
    double worstModerate = 0.0; // MIX 100, gains within 3 of the knob's 5 (12 for TAVI)
    // The setting and frequency of the overall worst point, which may be at MIX 125.
    std::string where;
};

TEST(BrandedEqResponseTest, ResponsesAreFiniteAndMeasuredAgainstTheirPrototypes)
{
    EqTestRig rig;
    rig.resetAll();
    std::string report;
    for (float fs : {48000.0f, 44100.0f})
    {
        // Both rates run the same sweep, with the clock changed before the model is chosen and
        // settled.
        rig.rate.driver.setClock(fs, 0);
        for (const auto& m : sweeps())
        {
            ae::Cequalizer& eq = m.bus ? rig.bus : rig.channel;
            // Choosing the model comes first and is settled, since the keys in the text below are
            // those of its bands.
            eq.modelParam()->setIndex(m.row);
            rig.settle();
            Figures figures;
            for (float mix : {100.0f, 125.0f})
                for (float knob : {0.0f, 2.5f, 5.0f, 7.5f, 10.0f})
                    for (float gain : {-5.0f, -2.0f, 3.0f, 5.0f, 12.0f})
                        for (int combo = 0; combo < 6; ++combo)
                        {
                            const std::string text = setting(m, combo, knob, gain);
                            eq.execText(text.c_str());
                            eq.mixParam()->setValue(mix);
                            eq.band(0)->notifyChange();
                            // The response is read only after this settles, so that it belongs to
                            // the new text and mix.
                            rig.settle();

                            AnalogPrototype prototype;
                            ncl::Cpar* bands[ae::Cequalizer::maxBandSlots];
                            for (int i = 0; i < eq.getBandSlots(); ++i)
                                bands[i] = eq.band(i);
                            // A model without a prototype still runs through every setting and
                            // point, but is checked only for finite values.
                            if (m.prototype)
                                m.prototype(bands, mix / 100.0f, &prototype);

                            float f = 20.0f;
                            // The steps are equal in pitch: the factor to the power of 500 is
                            // 1000, so point 0 is 20 Hz, point 250 about 632 Hz and point 499
                            // about 19.7 kHz. It must match the spacing of the drawn points, or
                            // the distances would compare different frequencies.
                            for (int k = 0; k < 500; ++k, f *= 1.0139114f)
                            {
                                const float drawn = eq.responseAt((float) k / 500.0f);
                                ASSERT_TRUE(std::isfinite(drawn)) << m.name << " " << text << " point " << k;
                                if (!m.prototype)
                                    continue;
                                // The graphs end at +-48 dB.
                                const double analog = prototype.cascadeResponseDb(f);
                                // Only the prototype is limited, to the range the graph can show.
                                // A notch of -60 dB drawn at -48 counts as no distance, and one
                                // drawn at -47.5 as 0.5 dB.
                                const double d = std::abs(drawn - std::clamp(analog, -48.0, 48.0));
                                if (mix == 100.0f)
                                    figures.worstAtMix100 = std::max(figures.worstAtMix100, d);
                                // Of the swept gains, -2 and 3 pass this test. The sign given by
                                // setting() does not matter, as the size is what is compared.
                                if (mix == 100.0f && std::abs(gain) <= 3.0f)
                                    figures.worstModerate = std::max(figures.worstModerate, d);
                                if (d > figures.worst)
                                {
                                    figures.worst = d;
                                    figures.where = text + ",mix=" + std::to_string((int) mix) + " at " +
                                                    std::to_string((int) f) + " Hz";
                                }
                            }
                        }
            if (m.prototype)
            {
                char line[160];
                // The line is cut to the buffer if it grows too long. The worst setting can be
                // much longer, so it is appended to the report as a string instead of passing
                // through here.
                std::snprintf(line, sizeof line,
                              "%-6s at %5.0f Hz: worst %.2f dB, %.2f dB at MIX 100, %.2f dB with gains up to 3\n",
                              m.name, fs, figures.worst, figures.worstAtMix100, figures.worstModerate);
                report += line;
                report += "       (" + figures.where + ")\n";
            }
        }
    }
    // The report is gathered over both rates and printed once at the end, then kept as a test
    // property. A value that is not finite leaves the test earlier, and then nothing is printed.
    std::printf("Distance of the drawn response from the analogue prototype, 20 Hz to 20 kHz:\n%s", report.c_str());
    ::testing::Test::RecordProperty("prototypeDistance", report);
}
} // namespace
