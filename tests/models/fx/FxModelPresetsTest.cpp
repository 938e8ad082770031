// Every default preset of the modulation, pitch, filter and combined-reverb models, applied by a model change on a
// unit of each table that offers the model: each parameter of the model is set, at the nearest step to the value
// its preset names, and the slot frame's key parameters are among them.
#include "FxModelRig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <strings.h>
#include <vector>

namespace
{
using zarn::test::FxModelRig;

struct PresetCase
{
    const char* model;
    /** What each parameter holds after the preset: numbers in the parameter's unit, list items by name. */
    const char* expected;
    bool onReducedUnits;
};

// The values come from the preset texts, brought into range where the text goes beyond it (LO CUT "10").
const PresetCase presetCases[] = {
    {"DIMCRS", "sw1=1,sw2=0,sw3=1,sw4=0,in=STEREO,drysw=1", false},
    {"CHORUS", "lc=76,hc=12000,wave=100,phase=120,mix=50,dlyl=15.1,dlyr=16.6,depl=20,depr=20,sprd=100,spd=0.48", false},
    {"FLANGER", "lc=80,hc=15000,flc=122,fhc=11500,mix=50,dlyl=4.2,dlyr=4.2,depl=80,depr=80,phase=180,spd=0.32,feed=70",
     false},
    {"PITCH", "semi=0,cent=0,dly=20,lc=20,hc=20000,mix=100", false},
    {"D-PITCH", "semi1=0,cent1=-10,dly1=0,pan1=-50,lvl1=0,semi2=0,cent2=10,dly2=0,pan2=50,lvl2=0,lc=20,hc=20000",
     false},
    {"DOUBLE", "mode=GROUP,mix=50,sprd=50", true},
    {"PCORR",
     "spd=50,amnt=25,a4=440,sw_c=0,sw_db=0,sw_d=0,sw_eb=0,sw_e=0,sw_f=0,sw_gb=0,sw_g=0,sw_ab=0,sw_a=0,sw_bb=0,sw_b=0",
     true},
    {"SUB", "rng=LOW,oct1=50,oct2=0", true},
    {"DEL/REV", "time=240,feed=40,fhc=7600,dly=40,d2r=70,pdel=24,size=52,dcy=1.55,damp=5600,rlc=90,i2r=0", false},
    {"SHIMMER", "pdel=100,size=25,dcy=3,lc=80,hc=5000,damp=50,shim=50,shine=50", false},
    {"SPRING", "dcy=3,dens=20,low=15,high=35", false},
    {"PHASER", "spd=0.83,phase=120,wave=-25,range=20,depth=50,emod=0,att=20,hld=50,rel=200,mix=50,stg=6,reso=20", true},
    {"PANNER", "att=20,hld=50,rel=200,espd=0,edep=0,spd=1.45,phase=180,wave=0,depth=100", true},
    {"MOOD",
     "fbase=100,filt=LP,slope=24,reso=0,drv=0,env=0,att=20,hld=20,rel=100,mix=100,lfo=100,spd=1,phase=0,wave=SIN",
     true},
    {"ROTARY", "sw=SLOW,lo=0.66,hi=5,bal=-10,mix=80,dist=20,dac=80,hac=70", true},
};

std::vector<std::pair<std::string, std::string>> items(const char* text)
{
    std::vector<std::pair<std::string, std::string>> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
    {
        const auto eq = item.find('=');
        out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
    return out;
}

/** Empty when the parameter holds the step nearest to expected, else what it holds. */
std::string mismatch(const ncl::Cpar& p, const std::string& expected)
{
    bool ok = false;
    switch (p.getKind())
    {
        case ncl::kindEnum:
            ok = strcasecmp(p.getText(false), expected.c_str()) == 0;
            return ok ? "" : std::string(p.getText(false));
        case ncl::kindLog:
            ok = std::fabs(std::log(p.getValue() / std::stof(expected))) <= p.getStep() / 2.0f + 1e-4f;
            break;
        case ncl::kindLin:
            ok = std::fabs(p.getValue() - std::stof(expected)) <= std::fabs(p.getStep()) / 2.0f + 1e-3f;
            break;
        default:
            ok = std::fabs(p.getValue() - std::stof(expected)) < 1e-3f;
            break;
    }
    return ok ? "" : std::to_string(p.getValue());
}

TEST(FxModelPresetsTest, EveryPresetSetsEveryParameterOfItsModel)
{
    FxModelRig r;
    constexpr int fullUnit = 0;
    constexpr int reducedUnit = 8;
    for (const auto& c : presetCases)
    {
        std::vector<int> units = {fullUnit};
        if (c.onReducedUnits)
            units.push_back(reducedUnit);
        EXPECT_EQ(FxModelRig::rowOf(r.unit(reducedUnit), c.model) >= 0, c.onReducedUnits) << c.model;
        for (int u : units)
        {
            auto& unit = r.choose(c.model, u);
            const auto expected = items(c.expected);
            int visible = 0;
            for (int i = 0; i < ae::Cfxunit::paramCount; ++i)
            {
                const ncl::Cpar* p = unit.param(i);
                if (!p->isVisible())
                    continue;
                ++visible;
                EXPECT_EQ(p->getFlags() & ncl::flagNotSet, 0u) << c.model << " leaves " << p->getName() << " unset";
            }
            EXPECT_EQ(visible, (int) expected.size()) << c.model;
            for (const auto& [key, value] : expected)
            {
                const ncl::Cpar* p = zarn::test::FxTestRig::par(unit, key.c_str());
                ASSERT_NE(p, nullptr) << c.model << " has no " << key;
                EXPECT_EQ(mismatch(*p, value), "") << c.model << " " << key << " should be " << value;
            }
            const auto& row = unit.currentRow();
            for (int k : {row.keyParam1, row.keyParam2})
            {
                if (k >= 0)
                {
                    EXPECT_TRUE(unit.param(k)->isVisible()) << c.model << " key parameter " << k;
                }
            }
        }
    }
}
} // namespace
