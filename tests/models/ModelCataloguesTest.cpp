// The effects, dynamics and equaliser catalogues on a real engine brought up by the start-up: every row is built and
// its default preset sets every parameter it shows, and a state with models everywhere survives a slot file and a
// restart with each model's own parameters and values.
#include "ae/AeTestSupport.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "engine/Cstatestorage.h"
#include "engine/EngineStart.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/DynModelInfo.h"
#include "models/eq/Cequalizer.h"
#include "models/eq/EqModelInfo.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/ScopedHome.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// Only the test's own snapshot may be written, so that the restart restores exactly it.
constexpr int noPeriodicWrite = 600000;
constexpr int rvx3ModelId = 26;

class ModelCataloguesTest : public ::testing::Test
{
protected:
    ModelCataloguesTest() { start(); }
    ~ModelCataloguesTest() override { stopEngine(); }

    static void start()
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = noPeriodicWrite;
        startEngine(options);
    }

    static void settle() { audioEngine->waitIdle(); }

    static ae::Cfxunit& fxUnit(int u) { return audioEngine->fx->unit(u); }

    /** Calls f on every visible parameter below node that a text dump shows. */
    static void forEachShownParameter(ncl::Cnode& node, const std::function<void(ncl::Cpar&)>& f)
    {
        ncl::forEachChild(node,
                          [&f](ncl::Cnode& child)
                          {
                              if (!child.isVisible() || child.isInternal() || !child.isNameable())
                                  return;
                              if (auto* p = child.asPar())
                                  f(*p);
                              else
                                  forEachShownParameter(child, f);
                          });
    }

    /** The keys of the shown parameters below node still waiting for their first value. */
    static std::string unsetParameters(ncl::Cnode& node)
    {
        std::string keys;
        forEachShownParameter(node,
                              [&keys](ncl::Cpar& p)
                              {
                                  if ((p.getFlags() & ncl::flagNotSet) == 0)
                                      return;
                                  Cstr<64> path;
                                  p.getParent()->writeName(path);
                                  path.append(".");
                                  p.writeName(path);
                                  keys += std::string(path.getText()) + " ";
                              });
        return keys;
    }

    static std::string dump(ncl::Cnode& node)
    {
        zarn::test::StringStream out;
        node.dumpText(out, false);
        return out.text;
    }

    zarn::test::ScopedHome home;
};

TEST_F(ModelCataloguesTest, EveryRowIsBuiltAndItsPresetSetsEveryParameterItShows)
{
    // Effects: both tables, on a unit of each.
    for (int u : {0, 8})
    {
        auto& unit = fxUnit(u);
        const FxModelTable table = unit.modelTable();
        for (int row = 1; row < table.count; ++row)
        {
            const FxModelInfo& info = table.rows[row];
            SCOPED_TRACE(info.longName);
            ASSERT_NE(info.defineParams, nullptr);
            ASSERT_NE(info.dspUpdate, nullptr);
            ASSERT_NE(info.applyPreset, nullptr);
            unit.model().setIndex(row);
            settle();
            // RVX3's LOAD is a trigger and VIEW its page's switch, not settings: its preset texts leave both.
            EXPECT_EQ(unsetParameters(unit), info.modelId == rvx3ModelId ? "1.load 1.view " : "");
        }
    }

    // Dynamics: every row's callbacks, and every row's preset texts in every place that offers it.
    for (int row = 0; row < ae::dynModelRowCount; ++row)
    {
        const ae::DynModelInfo& info = ae::dynModelInfo(row);
        const ae::DynModelCallbacks& c = info.callbacks;
        SCOPED_TRACE(info.longName);
        EXPECT_TRUE(c.defineParams && c.resetDsp && c.computeDsp && c.applyPreset && c.transferCurve && c.meterStateA &&
                    c.meterStateB && c.gainReductionScale);
        ASSERT_NE(info.presets, nullptr);
        EXPECT_NE(info.presets[0], nullptr);
    }
    ae::Cdynamics* places[] = {audioEngine->channels[0]->gate, audioEngine->channels[0]->dynamics,
                               audioEngine->busSide[0]->dynamics, audioEngine->auxes[0]->dynamics};
    for (auto* node : places)
    {
        const ae::DynModelList& list = ae::dynModelList(node->getSlotType());
        for (int k = 0; k < list.count; ++k)
        {
            SCOPED_TRACE(ae::dynModelInfo(list.rows[k]).longName);
            node->getModel().setIndex(k);
            settle();
            EXPECT_EQ(node->currentRow(), list.rows[k]);
            EXPECT_EQ(ae::dynModelInfo(list.rows[k]).callbacks.applyPreset(node), 0) << "status of the preset";
            EXPECT_EQ(unsetParameters(*node), "");
        }
    }

    // Equalisers: the three tables on a strip of each kind.
    const std::pair<ae::Cequalizer*, int> equalisers[] = {{audioEngine->channels[0]->eq, eqTypeChannel},
                                                          {audioEngine->busSide[0]->eq, eqTypeBus},
                                                          {audioEngine->auxes[0]->eq, eqTypeAux}};
    for (const auto& [eq, type] : equalisers)
    {
        const EqModelTable table = eqModelTable(type);
        for (int row = 0; row < table.count; ++row)
        {
            const EqModelInfo& info = table.rows[row];
            SCOPED_TRACE(info.longName);
            EXPECT_TRUE(info.defineParams && info.computeCoefficients && info.loadDefaults && info.responseDb &&
                        info.bandSolo);
            eq->modelParam()->setIndex(row);
            settle();
            EXPECT_EQ(unsetParameters(*eq), "");
        }
    }
}

