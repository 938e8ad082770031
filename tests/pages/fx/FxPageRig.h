// The fixture of the effects page tests: the started tree, a container in window mode, and units put on a model.
#pragma once

#include "../../strips/StripTestSupport.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxModel.h"

#include <gtest/gtest.h>

namespace zarn::test
{
class FxPageRig : public StripTest
{
protected:
    void TearDown() override
    {
        container.reset();
        StripTest::TearDown();
    }

    ae::Cfxunit& unit(int u) { return engine->fx->unit(u); }

    /** Puts unit u on the row of its list that holds model id. */
    void setModel(int u, int id)
    {
        auto& fx = unit(u);
        for (int row = 0; row < fx.model().getSteps(); ++row)
            if (fx.modelId(row) == id)
            {
                fx.model().setIndex(row, ncl::noForce, ncl::editorSource);
                deliver();
                return;
            }
        FAIL() << "no row holds model " << id;
    }

    /** Unit u put on model id and shown by the container; the page as Page. */
    template <typename Page> Page& show(int u, int id)
    {
        setModel(u, id);
        container->showSlot(nullptr, u);
        deliver();
        auto* page = dynamic_cast<Page*>(container->pageOf(id));
        EXPECT_NE(page, nullptr);
        return *page;
    }

    std::unique_ptr<FxModel> container = std::make_unique<FxModel>(1096, 380, FxModel::insertModeOff);
};
} // namespace zarn::test
