// Compares the designs and their responses with golden vectors written by tools/make_filter_goldens.py.
#include "FilterTestSupport.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{
using nlohmann::json;
using zarn::test::ScopedSampleRate;

constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr float lowFrequencyLimit = 200.0f;

const json& goldens()
{
    static const json data = []
    {
        std::ifstream in(std::string(ZARN_TEST_DATA_DIR) + "/filters/goldens.json");
        return json::parse(in);
    }();
    return data;
}

float number(const json& item, const char* key)
{
    return item.contains(key) ? item[key].get<float>() : 0.0f;
}

// Designs one section of an item into s; returns the number of sections written.
int designItem(float* s, const json& item)
{
    if (item.contains("crossover"))
    {
        const int type = item["crossover"].get<int>();
        designCrossover(s, type, item["lowPass"].get<bool>(), number(item, "freq"));
        return crossoverSectionCount(static_cast<unsigned>(type));
    }
    const std::string name = item["design"].get<std::string>();
    const float f = number(item, "freq");
    const float q = number(item, "q");
    const float g = number(item, "gain");
    static const std::map<std::string, std::function<int(float*, float, float, float)>> designs = {
        {"lowPass1", [](float* s, float f, float, float) { return designLowPass1(s, f, layout), 1; }},
        {"highPass1", [](float* s, float f, float, float) { return designHighPass1(s, f, layout), 1; }},
        {"allPass1", [](float* s, float f, float, float) { return designAllPass1(s, f, layout), 1; }},
        {"lowPass2", [](float* s, float f, float q, float) { return designLowPass2(s, f, q, layout), 1; }},
        {"highPass2", [](float* s, float f, float q, float) { return designHighPass2(s, f, q, layout), 1; }},
        {"bandPass2", [](float* s, float f, float q, float) { return designBandPass2(s, f, q, layout), 1; }},
        {"peaking", [](float* s, float f, float q, float g) { return designPeaking(s, f, g, q, layout), 1; }},
        {"lowShelf1", [](float* s, float f, float, float g) { return designLowShelf1(s, f, g, layout), 1; }},
        {"highShelf1", [](float* s, float f, float, float g) { return designHighShelf1(s, f, g, layout), 1; }},
        {"lowShelf2", [](float* s, float f, float q, float g) { return designLowShelf2(s, f, g, q, layout), 1; }},
        {"highShelf2", [](float* s, float f, float q, float g) { return designHighShelf2(s, f, g, q, layout), 1; }},
        {"highPass4", [](float* s, float f, float, float) { return designHighPass4(s, f, layout), 2; }},
    };
    if (name == "analogToBiquad")
    {
        const auto num = item["num"].get<std::vector<float>>();
        const auto den = item["den"].get<std::vector<float>>();
        analogToBiquad(item["secondOrder"].get<bool>(), g, item["fs"].get<float>(), num.data(), den.data(), s);
        return 1;
    }
    const auto it = designs.find(name);
    if (it == designs.end())
    {
        ADD_FAILURE() << "unknown design " << name;
        return 0;
    }
    return it->second(s, f, q, g);
}

TEST(FilterGoldenTest, DesignsMatchTheReferenceCoefficients)
{
    const auto& cases = goldens()["designs"];
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases)
    {
        // analogToBiquad takes its rate as an argument; the driver runs at 48 kHz for it.
        const bool analog = c["design"] == "analogToBiquad";
        ScopedSampleRate rate(analog ? 48000.0f : c["fs"].get<float>());
        float s[5];
        designItem(s, c);
        const Biquad got = biquadLoad(s, layout);
        const auto want = c["b"].get<std::vector<double>>();
        const double values[5] = {got.b0, got.b1, got.b2, got.a1, got.a2};
        // Relative 1e-5, plus a floor of about one float rounding of the section's largest coefficient for
        // values that should be 0 (a1 of a low-pass at fs / 4 is 2 (1 - K^2) with K = tan(pi / 4) in float).
        constexpr double floatFloor = 2e-7;
        double scale = 0.0;
        for (double w : want)
            scale = std::max(scale, std::fabs(w));
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(values[i], want[static_cast<size_t>(i)], 1e-5 * std::fabs(want[i]) + floatFloor * scale)
                << c.dump() << " coefficient " << i;
    }
}

TEST(FilterGoldenTest, ResponsesMatchTheReferenceCurves)
{
    const auto& cases = goldens()["responses"];
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases)
    {
        ScopedSampleRate rate(c["fs"].get<float>());
        std::vector<float> s(80);
        int sections = 0;
        for (const auto& item : c["sections"])
            sections += designItem(s.data() + 5 * sections, item);
        const bool parallel = c["mode"] == "parallel";
        const auto freqs = c["freqs"].get<std::vector<float>>();
        const auto db = c["db"].get<std::vector<double>>();
        for (size_t i = 0; i < freqs.size(); ++i)
        {
            const float got = parallel ? parallelResponseDb(freqs[i], s.data(), sections, layout)
                                       : cascadeResponseDb(freqs[i], s.data(), sections, layout);
            // The evaluator takes cos and sin of the angle in single precision, so near DC, where cos is within
            // 1e-5 of 1, each zero or pole there is off by up to about 0.01 dB.
            const double tolerance = freqs[i] >= lowFrequencyLimit ? 0.01 : 0.1;
            EXPECT_NEAR(got, db[i], tolerance)
                << c["name"].get<std::string>() << " at " << freqs[i] << " Hz, fs " << c["fs"].get<float>();
        }
    }
}
} // namespace
