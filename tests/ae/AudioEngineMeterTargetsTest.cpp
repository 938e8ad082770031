// Tests of the meter targets over the real audio-engine tree.
#include "ae/AudioEngineMeterTargets.h"

#include "AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Csource.h"
#include "support/ConnectedScope.h"

namespace
{
using namespace zarn::test;

using AudioEngineMeterTargetsTest = AudioEngineTest;

// Sets one strip and one DCA, then tries an index just outside each table, and reads the first
// pair back from the nodes.
TEST_F(AudioEngineMeterTargetsTest, StripAndDcaValuesReachTheirNodes)
{
    ae::AudioEngineMeterTargets targets(*engine);
    int sl = 0, sr = 0, gl = 0, gr = 0;
    {
        const ConnectedScope connected;
        targets.setStripMeters(0, 0, 100, 200);
        targets.setGroupMeters(0, 0, 5, 6);
        // The first index past the strips and a negative group. Their value 1 differs from all
        // four expected levels, so a stray write to the nodes read below would show.
        targets.setStripMeters(CaudioEngine::stripCount, 0, 1, 1);
        targets.setGroupMeters(-1, 0, 1, 1);
        engine->strips[0]->getMeters(&sl, &sr, 0);
        engine->dcas[0]->getMeters(&gl, &gr, 0);
    }
    EXPECT_EQ(sl, 100);
    EXPECT_EQ(sr, 200);
    EXPECT_EQ(gl, 5);
    EXPECT_EQ(gr, 6);
}

TEST_F(AudioEngineMeterTargetsTest, InputAndOutputLevelsReachTheIoNode)
{
    ae::AudioEngineMeterTargets targets(*engine);
    EXPECT_TRUE(targets.hasInputGroup(0));
    // The valid input groups run from 0 to 17, so both ends are tried from either side.
    EXPECT_TRUE(targets.hasInputGroup(17));
    EXPECT_FALSE(targets.hasInputGroup(18));
    EXPECT_FALSE(targets.hasInputGroup(-1));

    const int signal = targets.inputSignal(1);
    // An assertion, because the levels below are set and read under this signal number.
    ASSERT_EQ(signal, engine->io->source(1)->monoSignal.load());
    // A source index out of range yields -1.
    EXPECT_EQ(targets.inputSignal(10000), -1);

    int inLevel = 0, outLevel = 0;
    bool inPresent = false, outPresent = false;
    {
        const ConnectedScope connected;
        targets.setInputLevel(signal, -20);
        targets.setOutputLevel(5, -30);
        // Both indices lie out of range; the levels read next must still be those of the valid
        // calls.
        targets.setInputLevel(100000, -20);
        targets.setOutputLevel(-1, -30);
        engine->io->getInputLevel(signal, &inLevel, &inPresent, 0);
        engine->io->getOutputLevel(5, &outLevel, &outPresent, -1);
    }
    EXPECT_EQ(inLevel, -20);
    EXPECT_TRUE(inPresent);
    EXPECT_EQ(outLevel, -30);
}
} // namespace
