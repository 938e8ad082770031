// The user-control runtime: one rebinding of all twelve controls to another layer, as a change of the layer a custom
// control window shows makes it.
#include "BenchTree.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "engine/EngineSeams.h"
#include "surface/usercontrol/Ckpl_user.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_UserControlRebindAllTwelve(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree;
    EngineSeams seams(*tree.engine);
    auto& user = *tree.engine->controlEngine->userControls;
    // Two numbered layers, every control assigned: a mute, a page button and an encoder on a fader.
    for (int layer : {6, 7})
        for (int block = 0; block < 4; ++block)
        {
            user.getElement(layer, block, 0)->mode->setFromText("FDR");
            user.getElement(layer, block, 1)->mode->setFromText("MUTE");
            user.getElement(layer, block, 2)->mode->setFromText("CHPAGE");
        }
    tree.engine->waitIdle();
    sfc::Ckpl_user runtime(0);
    int layer = 6;
    for (auto _ : state)
    {
        layer = layer == 6 ? 7 : 6;
        runtime.bindLayer(layer);
    }
    tree.engine->stop();
}
BENCHMARK(BM_UserControlRebindAllTwelve);
} // namespace
