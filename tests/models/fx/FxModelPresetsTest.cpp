// Every default preset of the built effects models, applied by a model change on a unit of each table that offers
// the model: each parameter of the model is set, at the nearest step to the value its preset names, and the slot
// frame's key parameters are among them.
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

// One model and the state its default preset must leave. The expected list has to name each
// visible parameter exactly once, because the test compares its length with the number of visible
// parameters; a parameter added to a model needs an entry here as well.
struct PresetCase
{
    // Looked up with strcmp in the unit's table, so case, spaces and asterisks must match the
    // short name exactly.
    const char* model;
    /** What each parameter holds after the preset: numbers in the parameter's unit, list items by name. */
    const char* expected;
    // Whether the table of unit 8 offers the model too. It is checked in both directions: a false
    // here fails if that unit does have the model.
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
    {"LIMITER", "gin=0,gout=-0.5,sqz=0,knee=3,again=1,att=0.05,rel=500", true},
    {"DE-S2", "lo=0,hi=0,los=0,his=0,gdr=f,mode=st", true},
    {"DEQ3",
     "1-thr=-20,1-ratio=2,1-att=50,1-rel=300,1-mode=high,1-filt=BP,1-g=0,1-f=150,1-q=1,"
     "2-thr=-20,2-ratio=2,2-att=50,2-rel=300,2-mode=high,2-filt=BP,2-g=0,2-f=800,2-q=1,"
     "3-thr=-20,3-ratio=2,3-att=50,3-rel=300,3-mode=high,3-filt=BP,3-g=0,3-f=4000,3-q=1",
     true},
    {"C5-CMB",
     "thr=0,gain=0,ratio=2.5,slope=48,att=5,rel=500,arel=1,sbc=5,sbcon=1,bandsel=3,mix=100,$bdsolo=0,"
     "thr_1=0,thr_2=0,thr_3=0,thr_4=0,thr_5=0,gain_1=0,gain_2=0,gain_3=0,gain_4=0,gain_5=0,"
     "byp_1=0,byp_2=0,byp_3=0,byp_4=0,byp_5=0,width_1=0,width_2=0,width_3=0,width_4=0,width_5=0",
     true},
    {"ENHANCE", "stlvl=0,lmf=0,mlvl=0,st=0,m=0,bass=0,mid=0,high=0,g=0,solo=0,bassf=15,midq=15,highf=25", true},
    {"EXCITER", "tune=3500,peak=28,zero=24,tmb=14,hrm=30,solo=0,mix=30", true},
    {"P-BASS", "int=-10,bass=-3,xf=60,solo=0", true},
    {"SUB-M", "mix=50,freq=50,bd1=60,bd2=80,bd3=100,bd4=80,bd5=60", true},
    {"V-IMG", "wid=0,st=75,g=0,mode=TALVEN,deep=0", true},
    {"SPKMAN",
     "hpf=100,hptype=FLAT,lpf=2000,lptype=FLAT,tiltf=1000,tiltg=0,phase=0,invert=0,dist=0,pos=0,"
     "dyneq=0,deqthr=-20,deqratio=2,deqatt=50,deqrel=300,deqmode=high,deqfilt=BP,deqg=0,deqf=1000,deqq=1,"
     "lim=0,limthr=0,limrms=1,limrel=150",
     true},
    {"TAPE", "drv=0,spd=15,low=0,hi=0,out=0", true},
    {"RACKAMP", "pre=5,buzz=5,punch=5,crunch=5,drive=5,out=5,leq=5,heq=5,cab=1", true},
    {"HARROW", "gain=5,bass=5,mid=5,treb=5,pres=5,mstr=5,out=5,sag=5,cab=1", true},
    {"CIRRA", "gain=5,bass=5,mid=5,treb=5,pres=5,mstr=5,out=5,sag=5,cab=1,midb=0,bri=0,bot=0", true},
    {"TAMBC", "vol=5,bass=5,mid=5,treb=5,out=5,bri=0,cab=1", true},
    {"CORVIN", "vol=5.5,bass=5.5,treb=5.5,out=5.5,sag=5.5,cab=1", true},
    {"RESO", "body=25", true},
    {"*OVETA*",
     "g_thr=-35,g_hyst=6,g_range=60,g_rel=350,g_fast=0,g_m40=0,g_on=0,eq_on=0,"
     "lf=2,lg=0,lq=LOW,lt=SHELV,lmf=3,lmg=0,lmq=5,hmf=5,hmg=0,hmq=5,hf=7,hg=0,hq=LOW,ht=SHELV,mix=100,"
     "d_lon=0,d_lthr=-5,d_lrec=A1,d_lfast=0,d_con=0,d_cthr=-15,d_ratio=3,d_crec=A1,d_cfast=0,d_gain=0",
     true},
    {"*BRISA*",
     "g_thr=-35,g_range=40,g_hld=50,g_rel=800,g_fast=0,g_mode=GATE,g_on=0,eq_on=0,"
     "lf=2,lg=0,lmf=6,lmf3=1,lmq=5,lmg=0,hmf=3,hmf3=0,hmq=5,hmg=0,hf=8,hg=0,mix=100,"
     "d_on=0,d_thr=-10,d_ratio=2.8,d_fast=0,d_rel=400,d_peak=0",
     true},
    {"*VINTAGE*",
     "d_in=-30,d_out=-27,d_att=2,d_rel=2,d_ratio=8,d_on=0,"
     "eq1=0,1lb=0,1latt=0,1lf=30,1hw=5,1hb=0,1hf=10k,1hatt=0,1hattf=20k,eq5=0,5lb=0,5lf=300,5md=0,5mf=1k,5hb=0,5hf=3k,"
     "l_ingain=40,l_peak=20,l_mode=COMP,l_on=0",
     true},
    {"*BUS*",
     "w_drv=33,w_hrm=0,w_col=0,w_trim=0,w_mix=100,w_on=0,eq_on=0,"
     "g=0,lf=35,lg=0,mf=1k6,mg=0,mq=LOW,hf=16k,hg=0,mix=100,"
     "d_thr=-12,d_ratio=3,d_att=10,d_rel=AUTO,d_gain=0,d_on=0",
     true},
    {"*MASTER*",
     "t_drv=0,t_spd=15,t_low=0,t_hi=0,t_on=0,sub=0,40=0,160=0,650=0,2k5=0,air=0,airm=40k,eq_on=0,"
     "e_stlvl=0,e_lmf=0,e_mlvl=0,e_st=0,e_m=0,e_bass=0,e_mid=0,e_high=0,e_bassf=15,e_midq=15,e_highf=25,e_on=0,"
     "l_gin=0,l_gout=-0.5,l_sqz=0,l_knee=3,l_again=1,l_att=0.05,l_rel=500,l_on=1",
     true},
};

