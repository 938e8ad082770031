// Gallery sheets of the effects model pages built so far: each page bound to a unit running its model at the unit's
// reset values, with the insert's on switch on; the DELAY/REVERB page also after a press on its DAMPING key.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/ControlElement.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxBBD.h"
#include "pages/fx/FxCirra.h"
#include "pages/fx/FxCorvin.h"
#include "pages/fx/FxDelayReverb.h"
#include "pages/fx/FxEqWrapper.h"
#include "pages/fx/FxStandardReverb.h"

#include <vector>

namespace
{
/** A reset tree whose units take the models the sheet asks for, each unit once. */
struct FxPageShow
{
    static constexpr const char* setup[] = {"/ch.1.name=FX"};

    FxPageShow() : engine(gallery::startShowEngine(setup, "fx-pages")) { insertOn.defineInt("on", nullptr, 0, 0, 1); }
    ~FxPageShow() { engine->stop(); }

    /** The parameters of a free unit now running model; null when no free unit offers it. */
    ncl::Cpar** unitOf(int model)
    {
        for (int u = console::fxUnitCount - 1; u >= 0; --u)
        {
            auto& unit = engine->fx->unit(u);
            if (used[(size_t) u])
                continue;
            for (int row = 0; row < unit.model().getSteps(); ++row)
                if (unit.modelId(row) == model)
                {
                    used[(size_t) u] = true;
                    unit.model().setIndex(row, ncl::noForce, ncl::editorSource);
                    engine->waitIdle();
                    return unit.genericParams();
                }
        }
        return nullptr;
    }

    std::unique_ptr<CaudioEngine> engine;
    std::vector<bool> used = std::vector<bool>(console::fxUnitCount, false);
    ncl::CparInt insertOn{nullptr};
};

std::unique_ptr<FxModelBase> bound(std::unique_ptr<FxModelBase> page, FxPageShow& show, int model)
{
    if (auto** params = show.unitOf(model))
        page->bind(&show.insertOn, params);
    page->resized();
    return page;
}

template <typename Page> void addPage(gallery::Sheet& sheet, FxPageShow& show, const char* name, int model)
{
    sheet.addRow(
        name, gallery::cells(gallery::Cell("reset values, insert on", bound(std::make_unique<Page>(), show, model))));
}

FxPageShow& startShow(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<FxPageShow>());
    show.insertOn.setIndex(1, ncl::force);
    return show;
}

void addAmpAndDelayPages(gallery::Sheet& sheet)
{
    auto& show = startShow(sheet);
    addPage<FxCirra>(sheet, show, "FxCirra", 42);
    addPage<FxCorvin>(sheet, show, "FxCorvin", 44);
    addPage<FxBBD>(sheet, show, "FxBBD", 22);

    auto pressed = std::make_unique<FxDelayReverb>();
    if (auto** params = show.unitOf(23))
    {
        pressed->bind(&show.insertOn, params);
        pressed->resized();
        // As if the DAMPING key had been pressed: the right display turns to it.
        gui_modules::ControlElement::selectElement(&pressed->getKey(3));
        // The selection reaches the page as a notice on the message thread.
        juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    }
    auto fresh = std::make_unique<FxDelayReverb>();
    if (auto** params = show.unitOf(23))
    {
        fresh->bind(&show.insertOn, params);
        fresh->resized();
    }
    sheet.addRow("FxDelayReverb", gallery::cells(gallery::Cell("after bind: TIME and DLY->REV", std::move(fresh)),
                                                 gallery::Cell("DAMPING key pressed", std::move(pressed))));
}

void addReverbPages(gallery::Sheet& sheet)
{
    auto& show = startShow(sheet);
    constexpr const char* names[] = {"HALL", "ROOM", "CHAMBER", "PLATE", "CONCERT", "AMBIENCE"};
    for (int model = fxreverb::firstModel; model <= fxreverb::lastModel; ++model)
    {
        auto page = std::make_unique<FxStandardReverb>(model);
        // One layer each across the row of models, so every layer shows.
        page->getLayerSelector().setIndex((model - fxreverb::firstModel) % fxreverb::layerCount, ncl::force);
        // The label is read before the page moves into its cell: argument order is unspecified.
        const auto label = juce::String("layer ") + juce::String(page->getLayerSelector().getIndex() + 1);
        sheet.addRow(juce::String("FxStandardReverb ") + names[model - fxreverb::firstModel],
                     gallery::cells(gallery::Cell(label, bound(std::move(page), show, model))));
    }
}

void addEqEffectPages(gallery::Sheet& sheet)
{
    auto& show = startShow(sheet);
    addPage<FxEqBrisaAn>(sheet, show, "FxEqBrisaAn", 53);
    addPage<FxEqOveta88>(sheet, show, "FxEqOveta88", 54);
    addPage<FxEqOveta84>(sheet, show, "FxEqOveta84", 55);
    addPage<FxEqGravo110>(sheet, show, "FxEqGravo110", 56);
    addPage<FxEq4Norvo>(sheet, show, "FxEq4Norvo", 57);
    addPage<FxEq4vanta>(sheet, show, "FxEq4vanta", 58);
    addPage<FxEqTavi560>(sheet, show, "FxEqTavi560", 59);
}
} // namespace

ZARN_GALLERY_SECTION("fx-pages-i", 66, addAmpAndDelayPages);
ZARN_GALLERY_SECTION("fx-reverb-pages", 66, addReverbPages);
ZARN_GALLERY_SECTION("fx-eq-pages", 66, addEqEffectPages);
