// Model-page makers for the views' own tests: the containers record what the view asks them to show, as the
// program's pages would be asked, without the pages themselves (views may not include them).
#pragma once

#include "ae/Cchannel.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "views/DynModelPage.h"
#include "views/EqModelPage.h"
#include "views/EqViewParts.h"

#include <memory>

namespace zarn::test
{
/** Keeps the node it was last handed. */
class RecordingDynModelPage final : public DynModelPage
{
public:
    void setModel(ae::Cdynamics* nodeIn) override { node = nodeIn; }
    ae::Cdynamics* getNode() const { return node; }

private:
    ae::Cdynamics* node = nullptr;
};

/** Keeps the long name of the selected strip's EQ model at its last update, empty for the standard one. */
class RecordingEqModelPage final : public EqModelPage
{
public:
    void update() override
    {
        auto* strip = eqviews::selectedStrip();
        auto* eq = strip != nullptr ? strip->eq : nullptr;
        auto* model = eq != nullptr ? eq->modelParam() : nullptr;
        modelName = model != nullptr && eq->modelId() != 0 ? juce::String(ncl::textOf(model, true)) : juce::String();
    }
    const juce::String& getModelName() const { return modelName; }

private:
    juce::String modelName;
};

/** Installs both makers for its lifetime. */
class RecordingModelPages
{
    template <typename Page> static std::unique_ptr<Page> sized(int width, int height)
    {
        auto page = std::make_unique<Page>();
        page->setSize(width, height);
        return page;
    }

    struct DynMaker : DynModelPageMaker
    {
        std::unique_ptr<DynModelPage> make(int width, int height) override
        {
            return sized<RecordingDynModelPage>(width, height);
        }
    } dynMaker;

    struct EqMaker : EqModelPageMaker
    {
        std::unique_ptr<EqModelPage> make(int width, int height) override
        {
            return sized<RecordingEqModelPage>(width, height);
        }
    } eqMaker;

    ncl::ScopedSeam<DynModelPageMaker> dyn{dynModelPageSeam, &dynMaker};
    ncl::ScopedSeam<EqModelPageMaker> eq{eqModelPageSeam, &eqMaker};
};
} // namespace zarn::test