// Splits "key=value,key=value" into pairs, keeping order and duplicates, since the caller relies
// on the count. A comma always ends an item, so no value can contain one. An empty text gives an
// empty list.
std::vector<std::pair<std::string, std::string>> items(const char* text)
{
    std::vector<std::pair<std::string, std::string>> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
    {
        // The first '=' divides the item, so "1-thr=-20" becomes "1-thr" and "-20". Without one,
        // find returns npos and eq + 1 wraps to 0, which makes the whole item both key and value.
        const auto eq = item.find('=');
        out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
    return out;
}

/** Empty when the parameter holds the step nearest to expected, else what it holds. */
std::string mismatch(const ncl::Cpar& p, const std::string& expected)
{
    bool ok = false;
    // The kind decides what "nearest" means: equal text for lists, a ratio for logarithmic
    // parameters, a difference for linear ones. The numeric cases read the expected text with
    // std::stof, which stops at the first character it cannot use, so numbers must be written out:
    // "12k" would be read as 12. Text with no leading number throws.
    switch (p.getKind())
    {
        // List items compare by name regardless of case, and return here so that a failure reports
        // the item's text instead of a number.
        case ncl::kindEnum:
            ok = strcasecmp(p.getText(false), expected.c_str()) == 0;
            return ok ? "" : std::string(p.getText(false));
        case ncl::kindLog:
            // The step is a distance in natural logarithms, so the tolerance is a ratio. With a
            // step of 0.02, 101 passes for an expected 100 (ln 1.01 = 0.00995, within 0.0101),
            // while 102 fails at 0.0198. Expected values must be above zero.
            ok = std::fabs(std::log(p.getValue() / std::stof(expected))) <= p.getStep() / 2.0f + 1e-4f;
            break;
        case ncl::kindLin:
            // The fabs around the step keeps the tolerance positive for a parameter whose step is
            // negative. With a step of 0.5, a held 15.0 passes for 15.1, as 0.1 is within 0.251.
            ok = std::fabs(p.getValue() - std::stof(expected)) <= std::fabs(p.getStep()) / 2.0f + 1e-3f;
            break;
        default:
            // The remaining kinds have no step to round to, so the value must match apart from
            // float error.
            ok = std::fabs(p.getValue() - std::stof(expected)) < 1e-3f;
            break;
    }
    return ok ? "" : std::to_string(p.getValue());
}

TEST(FxModelPresetsTest, EveryPresetSetsEveryParameterOfItsModel)
{
    // One rig serves all the cases, so each model is chosen over whatever the previous case left
    // on the unit.
    FxModelRig r;
    constexpr int fullUnit = 0;
    constexpr int reducedUnit = 8;
    for (const auto& c : presetCases)
    {
        std::vector<int> units = {fullUnit};
        if (c.onReducedUnits)
            units.push_back(reducedUnit);
        // Runs for each case, including those never applied to the reduced unit, so the flag
        // cannot drift from that unit's table.
        EXPECT_EQ(FxModelRig::rowOf(r.unit(reducedUnit), c.model) >= 0, c.onReducedUnits) << c.model;
        for (int u : units)
        {
            // The row is looked up in this unit's own table, so the two tables may list a model at
            // different positions. Choosing it also runs the default preset, whose result is
            // checked below.
            auto& unit = r.choose(c.model, u);
            const auto expected = items(c.expected);
            int visible = 0;
            for (int i = 0; i < ae::Cfxunit::paramCount; ++i)
            {
                const ncl::Cpar* p = unit.param(i);
                // Slots the current model does not show are neither counted nor required to be
                // set.
                if (!p->isVisible())
                    continue;
                ++visible;
                // The flag is checked apart from the value, because a parameter can hold the
                // expected number without the preset having set it.
                EXPECT_EQ(p->getFlags() & ncl::flagNotSet, 0u) << c.model << " leaves " << p->getName() << " unset";
            }
            // Catches parameters the list forgets, which the lookup by key below cannot notice.
            // PHASER lists 12 items, so exactly 12 parameters must be visible.
            EXPECT_EQ(visible, (int) expected.size()) << c.model;
            for (const auto& [key, value] : expected)
            {
                const ncl::Cpar* p = zarn::test::FxTestRig::par(unit, key.c_str());
                // An assertion, because the pointer is dereferenced next; a missing key therefore
                // ends the whole test, and later models go unchecked.
                ASSERT_NE(p, nullptr) << c.model << " has no " << key;
                EXPECT_EQ(mismatch(*p, value), "") << c.model << " " << key << " should be " << value;
            }
            const auto& row = unit.currentRow();
            for (int k : {row.keyParam1, row.keyParam2})
            {
                // A negative index means that the row names no such key parameter.
                if (k >= 0)
                {
                    // Visible parameters have already passed the "set" check above, so being
                    // visible is enough to show that the preset covers this one.
                    EXPECT_TRUE(unit.param(k)->isVisible()) << c.model << " key parameter " << k;
                }
            }
        }
    }
}
} // namespace
