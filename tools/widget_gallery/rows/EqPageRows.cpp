// Gallery sheets of the equaliser model pages: each page bound to a strip equaliser running its model at the
// model's default preset, switched on.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "pages/dynamics/Eq4vanta.h"
#include "pages/dynamics/EqBrisaAn.h"
#include "pages/dynamics/EqGravo110.h"
#include "pages/dynamics/EqNorvo.h"
#include "pages/dynamics/EqOveta84.h"
#include "pages/dynamics/EqOveta88.h"
#include "pages/dynamics/EqTavi560.h"

#include <array>

namespace
{
/** Channels 1 to 6 run the models 1 to 6 and bus 1 the last row of its list (model 7); every EQ is on. */
struct EqPageShow
{
    static constexpr const char* setup[] = {"/ch.1.name=EQ"};
    static constexpr int bus1 = 48;
    // A row of the bus list, not a model number: row 6 is model 6 on a channel but model 7 on a
    // bus.
    static constexpr int busModelRow = 6;

    EqPageShow() : engine(gallery::startShowEngine(setup, "eq-pages"))
    {
        // Model n goes to strip n - 1, so model 1 runs on strip 0 and model 6 on strip 5. eqOf
        // relies on the same mapping.
        for (int model = 1; model <= 6; ++model)
            choose(model - 1, model);
        choose(bus1, busModelRow);
        // Lets the engine finish the changes before any page binds to the equalisers.
        engine->waitIdle();
    }

    void choose(int strip, int row)
    {
        auto* eq = engine->strips[strip]->eq;
        eq->modelParam()->setIndex(row, ncl::noForce, ncl::editorSource);
        eq->onSwitch().setIndex(1, ncl::noForce, ncl::editorSource);
    }

    // Takes models 1 to 7: model 3 is found on strip 2, model 7 on strip 48.
    ae::Cequalizer& eqOf(int model) const { return *engine->strips[model == 7 ? bus1 : model - 1]->eq; }

    std::unique_ptr<CaudioEngine> engine;
};

// Binds a new page to the equaliser that already runs the given model; Page and model must belong
// together, as nothing here checks it.
template <typename Page> void addPage(gallery::Sheet& sheet, EqPageShow& show, const char* name, int model)
{
    auto& eq = show.eqOf(model);
    // Starts out all null, so slots beyond getBandSlots() reach the page as null pointers.
    std::array<ncl::Cpar*, ae::Cequalizer::maxBandSlots> bands{};
    for (int i = 0; i < eq.getBandSlots(); ++i)
        bands[(size_t) i] = eq.band(i);
    auto page = std::make_unique<Page>();
    page->bind(&eq.onSwitch(), eq.mixParam(), bands.data());
    page->resized();
    sheet.addRow(name, gallery::cells(gallery::Cell("default preset, EQ on", std::move(page))));
}

void addEqPages(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    // One engine serves all seven pages. The sheet keeps it, since the pages stay bound to its
    // parameters.
    auto& show = sheet.keep(std::make_unique<EqPageShow>());
    addPage<EqBrisaAn>(sheet, show, "EqBrisaAn", 1);
    addPage<EqOveta88>(sheet, show, "EqOveta88", 2);
    addPage<EqOveta84>(sheet, show, "EqOveta84", 3);
    addPage<EqGravo110>(sheet, show, "EqGravo110", 4);
    addPage<EqNorvo>(sheet, show, "EqNorvo", 5);
    addPage<Eq4vanta>(sheet, show, "Eq4vanta", 6);
    addPage<EqTavi560>(sheet, show, "EqTavi560", 7);
}
} // namespace

ZARN_GALLERY_SECTION("eq-pages", 65, addEqPages);
