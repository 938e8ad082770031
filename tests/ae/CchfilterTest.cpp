// Tests of the input filter, the matrix direct input and the output delay.
#include "ae/Cchfilter.h"

#include "AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cmtxdirect.h"
#include "ae/Coutdly.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/filters/ResponseEvaluation.h"

#include <algorithm>
#include <iterator>

namespace
{
using namespace zarn::test;
using ae::Cchfilter;

using CchfilterTest = AudioEngineTest;

// Frequencies are compared with a tolerance of one percent. The second tool parameter is hidden
// because the tilt type, active after a reset, needs one value.
TEST_F(CchfilterTest, ResetShowsTheSlopeDefaults)
{
    auto* f = engine->channels[0]->filter;
    EXPECT_STREQ(f->lcs->getText(false), "24");
    EXPECT_STREQ(f->hcs->getText(false), "12");
    EXPECT_NEAR(f->lcf->getValue(), 100.0f, 1.0f);
    EXPECT_NEAR(f->hcf->getValue(), 10000.0f, 100.0f);
    EXPECT_STREQ(f->toolParameter[0]->getName(), "tilt");
    EXPECT_FALSE(f->toolParameter[1]->isVisible());
}

// The filter has two tool parameter objects, which change name, label, range and visibility with
// the type. Code must not assume that a pointer to one of them keeps its meaning.
TEST_F(CchfilterTest, ToolTypesRetypeTheToolParameters)
{
    auto* f = engine->channels[2]->filter;
    run("/ch.3.flt.mdl=AP2");
    EXPECT_TRUE(f->toolParameter[0]->isVisible());
    EXPECT_TRUE(f->toolParameter[1]->isVisible());
    EXPECT_STREQ(f->toolParameter[0]->getName(), "f");
    EXPECT_FLOAT_EQ(f->toolParameter[0]->getValue(), 1000.0f);
    EXPECT_STREQ(f->toolParameter[1]->getName(), "q");
    EXPECT_FLOAT_EQ(f->toolParameter[1]->getValue(), 2.5f);
    // The path lookup follows the new name at once, so the same object is now reached as q.
    EXPECT_EQ(engine->resolvePath("/ch.3.flt.q"), f->toolParameter[1]);

    run("/ch.3.flt.mdl=MAX");
    EXPECT_STREQ(f->toolParameter[0]->getName(), "low");
    EXPECT_STREQ(f->toolParameter[1]->getLabel(), "HIGH PROC");
    // The value does not carry over from the previous type: the 2.5 that q had is gone, and the
    // new parameter starts at its own default.
    EXPECT_EQ(f->toolParameter[1]->getValue(), 0.0f);

    run("/ch.3.flt.mdl=TILT");
    EXPECT_FALSE(f->toolParameter[1]->isVisible());
    EXPECT_STREQ(f->toolParameter[0]->getName(), "tilt");
    EXPECT_EQ(f->toolParameter[0]->getValue(), 0.0f);
}

// Selecting a type alone must leave the section as it was. The coefficients appear when tf is
// switched on, and switching it off brings the neutral ones back.
TEST_F(CchfilterTest, ToolFilterIsWrittenOnlyWhileSwitchedOn)
{
    auto& block = engine->channelBlocks->getChannelBlock(3);
    float identity[5];
    // A copy is needed, as toolSection() points into the live block that the commands below
    // rewrite.
    std::copy(block.toolSection(), block.toolSection() + 5, identity);

    run("/ch.4.flt.mdl=AP2");
    EXPECT_TRUE(std::equal(identity, identity + 5, block.toolSection()));
    run("/ch.4.flt.tf=1");
    EXPECT_FALSE(std::equal(identity, identity + 5, block.toolSection()));
    run("/ch.4.flt.tf=0");
    EXPECT_TRUE(std::equal(identity, identity + 5, block.toolSection()));
}

// The curve is kept as a table of points and read by a position from 0 to 1 across the graph. The
// low cut at 200 Hz and the high cut at 5000 Hz leave 1000 Hz nearly untouched.
TEST_F(CchfilterTest, ResponseCacheSpansTheGraph)
{
    run("/ch.1.flt.lc=1,/ch.1.flt.lcf=200,/ch.1.flt.hc=1,/ch.1.flt.hcf=5000");
    auto* f = engine->channels[0]->filter;

    float frequency[Cchfilter::responsePoints];
    float fq = 20.0f;
    // The comparisons below are exact, so the frequencies are built by repeated multiplication
    // from 20 Hz. Computing them with a power function could round differently.
    for (auto& v : frequency)
    {
        v = fq;
        fq *= Cchfilter::responseStep;
    }
    EXPECT_EQ(f->responseAt(0.5f), f->responseDbAt(frequency[250]));
    EXPECT_EQ(f->responseAt(1.0f), f->responseDbAt(frequency[499]));
    EXPECT_EQ(f->responseAt(0.0f), f->responseDbAt(frequency[0]));
    // Positions outside 0 to 1 are held at the ends of the curve: 3.0 reads the same point as 1.0.
    EXPECT_EQ(f->responseAt(-0.5f), f->responseAt(0.0f));
    EXPECT_EQ(f->responseAt(3.0f), f->responseAt(1.0f));
    EXPECT_LT(f->responseAt(0.0f), -20.0f);
    EXPECT_NEAR(f->responseDbAt(1000.0f), 0.0f, 0.5f);
    EXPECT_EQ(f->responseOffsetDb(), 0.0f);

    // A change marks the curve stale; the next read recomputes it.
    const float before = f->responseAt(0.1f);
    run("/ch.1.flt.lc=0");
    EXPECT_GT(f->responseAt(0.1f), before);
}

using CmtxdirectTest = AudioEngineTest;

// While the direct input is on and set to MON.SPK, the matrix solo is forced off and made
// read-only.
TEST_F(CmtxdirectTest, MonitorInputLocksTheMatrixSolo)
{
    auto* matrix = engine->matrices[0];
    // The solo is on before the input is chosen, so the test shows that the lock also clears an
    // existing solo and does more than refuse new ones.
    run("/mtx.1.$solo=1");
    run("/mtx.1.dir.on=1,/mtx.1.dir.in=MON.SPK");
    EXPECT_FALSE(matrix->solo->isOn());
    EXPECT_TRUE(matrix->solo->isReadOnly());
    run("/mtx.1.$solo=1");
    EXPECT_FALSE(matrix->solo->isOn());

    run("/mtx.1.dir.in=AES");
    EXPECT_FALSE(matrix->solo->isReadOnly());
    run("/mtx.1.$solo=1");
    EXPECT_TRUE(matrix->solo->isOn());
}

using CoutdlyTest = AudioEngineTest;

// Delays are entered in the unit of the mode and turned into samples: 10 ms at 48 kHz is 480.
TEST_F(CoutdlyTest, ModeRerangesAndEveryChangeRewritesTheDelay)
{
    auto* d = engine->mains[1]->outputDelay;
    run("/main.2.dly.mode=MS");
    EXPECT_STREQ(d->dly->getLabel(), "DELAY");
    EXPECT_EQ(d->dly->getUnit(), (int) (ncl::unitMs >> ncl::unitShift));
    EXPECT_EQ(d->dly->getCode(), 0);
    run("/main.2.dly.dly=10");
    EXPECT_EQ(d->samples(), 480);

    const struct
    {
        const char* mode;
        const char* value;
        int samples;
    } cases[] = {{"FT", "1.0", 42}, {"SMP", "100", 100}, {"M", "3.4", 475}};
    for (const auto& c : cases)
    {
        // The mode goes first because it changes the range of dly, and the value after it is meant
        // in the new unit.
        run((std::string("/main.2.dly.mode=") + c.mode + ",dly=" + c.value).c_str());
        // With sound at about 343 m/s, 3.4 m comes to 475.8 samples and one foot to 42.7. The
        // expected 475 and 42 are these without the fraction.
        EXPECT_EQ(d->samples(), c.samples) << c.mode;
    }

    // Empties the log, so the writes found afterwards come from switching the delay on.
    driver.clear();
    run("/main.2.dly.on=1");
    EXPECT_FALSE(driver.writes.empty());
}
} // namespace
