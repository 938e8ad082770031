// Every row's default preset, taken from its catalogue record, applies cleanly in every place that offers the row
// and leaves each named parameter at the nearest value its definition allows.
#include "DynTestSupport.h"
#include "ncl/ParItems.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ae;

namespace
{
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// A number of the text language: "k" inside or after the digits is the thousands point ("5k" 5000, "5k7" 5700).
float parseNumber(const std::string& text)
{
    const size_t k = text.find_first_of("kK");
    if (k == std::string::npos)
        return std::stof(text);
    const float whole = std::stof(text.substr(0, k)) * 1000.0f;
    const std::string rest = text.substr(k + 1);
    return rest.empty() ? whole : whole + std::stof("0." + rest) * 1000.0f;
}

// The step of a lin or log definition nearest to v, held inside the range, and its value by the kind's law.
float nearestStepValue(const ncl::Cpar& p, float v)
{
    const int last = p.getSteps() - 1;
    if (p.getKind() == ncl::kindLog)
    {
        const int i = std::clamp((int) std::lround(std::log(v / p.getMinimum()) / p.getStep()), 0, last);
        return p.getMinimum() * std::exp((float) i * p.getStep());
    }
    const int i = std::clamp((int) std::lround((v - p.getMinimum()) / p.getStep()), 0, last);
    return p.getMinimum() + (float) i * p.getStep();
}

// The list value nearest to v, the first on a tie.
float nearestListValue(const ncl::Cpar& p, float v)
{
    const std::vector<float> items = ncl::numberItems(p);
    return *std::min_element(items.begin(), items.end(),
                             [v](float a, float b) { return std::abs(a - v) < std::abs(b - v); });
}

void expectAtPresetValue(const ncl::Cpar& p, const std::string& text)
{
    SCOPED_TRACE(std::string(p.getName()) + "=" + text);
    EXPECT_TRUE(p.isVisible());
    switch (p.getKind())
    {
        case ncl::kindEnum:
            EXPECT_TRUE(sameIgnoringCase(p.getText(false), text)) << p.getText(false);
            break;
        case ncl::kindFenum:
            EXPECT_FLOAT_EQ(p.getValue(), nearestListValue(p, parseNumber(text)));
            break;
        case ncl::kindInt:
            EXPECT_FLOAT_EQ(p.getValue(), parseNumber(text));
            break;
        case ncl::kindLin:
        case ncl::kindLog:
        {
            const float expected = nearestStepValue(p, parseNumber(text));
            EXPECT_NEAR(p.getValue(), expected, 1e-4f * std::max(1.0f, std::abs(expected)));
            break;
        }
        default:
            ADD_FAILURE() << "unexpected kind " << p.getKind();
    }
}

// Checks each item one preset text names against the node's parameters.
void expectPresetValues(Cdynamics& node, const std::string& text)
{
    size_t at = 0;
    while (at < text.size())
    {
        const size_t end = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, end - at);
        const size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        auto* child = node.findChild(key.c_str());
        ASSERT_NE(child, nullptr) << "no parameter " << key;
        ASSERT_NE(child->asPar(), nullptr);
        expectAtPresetValue(*child->asPar(), item.substr(eq + 1));
        at = end + 1;
    }
}

// Runs one preset text on the node and checks the status and each item it names.
void expectTextApplies(Cdynamics& node, const std::string& text)
{
    EXPECT_EQ(node.execText(text.c_str()), 0) << text;
    expectPresetValues(node, text);
}

TEST(DynPresetTest, EveryRowsPresetAppliesAndSnapsEachNamedParameter)
{
    zarn::test::ConnectedScope offline(false);
    for (int row = 0; row < dynModelRowCount; ++row)
    {
        const DynModelInfo& info = dynModelInfo(row);
        SCOPED_TRACE(info.shortName);
        ASSERT_NE(info.presets, nullptr);
        ASSERT_NE(info.presets[0], nullptr);

        bool offered = false;
        for (int slot = 0; slot < dynSlotTypeCount; ++slot)
        {
            if (info.available[slot] != 1)
                continue;
            offered = true;
            SCOPED_TRACE("slot " + std::to_string(slot));
            zarn::test::DynStrip s(nullptr, slot, 0);
            s.selectRow(row);
            ASSERT_EQ(s.dyn.currentRow(), row);
            EXPECT_EQ(info.callbacks.applyPreset(&s.dyn), 0);
            for (const char* const* text = info.presets; *text != nullptr; ++text)
                expectTextApplies(s.dyn, *text);
        }

        // A row no place offers still carries a working preset: define its parameters on a node that holds another
        // model, move them off the preset, and let the row's own callback bring them back.
        if (!offered)
        {
            zarn::test::DynStrip s(nullptr, dynSlotBus, 0);
            ASSERT_NE(s.dyn.currentRow(), row);
            ncl::Cpar* params[dynParamCount];
            for (int i = 0; i < dynParamCount; ++i)
                params[i] = &s.dyn.getParam(i);
            int next = 0;
            info.callbacks.defineParams(params, &next);
            for (int i = 0; i < next; ++i)
                params[i]->setIndex(params[i]->getSteps() - 1);
            EXPECT_EQ(info.callbacks.applyPreset(&s.dyn), 0);
            for (const char* const* text = info.presets; *text != nullptr; ++text)
                expectPresetValues(s.dyn, *text);
        }
    }
}
} // namespace
