// Gallery sheets of the MASTERING and COMBINATOR pages: each bound to its own effects unit running the model, the
// mastering page in each section (the tape with T-ON on and off), with levels that lift the needles and light part
// of the ladder; the combinator with a selected band, both covers shown and live band levels.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxCombinator.h"
#include "pages/fx/FxMastering.h"

namespace
{
constexpr int masteringUnit = 0;
constexpr int combinatorUnit = 1;
constexpr int tapeOffUnit = 2;

/** Units 1 and 3 run MASTERING (T-ON on and off), unit 2 COMBINATOR, with levels between their meters' ends. */
struct MasteringCombinatorShow
{
    static constexpr const char* setup[] = {"/ch.1.name=MASTER"};

    MasteringCombinatorShow() : engine(gallery::startShowEngine(setup, "fx-mastering-combinator"))
    {
        choose(masteringUnit, 64);
        choose(tapeOffUnit, 64);
        choose(combinatorUnit, 47);
        engine->waitIdle();
        for (int u : {masteringUnit, tapeOffUnit})
        {
            auto& master = unit(u);
            master.param(0)->setValue(2.0f, ncl::noForce, ncl::editorSource);                       // DRIVE
            master.param(4)->setIndex(u == masteringUnit ? 1 : 0, ncl::noForce, ncl::editorSource); // T-ON
            master.param(13)->setValue(40.0f, ncl::noForce, ncl::editorSource);                     // ST LVL
        }
        auto& combo = unit(combinatorUnit);
        combo.param(4)->setIndex(1, ncl::noForce, ncl::editorSource); // BAND SELECT: band 2
        combo.param(7)->setIndex(1, ncl::noForce, ncl::editorSource); // AUTO REL on
        combo.param(9)->setIndex(0, ncl::noForce, ncl::editorSource); // SBC ON off
        for (int k = 0; k < 5; ++k)
            combo.param(25 + k)->setValue(k == 1 ? -30.0f : 10.0f, ncl::noForce, ncl::editorSource);
        combo.param(15 + 3)->setValue(-6.0f, ncl::noForce, ncl::editorSource);
        engine->waitIdle();
        // The model keeps meter values only while the editor counts as connected.
        gallery::ShowConnected online;
        for (int u : {masteringUnit, tapeOffUnit})
        {
            unit(u).setInputMeters(-8 * 256, -10 * 256);
            unit(u).setExtraMeter(0, 64);
        }
        const int bandMeters[] = {-900, 1500, 300, 0, -2500};
        for (int k = 0; k < 5; ++k)
            combo.setExtraMeter(k, bandMeters[k]);
        engine->waitIdle();
    }

    void choose(int u, int model)
    {
        auto& fx = unit(u);
        for (int row = 0; row < fx.model().getSteps(); ++row)
            if (fx.modelId(row) == model)
                fx.model().setIndex(row, ncl::noForce, ncl::editorSource);
    }

    ae::Cfxunit& unit(int u) const { return engine->fx->unit(u); }

    std::unique_ptr<CaudioEngine> engine;
};

void settle()
{
    // The widgets hear their parameters on the message thread, as in the program.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
}

std::unique_ptr<FxMastering> masteringIn(MasteringCombinatorShow& show, int section, int u = masteringUnit)
{
    auto& fx = show.unit(u);
    auto page = std::make_unique<FxMastering>(nullptr);
    page->setSlot(u);
    page->bind(nullptr, fx.genericParams());
    page->getSection().setIndex(section, ncl::noForce, ncl::editorSource);
    settle();
    page->meterArrived();
    page->resized();
    return page;
}

void addMasteringCombinator(gallery::Sheet& sheet)
{
    gui_modules::setPaletteGamma(1.0f);
    auto& show = sheet.keep(std::make_unique<MasteringCombinatorShow>());
    sheet.addRow("FxMastering",
                 gallery::cells(gallery::Cell("TAPE, T-ON on", masteringIn(show, FxMastering::tape)),
                                gallery::Cell("TAPE, T-ON off", masteringIn(show, FxMastering::tape, tapeOffUnit))));
    sheet.addRow("FxMastering", gallery::cells(gallery::Cell("EQ section", masteringIn(show, FxMastering::equaliser)),
                                               gallery::Cell("ENH section", masteringIn(show, FxMastering::enhancer))));
    sheet.addRow("FxMastering",
                 gallery::cells(gallery::Cell("LIM section, 10 lamps", masteringIn(show, FxMastering::limiter))));

    auto combinator = std::make_unique<FxCombinator>(nullptr);
    combinator->setSlot(combinatorUnit);
    combinator->bind(nullptr, show.unit(combinatorUnit).genericParams());
    settle();
    combinator->resized();
    sheet.addRow("FxCombinator", gallery::cells(gallery::Cell("band 2 selected, both covers", std::move(combinator))));
}
} // namespace

ZARN_GALLERY_SECTION("fx-mastering-combinator", 90, addMasteringCombinator);