TEST_F(ModelCataloguesTest, ModelsEverywhereComeBackFromTheSlotFileWithTheirOwnValues)
{
    std::vector<ncl::Cnode*> nodes;

    // A different model on every effects unit, the channel strips and the mastering chain among them.
    const char* const fullModels[] = {"*OVETA*", "*MASTER*", "HARROW", "CIRRA", "HALL", "ST-DL", "C5-CMB", "SPKMAN"};
    const char* const reducedModels[] = {"*BRISA*", "*VINTAGE*", "*BUS*", "RACKAMP", "TAMBC", "CORVIN", "RESO", "GEQ"};
    for (int u = 0; u < ae::Cfx::unitCount; ++u)
    {
        auto& unit = fxUnit(u);
        const char* name = u < 8 ? fullModels[u] : reducedModels[u - 8];
        const FxModelTable table = unit.modelTable();
        int row = 0;
        while (row < table.count && std::strcmp(table.rows[row].shortName, name) != 0)
            ++row;
        ASSERT_LT(row, table.count) << name;
        unit.model().setIndex(row);
        nodes.push_back(&unit);
    }

    // Every model of each dynamics place on a strip of its own, and every equaliser of each table.
    const auto spread = [&nodes](ae::Cchannel* const* strips, int count, auto member)
    {
        for (int k = 0; k < count; ++k)
        {
            auto* node = strips[k]->*member;
            nodes.push_back(node);
            if constexpr (std::is_same_v<decltype(node), ae::Cdynamics*>)
                node->getModel().setIndex(k % ae::dynModelList(node->getSlotType()).count);
            else
                node->modelParam()->setIndex(k % eqModelTable((int) node->getEqType()).count);
        }
    };
    spread(audioEngine->channels, CaudioEngine::channelCount, &ae::Cchannel::gate);
    spread(audioEngine->channels, CaudioEngine::channelCount, &ae::Cchannel::dynamics);
    spread(audioEngine->busSide, CaudioEngine::busSideCount, &ae::Cchannel::dynamics);
    spread(audioEngine->auxes, CaudioEngine::auxCount, &ae::Cchannel::dynamics);
    spread(audioEngine->channels, 7, &ae::Cchannel::eq);
    spread(audioEngine->busSide, 7, &ae::Cchannel::eq);
    spread(audioEngine->auxes, 6, &ae::Cchannel::eq);
    settle();

    // Values away from the presets, so that a preset run by the restore would show.
    int n = 0;
    for (auto* node : nodes)
        forEachShownParameter(*node,
                              [&n](ncl::Cpar& p)
                              {
                                  if (std::strcmp(p.getName(), "mdl") != 0 && p.getKind() != ncl::kindString)
                                      p.setPositionChecked(0.1f + 0.8f * (float) (n++ % 9) / 8.0f);
                              });
    settle();

    std::vector<std::string> before;
    for (auto* node : nodes)
        before.push_back(dump(*node));
    ASSERT_NE(before[0].find("mdl=*OVETA*,"), std::string::npos) << before[0];
    ASSERT_NE(before[0].find("g_thr="), std::string::npos) << before[0];
    writeStateSnapshotNow();
    stopEngine();

    start();
    settle();
    ASSERT_EQ(audioEngine->fx->unit(0).currentRow().modelId, 60);
    size_t k = 0;
    const auto checkAgainst = [&](ncl::Cnode& node) { EXPECT_EQ(dump(node), before[k++]) << node.getName(); };
    for (int u = 0; u < ae::Cfx::unitCount; ++u)
        checkAgainst(fxUnit(u));
    for (int c = 0; c < CaudioEngine::channelCount; ++c)
        checkAgainst(*audioEngine->channels[c]->gate);
    for (int c = 0; c < CaudioEngine::channelCount; ++c)
        checkAgainst(*audioEngine->channels[c]->dynamics);
    for (int b = 0; b < CaudioEngine::busSideCount; ++b)
        checkAgainst(*audioEngine->busSide[b]->dynamics);
    for (int a = 0; a < CaudioEngine::auxCount; ++a)
        checkAgainst(*audioEngine->auxes[a]->dynamics);
    for (int c = 0; c < 7; ++c)
        checkAgainst(*audioEngine->channels[c]->eq);
    for (int b = 0; b < 7; ++b)
        checkAgainst(*audioEngine->busSide[b]->eq);
    for (int a = 0; a < 6; ++a)
        checkAgainst(*audioEngine->auxes[a]->eq);
    EXPECT_EQ(k, before.size());
}
} // namespace
