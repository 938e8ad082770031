// Every built model's default preset applies cleanly in every place that offers it and leaves each named parameter
// at the nearest value its definition allows.
#include "DynTestSupport.h"
#include "models/dynamics/CompressorModels.h"
#include "models/dynamics/GateModels.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace ae;

namespace
{
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The grid point of a numeric definition nearest to v, worked out from the kind's law.
float nearestGridValue(const ncl::Cpar& p, float v)
{
    if (p.getKind() == ncl::kindLog)
    {
        const float steps = std::round(std::log(v / p.getMinimum()) / p.getStep());
        return p.getMinimum() * std::exp(steps * p.getStep());
    }
    return p.getMinimum() + std::round((v - p.getMinimum()) / p.getStep()) * p.getStep();
}

void expectAtPresetValue(const ncl::Cpar& p, const std::string& text, int row)
{
    SCOPED_TRACE(std::string(dynModelInfo(row).shortName) + "." + p.getName() + "=" + text);
    EXPECT_TRUE(p.isVisible());
    switch (p.getKind())
    {
        case ncl::kindEnum:
            EXPECT_TRUE(sameIgnoringCase(p.getText(false), text)) << p.getText(false);
            break;
        case ncl::kindFenum:
        case ncl::kindInt:
            EXPECT_FLOAT_EQ(p.getValue(), std::stof(text));
            break;
        case ncl::kindLin:
        case ncl::kindLog:
            EXPECT_NEAR(p.getValue(), nearestGridValue(p, std::stof(text)), 1e-4f * std::max(1.0f, p.getValue()));
            break;
        default:
            ADD_FAILURE() << "unexpected kind " << p.getKind();
    }
}

TEST(DynPresetTest, EveryBuiltPresetAppliesAndSnapsEachNamedParameter)
{
    const std::map<int, const char*> presets = {
        {0, gate::presetText},  {1, duck::presetText},  {2, o88::presetText},       {3, gate9000::presetText},
        {4, h241g::presetText}, {13, comp::presetText}, {14, expander::presetText}, {15, k160::presetText}};

    zarn::test::ConnectedScope offline(false);
    for (int row = 0; row < dynModelRowCount; ++row)
    {
        const DynModelInfo& info = dynModelInfo(row);
        if (info.callbacks.applyPreset == nullptr)
            continue;
        ASSERT_EQ(presets.count(row), 1u) << "no preset text known for row " << row;
        const std::string text = presets.at(row);

        for (int slot = 0; slot < dynSlotTypeCount; ++slot)
        {
            if (info.available[slot] != 1)
                continue;
            zarn::test::DynStrip s(nullptr, slot, 0);
            s.selectRow(row);
            ASSERT_EQ(s.dyn.currentRow(), row);

            // The model change ran the preset; the same text run again must report no error.
            size_t at = 0;
            while (at < text.size())
            {
                const size_t end = std::min(text.find(',', at), text.size());
                const std::string item = text.substr(at, end - at);
                const size_t eq = item.find('=');
                const std::string key = item.substr(0, eq);
                auto* child = s.dyn.findChild(key.c_str());
                ASSERT_NE(child, nullptr) << info.shortName << " has no " << key;
                ASSERT_NE(child->asPar(), nullptr);
                expectAtPresetValue(*child->asPar(), item.substr(eq + 1), row);
                at = end + 1;
            }
            EXPECT_EQ(s.dyn.execText(text.c_str()), 0) << info.shortName << " slot " << slot;
        }
    }
}
} // namespace
