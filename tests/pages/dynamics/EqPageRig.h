// The rig of the equaliser page tests: the started engine installed as the program's, the container, and a strip
// put on a model row and selected as the EQ view would do it.
#pragma once

#include "ae/Cchannel.h"
#include "models/eq/Cequalizer.h"
#include "pages/dynamics/EqModel.h"
#include "pages/dynamics/EqTablePage.h"
#include "strips/StripTestSupport.h"

#include <array>

namespace zarn::test
{
class EqPageTest : public StripTest
{
protected:
    /** Strips of each equaliser kind: channel 1, aux 1, bus 1. */
    static constexpr int channel1 = 0;
    static constexpr int aux1 = 40;
    static constexpr int bus1 = 48;
    /** On buses, mains and matrices model id 7 is the last row of the list. */
    static int rowOf(int strip, int modelId) { return strip >= bus1 && modelId == 7 ? 6 : modelId; }

    void TearDown() override
    {
        container.reset();
        StripTest::TearDown();
    }

    ae::Cequalizer& eqOf(int strip) { return *engine->strips[strip]->eq; }

    /** Puts the strip's EQ on a model id, selects the strip and has the container show it. */
    EqTablePage* show(int strip, int modelId)
    {
        eqOf(strip).modelParam()->setIndex(rowOf(strip, modelId), ncl::noForce, ncl::editorSource);
        engine->waitIdle();
        selection().setIndex(strip, ncl::noForce, ncl::editorSource);
        deliver();
        container->update();
        return dynamic_cast<EqTablePage*>(container->pageOf(modelId));
    }

    template <typename Page> Page& page(int strip, int modelId)
    {
        auto* shown = dynamic_cast<Page*>(show(strip, modelId));
        EXPECT_NE(shown, nullptr) << modelId;
        return *shown;
    }

    /** The model ids whose pages are visible. */
    std::vector<int> visiblePages() const
    {
        std::vector<int> ids;
        for (int id = 0; id < EqModel::tableSize; ++id)
            if (auto* p = container->pageOf(id); p != nullptr && p->isVisible())
                ids.push_back(id);
        return ids;
    }

    static void write(ncl::Cpar& par, int index)
    {
        par.setIndex(index, ncl::noForce, ncl::editorSource);
        deliver();
    }

    static std::array<ncl::Cpar*, ae::Cequalizer::maxBandSlots> bandsOf(ae::Cequalizer& eq)
    {
        std::array<ncl::Cpar*, ae::Cequalizer::maxBandSlots> bands{};
        for (int i = 0; i < eq.getBandSlots(); ++i)
            bands[(size_t) i] = eq.band(i);
        return bands;
    }

    std::unique_ptr<EqModel> container = std::make_unique<EqModel>(1206, 380);
};
} // namespace zarn::test
