// Tests of the meter targets over the real audio-engine tree.
#include "ae/AudioEngineMeterTargets.h"

#include "AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"

namespace
{
using namespace zarn::test;

using AudioEngineMeterTargetsTest = AudioEngineTest;

TEST_F(AudioEngineMeterTargetsTest, StripAndDcaValuesReachTheirNodes)
{
    ae::AudioEngineMeterTargets targets(*engine);
    ncl::setConnectedQuery([] { return true; });
    targets.setStripMeters(0, 0, 100, 200);
    targets.setGroupMeters(0, 0, 5, 6);
    targets.setStripMeters(CaudioEngine::stripCount, 0, 1, 1);
    targets.setGroupMeters(-1, 0, 1, 1);
    int sl = 0, sr = 0, gl = 0, gr = 0;
    engine->strips[0]->getMeters(&sl, &sr, 0);
    engine->dcas[0]->getMeters(&gl, &gr, 0);
    ncl::setConnectedQuery(nullptr);
    EXPECT_EQ(sl, 100);
    EXPECT_EQ(sr, 200);
    EXPECT_EQ(gl, 5);
    EXPECT_EQ(gr, 6);
    EXPECT_EQ(targets.inputSignal(0), -1);
    EXPECT_FALSE(targets.hasInputGroup(0));
}
} // namespace
