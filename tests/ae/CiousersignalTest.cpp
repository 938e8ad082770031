// Tests of the user signals, the oscillator node and the AES50 port status nodes.
#include "ae/Ciousersignal.h"

#include "IoTestSupport.h"
#include "ae/Ciostat.h"
#include "ae/Cosccfg.h"
#include "ae/Cstat.h"
#include "models/dspblocks/DspAddressTables.h"

namespace zarn::test
{
namespace
{
using CiousersignalTest = IoTest;

// USR.1 is source 391, so USR.30 sits 29 places further, at source 420.
constexpr int userSignal30 = 391 + 29;

TEST_F(CiousersignalTest, ParametersByPosition)
{
    EXPECT_EQ(childKeys(*source(391).userSignal), (std::vector<std::string>{"grp", "in", "tap", "lr"}));
    EXPECT_EQ(source(391).userSignal->input->getSteps(), 40);
    // Source 415 is USR.25 (391 + 24). Unlike USR.1 it has no tap or lr child, so code that walks
    // the user signals can't assume those two exist.
    EXPECT_EQ(childKeys(*source(415).userSignal), (std::vector<std::string>{"grp", "in"}));
    EXPECT_EQ(source(415).userSignal->group->getSteps(), 12);
}

TEST_F(CiousersignalTest, RepatchTakesTheInputSignalOfTheModel)
{
    auto& user = *source(userSignal30).userSignal;
    run("/io.in.USR.30.user.grp=LCL,/io.in.USR.30.user.in=20");
    EXPECT_EQ(user.signal, 0) << "local input 20 does not exist on the full-size model";
    EXPECT_EQ(source(userSignal30).monoSignal, 0);

    ScopedConsoleModel rack(io(), 1);
    // The stored input is already 20 from the write above. Passing through 19 makes the second
    // write a real change, so the signal is worked out again under the model now in force.
    run("/io.in.USR.30.user.in=19,/io.in.USR.30.user.in=20");
    EXPECT_EQ(user.signal, 3);
    EXPECT_EQ(source(userSignal30).monoSignal, 3);

    run("/io.in.USR.30.user.grp=PLAY,/io.in.USR.30.user.in=5");
    EXPECT_EQ(user.signal, 15) << "beyond the group: the off signal";
}

TEST_F(CiousersignalTest, RepatchedPairTakesOneSignalFromEachSide)
{
    run("/io.in.USR.29.user.grp=USB,/io.in.USR.29.user.in=1,/io.in.USR.30.user.grp=USB,/io.in.USR.30.user.in=8");
    // Stereo mode is set on USR.29 alone, yet both sources of the pair must end with the same two
    // signals: USB 1 gives 224 on the left, and USB 8 gives 224 + 7 = 231 on the right.
    run("/io.in.USR.29.mode=ST");
    for (int w : {userSignal30 - 1, userSignal30})
    {
        EXPECT_EQ(source(w).leftSignal, 224) << w;
        EXPECT_EQ(source(w).rightSignal, 231) << w;
    }
}

TEST_F(CiousersignalTest, StripTapsChangeNothingInTheTables)
{
    const int before = source(391).monoSignal;
    // Emptying the record first means any route found below was sent by the tap and side writes.
    driver.clear();
    run("/io.in.USR.1.user.tap=POST,/io.in.USR.1.user.lr=L");
    EXPECT_EQ(source(391).monoSignal, before);
    EXPECT_TRUE(driver.routes.empty());
}

TEST_F(CiousersignalTest, OscillatorWritesItsCurrentValues)
{
    auto& osc = *source(448).oscillator;
    EXPECT_EQ(osc.index, 1);
    EXPECT_FLOAT_EQ(osc.level->getValue(), -18.0f);
    EXPECT_NEAR(osc.frequency->getValue(), 440.0f, 1.0f);

    driver.clear();
    run("/io.in.OSC.2.osc.lvl=-6");
    // Gain addresses lie two apart: the first oscillator uses oscillatorGain and the second
    // oscillatorGain + 2. The value sent is linear, so -6 dB becomes 10^(-6/20), about 0.501.
    ASSERT_EQ(driver.writesCovering(dspaddr::oscillatorGain + 2).size(), 1u);
    EXPECT_NEAR(*driver.floatAt(dspaddr::oscillatorGain + 2), 0.501f, 0.001f);
    EXPECT_TRUE(driver.writesCovering(dspaddr::oscillatorGain).empty()) << "oscillator 1 is left alone";

    // A mode change sends the level again with it.
    driver.clear();
    run("/io.in.OSC.2.osc.mode=PINK");
    ASSERT_EQ(driver.writesCovering(dspaddr::oscillatorGain + 2).size(), 1u);
    EXPECT_NEAR(*driver.floatAt(dspaddr::oscillatorGain + 2), 0.501f, 0.001f);
}

TEST_F(CiousersignalTest, PortStatusNodes)
{
    auto* port = dynamic_cast<ae::Ciostat*>(engine->stat->portStatus[1]);
    // The cast gives null for a node of another type, and ASSERT ends the test before the pointer
    // is used.
    ASSERT_NE(port, nullptr);
    EXPECT_STREQ(port->getName(), "B");
    EXPECT_EQ(childKeys(*port), (std::vector<std::string>{"stat", "dev", "devc", "errorsc", "errorsu", "clrerr"}));
    EXPECT_EQ(port->state->getSteps(), 4);
}
} // namespace
} // namespace zarn::test
