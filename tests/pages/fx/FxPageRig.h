// The rig of the effects page tests: a started tree, one effects container, and units put on a model.
#pragma once

#include "../../gui_modules/MouseGestures.h"
#include "../../strips/StripTestSupport.h"
#include "gui_modules/ControlElement.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxModel.h"
#include "support/ConnectedScope.h"

#include <memory>
#include <vector>

namespace zarn::test
{
/** A container of 1096 x 380 outside an insert, an insert switch of its own, and the program's 16 units. */
class FxPageRig : public zarn::test::StripTest
{
protected:
    FxPageRig() { insertOn.defineInt("on", nullptr, 0, 0, 1); }

    void SetUp() override
    {
        StripTest::SetUp();
        container = std::make_unique<FxModel>(1096, 380, FxModel::insertModeOff);
    }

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

    std::vector<int> visiblePages() const
    {
        std::vector<int> ids;
        for (int id = 0; id < FxModel::tableSize; ++id)
            if (auto* p = container->pageOf(id); p != nullptr && p->isVisible())
                ids.push_back(id);
        return ids;
    }

    template <typename Page> Page& shown(int id)
    {
        auto* page = dynamic_cast<Page*>(container->pageOf(id));
        EXPECT_NE(page, nullptr) << id;
        return *page;
    }

    /** Unit u put on model id and its page shown by the container with the rig's insert switch. */
    template <typename Page> Page& showOn(int u, int id)
    {
        setModel(u, id);
        container->showSlot(&insertOn, u);
        deliver();
        return shown<Page>(id);
    }

    /** Unit u put on model id and shown by the container without an insert switch; the page as Page. */
    template <typename Page> Page& show(int u, int id)
    {
        setModel(u, id);
        container->showSlot(nullptr, u);
        deliver();
        return shown<Page>(id);
    }

    ncl::CparBool insertOn{nullptr};
    // Built once the rig's engine is installed, so pages that show levels hear its meter tick.
    std::unique_ptr<FxModel> container;
};

/** The rig for pages that show levels: the editor counts as connected (units keep meter values only then). */
class FxMeterPageRig : public FxPageRig
{
protected:
    // After the rig's engine and its seams.
    void SetUp() override
    {
        FxPageRig::SetUp();
        connected = std::make_unique<ConnectedScope>();
    }

    void TearDown() override
    {
        gui_modules::ControlElement::selectElement(nullptr);
        container.reset();
        connected.reset();
        FxPageRig::TearDown();
    }

    /** Unit u put on model id and shown with on as its insert switch; the page as Page. */
    template <typename Page> Page& show(int u, int id, ncl::Cpar* on)
    {
        setModel(u, id);
        EXPECT_EQ(container->showSlot(on, u), FxModelBase::pageHeight);
        deliver();
        return shown<Page>(id);
    }

    /** The meter tick as the console link fires it, delivered. */
    void tick()
    {
        engine->meterTrigger->notifyChange();
        deliver();
    }

    void set(int u, int param, float value)
    {
        unit(u).param(param)->setValue(value, ncl::noForce, ncl::editorSource);
        deliver();
    }

    /** Presses a control and delivers what follows: the write, the selection notice. */
    void press(juce::Component& c)
    {
        click(c, localCentre(c));
        deliver();
    }

    std::unique_ptr<ConnectedScope> connected;
};
} // namespace zarn::test
